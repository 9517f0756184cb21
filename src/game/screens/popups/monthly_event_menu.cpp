#include "game/screens/popups/monthly_event_menu.h"

#include "engine/ui/graphic.h"
#include "platform/clock.h"

namespace tobbin {

void MonthlyEventMenu::Start() {
    const DateTime now = Clock::Now();
    int daysLeft = 0;
    while (now.AddDays(daysLeft + 1).Month() == now.Month()) ++daysLeft;
    PopupTimerText->SetText(fmt::format("{}d {}h", daysLeft, 24 - now.Hour()));
}

} // namespace tobbin
