/*
 * Leads from an offer to a rewarded video: a yes in the dialog calls WatchVideoFor, which starts
 * the video and logs the slot.
 */
#include "game/ui/video_offers.h"

#include "game/online/ads/video_reward_helper.h"
#include "platform/services/analytics.h"

namespace tobbin {

void WatchVideoFor(RewardType reward, std::string_view slot, std::function<void()> onWatched) {
    VideoRewardHelper::Instance()->WatchVideo(reward, std::move(onWatched));
    Analytics::LogEvent("RewardedVideo", "slot_name", slot);
}

void OfferVideo(std::string_view title, std::string_view question, QVIconType icon, RewardType reward,
                std::string_view slot) {
    if (QVMsgBox::IsShowingDialog()) return;
    // The answer comes after this function has returned, so the slot is copied into a string; the
    // caller's view might no longer point at live text.
    const auto onAnswer = [reward, slot = std::string(slot)](QVMsgBoxResponse answer) {
        if (answer == QVMsgBoxResponse::YES) WatchVideoFor(reward, slot);
    };
    QVMsgBox::Show(title, question, QVMsgBoxType::YES_NO, onAnswer, icon);
}

void OfferGemVideo() {
    OfferVideo("Are You Sure? ", "Do you want to watch a video for a free gem", QVIconType::GEM, RewardType::basicGem,
               "free_gems");
}

} // namespace tobbin
