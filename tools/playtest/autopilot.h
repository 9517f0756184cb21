#pragma once

#include "tools/playtest/ghost.h"
#include "tools/playtest/track_view.h"

#include <deque>
#include <unordered_map>

namespace tobbin::playtest {

/// A player that reads the track ahead and answers with swipes alone. It tries moves on a Ghost until it finds a way
/// through, and keeps to that plan for as long as it holds. In the tutorial it makes the move that is taught.
class Autopilot {
public:
    static constexpr float DefaultGap = 0.2f;

    explicit Autopilot(float minimumGap = DefaultGap) : MinimumGap(minimumGap) {}

    float MinimumGap;        ///< Seconds between swipes.
    bool ChasesCoins = true; ///< Changes lane for coins and pickups where that is safe.

    /// Call it before each frame. It does nothing outside a run.
    void Step();

private:
    struct Move {
        int step; ///< From now.
        SwipeDirection direction;
    };
    using Plan = std::deque<Move>;

    void FollowTutorial(GamePlayer& player);
    void Steer(GamePlayer& player);
    bool Holds(Ghost ghost, const Plan& plan, float margin) const;
    bool Replan(const Ghost& ghost, int restSteps, float margin);
    bool Search(const Ghost& ghost, int restSteps, float margin, Plan& plan);
    void TryForCoins(GamePlayer& player, const Ghost& ghost);
    void Swipe(SwipeDirection direction);
    int StepsUntilRested() const;
    int GapSteps() const;

    TrackView m_track;
    Plan m_plan;
    float m_lastSwipeTime = -1000;
    int m_searchBudget = 0;
    std::unordered_map<std::uint64_t, int> m_deadEnds; ///< The shortest rest with which each ghost state has failed.
};

} // namespace tobbin::playtest
