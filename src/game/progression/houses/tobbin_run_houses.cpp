/*
 * Opens houses, builds their upgrades step by step and makes the model that shows them. SetUp must
 * run first, because Open can reach only an environment that is already bound. Both ways of
 * unlocking go through Open and then Announce, which logs the event, saves the file and tells the
 * hub. UpgradeHouse advances this house's own counters and flags, then passes the step to the
 * model on screen.
 */
#include "game/progression/houses/tobbin_run_houses.h"

#include "game/control/cs_mossa_run.h"
#include "game/foundation/text/text.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/houses/save_load_json.h"
#include "game/progression/houses/upgrade_go.h"
#include "game/screens/houses/house_holder_ui.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

#include <cmath>

namespace tobbin {
namespace {

void Announce(const TobbinRunHouses& house) {
    Analytics::LogEvent("House", "Unlocked", house.houseName);
    SaveLoadJSON::Save();
    NMenuManager::Manager->GetMainMenu2()->ShowHouseUnlocked(house.houseName, house.HouseShowcase);
}

// Moves the strip by one card and its index by one together, so that the two stay in step.
void AdvanceStrip(Object& strip) {
    ++strip.Get<HouseHolderUI>()->position;
    strip.SetLocalPosition(strip.LocalPosition() + Axis::Left * HouseHolderUI::CardSpacing);
}

} // namespace

void TobbinRunHouses::SetUp() {
    const auto& environments = csMossaRun::Instance->environments;
    // The unsigned cast makes a negative theme fail this check too, and the environment is then
    // left as it was.
    if (const auto theme = static_cast<std::size_t>(startingArea); theme < environments.size()) {
        environment = environments[theme];
    }
    if (character) character->isUnlocked = isUnlocked;
    ReadRemoteCosts();
}

void TobbinRunHouses::ReadRemoteCosts() {
    // Remote keys count from 1, so the first upgrade reads "ParkHouseUpgrade_1" under the default
    // prefix.
    for (int number = 1; HouseUpgrade & upgrade : upgrades) {
        const auto costs = ParseCommaList(RemoteConfig::GetString(RemoteConfigPrefix + std::to_string(number++)));
        // A short list leaves the later costs as shipped, and surplus entries are ignored. An
        // entry that does not parse keeps its old cost.
        for (std::size_t step = 0; step < std::min(costs.size(), upgrade.upgradeCosts.size()); ++step) {
            const std::optional<int> cost = ParseInt(costs[step]);
            // The floating-point fabs can hold the magnitude of the lowest int, which the
            // saturation then brings back into range.
            if (cost) upgrade.upgradeCosts[step].cost = SaturateToInt(std::fabs(*cost));
        }
    }
}

void TobbinRunHouses::Open() {
    isUnlocked = true;
    if (environment) environment->isUnlocked = true;
    if (character) character->isUnlocked = true;
}

void TobbinRunHouses::UnlockHouse() {
    Log::Debug("ZTHouses: UnlockHouse()");
    Open();
    if (character) character->UnlockAndSelect(0);
    Announce(*this);
}

void TobbinRunHouses::UnlockNextHouse() {
    const auto& houses = csMossaRun::Instance->houses;
    // The last house has no successor: with three houses, houseID 2 gives 3 >= 3.
    if (houseID + 1 >= std::ssize(houses)) return;
    TobbinRunHouses& next = *houses[houseID + 1];
    // Opened before Announce, whose save has to record the unlock.
    next.Open();
    AdvanceStrip(*NMenuManager::Manager->GetMainMenu2()->houseHolder);
    Announce(next);
}

void TobbinRunHouses::UpgradeHouse(int index) {
    HouseUpgrade& upgrade = upgrades.at(index);
    if (upgrade.complete) return;

    // Holds the index of the step being built: with two built it is 2 and the count becomes 3. At
    // the default maximum of 5, building step 4 completes the upgrade.
    const int step = upgrade.upgradeStep++;
    UpgradeGO::MarkStep(upgrade.CurrentlyActive, step);
    if (upgrade.upgradeStep >= upgrade.maxSteps) {
        upgrade.complete = true;
        ++upgradesComplete;
    }

    // The model on screen keeps its own copy of the flags, so the step is marked there as well.
    if (const Ref<UpgradeGO> model = csMossaRun::Instance->upgradeObjectClone) model->UpdateObject(index, step);
}

Ref<UpgradeGO> TobbinRunHouses::InstantiateModel(Ref<Object> parent) const {
    if (!upgradeGO) return nullptr;
    const Ref<UpgradeGO> model = Instantiate(upgradeGO, parent).Get<UpgradeGO>();
    for (std::size_t i = 0; i < std::min(upgrades.size(), model->m_Upgrades.size()); ++i) {
        // RebuildHouse reads these flags, so they must be copied first.
        model->m_Upgrades[i].CurrentlyActive = upgrades[i].CurrentlyActive;
    }
    model->RebuildHouse();
    return model;
}

} // namespace tobbin
