/*
 * Runs a simplified copy of the player's movement along a TrackView in fixed steps, to find out
 * whether a choice of swipes ends in a crash. The constructor copies the live player's state; from
 * then on Swipe sets what the ghost intends, and Advance carries it out. Within a step it moves
 * sideways, then vertically, then along a rail, and last looks for walls and solids. Each stage
 * reads members that the one before has just changed, so their order matters.
 */
#include "tools/playtest/ghost.h"

#include "game/control/game_constants.h"
#include "game/player/game_player.h"
#include "game/player/track_physics.h"

namespace tobbin::playtest {
namespace {

using Kind = TrackView::Kind;

constexpr float Lane = PlayerMovement::LaneWidth;
// For this many steps after an upward swipe, KeepToLane treats the ghost as jumping.
constexpr int JumpingSteps = 30;

} // namespace

// Only whether the player is jumping is read, not for how long, so a jump already under way gets
// half the count, 15 steps.
Ghost::Ghost(GamePlayer& player)
    : m_jumpingSteps(player.jumping ? JumpingSteps / 2 : 0), m_x(player.playerMovement.m_tilt),
      m_lane(player.playerMovement.m_TargetTilt), m_railOffset(player.playerMovement.grindMod),
      m_y(player.playerMovement.m_PlayerJumpHeight), m_velocity(player.playerMovement.m_PlayerJumpVelocity),
      m_slide(player.playerMovement.m_PlayerSlide), m_onGround(player.IsOnGround()),
      m_grinding(player.currentPlayerState == PlayerState::Grinding), m_inPipe(player.inPipe),
      m_changingLane(player.checkSides) {}

bool Ghost::Swipe(SwipeDirection direction) {
    if (m_inPipe) return false;
    if (direction == SwipeDirection::Up) {
        if (!m_onGround || m_velocity > 0) return false;
        Launch(1);
        m_jumpingSteps = JumpingSteps;
    } else if (direction == SwipeDirection::Down) {
        if (m_slide > PlayerMovement::SlideRestartsBelow) return false;
        StartSlide();
    } else {
        // The lanes lie at -Lane, 0 and Lane. A swipe left from 0 is accepted; another would aim
        // at -2 * Lane and is refused.
        const float lane = m_lane + (direction == SwipeDirection::Left ? -Lane : Lane);
        if (std::abs(lane) > Lane) return false;
        m_lane = lane;
        m_changingLane = true;
    }
    m_grinding = false;
    return true;
}

void Ghost::Launch(float jumpMod) {
    // The larger velocity wins, so a launch never slows a ghost that is already rising faster.
    m_velocity = std::max(m_velocity, GameConstants::PlayerJumpForce * jumpMod);
    m_slide = 0;
}

void Ghost::StartSlide() {
    m_slide = PlayerMovement::SlideLength;
    // Replaces the velocity, so a slide begun in mid-air loses whatever rise was left.
    m_velocity = PlayerMovement::SlamVelocity;
}

Ghost::Outcome Ghost::Advance(const TrackView& track, float margin) {
    if (++m_step >= track.StepCount()) return Outcome::Arrived;
    m_jumpingSteps = std::max(m_jumpingSteps - 1, 0);

    // The ground is probed where the ghost stood before this step's sideways move.
    const float probeX = m_x;
    const float rate = m_grinding ? GameConstants::GrindTiltSpeed : GameConstants::TiltSpeed;
    // The exact comparison relies on MoveTowards ending on the target itself.
    if (m_x == m_lane + m_railOffset) m_changingLane = false;
    // The sideways move is in proportion to the forward step, so a lane change takes up the same
    // length of track whatever the speed.
    m_x = MoveTowards(m_x, m_lane + m_railOffset,
                      rate * track.StepLength() / (GameConstants::MinSpeed * GameConstants::CellSpacing));

    MoveVertically(track, probeX);
    // Uses m_inPipe as the previous step's MeetSolids left it: a slide does not run down inside a
    // pipe.
    if (!m_inPipe) m_slide = std::max(m_slide - GameConstants::SlideMultiplier * TrackView::StepSeconds, 0.0f);
    if (m_grinding) FollowRail(track);
    return m_changingLane && BumpsWall(track, margin) ? Outcome::Crashed : MeetSolids(track, margin);
}

void Ghost::MoveVertically(const TrackView& track, float probeX) {
    const float z = track.ZAt(m_step);
    const Vec3 probe{probeX, m_y + PlayerMovement::RayHeight, z};
    auto ground = track.Cast(m_step, probe, Axis::Down, TrackMask::Ground);
    // Ground below height 0 is ignored and 0 serves as the floor. From a probe at 3, a hit 2 below
    // gives ground at 1, while one 4 below is dropped.
    if (ground && ground->distance > probe.y) ground.reset();
    const float groundY = ground ? probe.y - ground->distance : 0;
    const Kind surface = ground ? ground->solid->kind : Kind::Harmless;

    const auto ahead = m_grinding ? track.Cast(m_step, {probeX, m_y + 1, z + 1 - track.StepLength()}, Axis::Down,
                                               Physics::DefaultLayers)
                                  : std::nullopt;
    // A grinding ghost with more rail just ahead may be up to 0.2 above it and still count as on
    // the ground; otherwise the limit is 0.05.
    const bool sticks = ahead && ahead->solid->kind == Kind::Rail;
    const float clearance = m_y - groundY;
    m_onGround = clearance <= (sticks ? 0.2f : 0.05f);
    // Needs this step's m_onGround but the previous step's m_grinding, so it stands between the
    // two.
    KeepToLane(surface == Kind::Rail);

    constexpr float ScaledTime = TrackView::StepSeconds * GameConstants::JumpSpeedMod;
    if (m_velocity > 0 || !m_onGround) {
        m_y += m_velocity * ScaledTime;
        // The ghost stays in the air only if the move left it above the ground and it did not
        // start more than 0.1 beneath. Otherwise it is set down on the surface below.
        if (clearance >= -0.1f && m_y >= groundY) {
            m_velocity += GameConstants::PlayerJumpGravity * ScaledTime;
            return;
        }
    }
    m_y = groundY;
    if (m_velocity <= 0) m_velocity = sticks && m_grinding ? 8 * GameConstants::PlayerFallGravity : 0;
    if (surface == Kind::Spring) Launch(GamePlayer::SpringJumpMod);
    if (surface == Kind::Rail) m_grinding = true;
}

// Over a rail and not jumping, lane and offset are left for FollowRail. Otherwise a grinding ghost
// is usually given the lane nearest to where it is: at x = 0.6 it gets the middle lane when it has
// come down beside the rail, but the right one while still in the air. A lane change made during a
// jump keeps its own target.
void Ghost::KeepToLane(bool isOverRail) {
    if (isOverRail && m_jumpingSteps == 0) return;
    if (m_grinding || m_onGround) m_railOffset = 0;
    if (!m_grinding) return;

    const bool leavesRail = !isOverRail && m_onGround;
    if (leavesRail || m_jumpingSteps == 0 || !m_changingLane) {
        m_lane = std::abs(m_x) > (leavesRail ? 0.7f : 0.5f) ? std::copysign(Lane, m_x) : 0;
    }
    m_grinding = !leavesRail;
}

void Ghost::FollowRail(const TrackView& track) {
    m_slide = 0;
    if (!m_onGround) return;
    for (const Vec3& offset : {PLAYER_RAY_OFFSET_GRIND, PLAYER_RAY_OFFSET_GRIND2}) {
        const Vec3 origin = Vec3(m_x, m_y, track.ZAt(m_step)) + offset;
        const auto rail = track.Cast(m_step, origin, Axis::Right, TrackMask::Rails);
        if (!rail) continue;
        const float x = origin.x + rail->distance + 0.01f;
        // Keeps the offset within half a lane. A rail 0.6 of a lane to the right of m_lane moves
        // m_lane one lane right and leaves an offset of -0.4 of a lane.
        if (std::abs(x - m_lane) > Lane / 2) m_lane += std::copysign(Lane, x - m_lane);
        m_railOffset = x - m_lane;
        return;
    }
}

bool Ghost::BumpsWall(const TrackView& track, float margin) const {
    const Vec3 at{m_x, m_y, track.ZAt(m_step)};
    const Vec3 side = m_lane + m_railOffset < m_x ? Axis::Left : Axis::Right;
    if (m_x == m_lane + m_railOffset) return false;
    // The outer two rays start a margin further ahead and further back, so a wall that is only
    // just cleared counts as a bump.
    for (const Vec3& offset : {PLAYER_RAY_OFFSET_SIDE + Axis::Forward * margin, PLAYER_RAY_OFFSET_SIDE,
                               PLAYER_RAY_OFFSET_SIDE2, PLAYER_RAY_OFFSET_SIDE2 + Axis::Back * margin}) {
        const auto wall = track.Cast(m_step, at + offset, side, TrackMask::Sides);
        if (wall && wall->distance < GameConstants::STUMBLE_DISTANCE && wall->solid->kind != Kind::Ramp &&
            wall->solid->kind != Kind::Enemy) {
            return true;
        }
    }
    return false;
}

Ghost::Outcome Ghost::MeetSolids(const TrackView& track, float margin) {
    const Vec3 lift = m_velocity > 0 ? RisingRayLift : Vec3();
    const Vec3 point = Vec3(m_x, m_y, track.ZAt(m_step)) + PLAYER_RAY_OFFSET + lift;
    m_inPipe = false;

    // A slide that is about to end is not relied on.
    const bool slides = m_slide > margin * 0.1f;
    const LayerMask mask = slides ? TrackMask::ForwardWhileSliding : TrackMask::Forward;
    for (const auto& [solid, shift] : track.Near(m_step)) {
        const bool harms = solid->kind == Kind::Harmful || (solid->kind == Kind::Pipe && !m_onGround);
        const Vec3 slack = harms ? Vec3(0.2f * margin, 0, margin) : Vec3();
        // Harmful solids reach two steps further towards the ghost, and the others one step beyond
        // their far end, so that neither is skipped between steps. With steps of 0.5 and a margin
        // of 0.3, a solid from z 10 to 11 reaches from 8.7 to 11.3 if harmful, and from 10 to 11.5
        // if not.
        const Bounds reach{solid->bounds.min + shift - slack - Axis::Forward * (harms ? 2 * track.StepLength() : 0),
                           solid->bounds.max + shift + slack + Axis::Forward * (harms ? 0 : track.StepLength())};
        if (!reach.Contains(point)) continue;

        // Set before the mask is tested, so it holds whatever layer the pipe is on.
        if (solid->kind == Kind::Pipe && m_onGround) m_inPipe = true;
        if (!(mask & 1 << solid->layer)) continue;
        if (harms) return Outcome::Crashed;
        if (solid->kind == Kind::Boost) return Outcome::Arrived; // The track beyond it is built anew.
        if (solid->kind == Kind::Spring) Launch(GamePlayer::SpringJumpMod);
        if (solid->kind == Kind::SlideStart && m_slide <= PlayerMovement::SlideRestartsBelow) StartSlide();
    }
    return Outcome::Running;
}

std::uint64_t Ghost::Key() const {
    std::uint64_t key = static_cast<std::uint64_t>(m_step) * 2 + m_grinding;
    // Values are rounded so that close states share a key: x of 1.17 and 1.23 both give 12. Adding
    // 500 keeps negatives in range, and each value stays a separate digit in base 1021 while it
    // lies between -500 and 520.
    for (const float value : {m_x * 10, m_lane, m_y * 20, m_velocity * 4, m_slide * 10}) {
        key = key * 1021 + static_cast<std::uint64_t>(std::lround(value) + 500);
    }
    return key;
}

} // namespace tobbin::playtest
