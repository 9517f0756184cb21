#include "game/player/camera/game_camera.h"

#include "engine/render/camera.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/player/camera/cs_smooth_follow.h"

namespace tobbin {
namespace {

constexpr float JumpSlack = 0.7f; // How far the player can rise before the camera follows.
constexpr float DeepestDip = -1.7f;
constexpr float SuperBoostWidening = 25;
constexpr Vec3 LookDown{11, 0, 0};

} // namespace

void GameCamera::CreateNewCameraTarget(const Object& player) {
    cameraTran = Object::Create("Camera Lookat");
    cameraTran->SetPosition(player.Position() + Vec3(0, 0.25f, 0.1f));
}

void GameCamera::Cleanup() {
    Destroy(std::exchange(cameraTran, nullptr));
}

void GameCamera::Translate(Vec3 translateBy) {
    cameraTran->Move(cameraTran->Rotation() * translateBy);
}

void GameCamera::UpdatePosition(const Subject& player, Quat rotation, float dTime, csSmoothFollow& smoothFollow) {
    cameraTran->SetRotation(rotation);
    FollowHeight(player, dTime);
    DipForSlide(player, dTime);
    UpdateCameraForGrind(dTime, player.state == PlayerState::Grinding);
    UpdateCameraForScaffold(dTime, player.onScaffold);
    UpdateCameraForRoofClip(dTime, player.clippingRoof);

    const float up = GameConstants::CameraTargetOffsetUp + std::max(m_slideMod, DeepestDip);
    Translate(Vec3(0, up, GameConstants::CameraTargetOffsetForward) + csMossaRun::Instance->CameraPosOffset);

    EaseFieldOfView(player, dTime);
    smoothFollow.height = GameConstants::SMOOTH_START_HEIGHT + m_grindHeight;
}

// The camera rises smoothly and drops at once.
void GameCamera::FollowHeight(const Subject& player, float dTime) {
    if (!std::exchange(m_jumpUp, false)) {
        const bool followsExactly = player.onGround || player.state == PlayerState::Flying ||
                                    player.state == PlayerState::DeathRocket ||
                                    player.state == PlayerState::BoostHelicopter;
        const float y = player.position.y;
        m_playerHeight = followsExactly ? y : std::clamp(m_playerHeight, y - JumpSlack, y);
    }
    const float eased = Lerp(m_CurrentCameraHeight, m_playerHeight, dTime * GameConstants::CameraHeightLevelUpDamping);
    m_CurrentCameraHeight = std::min(eased, m_playerHeight);
    cameraTran->SetPosition({player.position.x, m_CurrentCameraHeight, player.position.z});
}

void GameCamera::DipForSlide(const Subject& player, float dTime) {
    if (player.inPipe) {
        m_slideMod = Lerp(m_slideMod, GameConstants::CameraPipeDuck, dTime * GameConstants::CameraPipeDamping);
    } else {
        const float dip = player.slide > 0.2f && !player.onSlide ? GameConstants::CameraSlideDuck : 0;
        m_slideMod = Lerp(m_slideMod, dip, dTime * GameConstants::CameraSlideDamping);
    }
}

void GameCamera::EaseFieldOfView(const Subject& player, float dTime) {
    if (player.state == PlayerState::Flying) {
        m_currentFOV = Lerp(m_currentFOV, flyingFOV, dTime);
    } else if (GameData::IsBoosting || player.state == PlayerState::DeathRocket || player.tunnelBoost) {
        m_currentFOV = Lerp(m_currentFOV, boostingFOV, 2 * dTime);
    } else {
        const float widening = player.state == PlayerState::SuperBoost ? SuperBoostWidening : 0;
        m_currentFOV = Lerp(m_currentFOV, runningFOV + widening, dTime);
    }
    Camera::Main()->fieldOfView = m_currentFOV;
}

void GameCamera::UpdateCameraForGrind(float dTime, bool isGrinding) {
    constexpr Adjustment Grind{.turn = {-15, 5, 0}};
    if (isGrinding) csSmoothFollow::UpdateCameraAngle(0);
    m_grind.EaseToward(isGrinding ? Grind : Adjustment(), dTime * 0.25f, dTime * 6);
    m_grindHeight = Lerp(m_grindHeight, isGrinding ? -0.5f : 0, dTime * 0.25f);
    Apply(m_grind);
}

void GameCamera::UpdateCameraForScaffold(float dTime, bool isScaffold) {
    constexpr Adjustment ByPerspective[] = {{{0, -1.2f, 0}, LookDown}, {{0, -3.2f, 2}, LookDown}};
    const float rate = dTime * 5;
    if (!isScaffold) {
        m_scaffold.EaseToward({}, rate, rate);
    } else if (const int perspective = csSmoothFollow::Perspective(); perspective == 0 || perspective == 1) {
        m_scaffold.EaseToward(ByPerspective[perspective], rate, rate);
    }
    Apply(m_scaffold);
}

void GameCamera::UpdateCameraForRoofClip(float dTime, bool isClippingRoof) {
    constexpr Adjustment Roof{{0, -1, 0}, LookDown};
    m_roof.EaseToward(isClippingRoof ? Roof : Adjustment(), dTime * 5, dTime * 5);
    Apply(m_roof);
}

void GameCamera::UpdateCameraForHill(float dTime, bool onHill) {
    constexpr Adjustment Hill{{-0.34f, -0.06f, 1.58f}, {0, -13, 0}};
    m_hill.EaseToward(onHill ? Hill : Adjustment(), dTime, dTime * 3);
    Apply(m_hill);
}

void GameCamera::UpdateCameraForRampStart(float dTime, bool onRampStart) {
    constexpr Adjustment RampStart{.offset = {0, -1.3f, 0}};
    m_rampStart.EaseToward(onRampStart ? RampStart : Adjustment(), dTime, dTime);
    Apply(m_rampStart);
}

void GameCamera::Apply(const Adjustment& adjustment) {
    Translate(adjustment.offset);
    cameraTran->Rotate(adjustment.turn);
}

void GameCamera::Adjustment::EaseToward(const Adjustment& goal, float offsetRate, float turnRate) {
    offset = Lerp(offset, goal.offset, offsetRate);
    turn = Lerp(turn, goal.turn, turnRate);
}

} // namespace tobbin
