#pragma once

#include "engine/prelude.h"
#include "game/world/handles.h"

namespace tobbin {

/// Scenery that may spin, and slide past in step with the player's way through its cell.
class GameSceneryObject : public Component {
public:
    std::weak_ptr<stCell> CurrentCell; ///< Set by whatever places it; it does not slide without one.
    bool IsMoving = false;
    bool IsOnCrossroad = false; ///< It slides across the cell, not along it.
    float OffsetMultiplier = 1;
    Vec3 PositionOffset;
    float Rotation = 0; ///< Degrees a second about its own x axis.
    std::string AnimationToPlayOnActivate;
    std::string AnimationToPlayOnStart;

protected:
    void Start() override;
    void Update() override;

private:
    void Play(const std::string& clip);
    void Place(const stCell& cell, float progress);
};

} // namespace tobbin
