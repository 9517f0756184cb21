#pragma once

#include "engine/prelude.h"
#include "game/world/track/qv_tile.h"

#include <map>

// Both loaders read the shipped files, or the editor's working copies during a test run. A bad entry is logged and
// skipped.
namespace tobbin {

class TobbinRunEnvironment;

/// Reads the tiles file, and holds its tiles by name.
class QVTileLoader : public Component {
public:
    using TileMap = std::map<std::string, TilePtr, std::less<>>;

    static void Load(std::string_view filename);

    /// Null when the scene has no loader.
    static const TileMap* tileList();

    // Each gives nothing for a text that is not exactly one of its names.
    static constexpr auto GetTileTypeFromName = ParseEnum<enCellType>;
    static constexpr auto GetPowerupTypeFromName = ParseEnum<PowerUpType>;
    static constexpr auto GetObstacleTypeFromName = ParseEnum<KXObstacleType>;
    static constexpr auto GetJumpTypeFromName = ParseEnum<CoinJumpType>;
    static constexpr auto GetObstacleAnimationTypeFromName = ParseEnum<ObstacleAnimation>;
    static constexpr auto GetObstacleHitSoundFromName = ParseEnum<ObstacleHitSound>;
    static constexpr auto GetObstacleIdleSoundFromName = ParseEnum<ObstacleIdleSound>;

    /// The empty text is Once.
    static std::optional<WrapMode> GetWrapModeFromName(std::string_view name);

    /// From "x,y,z".
    static std::optional<Vec3> GetVectorFromString(std::string_view text);

    void LoadNonStatic(std::string_view filename);

protected:
    void OnCreate() override { s_instance = this; }

private:
    static inline Ref<QVTileLoader> s_instance;

    TileMap m_tiles;
};

/// Reads the segments file into the environments. The tiles must have been loaded first.
class QVSegmentLoader : public Component {
public:
    static void Load(std::string_view filename);

    /// Makes the environment's segments the ones that the track is drawn from.
    static void SetNewEnvironment(Ref<TobbinRunEnvironment> environment);

    /// The empty text is Anywhere.
    static std::optional<SegmentSpawnLoc> GetSpawnLocFromName(std::string_view name);

    void LoadNonStatic(std::string_view filename);

protected:
    void OnCreate() override { s_instance = this; }

private:
    static inline Ref<QVSegmentLoader> s_instance;
};

} // namespace tobbin
