#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

class UpgradeUIItem;
struct HouseUpgrade;
enum class UpgradeType;

/// The rows of the house screen, one for each upgrade of the current house.
class UpgradeUI : public Component {
public:
    int noUpgrades = 0;   ///< How many rows the next showing builds.
    TemplatePtr upgrades; ///< A row, with an UpgradeUIItem on its root.
    Ref<Object> holder;
    Ref<ui::Group> area; ///< What gives way to the building animation.
    std::vector<Ref<UpgradeUIItem>> upgradesList;

    /// Builds the rows anew.
    void Show();

    /// Clears the view of the house for three seconds, to the sound of hammering.
    void HideForBuilding();

private:
    Routine WatchBuilding();
    void SetAreaShown(bool shown);

    RoutineHandle m_hiding;
};

/// One upgrade: the pictures of its steps, how many are built, and the price of the next.
class UpgradeUIItem : public Component {
public:
    int upgradeID = 0;
    Ref<ui::Button> purchaseButton;
    Ref<ui::Text> priceText;
    Ref<ui::Image> icon;
    SpritePtr iconCoin, iconGem;
    std::vector<Ref<ui::Image>> empty; ///< The picture of each step.
    std::vector<Ref<Object>> full;     ///< The "built" mark of each step.

    /// Fills the row in from upgrade `upgradeID` of the current house.
    void SetUp();

    /// Marks the built steps and labels the next.
    void SetPrice();
    bool IsComplete() const;

    /// Buys the next step, or offers its video.
    void PurchaseOnClick();

    /// Offers a video for that currency when the answer is no.
    static bool CanAfford(UpgradeType type, int price);

    // The two offers.
    static void NoCoinsOnClick();
    static void GemsOnClick();

private:
    const HouseUpgrade& Upgrade() const;
    bool IsOfferedFree() const;
    void OfferVideoForStep();
    void OnVideoAnswer(bool accepted);
    /// Charges the step, builds it, and clears the view for the building to be watched.
    void BuyStep();
    /// Builds the step and writes the house file; a free step keeps the view as it is.
    void BuildStep();

    int m_declinedStep = -1; ///< Its video was turned down, so it is offered for its price.
};

} // namespace tobbin
