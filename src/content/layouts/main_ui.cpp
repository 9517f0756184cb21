/*
 * Assembles the main scene's UI on one canvas, then joins up the screens that need each other's
 * objects. Each builder adds its screen under the canvas; the hub is built early because the death
 * screen and the popups share its fields. The links are made by looking components up under the
 * canvas, so each lookup has to follow the builder that makes its target. The loading screen is
 * separate and gets a canvas of its own.
 */
#include "content/layouts/main_ui.h"

#include "content/effects/effects.h"
#include "content/layouts/cards/card_layouts.h"
#include "content/layouts/characters/character_layout.h"
#include "content/layouts/chests/chest_layout.h"
#include "content/layouts/daily/daily_layout.h"
#include "content/layouts/free_rewards/free_reward_layouts.h"
#include "content/layouts/houses/house_layout.h"
#include "content/layouts/hub/hub_layouts.h"
#include "content/layouts/kit/widgets.h"
#include "content/layouts/loading_layout.h"
#include "content/layouts/message_boxes.h"
#include "content/layouts/missions/mission_layouts.h"
#include "content/layouts/online/online_layouts.h"
#include "content/layouts/popups/event_popups.h"
#include "content/layouts/run/run_layouts.h"
#include "content/layouts/shop/shop_layouts.h"
#include "content/layouts/stats/stats_layout.h"
#include "content/layouts/wheel/wheel_layout.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/screens/houses/upgrade_menu.h"
#include "game/screens/popups/menu_sale_popup.h"
#include "game/screens/popups/menu_whats_new.h"
#include "game/screens/shop/hoverboard_popup.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_death.h"
#include "game/ui/run/menu_options.h"

namespace tobbin::content {
namespace {

void BuildScreensBetweenRuns(Object& canvas) {
    BuildCharacterScreen(canvas);
    BuildMissionScreens(canvas);
    BuildDailyScreen(canvas);
    BuildShopScreen(canvas);
    BuildHouseScreen(canvas);
    BuildWheelScreen(canvas);
    BuildStatsScreen(canvas);
    BuildFreeRewardScreens(canvas);
    BuildChestScreen(canvas);
    BuildMysteryCardScreens(canvas);
    BuildUnlockRevealScreen(canvas);
    BuildOnlineScreens(canvas);
}

void BuildPopups(Object& canvas, MenuMain2& hub) {
    BuildEventPopups(canvas);
    BuildBoostPopup(canvas);
    BuildHoverboardPopup(canvas);
    BuildHouseUnlockedPopup(canvas, hub);
    // From here on the hub is given the panels of popups. The lookups search the canvas and use
    // the result unchecked, so the popups must already be built.
    hub.SettingsObject = BuildOptionsScreen(canvas).Panel;
    hub.HoverboardPanel = canvas.GetInChildren<HoverboardPopup>(true)->Panel;
    hub.HoverboardPanelCount = Widget(*hub.HoverboardPanel).Part("HoverboardPanelCount");
    hub.SalePopup = canvas.GetInChildren<MenuSalePopup>(true)->Panel;
    hub.WhatsNewWindow = canvas.GetInChildren<MenuWhatsNew>(true)->WhatsNewPanel;
}

} // namespace

/// What is built later is drawn on top. The boxes alone come first, which gives them the first claim on the back key.
void BuildMainUi() {
    Object& canvas = Object::Create("UI");
    canvas.Add<ui::Canvas>();
    BuildMessageBoxes();
    auto& menus = canvas.Add<NMenuManager>();

    MenuMain2& hub = BuildHub(canvas);
    // The HUD is an argument, so it is built before the pause screen and lies beneath it.
    BuildPauseScreen(canvas, BuildHud(canvas));
    BuildReviveScreen(canvas);
    BuildHighScoreScreen(canvas);
    MenuDeath& death = BuildDeathScreen(canvas);
    // The death screen refers to the hub's own two buttons, not to copies, so the hub has to exist
    // first.
    death.MainMenuBoostBttn = hub.BoardsButton;
    death.MainMenuChestBttn = hub.ChestsButton;

    BuildScreensBetweenRuns(canvas);
    BuildPopups(canvas, hub);
    BuildOnlineOverlays(canvas);

    // Found by the name "Finger" under the upgrade menu's mask; renaming that object breaks the
    // link.
    hub.BuildFingerTapping = canvas.GetInChildren<UpgradeMenu>(true)->_Mask->FindDescendant("Finger");
    menus.HouseUnlock = hub.HouseUnlockParent;
    // The smoke is attached to the scene's camera, which is not made here and must exist before
    // this call.
    menus.CameraSmoke = AddEffect(FindComponent<Camera>(true)->Self(), Effect::CameraSmoke);
}

Ref<ui::Image> BuildPreloaderUi() {
    // Level() gives a Widget, and the return type turns it into the Ref, which throws if that
    // object has no image.
    return AddLoadingScreen(Object::Create("UI").Add<ui::Canvas>()).Level();
}

} // namespace tobbin::content
