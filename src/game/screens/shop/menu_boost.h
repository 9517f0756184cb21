#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// A popup over the hub that sells the three boosts for coins.
class MenuBoost : public Component {
public:
    static constexpr int ScoreBoostPrice = 500;
    static constexpr int HeadStartPrice = 500;
    static constexpr int HoverboardPackPrice = 300;
    static constexpr int BoardsInPack = 3;

    Ref<Object> Panel;
    Ref<ui::Button> Home, BoostBtn1, BoostBtn2, BoostBtn3;
    Ref<ui::Text> ScoreBoostAmount, SuperBoostAmount, HoverboardBoostAmount;

    void BoostOnePurchased();   ///< A score boost.
    void BoostTwoPurchased();   ///< A head start.
    void BoostThreePurchased(); ///< A pack of boards.

    /// Closes an overlay, or else the popup.
    void OnBackButtonPressed();
    void HomePressed() { OnBackButtonPressed(); }

protected:
    void OnCreate() override;
    void Update() override;
};

} // namespace tobbin
