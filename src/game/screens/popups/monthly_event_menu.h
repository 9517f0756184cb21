#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Shows how long this month's event still had to run when the component started.
class MonthlyEventMenu : public Component {
public:
    Ref<ui::Text> PopupTimerText;

protected:
    void Start() override;
};

} // namespace tobbin
