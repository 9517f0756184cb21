/*
 * Runs the screen on which the current house is built. Show fills in the house, and Update then
 * refreshes the scores, the rows and the tutorial's locks in each frame that the panel is up, so a
 * purchase needs no redraw of its own. A gain in the multiplier stays pending while its animation
 * plays, and Hide credits what is left, so leaving early does not lose it. Hide also puts back the
 * player model and the hub's glow that Show took away.
 */
#include "game/screens/houses/upgrade_menu.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/text/text.h"
#include "game/player/game_player.h"
#include "game/progression/houses/save_load_json.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/missions/mission.h"
#include "game/screens/houses/upgrade_ui.h"
#include "game/screens/overlays.h"
#include "game/screens/shop/menu_shop.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/menu_tutorial.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

MenuMain2& Hub() {
    return *NMenuManager::Manager->GetMainMenu2();
}

int FirstUpgradeSteps() {
    return csMossaRun::Instance->houses.front()->upgrades.front().upgradeStep;
}

/// The player is held to the first step only while it can be paid for.
bool MustBuildFirstStep(const MenuTutorial& tutorial) {
    const bool isDue = (tutorial.variant == MenuTutorial::HouseFirst && tutorial.deaths == tutorial.houseDeath) ||
                       (tutorial.variant == MenuTutorial::ChestFirst && tutorial.deaths == 1);
    return isDue && csMossaRun::Instance->houseID == 0 && !MenuTutorial::HasBuilt() && MenuTutorial::CanPayFirstBuild();
}

} // namespace

void UpgradeMenu::OnCreate() {
    Back->onClick.Add(this, &UpgradeMenu::BackButtonOnClick);
    Coins->onClick.Add(this, &UpgradeMenu::CoinsOnClick);
    Gems->onClick.Add(this, &UpgradeMenu::GemsOnClick);
}

void UpgradeMenu::Show() {
    ShowIfPresent(GamePlayer::m_GamePlayer->PlayerTransform, false);
    // The flag is only ever raised here and is cleared in Hide, so the glow returns only if this
    // screen closed it.
    if (CloseIfOpen(Hub().CharacterSelectGlow)) m_wasShowingGlow = true;
    IMenu::Show();
    const TobbinRunHouses& house = *csMossaRun::Instance->currentHouse;
    // A count of the upgrades, despite how the name reads.
    upgradeUI->noUpgrades = static_cast<int>(house.upgrades.size());
    upgradeUI->Show();
    HouseName->SetText(house.houseName);
    // Sets the rows and the masks at once, so they are right from the first frame.
    Update();
}

// Whichever way the screen is left.
void UpgradeMenu::Hide() {
    // Tested before IMenu::Hide, so that hiding a screen that is not up restores and saves
    // nothing.
    if (IsPanelShowing()) {
        // Stops the delayed credit first; the line below then pays what it was waiting for.
        StopAllRoutines();
        m_multiplier.Credit();
        HighscoreBox->Play("New State");
        Confetti->SetActive(false);
        ShowIfPresent(GamePlayer::m_GamePlayer->PlayerTransform, true);
        if (std::exchange(m_wasShowingGlow, false)) ShowIfPresent(Hub().CharacterSelectGlow, true);
        SaveLoadJSON::Save();
    }
    IMenu::Hide();
}

void UpgradeMenu::Update() {
    if (!IsPanelShowing()) return;
    UpdateCoinGem();
    UpdateRows();
    UpdateTutorial();
}

void UpgradeMenu::UpdateCoinGem() {
    Highscore->SetText(FormatN0(GameData::BestScore));
    Multiplier->SetText(FormatN0(GameData::ScoreMultiplier()));
}

void UpgradeMenu::UpdateRows() {
    // Until something is built in the first house, only the row with upgradeID 0 can be bought.
    // Complete rows are off in any case.
    const bool firstRowOnly = csMossaRun::Instance->houseID == 0 && !MenuTutorial::HasBuilt();
    for (const Ref<UpgradeUIItem>& row : upgradeUI->upgradesList) {
        row->purchaseButton->SetInteractable(!row->IsComplete() && (row->upgradeID == 0 || !firstRowOnly));
    }
}

void UpgradeMenu::UpdateTutorial() {
    const MenuTutorial tutorial = MenuTutorial::Current();
    const bool mustBuild = MustBuildFirstStep(tutorial);
    // A step that must be built blocks the way out in both variants. Outside HouseFirst, so does a
    // multiplier still waiting to be credited.
    const bool mayLeave = !mustBuild && (tutorial.variant == MenuTutorial::HouseFirst || !m_multiplier.IsPending());
    _Mask->SetActive(mustBuild);
    Back->Self().SetActive(mayLeave);
    const bool isLocked = mustBuild && tutorial.variant == MenuTutorial::HouseFirst;
    for (const Ref<ui::Button>& button : {CurrencyBttn, SettingsBttn, HoverboardBttn}) {
        button->SetInteractable(!isLocked);
    }
    if (tutorial.variant == MenuTutorial::ChestFirst) UpdateHomeMask(tutorial.deaths);
}

// Turns the mask on after the first death, once the first upgrade stands at one step and its
// multiplier is credited, and off from the second death on. In other cases, such as one death and
// two steps, it is left as it was.
void UpgradeMenu::UpdateHomeMask(int deaths) {
    if (deaths > 1) HomeMask->SetActive(false);
    if (deaths == 1 && !m_multiplier.IsPending() && FirstUpgradeSteps() == 1) HomeMask->SetActive(true);
}

void UpgradeMenu::IncreaseMultiplierAfterTime() {
    m_multiplier.Add(1);
    HighscoreBox->Play("MultiplierIncrease");
    After(PendingMultiplier::AnimationSeconds, [this] {
        // When there was nothing to credit, the sound, the confetti and the event are left out
        // too.
        if (!m_multiplier.Credit()) return;
        GameAudioController::PlayHighScore();
        Confetti->SetActive(true);
        Analytics::LogEvent("level_up", "level_number", std::to_string(Mission::CurrentMultiplier));
    });
}

void UpgradeMenu::BackButtonOnClick() {
    ShowIfPresent(HomeMask->Child(0), false);
    // The hub's mask is tested before CloseFirstOverlay, so a press made under the mask closes
    // nothing.
    if (Hub().Mask->IsActiveInHierarchy() || CloseFirstOverlay() || UnlockedPopup->IsActiveSelf()) return;

    if (const MenuTutorial tutorial = MenuTutorial::Current(); tutorial.deaths == tutorial.houseDeath) {
        Analytics::LogEvent("menu_tutorials", "step", "Close");
    }
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
}

void UpgradeMenu::CoinsOnClick() {
    NMenuManager& menus = *NMenuManager::Manager;
    // Popped first, so that Top gives the screen below this one, which decides how the shop is
    // opened.
    menus.PopMenu();
    if (menus.Top().As<MenuMain2>()) { // The hub's shop stands in for it, off the stack.
        menus.m_MenuShop->Show();
        Hub().Hide();
    } else {
        menus.DisplayShopMenu(NMenuManager::neither);
    }
}

} // namespace tobbin
