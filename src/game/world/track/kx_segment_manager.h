#pragma once

#include "engine/routine/routine.h"
#include "game/world/handles.h"
#include "game/world/track_vocabulary.h"

#include <array>
#include <string>
#include <vector>

namespace tobbin {

/// A run of tiles that is queued as one.
struct KXSegment {
    /// Keeps the segment from being drawn for so many seconds of game time.
    static Routine LockSegmentForTime(std::shared_ptr<KXSegment> segment, float seconds);

    bool SuitsSpeed(float speed) const {
        return MinSpawnDistance <= speed && (MaxSpawnDistance == 0 || MaxSpawnDistance >= speed);
    }

    std::string Name;
    std::vector<TilePtr> Definitions;
    bool CanUseSegment = true;
    float TimeUntilNextAllowed = 0; ///< Seconds of lock-out after each use.
    float MinSpawnDistance = 0;     ///< A run speed, despite its name.
    float MaxSpawnDistance = 10;    ///< Likewise; 0 for no limit.
};

using SegmentList = std::vector<std::shared_ptr<KXSegment>>;

/// A list of segments for each place where they may be used.
class SegmentLists {
public:
    SegmentList& operator[](SegmentSpawnLoc place) { return m_lists[static_cast<std::size_t>(place)]; }
    const SegmentList& operator[](SegmentSpawnLoc place) const { return m_lists[static_cast<std::size_t>(place)]; }

private:
    std::array<SegmentList, static_cast<std::size_t>(SegmentSpawnLoc::Start) + 1> m_lists;
};

/// Chooses what comes next on the track, by the run's speed and sub-theme, and leads into a transition every 30 s.
class KXSegmentManager {
public:
    using KXSegment = tobbin::KXSegment;

    static constexpr float TimeBetweenTransitions = 30;
    static constexpr float StartMinGlideTime = 1, StartMaxGlideTime = 120;
    static constexpr std::array spawnSpeeds{0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f};

    /// Hands over the segments of the environment that is now being built.
    static void SetSegments(const SegmentLists& segments);

    /// Queues the tiles of so many segments; an empty straight stands in when none can be drawn.
    static void AddSegments(int count);

    /// Files the segments under the speeds that they suit.
    static void SortSegments();

    /// Runs the timers, while a run is being played.
    static void Update();
    static void ResetData();

    /// The place whose segments a sub-theme plays between its transitions.
    static SegmentSpawnLoc PlaceOf(enCellSubTheme subTheme);

    static inline float timeSinceTransition = 0; ///< Seconds of play.
    static inline float timeSinceGlider = 0;     ///< Seconds of play on the ground.
    static inline float TimeBetweenGlides = StartMaxGlideTime;
    static inline bool HasSortedLists = false;

private:
    static const SegmentList& Candidates(SegmentSpawnLoc place);
    static SegmentSpawnLoc NextPlace();
    static std::shared_ptr<KXSegment> Draw();

    static inline SegmentLists s_segments;
    static inline std::array<SegmentLists, spawnSpeeds.size()> s_bySpeed;
};

} // namespace tobbin
