/*
 * Builds the run houses under a parent object. AddHouses walks the list of houses, takes the
 * matching row of terms for each, and fills a component with identity, price, character and a set
 * of unbuilt upgrades. What the player sees comes from a template whose builder, BuildModel, makes
 * one stage per upgrade. The house's index ties these together.
 */
#include "content/catalogue/catalogue.h"

#include "content/houses/houses.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/houses/upgrade_go.h"

namespace tobbin::content {
namespace {

struct HouseTerms {
    std::string_view place; ///< Names it in the remote configuration, which has the costs of its steps.
    enCellTheme theme;
    int earlyUnlockKeys;
};

// Indexed by house id, in the order of Houses. The array takes its length from there, so a house
// added without a row here still compiles, with an empty place and no key cost.
constexpr std::array<HouseTerms, Houses.size()> Terms{{
    {"Park", enCellTheme::Park, 0},
    {"Future", enCellTheme::Future, 30},
    {"WildWest", enCellTheme::WildWest, 75},
    {"Arctic", enCellTheme::Arctic, 150},
    {"Island", enCellTheme::Islands, 250},
}};

// Counted from zero, so it is the third upgrade of a house that costs gems.
constexpr int UpgradePaidInGems = 2;

void BuildModel(Object& root, int house) {
    auto& model = root.Add<UpgradeGO>();
    for (int upgrade = 0; const HouseStage& built : BuildHouseModel(root, house)) {
        UpgradeGO::Upgrades& stage = model.m_Upgrades.emplace_back();
        stage.Animator = built.animator;
        stage.SmokeParticles = built.smoke;
        stage.Animations.assign(HouseStepStates.begin(), HouseStepStates.end());
        stage.CurrentlyActive.resize(HouseSteps);
        for (int step = 0; step < HouseSteps; ++step) {
            stage.UpgradeView.push_back(HouseStepPicture(house, upgrade, step));
        }
        ++upgrade;
    }
}

HouseUpgrade UnbuiltUpgrade(int position) {
    // Costs and flags get an entry per step at once, so they can be indexed by step from the
    // start; the flags all begin false.
    return {.maxSteps = HouseSteps,
            .upgradeType = position == UpgradePaidInGems ? UpgradeType::Gems : UpgradeType::Coins,
            .upgradeCosts = std::vector<UpgradePaymentType>(HouseSteps),
            .CurrentlyActive = std::vector<bool>(HouseSteps)};
}

} // namespace

std::vector<Ref<TobbinRunHouses>> AddHouses(Object& parent, const BMXCharaceBikeManager& registry) {
    std::vector<Ref<TobbinRunHouses>> houses;
    for (int id = 0; id < std::ssize(Houses); ++id) {
        const std::string name(Houses[id].name);
        auto& house = parent.AddChild(name).Add<TobbinRunHouses>();
        house.houseID = id;
        house.houseName = name;
        house.AnalyticsName = Terms[id].place;
        // For the first house this gives "ParkHouseUpgrade_".
        house.RemoteConfigPrefix = house.AnalyticsName + "HouseUpgrade_";
        house.startingArea = Terms[id].theme;
        house.earlyUnlockCost = Terms[id].earlyUnlockKeys;
        house.isUnlocked = id == 0;
        house.HouseShowcase = HouseShowcase(id);
        house.character = registry.characters[Houses[id].character]->Self().Get<CharacterData>();
        // The id is captured by value, since the loop variable changes and is gone once this
        // function returns.
        house.upgradeGO = MakeTemplate(name + " model", [id](Object& root) { BuildModel(root, id); });
        for (int upgrade = 0; upgrade < Houses[id].upgrades; ++upgrade) {
            house.upgrades.push_back(UnbuiltUpgrade(upgrade));
        }
        houses.emplace_back(house);
    }
    return houses;
}

} // namespace tobbin::content
