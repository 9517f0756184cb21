/*
 * Rebuilds the look-at target in every step. UpdatePosition sets its rotation and followed height,
 * stacks the eased adjustments for grinding, scaffolds and roofs on top, and ends with the slide
 * dip and the run controller's offset. As the pose starts over each time, continuity lives only in
 * the eased members. The target has to be created before the first update. The hill and ramp
 * adjustments are not part of UpdatePosition; they act on the pose as it stands, so they take
 * effect only when applied after it.
 */
#include "game/player/camera/game_camera.h"

#include "engine/render/camera.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/player/camera/cs_smooth_follow.h"
#include "game/player/player_movement.h"

namespace tobbin {
namespace {

constexpr float JumpSlack = 0.7f; // How far the player can rise before the camera follows.
constexpr float DeepestDip = -1.7f;
// Added to the running view: 45 + 25 gives 70 degrees.
constexpr float SuperBoostWidening = 25;

// Where each adjustment moves the target, and how it turns it, in degrees.
constexpr Vec3 GRIND_CAMERA_ROTATION{-15, 5, 0};
constexpr float GRIND_CAM_HEIGHT = -0.5f;
constexpr Vec3 SCAFFOLD_CAM_HEIGHT{0, -1.2f, 0}, SCAFFOLD_START_TARGET{11, 0, 0};
constexpr Vec3 RaisedScaffoldOffset{0, -3.2f, 2};
constexpr Vec3 ROOF_CAM_HEIGHT{0, -1, 0}, ROOF_START_TARGET{11, 0, 0};
constexpr Vec3 HILL_TARGET{-0.34f, -0.06f, 1.58f}, HILL_CAMERA_ROTATION{0, -13, 0};
constexpr Vec3 RAMP_START_TARGET{0, -1.3f, 0};

// The share of the remaining way that each covers in a second.
constexpr float GRIND_CAM_POS_SPEED = 0.25f, GRIND_CAM_ROTATION_SPEED = 6, GRIND_CAM_HEIGHT_SPEED = 0.25f;
constexpr float SCAFFOLD_START_CAM_SPEED = 5;
constexpr float ROOF_START_CAM_SPEED = 5;
constexpr float HILL_CAM_SPEED = 3;
constexpr float RAMP_START_CAM_SPEED = 1;

} // namespace

void GameCamera::CreateNewCameraTarget(const Object& player) {
    cameraTran = Object::Create("Camera Lookat");
    cameraTran->SetPosition(player.Position() + Vec3(0, 0.25f, 0.1f));
}

void GameCamera::Cleanup() {
    // The reference is emptied before the object goes, so nothing here keeps pointing at a
    // destroyed target.
    Destroy(std::exchange(cameraTran, nullptr));
}

void GameCamera::Translate(Vec3 translateBy) {
    cameraTran->Move(cameraTran->Rotation() * translateBy);
}

void GameCamera::UpdatePosition(const Subject& player, Quat rotation, float dTime, csSmoothFollow& smoothFollow) {
    // The rotation comes first because each later Translate turns its offset by it. The order of
    // the adjustments matters for the same reason: a turn from one changes the direction in which
    // those after it move.
    cameraTran->SetRotation(rotation);
    FollowHeight(player, dTime);
    DipForSlide(player, dTime);
    UpdateCameraForGrind(dTime, player.state == PlayerState::Grinding);
    UpdateCameraForScaffold(dTime, player.onScaffold);
    UpdateCameraForRoofClip(dTime, player.clippingRoof);

    // Only the applied dip is limited, to 1.7 down; m_slideMod itself keeps easing toward its
    // goal.
    const float up = GameConstants::CameraTargetOffsetUp + std::max(m_slideMod, DeepestDip);
    Translate(Vec3(0, up, GameConstants::CameraTargetOffsetForward) + csMossaRun::Instance->CameraPosOffset);

    EaseFieldOfView(player, dTime);
    // While grinding this eases the chase camera down by up to half a unit, and afterwards back to
    // its starting height.
    smoothFollow.height = GameConstants::SMOOTH_START_HEIGHT + m_currentGrindCamHeight;
}

// The camera rises smoothly and drops at once.
void GameCamera::FollowHeight(const Subject& player, float dTime) {
    // The flag is used up here, so it holds the level for a single step.
    if (!std::exchange(m_jumpUp, false)) {
        const bool followsExactly = player.onGround || player.state == PlayerState::Flying ||
                                    player.state == PlayerState::DeathRocket ||
                                    player.state == PlayerState::BoostHelicopter;
        const float y = player.position.y;
        // The clamp keeps the level between 0.7 below the player and the player's own height. With
        // the level at 0, a rise to 0.5 leaves it at 0, a rise to 2 lifts it to 1.3, and a fall to
        // -1 takes it to -1 at once.
        m_playerHeight = followsExactly ? y : std::clamp(m_playerHeight, y - JumpSlack, y);
    }
    const float eased = Lerp(m_CurrentCameraHeight, m_playerHeight, dTime * GameConstants::CameraHeightLevelUpDamping);
    // Without this limit the easing would lag behind on the way down as well as on the way up.
    m_CurrentCameraHeight = std::min(eased, m_playerHeight);
    cameraTran->SetPosition({player.position.x, m_CurrentCameraHeight, player.position.z});
}

void GameCamera::DipForSlide(const Subject& player, float dTime) {
    // The pipe wins over sliding. Both ease the same m_slideMod, so passing from one to the other
    // gives no jump.
    if (player.inPipe) {
        m_slideMod = Lerp(m_slideMod, GameConstants::CameraPipeDuck, dTime * GameConstants::CameraPipeDamping);
    } else {
        const bool isDucking = player.slide > PlayerMovement::SlideRestartsBelow && !player.onSlide;
        const float dip = isDucking ? GameConstants::CameraSlideDuck : 0;
        m_slideMod = Lerp(m_slideMod, dip, dTime * GameConstants::CameraSlideDamping);
    }
}

void GameCamera::EaseFieldOfView(const Subject& player, float dTime) {
    if (player.state == PlayerState::Flying) {
        m_currentFOV = Lerp(m_currentFOV, flyingFOV, dTime);
    } else if (GameData::IsBoosting || player.state == PlayerState::DeathRocket || player.tunnelBoost) {
        // Boosting widens the view at twice the rate used for flying and running.
        m_currentFOV = Lerp(m_currentFOV, boostingFOV, 2 * dTime);
    } else {
        const float widening = player.state == PlayerState::SuperBoost ? SuperBoostWidening : 0;
        m_currentFOV = Lerp(m_currentFOV, runningFOV + widening, dTime);
    }
    Camera::Main()->fieldOfView = m_currentFOV;
}

void GameCamera::UpdateCameraForGrind(float dTime, bool isGrinding) {
    constexpr Adjustment Grind{.turn = GRIND_CAMERA_ROTATION};
    // The controller's offset is shared with the chase camera, so a grind eases it back toward
    // zero under the raised perspective.
    if (isGrinding) csSmoothFollow::UpdateCameraAngle(0);
    m_grind.EaseToward(isGrinding ? Grind : Adjustment(), dTime * GRIND_CAM_POS_SPEED,
                       dTime * GRIND_CAM_ROTATION_SPEED);
    m_currentGrindCamHeight =
        Lerp(m_currentGrindCamHeight, isGrinding ? GRIND_CAM_HEIGHT : 0, dTime * GRIND_CAM_HEIGHT_SPEED);
    Apply(m_grind);
}

void GameCamera::UpdateCameraForScaffold(float dTime, bool isScaffold) {
    constexpr Adjustment ByPerspective[] = {{SCAFFOLD_CAM_HEIGHT, SCAFFOLD_START_TARGET},
                                            {RaisedScaffoldOffset, SCAFFOLD_START_TARGET}};
    const float rate = dTime * SCAFFOLD_START_CAM_SPEED;
    if (!isScaffold) {
        m_scaffold.EaseToward({}, rate, rate);
    } else if (const int perspective = csSmoothFollow::Perspective(); perspective == 0 || perspective == 1) {
        // Other values of the setting skip this call, which keeps the index inside the table and
        // leaves the adjustment as it last was.
        m_scaffold.EaseToward(ByPerspective[perspective], rate, rate);
    }
    Apply(m_scaffold);
}

void GameCamera::UpdateCameraForRoofClip(float dTime, bool isClippingRoof) {
    constexpr Adjustment Roof{ROOF_CAM_HEIGHT, ROOF_START_TARGET};
    const float rate = dTime * ROOF_START_CAM_SPEED;
    m_roof.EaseToward(isClippingRoof ? Roof : Adjustment(), rate, rate);
    Apply(m_roof);
}

void GameCamera::UpdateCameraForHill(float dTime, bool onHill) {
    constexpr Adjustment Hill{HILL_TARGET, HILL_CAMERA_ROTATION};
    // The offset eases at a rate of 1 a second and the turn at 3, so the camera has mostly turned
    // before it has finished shifting.
    m_hill.EaseToward(onHill ? Hill : Adjustment(), dTime, dTime * HILL_CAM_SPEED);
    Apply(m_hill);
}

void GameCamera::UpdateCameraForRampStart(float dTime, bool onRampStart) {
    constexpr Adjustment RampStart{.offset = RAMP_START_TARGET};
    // This adjustment has no turn, so a turn rate of 0 leaves it at zero throughout.
    m_rampStart.EaseToward(onRampStart ? RampStart : Adjustment(), dTime * RAMP_START_CAM_SPEED, 0);
    Apply(m_rampStart);
}

void GameCamera::Apply(const Adjustment& adjustment) {
    // Moving before turning means the offset follows the axes left by the previous adjustment, not
    // those of its own turn.
    Translate(adjustment.offset);
    cameraTran->Rotate(adjustment.turn);
}

void GameCamera::Adjustment::EaseToward(const Adjustment& goal, float offsetRate, float turnRate) {
    // A goal of zero eases the adjustment out, so callers need no separate way to end one.
    offset = Lerp(offset, goal.offset, offsetRate);
    turn = Lerp(turn, goal.turn, turnRate);
}

} // namespace tobbin
