#pragma once

#include "game/ui/boxes/qv_msg_box.h"

#include <string_view>

namespace tobbin {

enum class RewardType;

/// Plays a rewarded video, and reports the offer that led to it under the name `slot`.
void WatchVideoFor(RewardType reward, std::string_view slot, std::function<void()> onWatched = {});

/// Asks in the queued box, unless it is showing already, and plays the video on a yes.
void OfferVideo(std::string_view title, std::string_view question, QVIconType icon, RewardType reward,
                std::string_view slot);

/// The offer of a free gem, which several screens make.
void OfferGemVideo();

} // namespace tobbin
