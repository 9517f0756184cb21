/*
 * Works out where a player stands in the menu tutorials, from the run object, the saved death
 * count and two remote settings. Current copies these into a snapshot, while the two questions
 * about the first house read its first upgrade afresh on each call.
 */
#include "game/ui/menu_tutorial.h"

#include "game/control/cs_mossa_run.h"
#include "game/foundation/player_data.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/wallet.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

// Throws when there are no houses or the first has no upgrades, since at() checks the index.
const HouseUpgrade& FirstUpgrade() {
    return csMossaRun::Instance->houses.at(0)->upgrades.at(0);
}

} // namespace

MenuTutorial MenuTutorial::Current() {
    return {csMossaRun::Instance->MENU_TUTORIAL_SELECTION, PlayerData::TimesDied.Get(),
            RemoteConfig::GetInt("HouseTutorialDeath"), RemoteConfig::GetInt("ChestTutorialDeath")};
}

bool MenuTutorial::HasBuilt() {
    return FirstUpgrade().upgradeStep >= 1;
}

bool MenuTutorial::CanPayFirstBuild() {
    const HouseUpgrade& upgrade = FirstUpgrade();
    const Currency currency = upgrade.upgradeType == UpgradeType::Gems ? Currency::Gems : Currency::Coins;
    // The empty test must come first, because front() on an empty list is undefined.
    return !upgrade.upgradeCosts.empty() && Wallet::CanPay(currency, upgrade.upgradeCosts.front().cost);
}

void MenuTutorial::ReportStep(std::string_view step) {
    Log::Debug("menu_tutorials - step - {}", step);
    Analytics::LogEvent("menu_tutorials", "step", step);
}

} // namespace tobbin
