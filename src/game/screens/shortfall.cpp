/*
 * Answers whether a price can be paid and, when it cannot, offers a video for the missing
 * currency; nothing is deducted here.
 */
#include "game/screens/shortfall.h"

#include "game/online/ads/reward_type.h"
#include "game/ui/video_offers.h"

namespace tobbin {

void OfferCoinsForShortfall() {
    OfferVideo("NOT ENOUGH COINS!", "Do you want to watch a video for 1000 more", QVIconType::COIN,
               RewardType::basicCoins, "free_coins");
}

bool CanPayOrOfferVideo(Currency currency, int price) {
    if (Wallet::CanPay(currency, price)) return true;
    if (currency == Currency::Gems) {
        OfferGemVideo();
    } else {
        // Every currency except gems takes this branch.
        OfferCoinsForShortfall();
    }
    return false;
}

} // namespace tobbin
