/*
 * Runs the main camera as two modes picked by m_lerping in LateUpdate: a timed move in, or the
 * chase behind the target. SetLerp stores both end poses and raises the flag along with
 * GameData::InCutscene; CancelLerp clears the two together, and MoveIn calls it on arrival, so the
 * chase takes over within the same update if there is a target. The perspective offsets are kept
 * in csMossaRun, so its instance must exist whenever the raised view is in use.
 */
#include "game/player/camera/cs_smooth_follow.h"

#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/progression/houses/upgrade_go.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

constexpr Vec3 RaisedTilt{5.0637608f, 0, 0};

} // namespace

int csSmoothFollow::Perspective() {
    return RemoteConfig::GetInt("CameraPerspective");
}

void csSmoothFollow::Start() {
    m_Distance = TargetDistance;
}

void csSmoothFollow::SetNewTarget(Object& camTarget) {
    target = camTarget;
    UpdateCameraAngle(1);
    if (Perspective() == 1) csMossaRun::Instance->CameraRotOffset = RaisedTilt;
}

void csSmoothFollow::UpdateCameraAngle(float share) {
    if (Perspective() != 1) return;
    Vec3& offset = csMossaRun::Instance->CameraPosOffset;
    // The step is per call and not scaled by time: from zero, one call with a share of 1 gives (0,
    // 0.125, -0.3).
    offset = Lerp(offset, RaisedOffset * share, 0.1f);
}

void csSmoothFollow::SetLerp(Vec3 position, Vec3 eulerAngles) {
    if (position != Vec3()) {
        // Skipped for a zero position, so m_lerpPos keeps the last end point, which
        // ForceToPosition may have set without the offset.
        m_lerpPos = position + (Perspective() == 1 ? csMossaRun::Instance->CameraPosOffset : Vec3());
    }
    m_lerpRot = Euler(eulerAngles);
    m_startLerpPos = Self().Position();
    m_startLerpRot = Self().Rotation();
    m_lerpTime = 0;
    m_lerping = true;
    GameData::InCutscene = true;
}

void csSmoothFollow::ForceToPosition(Vec3 position) {
    m_lerpPos = position;
    m_startLerpPos = Self().Position();
    m_Distance = TargetDistance;
}

void csSmoothFollow::CancelLerp() {
    m_lerping = false;
    GameData::InCutscene = false;
}

void csSmoothFollow::LateUpdate() {
    if (m_lerping) MoveIn();
    if (!m_lerping && target) Follow();
}

void csSmoothFollow::MoveIn() {
    m_lerpTime += Time::Delta();
    Self().SetPosition(Lerp(m_startLerpPos, m_lerpPos, m_lerpTime));
    Self().SetRotation(Lerp(m_startLerpRot, m_lerpRot, m_lerpTime));
    if (m_lerpTime < 1) return;

    CancelLerp();
    if (csMossaRun::Instance && csMossaRun::Instance->upgradeObjectClone) {
        csMossaRun::Instance->upgradeObjectClone->Self().SetActive(false);
    }
}

void csSmoothFollow::Follow() {
    const float heading = LerpAngle(Self().EulerAngles().y, target->EulerAngles().y, rotationDamping * Time::Delta());
    m_Distance = std::min(Lerp(m_Distance, TargetDistance, distanceDamping * Time::Delta()), MaxDistance);

    // The eased heading is not stored. LookAt below turns the camera to it, and the next update
    // reads it back from the camera's own angles.
    const Vec3 behind = Euler(0, heading, 0) * Axis::Back * m_Distance;
    Self().SetPosition(target->Position() + behind + Axis::Up * height);
    Self().LookAt(target->Position());
}

} // namespace tobbin
