#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

class TobbinRunHouses;

/// One house's card on the hub's strip.
class HousesMainMenuUIItem : public Component {
public:
    int houseID = 0;

    // Each may be absent.
    Ref<ui::Text> houseNameText, lockedText;
    Ref<Object> lockedBackground;

    /// Fills the card in from its house.
    void SetUp();

    /// Makes its house the current one, and rebuilds the menu world in that house's theme.
    void Viewing();
};

/// The hub's strip of house cards. It unlocks the next house as soon as the current one is finished.
class HouseHolderUI : public Component {
public:
    static constexpr float CardSpacing = 1.4f;

    int position = 0; ///< Of the card in view.
    std::vector<Ref<HousesMainMenuUIItem>> houses;

    /// Lines the cards up under the strip.
    void SetUp();

protected:
    void Update() override;
};

/// Names the house that must be built before the one in view.
class HouseLockedPopup : public Component {
public:
    Ref<ui::Text> UnlockName, BuildToUnlock;
    Ref<ui::Image> EnvironmentIcon;

    /// Shows the locked house, and says that `previous` comes first.
    void AssignHouseDetails(const TobbinRunHouses& house, const TobbinRunHouses& previous);
};

} // namespace tobbin
