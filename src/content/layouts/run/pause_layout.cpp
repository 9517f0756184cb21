/*
 * Builds the pause popup from the top down: a mission, the daily word and four chests in one
 * column, then three ways out and the resume button. Most widgets go to MenuPause, but the daily
 * word's back and letter row go to the HUD, whose two word colours are read here. The HUD must
 * therefore exist, with those colours set, before this runs.
 */
#include "content/layouts/run/run_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "content/layouts/run/run_widgets.h"
#include "game/screens/missions/mission_tab_object.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/run/menu_pause.h"

namespace tobbin::content {
namespace {

constexpr float SectionWidth = 520;

// Returns the well, so the caller can place content under the title. The title names the well
// before it is moved into the label.
Widget AddSection(Widget column, std::string title, float height) {
    const Widget well = AddWell(column, title, {SectionWidth, height});
    AddLabel(well, "Title", std::move(title), font::Note).At(Anchor::Top, 0, -4);
    return well;
}

} // namespace

void BuildPauseScreen(Object& canvas, MenuPlay& hud) {
    auto& pause = AddScreen<MenuPause>(canvas, "Pause");
    pause.showBanner = true;
    const Popup popup = AddPopup(pause, "PAUSED", {576, 730}, Tone::Blue);
    // The wells need 132 + 104 + 136 = 372 of the column's 400, which leaves 28 for the gaps. A
    // taller section needs a taller column and popup.
    const Widget column = AddColumn(popup.card.At(0, -20), "Progress", {SectionWidth, 400}).At(Anchor::Top, 0, -60);
    pause.MissionTabs = {AddMissionWell(column, SectionWidth)};

    const Widget word = AddSection(column, "DAILY WORD", 104);
    hud.PauseWoDBack = word;
    hud.PauseWoDFront = AddRow(word, "Letters", {SectionWidth, 60}, 4).At(Anchor::Bottom, 0, 6);
    pause.WODOutline = AddLabel(word, "WODOutline", "", font::Caption.Colored(hud.WoDBackColour).Left()).Hidden();
    pause.WOD = AddLabel(word, "WOD", "", font::Caption.Colored(hud.WoDFrontColour).Left()).Hidden();

    const Widget chests =
        AddRow(AddSection(column, "CHESTS", 136), "Slots", {SectionWidth, 88}, 16).At(Anchor::Bottom, 0, 10);
    // Pointers to the four fields let one loop fill them in order, left to right.
    for (Ref<ui::Image>* slot : {&pause.FirstChest, &pause.SecondChest, &pause.ThirdChest, &pause.FourthChest}) {
        *slot = AddIcon(AddWell(chests, "Slot", {100, 88}, paint::Stone), "chest", 84);
    }

    const Widget ways = AddRow(popup.card, "Ways", {SectionWidth, 104}, 14).At(Anchor::Bottom, 0, 152);
    // Three buttons and two gaps fill the section exactly: 3 * 164 + 2 * 14 = 520.
    constexpr Vec2 WaySize{164, 104};
    pause.HomeButton = AddNavButton(ways, "HomeButton", "home", "QUIT RUN", Tone::Red, WaySize);
    pause.ShopButton = AddNavButton(ways, "ShopButton", "shop", "SHOP", Tone::Blue, WaySize)
                           .OnClick(pause, &MenuPause::ShopButtonOnClick);
    pause.SettingsButton = AddNavButton(ways, "SettingsButton", "settings", "SETTINGS", Tone::Blue, WaySize)
                               .OnClick(pause, &MenuPause::SettingsButtonOnClick);
    pause.ResumeButton =
        AddButton(popup.card, "ResumeButton", "RESUME", Tone::Green, {SectionWidth, 108}).At(Anchor::Bottom, 0, 32);
}

} // namespace tobbin::content
