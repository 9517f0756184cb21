#pragma once

#include "platform/date_time.h"

#include <string>
#include <vector>

namespace tobbin {

struct Notification {
    int id = 0;
    DateTime when;       ///< Local.
    int repeatHours = 0; ///< 0 for once.
    std::string title;
    std::string text;
};

/// Local reminders. A desktop keeps the list while the game runs, and shows none of them.
class Notifications {
public:
    /// Replaces any with the same id.
    static void Schedule(Notification notification);
    static void CancelAll();
    static const std::vector<Notification>& Pending();
};

} // namespace tobbin
