/*
 * Chooses what the death screen shows and lets a player press while the menu tutorial is under
 * way. ApplyTutorialLayout is the way in: it reads the current tutorial, runs the method for its
 * variant, and ends with locks that hold for either variant. The variant methods build their
 * screens from shared helpers that set visibility, usability and masks separately, so a button can
 * be in view and still refuse a press.
 */
#include "game/ui/run/menu_death.h"

#include "engine/ui/controls.h"
#include "game/screens/houses/upgrade_menu.h"
#include "game/ui/menu_tutorial.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

// Which buttons the first deaths leave to a new player.
namespace tobbin {
namespace {

void ReportRunTutorialDone() {
    Analytics::LogEvent("tutorial_complete", "step", "complete");
    Analytics::LogEvent("menu_tutorial_begin", "step", "began");
}

} // namespace

// The locks come last because they overrule the variant: OpenLayout(true) makes the character
// buttons usable, but they stay so only if the tutorial is over.
void MenuDeath::ApplyTutorialLayout() {
    const MenuTutorial tutorial = MenuTutorial::Current();
    if (tutorial.variant == MenuTutorial::HouseFirst) LeadToHouseThenChest(tutorial);
    if (tutorial.variant == MenuTutorial::ChestFirst) LeadToChestThenHouse(tutorial);
    LockButtonsByDeathCount();
}

// With houseDeath 2 and chestDeath 3, death 1 leaves only Play, death 2 only Home under DeathMask,
// death 3 only Home under ChestMask, and death 4 opens everything.
void MenuDeath::LeadToHouseThenChest(const MenuTutorial& tutorial) {
    if (tutorial.deaths < tutorial.houseDeath) {
        ShowOnlyButton(PlayButton, nullptr);
        ReportRunTutorialDone();
    } else if (tutorial.deaths == tutorial.houseDeath || tutorial.deaths == tutorial.chestDeath) {
        ShowOnlyButton(HomeButton, tutorial.deaths == tutorial.houseDeath ? DeathMask : ChestMask);
        tobbin::Settings::SetInt("FirstDeath", 1);
    } else {
        ChestLayout(true);
        OpenLayout(true);
        PlayMask->SetActive(false);
        ChestMask->SetActive(false);
    }
}

void MenuDeath::LeadToChestThenHouse(const MenuTutorial& tutorial) {
    if (tutorial.deaths < 1) return;
    const bool leadsToChest = tutorial.deaths == 1;
    ChestLayout(!leadsToChest);
    OpenLayout(!leadsToChest);
    DeathScreenChestMask->SetActive(leadsToChest);
    ChestMask->SetActive(leadsToChest);
    if (leadsToChest) {
        ReportRunTutorialDone();
    } else {
        NMenuManager::Manager->m_UpgradeMenu->HomeMask->SetActive(false);
    }
}

// A null mask matches neither DeathMask nor ChestMask, so both go dark. The run buttons are made
// usable again because ChestLayout(false) may have disabled the one now shown.
void MenuDeath::ShowOnlyButton(Ref<ui::Button> button, Ref<Object> mask) {
    for (const Ref<ui::Button>& each : {PlayButton, HomeButton, ShopButton}) SetShown(each, each == button);
    WaysPanel->SetActive(false);
    SetCharacterButtonsUsable(false);
    SetRunButtonsUsable(true);
    PlayMask->SetActive(button == PlayButton);
    HomeOnlyMask->SetActive(button == HomeButton);
    DeathMask->SetActive(mask == DeathMask);
    ChestMask->SetActive(mask == ChestMask);
}

// Leaves PlayMask and ChestMask alone, so a caller must set those itself.
void MenuDeath::OpenLayout(bool charactersUsable) {
    SetCharacterButtonsUsable(charactersUsable);
    for (const Ref<ui::Button>& each : {PlayButton, HomeButton, ShopButton}) SetShown(each, true);
    WaysPanel->SetActive(true);
    DeathMask->SetActive(false);
    HomeOnlyMask->SetActive(false);
}

// With false, Play, Home and boost stay in view but go dead, the house button disappears, and the
// chests are what is left to press.
void MenuDeath::ChestLayout(bool othersUsable) {
    SetRunButtonsUsable(othersUsable);
    ChestsButton->SetInteractable(true);
    SetShown(ChestsButton, true);
    SetShown(HouseBuildingBtn, othersUsable);
}

void MenuDeath::SetRunButtonsUsable(bool usable) {
    for (const Ref<ui::Button>& each : {PlayButton, HomeButton, boostBttn}) each->SetInteractable(usable);
}

void MenuDeath::SetCharacterButtonsUsable(bool usable) {
    CharacterSelectBtn->SetInteractable(usable);
    CharacterSelectBtn2->SetInteractable(usable);
}

void MenuDeath::LockButtonsByDeathCount() {
    const bool open = MenuTutorial::Current().IsOver();
    // While the tutorial runs, these keep what the variant method set; disabling them here would
    // kill the one button the player is being led to.
    if (open) SetRunButtonsUsable(true);
    SetCharacterButtonsUsable(open);
    for (const Ref<ui::Button>& each : {Settings, BuyBoards, SpinButton, ShopButton}) each->SetInteractable(open);
}

} // namespace tobbin
