/*
 * Fills the queue of tiles for the track by drawing random segments that suit the current
 * sub-theme and speed. SetSegments takes an environment's lists, SortSegments files them by speed,
 * and AddSegments draws from them and queues the tiles. The state is static and the lists share
 * their segments by pointer, so a lock on a segment counts in every list that holds it. Update has
 * to run during play, or no transition falls due.
 */
#include "game/world/track/kx_segment_manager.h"

#include "game/control/game_data.h"
#include "game/player/game_player.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/track/qv_tile.h"

namespace tobbin {
namespace {

constexpr int MaxDraws = 100;

struct Places {
    SegmentSpawnLoc normal;
    std::optional<SegmentSpawnLoc> transition;
};

// A place without a transition marks a tutorial, and NextPlace relies on that. Subway has no place
// of its own and falls to the inner city.
Places PlacesOf(enCellSubTheme subTheme) {
    using Loc = SegmentSpawnLoc;
    switch (subTheme) {
    case enCellSubTheme::OuterCity: return {Loc::OuterCity, Loc::FromOuterCity};
    case enCellSubTheme::Tunnel: return {Loc::Tunnel, Loc::FromTunnel};
    case enCellSubTheme::Park: return {Loc::Park, Loc::FromPark};
    case enCellSubTheme::Tutorial: return {Loc::Tutorial, std::nullopt};
    case enCellSubTheme::Tutorial2: return {Loc::Tutorial2, std::nullopt};
    default: return {Loc::InnerCity, Loc::FromInnerCity};
    }
}

/// The first bucket that is at least as fast. A speed beyond them all takes the slowest.
std::size_t BucketOf(float speed) {
    const auto& speeds = KXSegmentManager::spawnSpeeds;
    // The speeds must stay in rising order for this search: 0.52 gives index 2, the bucket of
    // 0.55, and 0.9 gives index 0.
    const auto bucket = std::ranges::lower_bound(speeds, speed);
    return bucket == speeds.end() ? 0 : static_cast<std::size_t>(bucket - speeds.begin());
}

void Queue(const KXSegment& segment) {
    for (const TilePtr& tile : segment.Definitions) {
        // Tiles are shared between segments, so this overwrites what an earlier segment left in
        // them.
        tile->MinSpawn = segment.MinSpawnDistance;
        tile->MaxSpawn = segment.MaxSpawnDistance;
        tile->Segment = segment.Name;
        GameData::TileSpawnList.push_back(tile);
    }
}

} // namespace

// The pointer is taken by value, so the segment outlives the wait even if the lists are replaced
// meanwhile.
Routine KXSegment::LockSegmentForTime(std::shared_ptr<KXSegment> segment, float seconds) {
    segment->CanUseSegment = false;
    co_await Seconds(seconds);
    segment->CanUseSegment = true;
}

void KXSegmentManager::SetSegments(const SegmentLists& segments) {
    s_segments = segments;
    // Makes the next AddSegments file the new lists before it draws.
    HasSortedLists = false;
}

SegmentSpawnLoc KXSegmentManager::PlaceOf(enCellSubTheme subTheme) {
    return PlacesOf(subTheme).normal;
}

void KXSegmentManager::SortSegments() {
    for (std::size_t bucket = 0; bucket < spawnSpeeds.size(); ++bucket) {
        for (std::size_t index = 0; index < EnumNames<SegmentSpawnLoc>().size(); ++index) {
            const auto place = static_cast<SegmentSpawnLoc>(index);
            SegmentList& suitable = s_bySpeed[bucket][place];
            suitable = s_segments[place];
            // A segment can land in several buckets: one for speeds 0.48 to 0.62 is kept in those
            // of 0.5, 0.55 and 0.6.
            std::erase_if(suitable, [&](const auto& segment) { return !segment->SuitsSpeed(spawnSpeeds[bucket]); });
        }
    }
    HasSortedLists = true;
}

void KXSegmentManager::AddSegments(int count) {
    if (!HasSortedLists) SortSegments();
    for (; count > 0; --count) {
        const std::shared_ptr<KXSegment> segment = Draw();
        if (!segment) {
            GameData::TileSpawnList.push_back(QVTile::StraightEmpty());
            continue;
        }
        Queue(*segment);
        if (segment->TimeUntilNextAllowed > 0) {
            // This class is never instantiated as a component, so the routine runs on the menu
            // manager.
            NMenuManager::Manager->StartRoutine(KXSegment::LockSegmentForTime(segment, segment->TimeUntilNextAllowed));
        }
    }
}

std::shared_ptr<KXSegment> KXSegmentManager::Draw() {
    // Draws can keep hitting locked or empty segments, so the tries are limited; null can come
    // back even though a usable segment exists.
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const SegmentList& candidates = Candidates(NextPlace());
        if (candidates.empty()) continue;
        const auto& segment = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
        if (segment->CanUseSegment && !segment->Definitions.empty()) return segment;
    }
    return nullptr;
}

SegmentSpawnLoc KXSegmentManager::NextPlace() {
    const Places places = PlacesOf(GameData::CurrentSubTheme);
    if (timeSinceTransition >= TimeBetweenTransitions) {
        // The timer restarts as soon as a transition is due, so a single draw gets the transition
        // place and the next draw is back at the normal one.
        timeSinceTransition = 0;
        if (places.transition) return *places.transition;
    }
    const bool isTutorial = !places.transition;
    if (isTutorial && s_segments[places.normal].empty()) {
        // Changes the sub-theme for the rest of the run too, not just for this draw.
        GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
        return SegmentSpawnLoc::InnerCity;
    }
    return places.normal;
}

const SegmentList& KXSegmentManager::Candidates(SegmentSpawnLoc place) {
    const SegmentList& atThisSpeed = s_bySpeed[BucketOf(GameData::PlayerSpawnSpeed)][place];
    // When nothing suits the speed, the place's whole list is used and the speed limits are
    // ignored.
    return atThisSpeed.empty() ? s_segments[place] : atThisSpeed;
}

void KXSegmentManager::Update() {
    if (GameData::GameState != GameState::Playing || GameData::IsPaused) return;
    const bool isFlying = GamePlayer::GamePlayerPlayerState() == PlayerState::Flying;
    // The glider's timer stands still during a flight, while the one for transitions runs on.
    if (GameData::CanUpdateGlider && !isFlying) timeSinceGlider += Time::Delta();
    timeSinceTransition += Time::Delta();
}

void KXSegmentManager::ResetData() {
    TimeBetweenGlides = Random::Range(StartMinGlideTime, StartMaxGlideTime);
    timeSinceGlider = timeSinceTransition = 0;
    GameData::CanUpdateGlider = true;
}

} // namespace tobbin
