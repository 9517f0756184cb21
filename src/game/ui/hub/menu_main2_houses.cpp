/*
 * Moves the strip of houses, shows whether the house in view is locked, and unlocks houses or
 * starts a run in one. Paging, the saved house and GoToHouse all go through MoveStripTo, which
 * keeps the position in range and brings the popups into line with it. The position lives in the
 * HouseHolderUI, while the unlock state and prices live in the game's house objects.
 */
#include "game/ui/hub/menu_main2.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/houses/upgrade_go.h"
#include "game/progression/wallet.h"
#include "game/screens/houses/house_holder_ui.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

// The strip of houses. Its positions run one past the last house, to the coming-soon place.
namespace tobbin {
namespace {

csMossaRun& Game() {
    return *csMossaRun::Instance;
}

int HouseCount() {
    return static_cast<int>(Game().houses.size());
}

// Any number may be passed: the range is tested before the list is indexed, and a number outside
// it counts as locked.
bool IsUnlocked(int house) {
    return house >= 0 && house < HouseCount() && Game().houses[house]->isUnlocked;
}

/// The house shown when the game last quit or, failing that, the last unlocked one after the first.
int SavedHouse() {
    if (const int saved = Settings::GetInt("LastSelectedHouse"); IsUnlocked(saved)) return saved;
    // Counts down, so the highest unlocked house wins. With five houses of which 0, 1 and 3 are
    // unlocked, it passes 4 and returns 3.
    for (int house = HouseCount() - 1; house >= 1; --house) {
        if (IsUnlocked(house)) return house;
    }
    return Game().houseID;
}

// True once the last upgrade's animator is in its "lvl5" state and has played it through, which is
// a normalized time above 1. Without a model or upgrades it is false, so the next house waits.
bool HasLastBuildPlayed() {
    const Ref<UpgradeGO> model = Game().upgradeObjectClone;
    if (!model || model->m_Upgrades.empty()) return false;
    const Animator& lastStage = *model->m_Upgrades.back().Animator;
    return lastStage.Current().tag == "lvl5" && lastStage.NormalizedTime() > 1;
}

} // namespace

HouseHolderUI& MenuMain2::Strip() const {
    return *houseHolder->Get<HouseHolderUI>();
}

void MenuMain2::MoveToSavedHouse() {
    MoveStripTo(SavedHouse());
}

void MenuMain2::MoveStripTo(int position) {
    HouseHolderUI& strip = Strip();
    // The upper bound is the house count itself, not one less: with five houses, 5 is the
    // coming-soon place. Callers may step past either end, as -1 becomes 0.
    strip.position = std::clamp(position, 0, HouseCount());
    Vec3 place = houseHolder->LocalPosition();
    // The holder moves left as the position grows: position 2 puts it at minus two card spacings.
    place.x = -HouseHolderUI::CardSpacing * static_cast<float>(strip.position);
    houseHolder->SetLocalPosition(place);

    // The coming-soon place has no house of its own, so the last one stands in: with five houses,
    // position 5 gives house 4.
    const int house = std::min(strip.position, HouseCount() - 1);
    strip.houses.at(house)->Viewing();

    const bool comingSoon = strip.position == HouseCount();
    // House 0 never counts as locked, which also guarantees that the house before a locked one
    // exists when its details are assigned below.
    const bool locked = !comingSoon && house > 0 && !IsUnlocked(house);
    HouseComingSoonPopup->SetActive(comingSoon);
    HouseLockedHolder->SetActive(locked);
    if (!locked) return;
    HouseLockedPrice->SetText(fmt::format("UNLOCK NOW: {}", Game().houses[house]->earlyUnlockCost));
    HouseLockedHolder->Get<HouseLockedPopup>()->AssignHouseDetails(*Game().houses[house], *Game().houses[house - 1]);
}

void MenuMain2::PageHouses(int step, std::string_view buttonName) {
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", buttonName);
    MoveStripTo(Strip().position + step);
    GameAudioController::PlayMenuForward();
}

// Also closes the coming-soon popup: one step left from that place lands on the last house, and
// MoveStripTo switches the popup off.
void MenuMain2::HouseLeftOnClick() {
    PageHouses(-1, "HouseLeft");
}

void MenuMain2::HouseRightOnClick() {
    PageHouses(1, "HouseRight");
}

void MenuMain2::UpdateArrows() {
    const int position = Strip().position;
    if (position == 0) {
        SetShown(houseLeftButton, false);
    } else {
        SetShown(houseLeftButton, true);
        SetShown(houseRightButton, position < HouseCount());
    }
}

// Waits for the final build animation, so the unlock doesn't cut in on it. The test on the next
// house makes further calls do nothing once it is open.
void MenuMain2::UnlockNextHouseWhenBuilt() {
    const Ref<TobbinRunHouses> house = Game().currentHouse;
    if (!house || !house->IsFullyBuilt()) return;
    const int next = house->houseID + 1;
    if (next < HouseCount() && !IsUnlocked(next) && HasLastBuildPlayed()) house->UnlockNextHouse();
}

void MenuMain2::UnlockCurrentHouse() {
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "UnlockCurrentHouse");
    TobbinRunHouses& house = *Game().houses.at(Game().houseID);
    // The order matters: an open house returns before TryPay can take any keys, and a failed
    // payment leaves the house locked.
    if (house.isUnlocked || !Wallet::TryPay(Currency::Keys, house.earlyUnlockCost)) return;
    GameAudioController::PlayMenuForward();
    house.UnlockHouse();
    HouseLockedHolder->SetActive(false);
    Analytics::SpendCurrency("Keys", "environment_" + house.AnalyticsName, house.earlyUnlockCost);
}

void MenuMain2::ShowHouseUnlocked(std::string_view name, SpritePtr houseSplash) {
    HouseUnlockParent->SetActive(true);
    NewUnlockHouseName->SetText(ToUpper(name));
    NewUnlockHouseShowcase->sprite = std::move(houseSplash);
}

void MenuMain2::GoToHouse() {
    // Steps back from the coming-soon place to the last house, so that the run starts in a real
    // one.
    MoveStripTo(std::min(Strip().position, HouseCount() - 1));
    HouseUnlockParent->SetActive(false);
    // A house without a character leaves the player's selection as it was.
    if (const Ref<CharacterData> character = Game().currentHouse->character) {
        character->SetAsSelected(0);
        PlayerData::CharacterSelected = character->CharacterId;
    }
    Game().CreateCharacter(false, true);
    NMenuManager::Manager->DisplayMainMenu();
    NMenuManager::Manager->PlayGame();
}

} // namespace tobbin
