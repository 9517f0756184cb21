#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// A debugging aid: logs whenever a collider enters its trigger. Nothing attaches it; a scene may.
class TriggerCollisions : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace tobbin
