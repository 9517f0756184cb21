#pragma once

#include "game/player/input/swipe.h"
#include "tools/playtest/track_view.h"

#include <cstdint>

namespace tobbin {
class GamePlayer;
} // namespace tobbin

namespace tobbin::playtest {

/// A copy of the player's motion that can be run ahead through a TrackView, and thrown away.
class Ghost {
public:
    enum class Outcome { Running, Crashed, Arrived };

    explicit Ghost(GamePlayer& player);

    /// False, with nothing changed, when the swipe would do nothing or stumble.
    bool Swipe(SwipeDirection direction);

    /// One step. It counts as crashed when it bumps a wall, or comes within `margin` of doing harm.
    Outcome Advance(const TrackView& track, float margin);

    int Step() const { return m_step; }

    /// Equal for ghosts that are as good as in the same state.
    std::uint64_t Key() const;

private:
    void MoveVertically(const TrackView& track, float probeX);
    void KeepToLane(bool isOverRail);
    void FollowRail(const TrackView& track);
    bool BumpsWall(const TrackView& track, float margin) const;
    Outcome MeetSolids(const TrackView& track, float margin);
    void StartSlide();
    void Launch(float jumpMod);

    int m_step = 0;
    int m_jumpingSteps = 0;
    float m_x, m_lane, m_railOffset;
    float m_y, m_velocity, m_slide;
    bool m_onGround, m_grinding, m_inPipe, m_changingLane;
};

} // namespace tobbin::playtest
