/*
 * Builds the title menu and hands it back wired up. AddScreen makes the screen and AddPanel its
 * hidden panel; the logo, settings, play and loading groups hang under that panel. Their widgets
 * are stored in the menu's own fields, and taps go to MenuMain's handlers.
 */
#include "content/layouts/hub/hub_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "content/layouts/loading_layout.h"
#include "engine/animation/tween.h"
#include "game/ui/hub/menu_main.h"

namespace tobbin::content {

MenuMain& BuildTitleMenu(Object& canvas) {
    auto& menu = AddScreen<MenuMain>(canvas, "Title");
    const Widget panel = AddPanel(menu);

    const Widget title = AddGroup(panel, "TitleObject");
    menu.TitleObject = title;
    menu.wobbleTween = AddWobblingLogo(title).At(Anchor::Top, 0, -70).OnClick(menu, &MenuMain::OnLogoClick);

    const Widget settings = AddGroup(panel, "SettingsObject");
    menu.SettingsObject = settings;
    AddIconButton(settings, "Settings", "settings")
        .At(Anchor::TopRight, -16, -16)
        .OnClick(menu, &MenuMain::SettingsButtonOnClick);

    const Widget play = AddGroup(panel, "TapToPlayObject");
    menu.TapToPlayObject = play;
    AddLabel(play, "Prompt", "PICK YOUR RUNNER", font::Title.Sized(48), 600).At(Anchor::Bottom, 0, 160);
    // The two buttons are 270 wide with centres 145 either side of the middle, so they span 10 to
    // 280 and leave a gap of 20.
    AddButton(play, "TapToPlayLeft", "PICK", Tone::Green, {270, 112})
        .At(Anchor::Bottom, -145, 36)
        .OnClick(menu, &MenuMain::TapToPlayLeftOnClick);
    AddButton(play, "TapToPlayRight", "PICK", Tone::Green, {270, 112})
        .At(Anchor::Bottom, 145, 36)
        .OnClick(menu, &MenuMain::TapToPlayRightOnClick);

    // Starts hidden; the menu gets both the screen and its level.
    const Widget loading = AddLoadingScreen(panel).Hidden();
    menu.Preloader = loading;
    menu.LoadingBar = loading.Level();
    return menu;
}

} // namespace tobbin::content
