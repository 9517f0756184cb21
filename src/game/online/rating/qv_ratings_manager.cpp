/*
 * Keeps the count of openings and the rated flag in the settings, and asks the player for a
 * rating. Manager creates the Android variant, whose AskToRate opens the rating page before the
 * base class records the flag.
 */
#include "game/online/rating/qv_ratings_manager.h"

#include "game/online/native/qv_android_interface.h"
#include "game/online/store_page.h"
#include "game/ui/boxes/qv_msg_box.h"
#include "platform/settings.h"

namespace tobbin {
namespace {

constexpr std::string_view TimesOpenedKey = "TimesOpened";
constexpr std::string_view HasRatedKey = "HasRated";

} // namespace

QVRatingsManager& QVRatingsManager::Manager() {
    static std::optional<QVRatingsManagerAndroid> manager;
    // The filled optional marks the opening as counted, so later calls skip OnStart.
    if (!manager) manager.emplace().OnStart();
    return *manager;
}

void QVRatingsManager::OnStart() {
    m_TimesInitialized = Settings::GetInt(TimesOpenedKey) + 1;
    Settings::SetInt(TimesOpenedKey, m_TimesInitialized);
}

bool QVRatingsManager::HasRated() const {
    return Settings::GetInt(HasRatedKey) == 1;
}

void QVRatingsManager::AskToRate() {
    // The flag is set by the asking; whether a rating was really given is not known here.
    Settings::SetInt(HasRatedKey, 1);
    Settings::Save();
}

void QVRatingsManagerAndroid::AskToRate() {
    QVAndroidInterface::RateGame();
    QVRatingsManager::AskToRate();
}

void QVRatingsManagerEditor::AskToRate() {
    Log::Info("Asking to rate");
    QVRatingsManager::AskToRate();
}

void QVRateMe::UserIsEnjoying(const RateMePopupClosed& popupDel) {
    // Captures nothing, so it can still run after this function has returned.
    const auto onAnswer = [](QVMsgBoxResponse answer) {
        if (answer == QVMsgBoxResponse::YES) StorePage::OpenOwn();
    };
    QVMsgBox::Show(RatingsTextValues::RateThisApp, "Would you like to rate Tobbin Run 2?", QVMsgBoxType::YES_NO,
                   onAnswer, QVIconType::RATE);
    if (popupDel) popupDel();
}

} // namespace tobbin
