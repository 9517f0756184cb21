#include "content/layouts/run/run_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "game/screens/missions/mission_tab_object.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/run/menu_pause.h"

namespace tobbin::content {
namespace {

constexpr float SectionWidth = 520;

MissionTabObject& AddMission(Widget column) {
    const Widget well = AddWell(column, "Mission", {SectionWidth, 132});
    auto& tab = well.Add<MissionTabObject>();
    tab.ParentObject = well;
    tab.Icon = IconSprite("missions");
    tab.IconSlot = AddIconTile(well, "missions", Tone::Blue, 100).At(Anchor::Left, 16, 0).Icon();
    tab.Description = AddLabel(well, "Description", "", font::Body.Left()).Fill(132, 8, 16, 54);
    const Widget bar = AddBar(well, "Progress", {372, 36}).At(Anchor::BottomRight, -16, 14);
    tab.ProgressFill = bar.Level();
    tab.Progress = AddLabel(bar, "Caption", "", font::Tag).Fill();
    return tab;
}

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
    const Widget column = AddColumn(popup.card.At(0, -20), "Progress", {SectionWidth, 400}).At(Anchor::Top, 0, -60);
    pause.MissionTabs = {AddMission(column)};

    const Widget word = AddSection(column, "DAILY WORD", 104);
    hud.PauseWoDBack = word;
    hud.PauseWoDFront = AddRow(word, "Letters", {SectionWidth, 60}, 4).At(Anchor::Bottom, 0, 6);

    const Widget chests =
        AddRow(AddSection(column, "CHESTS", 136), "Slots", {SectionWidth, 88}, 16).At(Anchor::Bottom, 0, 10);
    for (Ref<ui::Image>* slot : {&pause.FirstChest, &pause.SecondChest, &pause.ThirdChest, &pause.FourthChest}) {
        *slot = AddIcon(AddWell(chests, "Slot", {100, 88}, paint::Stone), "chest", 84);
    }

    const Widget ways = AddRow(popup.card, "Ways", {SectionWidth, 104}, 14).At(Anchor::Bottom, 0, 152);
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
