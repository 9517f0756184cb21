#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Sells three hoverboards, for coins or for a video. It is open while its panel is active.
class HoverboardPopup : public Component {
public:
    static constexpr int BoardsInPack = 3;

    Ref<Object> Panel;
    Ref<ui::Button> CloseBttn, BuyCoinsBttn, BuyVidBttn;
    Ref<ui::Text> BoardCost;
    int CostForBoards = 300;

    void ClosePopup();

    // Each gets a pack of boards, and leaves the popup open.
    void CoinsForBoard();
    void WatchVideoForBoard();

protected:
    void OnCreate() override;
};

} // namespace tobbin
