#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Shows how long this month's event still had to run when the component started.
class MonthlyEventMenu : public Component {
public:
    Ref<ui::Text> PopupTimerText;

protected:
    void Start() override;

private:
    int DaysLeft = 0;  ///< Whole days after today.
    int HoursLeft = 0; ///< Of today, counting the hour that has begun.
};

} // namespace tobbin
