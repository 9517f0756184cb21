/*
 * Queues notifications and slides them down one after another, and draws the daily word both in
 * that box and on the pause panel. ShowNotification and DisplayLetterNotification both go through
 * Notify, which starts one routine to work through the queue. ShowLetters then picks between the
 * description and the two letter rows.
 */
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
    // The count of found letters is taken now, so a box that waits in the queue shows the progress
    // at the time of queueing.
    if (!hunt.GetCurrentWord().empty())
        Notify({.Word = hunt.GetCurrentWord(), .LettersFound = hunt.GetCurrentLetterIndex()});
}

void MenuPlay::Notify(Notification notification) {
    notificationQueue.push_back(std::move(notification));
    if (!m_notificationCycle) m_notificationCycle = StartRoutine(ShowQueuedNotifications());
}

void MenuPlay::ResetNotifications() {
    // Leaves the handle null, so the next Notify starts a new routine instead of relying on the
    // stopped one.
    StopRoutine(std::exchange(m_notificationCycle, nullptr));
    notificationQueue.clear();
    NotificationObject->SetActive(false);
}

Routine MenuPlay::ShowQueuedNotifications() {
    constexpr float SlideSeconds = 0.4f, SecondsDown = 6, SecondsBetween = 0.8f;
    while (!notificationQueue.empty()) {
        NotificationTitle->SetText(notificationQueue.front().Title);
        NotificationDescription->SetText(notificationQueue.front().Description);
        ShowLetters(notificationQueue.front());
        notificationQueue.pop_front();

        NotificationObject->SetLocalPosition(OrigNotificationPos);
        QVUtility::TweenPositionEaseInOut(NotificationObject, SlideSeconds, NotificationDropDownPos);
        // The slide is not awaited, so the wait includes it: 6 seconds less 0.4 leaves the box
        // down for about 5.6.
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
    // The back row has one colour throughout. Over the same word, the front row whitens the found
    // letters and leaves the others clear: with 2 of 5 found, three are clear.
    lettersBack.Show(*WoDBack, LetterTemplate, notification.Word, 0, WoDBackColour, WoDBackColour);
    lettersFront.Show(*WoDFront, LetterTemplate, notification.Word, notification.LettersFound, Color::White,
                      Color::Clear);
}

void MenuPlay::PauseShowLetters() {
    PauseWoDBack->SetActive(DailyTaskManager::WordAvailable());
    // Checked before the manager and its word are used below.
    if (!DailyTaskManager::WordAvailable()) return;
    const DailyTaskManager& hunt = *DailyTaskManager::Manager;
    PauselettersFront.Show(*PauseWoDFront, LetterTemplate, hunt.GetCurrentWord(), hunt.GetCurrentLetterIndex(),
                           WoDFrontColour, WoDBackColour);
}

} // namespace tobbin
