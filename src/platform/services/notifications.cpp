/*
 * Holds reminders in a list in memory, in the order they were scheduled rather than the order they
 * fall due.
 */
#include "platform/services/notifications.h"

namespace tobbin {

namespace {

std::vector<Notification>& Scheduled() {
    static std::vector<Notification> scheduled;
    return scheduled;
}

} // namespace

void Notifications::Schedule(Notification notification) {
    std::erase_if(Scheduled(), [&](const Notification& each) { return each.id == notification.id; });
    Scheduled().push_back(std::move(notification));
}

void Notifications::CancelAll() {
    Scheduled().clear();
}

// This is the live list, so do not schedule or cancel while looping over it.
const std::vector<Notification>& Notifications::Pending() {
    return Scheduled();
}

} // namespace tobbin
