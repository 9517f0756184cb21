/*
 * Turns the JSON track files into tiles and segments. Each loader passes a callback to
 * ForEachEntry, which finds the file, walks its list and gives the callback one entry at a time;
 * the Read functions build the record, and a TrackFormatError thrown on the way drops that entry
 * alone. Tiles go into a map by name, where FindTile looks them up for the segments, so the order
 * is tiles, then segments, then SetNewEnvironment. The static Load functions work through the
 * loader that was created last.
 */
#include "game/world/track/track_loaders.h"

#include "engine/resources/resources.h"
#include "game/control/cs_mossa_run.h"
#include "game/editor/re_main.h"
#include "game/foundation/files/qv_file.h"
#include "game/foundation/text/text.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/records/coin_records.h"
#include "game/world/records/track_fields.h"

namespace tobbin {
namespace {

// A test run reads a plain file, which is checked for first so that a missing one gives nothing;
// otherwise the text comes from the game's resources.
std::optional<std::string> ReadSource(const std::string& path) {
    if (!REMain::IsInTestingMode) return Resources::LoadText(path);
    if (!Quorvel::IO::QVFile::Exists(path)) return std::nullopt;
    return Quorvel::IO::QVFile::ReadAllText(path);
}

/// Calls `read` with each entry of the file's list, and logs and skips those that it refuses.
template <class Read>
void ForEachEntry(std::string_view filename, std::string_view workingCopy, std::string_view listKey, Read read) {
    const std::string path =
        REMain::IsInTestingMode ? std::string(workingCopy) : fmt::format("JSON/LevelData/{}", filename);
    const std::string text = ReadSource(path).value_or("");
    if (REMain::IsInTestingMode) Log::Debug("{} = {}", listKey, text);

    const JsonNode entries = JsonNode::TryParse(text)[listKey];
    // A bad file is only logged here, and the load goes on without throwing.
    if (!entries.IsArray()) Log::Error(R"({}: the file is missing, is not JSON or has no "{}")", path, listKey);

    int index = 0;
    for (const JsonNode& entry : entries.Children()) {
        // Only format errors are caught; another exception would end the whole load.
        try {
            read(TrackFields(entry));
        } catch (const TrackFormatError& error) {
            Log::Error(R"({}: skipped entry {}, "{}": {})", path, index, entry["Name"].Text(), error.what());
        }
        // Refused entries count as well, so the logged number is the entry's place in the file,
        // from 0.
        ++index;
    }
}

/// A count of coins that a run can lay out: each one is a coin in the pool.
std::optional<int> ParseCoinCount(std::string_view text) {
    // Zero and the limit itself are both allowed; a negative count, one above the limit or a text
    // that is no number gives nothing.
    const std::optional<int> count = ParseInt(text);
    return count && *count >= 0 && *count <= RECoinSettings::CoinCountLimit ? count : std::nullopt;
}

QVCoinCurveDefinition ReadArc(const TrackFields& arc) {
    return {
        .JumpType = arc.Name<CoinJumpType>("JumpType"),
        .Position = arc.Vector("Position", Vec3(0)),
        .MinCoins = arc.Read<int>("MinCoins", 6, ParseCoinCount),
        .MaxCoins = arc.Read<int>("MaxCoins", 10, ParseCoinCount),
        .FromCenter = arc.Flag("FromCenter", false),
    };
}

QVPowerupDefinition ReadPowerup(const TrackFields& powerup) {
    return {
        .Type = powerup.Name<PowerUpType>("type"),
        .Position = powerup.Vector("location", Vec3(0)),
        .Chance = powerup.Number("chance", 100),
        .UseGlobalChance = powerup.Flag("UseGlobalChance", true),
    };
}

KXObstacleDefinition ReadObstacle(const TrackFields& obstacle) {
    return {
        .Type = obstacle.Name<KXObstacleType>("type"),
        .PositionNodes = obstacle.Vectors("locationNodes"),
        .RotationNodes = obstacle.Vectors("rotationNodes"),
        .NodeWrapMode = obstacle.Read<WrapMode>("wrapMode", WrapMode::Once, QVTileLoader::GetWrapModeFromName),
        .MovementSpeed = obstacle.Number("speed"),
        .RotationSpeed = obstacle.Number("rotationSpeed", 1),
        .MovementActivationDistance = obstacle.Number("activationDistance"),
        .RotationActivationDistance = obstacle.Number("rotationActivationDistance"),
        .CoinLocations = obstacle.Vectors("CoinLocations"),
        .animationToPlay = obstacle.Name<ObstacleAnimation>("animation", ObstacleAnimation::DEFAULT),
        .hitSoundToPlay = obstacle.Name<ObstacleHitSound>("hitSound", ObstacleHitSound::DEFAULT),
        .idleSoundToPlay = obstacle.Name<ObstacleIdleSound>("idleSound", ObstacleIdleSound::DEFAULT),
    };
}

// The record type follows from the function passed in. A format error in one item leaves through
// here, so a single bad obstacle costs the whole tile.
template <class Record>
std::vector<Record> ReadAll(const TrackFields& owner, std::string_view key, Record (*read)(const TrackFields&)) {
    std::vector<Record> records;
    for (const JsonNode& item : owner.Items(key)) records.push_back(read(TrackFields(item)));
    return records;
}

QVTile ReadTile(const TrackFields& tile) {
    return {
        .Name = tile.Text("Name"),
        .Type = tile.Name<enCellType>("Type"),
        .CoinLocations = tile.Vectors("CoinLocations"),
        .CoinCurves = ReadAll(tile, "CoinCurveData", ReadArc),
        .Powerups = ReadAll(tile, "Powerups", ReadPowerup),
        .Obstacles = ReadAll(tile, "Obstacles", ReadObstacle),
    };
}

// Segments that name the same tile get the same object. Without a loader each name counts as
// unknown, and one unknown name refuses the whole segment.
TilePtr FindTile(const std::string& name) {
    if (const QVTileLoader::TileMap* tiles = QVTileLoader::tileList(); tiles && tiles->contains(name)) {
        return tiles->at(name);
    }
    throw TrackFormatError(fmt::format(R"("Tiles" names "{}", which is not a tile)", name));
}

KXSegment ReadSegment(const TrackFields& fields) {
    // The speed limits are both set from the file, so the struct's own maximum of 10 does not
    // apply to a loaded segment.
    KXSegment segment{
        .Name = fields.Text("Name"),
        .TimeUntilNextAllowed = fields.Number("TimeUntilNextAllowed"),
        .MinSpawnDistance = fields.Number("MinSpawnDistance"),
        .MaxSpawnDistance = fields.Number("MaxSpawnDistance"),
    };
    for (const JsonNode& name : fields.Items("Tiles")) segment.Definitions.push_back(FindTile(name.Text()));
    return segment;
}

bool IsFiled(SegmentSpawnLoc place) {
    using enum SegmentSpawnLoc;
    // Compares by the enumeration's order: FromTunnelToCity to FromTunnelToSuburbs, 8 to 11, must
    // stay together. FromTunnel at 7 and FromPark at 12 are filed.
    return place != Anywhere && (place < FromTunnelToCity || place > FromTunnelToSuburbs);
}

} // namespace

void QVTileLoader::Load(std::string_view filename) {
    // Does nothing, and logs nothing, when the scene has no loader.
    if (s_instance) s_instance->LoadNonStatic(filename);
}

const QVTileLoader::TileMap* QVTileLoader::tileList() {
    return s_instance ? &s_instance->m_tiles : nullptr;
}

std::optional<WrapMode> QVTileLoader::GetWrapModeFromName(std::string_view name) {
    // ParseEnum will not do here, because the values 0, 1, 2, 4 and 8 are not positions in a list
    // of names. Clamp is a second word for Once. Case matters, so "loop" gives nothing.
    static constexpr std::pair<std::string_view, WrapMode> Modes[] = {
        {"Default", WrapMode::Default}, {"Once", WrapMode::Once},         {"Clamp", WrapMode::Once},
        {"Loop", WrapMode::Loop},       {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever},
    };
    if (name.empty()) return WrapMode::Once;
    for (const auto& [each, mode] : Modes) {
        if (each == name) return mode;
    }
    return std::nullopt;
}

std::optional<Vec3> QVTileLoader::GetVectorFromString(std::string_view text) {
    return REUtility::JSONParsing::ParseVector(text);
}

void QVTileLoader::LoadNonStatic(std::string_view filename) {
    ForEachEntry(filename, "tempeditorfile_tiles.json", "Tiles", [this](const TrackFields& fields) {
        const auto tile = std::make_shared<QVTile>(ReadTile(fields));
        // emplace keeps the tile that is already there, so the first of two with one name wins and
        // the second is logged as refused. Names from an earlier load count too.
        if (!m_tiles.emplace(tile->Name, tile).second) throw TrackFormatError(R"("Name" is that of an earlier tile)");
    });
}

void QVSegmentLoader::Load(std::string_view filename) {
    if (s_instance) s_instance->LoadNonStatic(filename);
}

void QVSegmentLoader::SetNewEnvironment(Ref<TobbinRunEnvironment> environment) {
    // The manager copies the lists, so segments loaded into the environment after this call are
    // not drawn until it is called again.
    KXSegmentManager::SetSegments(environment->Segments);
}

std::optional<SegmentSpawnLoc> QVSegmentLoader::GetSpawnLocFromName(std::string_view name) {
    return name.empty() ? SegmentSpawnLoc::Anywhere : ParseEnum<SegmentSpawnLoc>(name);
}

void QVSegmentLoader::LoadNonStatic(std::string_view filename) {
    ForEachEntry(filename, "tempeditorfile_segments.json", "Segments", [](const TrackFields& fields) {
        const auto theme = fields.Name<enCellTheme>("theme");
        const auto place = fields.Read<SegmentSpawnLoc>("location", SegmentSpawnLoc::Anywhere, GetSpawnLocFromName);
        // The segment is complete before it is filed, so a refused entry leaves nothing behind in
        // the environments.
        const auto segment = std::make_shared<KXSegment>(ReadSegment(fields));
        // This comes after the reading, so mistakes in an entry that will not be filed are still
        // logged.
        if (!IsFiled(place)) return;
        for (const Ref<TobbinRunEnvironment>& environment : csMossaRun::Instance->environments) {
            // Environments of one theme share the segment object, and with it the lock-out. A
            // theme that no environment has files the segment nowhere.
            if (environment->theme == theme) environment->Segments[place].push_back(segment);
        }
    });
}

} // namespace tobbin
