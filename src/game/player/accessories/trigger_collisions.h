#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// A debugging aid: logs whenever a collider enters its trigger.
class TriggerCollisions : public Component {
protected:
    void OnTriggerEnter(Collider&) override { Log::Info("HIT SOMETHING"); }
};

} // namespace tobbin
