#include "game/ui/hud/menu_play.h"

#include "engine/ui/graphic.h"
#include "game/foundation/qv_utility.h"
#include "game/progression/daily/daily_task_manager.h"

// The drop-down box, and the daily word.
namespace tobbin {

void MenuPlay::ShowNotification(std::string_view title, std::string_view description) {
    Notify({std::string(title), std::string(description)});
}

void MenuPlay::DisplayLetterNotification() {
    const DailyTaskManager& hunt = *DailyTaskManager::Manager;
    if (!hunt.GetCurrentWord().empty())
        Notify({.Word = hunt.GetCurrentWord(), .LettersFound = hunt.GetCurrentLetterIndex()});
}

void MenuPlay::Notify(Notification notification) {
    m_notifications.push_back(std::move(notification));
    if (!m_notificationCycle) m_notificationCycle = StartRoutine(ShowQueuedNotifications());
}

void MenuPlay::ResetNotifications() {
    StopRoutine(std::exchange(m_notificationCycle, nullptr));
    m_notifications.clear();
    NotificationObject->SetActive(false);
}

Routine MenuPlay::ShowQueuedNotifications() {
    constexpr float SlideSeconds = 0.4f, SecondsDown = 6, SecondsBetween = 0.8f;
    while (!m_notifications.empty()) {
        NotificationTitle->SetText(m_notifications.front().Title);
        NotificationDescription->SetText(m_notifications.front().Description);
        ShowLetters(m_notifications.front());
        m_notifications.pop_front();

        NotificationObject->SetLocalPosition(OrigNotificationPos);
        QVUtility::TweenPositionEaseInOut(NotificationObject, SlideSeconds, NotificationDropDownPos);
        co_await Seconds(SecondsDown);
        QVUtility::TweenPositionEaseInOut(NotificationObject, SlideSeconds, OrigNotificationPos);
        co_await Seconds(SecondsBetween);
    }
}

void MenuPlay::ShowLetters(const Notification& notification) {
    const bool isWord = !notification.Word.empty();
    WoDBack->SetActive(isWord);
    WoDFront->SetActive(isWord);
    SetShown(NotificationDescription, !isWord);
    if (!isWord) return;
    m_lettersBack.Show(*WoDBack, LetterTemplate, notification.Word, 0, WoDBackColour, WoDBackColour);
    m_lettersFront.Show(*WoDFront, LetterTemplate, notification.Word, notification.LettersFound, Color::White,
                        Color::Clear);
}

void MenuPlay::PauseShowLetters() {
    PauseWoDBack->SetActive(DailyTaskManager::WordAvailable());
    if (!DailyTaskManager::WordAvailable()) return;
    const DailyTaskManager& hunt = *DailyTaskManager::Manager;
    m_pauseLetters.Show(*PauseWoDFront, LetterTemplate, hunt.GetCurrentWord(), hunt.GetCurrentLetterIndex(),
                        WoDFrontColour, WoDBackColour);
}

} // namespace tobbin
