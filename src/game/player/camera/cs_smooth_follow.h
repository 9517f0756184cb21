#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Moves the main camera during a run: a one-second move in from the menus, then a chase from behind and above.
class csSmoothFollow : public Component {
public:
    /// The controller's camera offset under the alternative perspective.
    static constexpr Vec3 RaisedOffset{0, 1.25f, -3};

    /// The remote setting "CameraPerspective": 0 is the close view and 1 the raised one.
    static int Perspective();

    Ref<Object> target;
    float TargetDistance = 0.6f;
    float MaxDistance = 6;
    float height = 5;

    // The share of the remaining way that is covered in a second.
    float heightDamping = 2;
    float rotationDamping = 3;
    float distanceDamping = 5;

    void SetNewTarget(Object& camTarget);

    /// Starts the move in, during which the game is in a cutscene. A zero position means that of the last move.
    void SetLerp(Vec3 position, Vec3 eulerAngles);
    void CancelLerp();

    /// Under the raised perspective, eases the controller's offset a tenth of the way to that share of RaisedOffset.
    static void UpdateCameraAngle(float share);

    /// Sets where the next move ends, and drops any easing of the distance.
    void ForceToPosition(Vec3 position);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void MoveIn();
    void Follow();

    float m_Distance = 0.6f;
    bool m_lerping = false;
    float m_lerpTime = 0;
    Vec3 m_startLerpPos, m_lerpPos;
    Quat m_startLerpRot, m_lerpRot;
};

} // namespace tobbin
