// What swipes do: lane changes, jumps and slides.
#include "game/control/game_constants.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/player/accessories/jetpack_controller.h"
#include "game/player/animation/player_animation.h"
#include "game/player/game_player.h"
#include "game/player/run_context.h"
#include "game/player/track_physics.h"
#include "game/progression/missions/mission.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/obstacles/no_jump_zone.h"

namespace tobbin {
namespace {

// Each launch sets a deadline this far ahead, and StopJumping clears the jumping flag when it
// passes.
constexpr float JumpingSeconds = 0.5f;

bool TakesSwipes(PlayerState state) {
    return state == PlayerState::Running || state == PlayerState::Flying || state == PlayerState::Halfpipe ||
           state == PlayerState::Grinding || state == PlayerState::SuperBoost;
}

} // namespace

void GamePlayer::OnSwipeReceived(SwipeDirection direction) {
    if (GameData::GameState != GameState::Playing || GameData::IsPaused || currentPlayerState == PlayerState::Dead)
        return;
    // Must come before the checks below: it sets the can... flags that the switch reads, and after
    // the tutorial it turns Grinding into Running. From here on, Grinding is therefore seen only
    // while the tutorial is unfinished.
    UpdateGates();
    if (!TakesSwipes(currentPlayerState)) return;

    const bool isGrinding = currentPlayerState == PlayerState::Grinding;
    const bool isChannelled = inPipe || onSlide;
    // Jumps and slides wait until the boost has run down to its last SuperBoostWindDown, while
    // lane changes are not held back by the boost.
    const bool isFree = !isChannelled && GameData::SuperBoostTime <= SuperBoostWindDown;
    switch (direction) {
    case SwipeDirection::Right:
        if (canSwipeRight && !isChannelled) ChangeLane(false);
        break;
    case SwipeDirection::Left:
        if (canSwipeLeft && !(isChannelled && isGrinding)) ChangeLane(true);
        break;
    case SwipeDirection::Up:
        if (!canJump || !isFree) break;
        OnJump();
        // True marks the move as a jump, which also lays the tutorial cards when the finished
        // tile's name ends in "Jumping".
        CompleteTutorialStep(true);
        break;
    case SwipeDirection::Down:
        // A grinding player may slide only while off the ground, and a flying one not at all.
        if (!canSlide || !isFree || currentPlayerState == PlayerState::Flying || (isGrinding && IsOnGround())) break;
        playerMovement.OnSlide(*playerAnim);
        CompleteTutorialStep(false);
        break;
    case SwipeDirection::None: break;
    }
}

void GamePlayer::OnTapReceived() {
    NMenuManager::Manager->TapGlider(currentPlayerState);
}

// Until the tutorial is completed, the current lesson alone decides which moves are open, and with
// no lesson all four are shut. Afterwards the gates depend on the name of the tile under the
// player.
void GamePlayer::UpdateGates() {
    if (!PlayerData::CompletedTutorial) {
        OpenTutorialGate();
        return;
    }
    if (currentPlayerState == PlayerState::Grinding) currentPlayerState = PlayerState::Running;

    // The home and revive cells have no tile, and must not keep the tutorial's gates shut.
    if (CurrentTileName().starts_with("Tut")) {
        canSwipeLeft = canSwipeRight = canSlide = false;
    } else {
        canSwipeLeft = canSwipeRight = canJump = canSlide = true;
    }
}

// Moves the target by one lane without limiting it. From the middle, one swipe left gives
// -LaneWidth and a second gives -2 * LaneWidth, which is past the outer lane and causes a stumble.
// CheckSideWall is what takes a blocked move back.
void GamePlayer::ChangeLane(bool left) {
    if (PlayerUpdateTimeMultiplier > 1 || currentPlayerState == PlayerState::Halfpipe) return;
    m_MovingLeft = left;
    checkSides = true;
    // While grinding without a jump, only the direction and the request for a side check are
    // recorded; the target lane stays put.
    if (currentPlayerState == PlayerState::Grinding && !jumping) return;

    playerMovement.m_TargetTilt += left ? -PlayerMovement::LaneWidth : PlayerMovement::LaneWidth;
    playerAnim->ChangeLane(left, IsOnGround());
    Mission::AddProgressToMissions(MissionType::ChangeLanes, 1);
    // A move to the right also releases the player from the tutorial's mid-air freeze, by setting
    // the update multiplier back to 1.
    if (!left) FreezeInMidAir(false);
    CompleteTutorialStep(false);

    if (std::abs(playerMovement.m_TargetTilt) > PlayerMovement::LaneWidth) Stumble(left, true);
}

void GamePlayer::CheckSideWall(Vec3 position, bool left) {
    const Vec3 side = left ? Vec3Left() : Vec3Right();
    RayHit wall;
    // The second ray is cast only if the first hits nothing, so wall describes whichever ray hit.
    const bool found = Physics::Raycast(position + PLAYER_RAY_OFFSET_SIDE, side, wall, 100, TrackMask::Sides) ||
                       Physics::Raycast(position + PLAYER_RAY_OFFSET_SIDE2, side, wall, 100, TrackMask::Sides);
    if (!found || wall.distance >= GameConstants::STUMBLE_DISTANCE) return;

    const std::string_view tag = TagOf(wall);
    // These surfaces do not push the player back, and checkSides stays set because the function
    // returns before clearing it.
    if (tag == "Chav" || tag == "Ramp" || tag == "Finish") return;
    // Undoes the step that ChangeLane took: a move left from the middle set -LaneWidth, and adding
    // LaneWidth returns the target to 0.
    playerMovement.m_TargetTilt += left ? PlayerMovement::LaneWidth : -PlayerMovement::LaneWidth;
    Stumble(left, true);
    checkSides = false;
}

// The stumble itself starts in every case. Only its effects vary: no particles on a slide, and no
// animation in flight.
void GamePlayer::Stumble(bool left, bool playAnim) {
    if (!onSlide) StumbleParticles->SetActive(true);
    if (playAnim && currentPlayerState != PlayerState::Flying) playerAnim->Stumble(left);
    stumbleRot = 0;
    m_Stumble = 1;
}

void GamePlayer::OnJump() {
    const bool isOnGround = IsOnGround();
    if (!isOnGround && !(playerPowerups.CanDoubleJump && canDoubleJump)) {
        // Too early: keep it for the landing.
        if (playerMovement.m_PlayerJumpVelocity < 0 && TagOf(playerMovement.m_GroundRayCast) != "Water") {
            m_ActionQueue.push_back({.TimeOfArrival = Time::Now()});
        }
        return;
    }

    GameAudioController::PlayJump();
    jumping = true;
    if (NoJumpZone::IsInNoJumpZone(PlayerTransform->Position())) {
        Log::Debug("Was in no jump zone!");
        return;
    }

    // Only a double jump high up inside a tunnel is halved; a jump from the ground gets the full
    // force.
    const bool isUnderTunnelRoof =
        !isOnGround && Contains(CurrentTileName(), "Tunnel") && PlayerTransform->LocalPosition().y > tunnelHeight;
    ApplyJumpForce(!isOnGround, isUnderTunnelRoof ? 0.5f : 1);
    // Spends the double jump, so another press in the air cannot launch again until the flag is
    // restored.
    if (!isOnGround) canDoubleJump = false;
    gameCamera.SetJumpUp(true);
}

void GamePlayer::ApplyJumpForce(bool doubleJump, float jumpMod) {
    StartStopJumping();
    resetTime();
    // Taking the larger value means a jump never slows a faster climb. If the force came to 10, a
    // fall at -4 would become 10 and a rise at 12 would stay 12.
    playerMovement.m_PlayerJumpVelocity =
        std::max(playerMovement.m_PlayerJumpVelocity, GameConstants::PlayerJumpForce * jumpMod);
    playerMovement.m_PlayerSlide = 0;
    if (currentPlayerState != PlayerState::Flying) playerAnim->Jump(doubleJump);

    if (doubleJump) {
        GameAudioController::PlayJetpackSFX();
        Mission::AddProgressToMissions(MissionType::DoubleJump, 1);
        if (jetpackController) jetpackController->Jump();
    } else {
        GameAudioController::PlayJump();
        Mission::AddProgressToMissions(MissionType::Jumps, 1);
    }
}

void GamePlayer::resetTime() {
    JumpStartTime = Time::Now();
    timeInAir = 0;
}

// Deadlines instead of routines, so that a jump allocates nothing. Launches come far fewer than eight to the half
// second; were there more, the oldest would be forgotten.
void GamePlayer::StartStopJumping() {
    const auto size = static_cast<int>(m_jumpingEndsAt.size());
    // When the ring is full, the oldest deadline is dropped first, so the write below lands in a
    // free slot.
    if (m_jumpingEndCount == size) {
        m_firstJumpingEnd = (m_firstJumpingEnd + 1) % size;
        --m_jumpingEndCount;
    }
    // The slot uses the count from before the increment. With eight slots, a first index of 6 and
    // a count of 3, the new deadline goes to (6 + 3) % 8 = 1.
    m_jumpingEndsAt[(m_firstJumpingEnd + m_jumpingEndCount++) % size] = Time::Now() + JumpingSeconds;
}

// Every deadline is its launch time plus the same delay, so they lie oldest first and the loop can
// stop at the first that has not passed. Launches at 1.0 and 1.3 expire at 1.5 and 1.8, and each
// expiry clears the flag.
void GamePlayer::StopJumping() {
    for (; m_jumpingEndCount > 0 && Time::Now() >= m_jumpingEndsAt[m_firstJumpingEnd]; --m_jumpingEndCount) {
        jumping = false;
        m_firstJumpingEnd = (m_firstJumpingEnd + 1) % static_cast<int>(m_jumpingEndsAt.size());
    }
}

// The height at which constant gravity uses up the launch speed. Gravity must be negative for a
// positive result: a velocity of 10 under a gravity of -20 gives 100 / 40 = 2.5.
float GamePlayer::WorkOutMaxJumpHeight(float velocity) {
    return velocity * velocity / (GameConstants::PlayerJumpGravity * -2);
}

} // namespace tobbin
