#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// A prop that stops colliding once the player has smashed through it. It is whole again when it is next handed out.
class SmashObstacle : public Component {
public:
    void OnStart(std::vector<Ref<BoxCollider>> colliders) { boxColliders = std::move(colliders); }
    void OnHit(bool smash);

    std::vector<Ref<BoxCollider>> boxColliders;
    int Ignore = -1; ///< The index of a collider that stays on.
    bool ShouldFlip = true;
    bool beenHit = false;

    // For the model to break apart, and to mend itself.
    Event<> onSmashed, onRestored;

protected:
    void OnEnable() override;
};

} // namespace tobbin
