#pragma once

#include "engine/ui/controls.h"

namespace tobbin {

/// Relays the clicks on its object to subscribers, with itself as the sender.
class ButtonEventHandler : public ui::Control {
public:
    Event<ButtonEventHandler&> onTouchUpInside;

    virtual void OnTouchUpInside() { onTouchUpInside(*this); }
    void OnClick() override { OnTouchUpInside(); }
};

} // namespace tobbin
