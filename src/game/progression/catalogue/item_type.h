#pragma once

namespace tobbin {

/// What a shop row sells, or what a character's power-up row stands for. A helmet is a board.
enum class ItemType {
    SuperBoost,
    Helmet,
    BonusBlast,
    Magnet,
    Double_Jump,
    Score_Doubler,
    Glider,
    MysteryCard,
    Boost,
    CoinDoubler,
};

} // namespace tobbin
