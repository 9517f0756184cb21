#pragma once

#include "game/progression/wallet.h"

namespace tobbin {

/// Offers a video for 1000 coins, unless a queued box is showing.
void OfferCoinsForShortfall();

/// Whether the coins or gems in hand cover the price. When they do not, a video for more is offered.
bool CanPayOrOfferVideo(Currency currency, int price);

} // namespace tobbin
