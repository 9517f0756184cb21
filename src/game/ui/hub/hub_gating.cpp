/*
 * Decides which hub controls show and which take presses. GateHubByHistory lays out the hub from
 * the player's past runs, deaths and chests. GateHubByTutorial then works out a HubStage from the
 * tutorial's death counts and the current progress, looks up that stage's row of gates and applies
 * it on top. When no stage is in force it returns early and the layout by history stands. A gate
 * of Keep leaves a control as the earlier pass set it.
 */
#include "game/ui/hub/hub_gating.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/screens/characters/menu_character_select.h"
#include "game/screens/chests/menu_chests.h"
#include "game/screens/houses/upgrade_menu.h"
#include "game/screens/shop/menu_shop.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_death.h"

namespace tobbin {
namespace {

// Deaths 0 and 1 count as first runs.
constexpr int FirstRunCount = 2;

/// What a layout does to a control. They combine with `|`.
enum Gate : unsigned { Keep = 0, Show = 1, Hide = 2, Unlock = 4, Lock = 8 };
// Open is 1 | 4 = 5 and Barred is 1 | 8 = 9. A barred control stays in view but takes no press.
constexpr unsigned Open = Show | Unlock, Barred = Show | Lock;

// The rows below are filled by position, so a change in the order of these fields shifts the
// meaning of each row. Fields left off the end of a row stay Keep.
struct Gates {
    unsigned play, house, chests;
    unsigned screens; ///< The buttons to all the other screens.
    unsigned arrows;
    // The layout by history leaves the wheel and the boosts alone.
    unsigned wheel = Keep, characterPopup = Keep;
    unsigned boosts = Keep; ///< Whether it shows, never whether it can be pressed.
};

// Visibility and interactability are set apart from each other: a gate of Unlock alone makes a
// button pressable and leaves it shown or hidden as it was.
void Apply(unsigned gate, std::initializer_list<Ref<ui::Button>> buttons) {
    for (const Ref<ui::Button>& button : buttons) {
        if (gate & (Show | Hide)) SetShown(button, gate & Show);
        if (gate & (Unlock | Lock)) button->SetInteractable(gate & Unlock);
    }
}

void Apply(const Gates& gates, MenuMain2& hub) {
    Apply(gates.play, {hub.TapToPlay});
    Apply(gates.house, {hub.Shop});
    Apply(gates.chests, {hub.ChestsButton});
    Apply(gates.screens, {hub.Settings, hub.ShopScreenButton, hub.Daily, hub.Characters, hub.HoverboardButton,
                          hub.LeaderboardPageButton, hub.MissionButton, hub.FreeGiftButton});
    Apply(gates.wheel, {hub.SpinWheelButton});
    Apply(gates.characterPopup, {hub.CharacterPopup});
    Apply(gates.boosts & (Show | Hide), {hub.BoardsButton});
    Apply(gates.arrows, {hub.houseRightButton});
    Apply(gates.arrows & (Unlock | Lock), {hub.houseLeftButton}); // Whether it shows depends on the strip alone.

    // Keep must leave before the next two lines. They test for Open, so Keep would switch the
    // extras and the currency button off.
    if (gates.screens == Keep) return;
    hub.Extras->SetActive(gates.screens == Open);
    hub.CurrencyButton->SetInteractable(gates.screens == Open);
}

Gates GatesAt(HubStage stage) {
    // clang-format off
    switch (stage) {
    // A player who cannot pay for the first build skips the house step, so every step after the first runs shows
    // the boosts again.
    //                                          play    house   chests  screens arrows       wheel   popup   boosts
    case HubStage::FirstRuns:            return {Unlock, Hide,   Hide,   Hide,   Hide | Lock, Hide,   Keep,   Hide};
    case HubStage::BuildHouse:           return {Lock,   Open,   Hide,   Barred, Show,        Barred, Lock,   Show};
    // This differs from the Open row in the chests column alone.
    case HubStage::HouseBuilt:           return {Unlock, Open,   Hide,   Open,   Unlock,      Open,   Unlock, Show};
    case HubStage::OpenChest:            return {Lock,   Barred, Open,   Barred, Show,        Barred, Lock,   Show};
    case HubStage::BuildHouseAfterChest: return {Lock,   Open,   Barred, Barred, Lock,        Barred, Lock,   Show};
    case HubStage::Open:
    case HubStage::OpenAfterChest:       return {Unlock, Open,   Open,   Open,   Unlock,      Open,   Unlock, Show};
    // GateHubByTutorial returns before it asks for this row; the result below would change nothing
    // anyway.
    case HubStage::Unguided:             break;
    }
    // clang-format on
    return {Keep, Keep, Keep, Keep, Keep};
}

bool IsOnFirstHouse() {
    return csMossaRun::Instance->houseID == 0;
}

bool IsShowing(Ref<IMenu> screen) {
    return screen->Panel->IsActiveInHierarchy();
}

HubProgress CurrentProgress() {
    // The build counts as payable only on house 0. On another house canPayBuild is false, so the
    // build steps do not lock the hub there.
    const Ref<Chest> chest = ChestManager::instance->CurrentOpeningChest;
    return {MenuTutorial::HasBuilt(), IsOnFirstHouse() && MenuTutorial::CanPayFirstBuild(),
            chest && chest->IsTutorial()};
}

/// Called every frame, so it writes only a change.
void SetCompletedTutorial(bool completed) {
    if (PlayerData::CompletedTutorial != completed) PlayerData::CompletedTutorial = completed;
}

// isCharacterAffordable is read as it stands. MenuMain2::UpdateControls calls
// CanAffordAnyCharacter ahead of the gating, and that order should stay. Once the character screen
// has been opened, only an affordable character keeps the glow on.
bool ShouldCharactersGlow(HubStage stage, const MenuMain2& hub) {
    const NMenuManager& menus = *NMenuManager::Manager;
    if (IsShowing(menus.m_MenuShop)) return false;
    const PlayerState player = csMossaRun::Instance->m_GamePlayer->currentPlayerState;
    const bool idle = player == PlayerState::Idle;
    const bool affordable = menus.m_MenuCharacterSelect->isCharacterAffordable;
    const bool worthALook = affordable || !hub.hasOpenedCharSelect;
    switch (stage) {
    case HubStage::HouseBuilt: return idle && affordable && !IsShowing(menus.m_UpgradeMenu);
    case HubStage::OpenChest: return (idle || player == PlayerState::Dead) && worthALook;
    case HubStage::Open: return idle && worthALook;
    default: return false;
    }
}

} // namespace

// Works from its arguments alone. Take the house-first variant with houseDeath at 2 and chestDeath
// at 3. Deaths 0 and 1 give FirstRuns. Death 2 gives BuildHouse if the player has not built and
// can pay, else HouseBuilt. Death 3 gives OpenChest while the tutorial chest is held, else Open,
// and so does any later count. FirstRuns is tested first, so it wins over a houseDeath below 2.
HubStage HubStageFor(const MenuTutorial& tutorial, const HubProgress& progress) {
    const bool mustBuild = !progress.hasBuilt && progress.canPayBuild;
    if (tutorial.variant == MenuTutorial::HouseFirst) {
        if (tutorial.deaths < FirstRunCount) return HubStage::FirstRuns;
        if (tutorial.deaths == tutorial.houseDeath) return mustBuild ? HubStage::BuildHouse : HubStage::HouseBuilt;
        return tutorial.deaths == tutorial.chestDeath && progress.holdsTutorialChest ? HubStage::OpenChest
                                                                                     : HubStage::Open;
    }
    // With no deaths yet, the chest-first variant is still Unguided. The build step can come at
    // death 1 only; from death 2 on the result is OpenAfterChest.
    if (tutorial.variant == MenuTutorial::ChestFirst && tutorial.deaths >= 1) {
        return tutorial.deaths == 1 && mustBuild ? HubStage::BuildHouseAfterChest : HubStage::OpenAfterChest;
    }
    return HubStage::Unguided;
}

// The branches run from the earliest step to the latest, and the first one not yet finished sets
// the layout. MenuMain2::Show loads firstDeath and IsFirstCharUpgrade just before the call, since
// both are read here.
void GateHubByHistory(MenuMain2& hub) {
    const bool pastFirstDeath = NMenuManager::Manager->m_MenuDeath->firstDeath == 1;
    hub.Mask->SetActive(false);
    hub.PowerupMask->SetActive(false);
    if (csMossaRun::Instance->hasPlayed == 0) {
        // The seven values are play, house, chests, screens, arrows, wheel and characterPopup, in
        // that order.
        Apply({Unlock, Hide, Show, Hide, Hide, Keep, Lock}, hub);
    } else if (!pastFirstDeath) {
        Apply({Unlock, Hide, Show, Open, Show, Keep, Unlock}, hub);
    } else if (ChestManager::instance->FirstChest == 0) {
        Apply({Unlock, Show, Show, Open, Show, Keep, Unlock}, hub);
    } else if (hub.IsFirstCharUpgrade == 1 && !hub.hasOpenedCharSelect) {
        // A visit to the characters must end this step: with no tutorial variant in force, nothing else would.
        Apply({Lock, Hide, Hide | Lock, Barred, Show, Keep, Lock}, hub);
        // The characters button belongs to the screens group, which the row above has just barred,
        // so it must be unlocked after that row.
        Apply(Unlock, {hub.Characters});
        hub.PowerupMask->SetActive(IsOnFirstHouse());
    } else {
        Apply({Unlock, Show, Open, Open, Open, Keep, Unlock}, hub);
        ShowIfPresent(hub.Friends, true);
        hub.FreeStuff->SetActive(true);
    }
}

// The masks are set both on and off on each pass, so moving from one guided stage to another needs
// no cleanup step.
void GateHubByTutorial(MenuMain2& hub) {
    const MenuTutorial tutorial = MenuTutorial::Current();
    const HubStage stage = HubStageFor(tutorial, CurrentProgress());
    if (stage == HubStage::Unguided) return;

    const NMenuManager& menus = *NMenuManager::Manager;
    const bool leadsToHouse = stage == HubStage::BuildHouse || stage == HubStage::BuildHouseAfterChest;
    Apply(GatesAt(stage), hub);
    hub.FirstTimeFinger->SetActive(stage == HubStage::FirstRuns);
    hub.Mask->SetActive(leadsToHouse);
    hub.PowerupMask->SetActive(false);
    // The mask points at the chests button, so it goes once the chest menu itself is open.
    hub.ChestMask->SetActive(stage == HubStage::OpenChest && !IsShowing(menus.m_ChestMenu));

    if (tutorial.variant == MenuTutorial::HouseFirst) {
        hub.CharacterSelectGlow->SetActive(ShouldCharactersGlow(stage, hub));
        // This variant only ever sets the flag to true. The other one, below, writes it both ways,
        // so it is false during the build step.
        if (stage == HubStage::HouseBuilt || stage == HubStage::Open) SetCompletedTutorial(true);
    } else {
        // Only the chest-first variant gets here, because HubStageFor gives Unguided to anything
        // else.
        menus.m_MenuDeath->DeathMask->SetActive(leadsToHouse);
        SetCompletedTutorial(!leadsToHouse);
    }
}

} // namespace tobbin
