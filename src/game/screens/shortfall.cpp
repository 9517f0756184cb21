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
    currency == Currency::Gems ? OfferGemVideo() : OfferCoinsForShortfall();
    return false;
}

} // namespace tobbin
