#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

class UpgradeUIItem;
struct HouseUpgrade;

/// The rows of the house screen, one for each upgrade of the current house.
class UpgradeUI : public Component {
public:
    TemplatePtr upgrades; ///< A row, with an UpgradeUIItem on its root.
    Ref<Object> holder;
    Ref<ui::Group> area; ///< What gives way to the building animation.
    std::vector<Ref<UpgradeUIItem>> upgradesList;
    Ref<UpgradeUIItem> awaitingVideo; ///< The row whose next step a video will pay for.

    /// Builds the rows anew.
    void Show();

    void OnVideoWatched();

    /// Clears the view of the house for three seconds.
    void HideForBuilding();

private:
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

    void SetUp();
    void SetPrice();
    void PurchaseOnClick();
    bool IsComplete() const;

    /// Builds the next step, which has been paid for.
    void BuildStep();

private:
    const HouseUpgrade& Upgrade() const;
    bool IsOfferedFree() const;
    void OfferVideoForStep();
    void BuyStep();

    int m_declinedStep = -1; ///< Its video was turned down, so it is offered for its price.
};

} // namespace tobbin
