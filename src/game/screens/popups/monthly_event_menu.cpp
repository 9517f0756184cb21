#include "game/screens/popups/monthly_event_menu.h"

#include "engine/ui/graphic.h"
#include "platform/clock.h"

namespace tobbin {

// At 15:00 on the 28th of a 30-day month this shows "2d 9h". The label is not refreshed
// afterwards.
void MonthlyEventMenu::Start() {
    const DateTime now = Clock::Now();
    DaysLeft = 0;
    while (now.AddDays(DaysLeft + 1).Month() == now.Month()) ++DaysLeft;
    HoursLeft = 24 - now.Hour();
    PopupTimerText->SetText(fmt::format("{}d {}h", DaysLeft, HoursLeft));
}

} // namespace tobbin
