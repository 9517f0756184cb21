#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

class UpgradeUIItem;

/// The rows of the house screen, one for each upgrade of the current house.
class UpgradeUI : public Component {
public:
    TemplatePtr upgrades; ///< A row, with an UpgradeUIItem on its root.
    Ref<Object> holder;
    Ref<ui::Group> area; ///< What gives way to the building animation.
    std::vector<Ref<UpgradeUIItem>> upgradesList;

    /// Builds the rows anew.
    void Show();

    /// Clears the view of the house for three seconds.
    void HideForBuilding();
    void ShowAgain();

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
    int currentStep = 0;

    void SetUp();
    void SetPrice();
    void PurchaseOnClick();

private:
    void OfferVideoForStep();
    void BuyStep();
    void BuildStep();

    std::vector<bool> m_isOfferedFree; ///< By step, until the offer is declined.
};

} // namespace tobbin
