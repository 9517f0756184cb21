#pragma once

#include "engine/prelude.h"
#include "game/world/track_vocabulary.h"

#include <vector>

namespace tobbin {

class CharacterData;
class TobbinRunEnvironment;
class UpgradeGO;

enum class UpgradeType { Coins, Gems };

/// How one step is paid for.
struct UpgradePaymentType {
    int cost = 0;
    bool advert = false;
    bool facebook = false;
};

struct HouseUpgrade {
    bool complete = false;
    int upgradeStep = 0; ///< Steps built.
    int maxSteps = 5;
    UpgradeType upgradeType = UpgradeType::Coins;
    std::vector<UpgradePaymentType> upgradeCosts; ///< One for each step.
    std::vector<bool> CurrentlyActive;            ///< The flags that this upgrade's stage of the model starts with.
};

/// A house that is built step by step. Finishing it opens the next, with its world and its character.
class TobbinRunHouses : public Component {
public:
    /// Binds the environment, passes the unlock on to the character and reads the remote costs.
    void SetUp();
    /// Opens this house early, and selects its character. The keys have been taken already.
    void UnlockHouse();
    void UnlockNextHouse();
    /// Builds one step of an upgrade. It neither charges nor saves.
    void UpgradeHouse(int upgrade);
    bool IsFullyBuilt() const { return upgradesComplete >= static_cast<int>(upgrades.size()); }

    /// A copy of the model that shows what has been built; null when the house has no model.
    Ref<UpgradeGO> InstantiateModel(Ref<Object> parent = nullptr) const;
    /// Its record in the house data file.
    std::string ConstructJSONString() const;

    std::string houseName;
    std::string RemoteConfigPrefix = "ParkHouseUpgrade_";
    std::string AnalyticsName;
    int houseID = 0; ///< Its position among the houses.
    SpritePtr HouseShowcase;
    bool isUnlocked = false;
    enCellTheme startingArea = enCellTheme::City;
    std::vector<HouseUpgrade> upgrades;
    int upgradesComplete = 0;
    Ref<TobbinRunEnvironment> environment; ///< Bound by SetUp.
    TemplatePtr upgradeGO;                 ///< Its root carries an UpgradeGO. Optional.
    Ref<CharacterData> character;          ///< Optional.
    int earlyUnlockCost = 0;               ///< Keys.

private:
    void ReadRemoteCosts();
    void Open();
};

} // namespace tobbin
