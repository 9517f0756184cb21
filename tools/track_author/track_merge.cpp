/*
 * Combines a newly drawn track with the shipped one, which may have been changed in an editor
 * since. ReadRecords turns both into records with a fingerprint, and MergeRecords compares these
 * with the fingerprints of the last drawing to see which side changed each record. Merge then
 * checks that segments still have their tiles before it writes the result as text. Fingerprints
 * gives the table to be kept for the next merge, in the form that ReadTable reads.
 */
#include "tools/track_author/track_merge.h"

#include "game/foundation/text/json.h"
#include "game/world/records/re_segment_data.h"
#include "game/world/records/re_tile_data.h"
#include "game/world/records/track_json.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

namespace tobbin::track_author {
namespace {

/// A tile or a segment.
struct Record {
    std::string key; ///< Its kind and its name.
    std::string json;
    // For a segment this is not the hash of `json`, since two fields are left out of it.
    std::string fingerprint;
    bool isTile = false;
    std::vector<std::string> tiles; ///< Those that a segment lists.
};

/// By key. What is not there has the empty fingerprint.
using FingerprintTable = std::map<std::string, std::string>;

std::string TileKey(std::string_view name) {
    // The prefix keeps a tile and a segment of the same name apart.
    return fmt::format("tile {}", name);
}

/// FNV-1a, which unlike std::hash is the same on every machine.
std::string Hash(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619U;
    // Eight digits even for empty text, so the fingerprint of a record is never the empty one that
    // stands for absence.
    return fmt::format("{:08x}", hash);
}

std::vector<Record> ReadRecords(const TrackFiles& track) {
    std::vector<Record> records;
    for (const JsonNode& node : JsonNode::Parse(track.tiles)["Tiles"].Children()) {
        const std::shared_ptr<RETileData> tile = RETileData::CreateFromJSONNode(node);
        // Written anew from the parsed tile, so the layout of the file does not affect the
        // fingerprint.
        const std::string json = tile->ConstructJSONString();
        records.push_back({.key = TileKey(tile->Name), .json = json, .fingerprint = Hash(json), .isTile = true});
    }
    for (const JsonNode& node : JsonNode::Parse(track.segments)["Segments"].Children()) {
        const RESegmentData segment = RESegmentData::CreateFromJSONNode(node);
        RESegmentData design = segment;
        // A change to these two fields alone does not count as a change to the segment, though its
        // JSON keeps them.
        design.MaxPolyCount = 0;
        design.ShouldTest = false;
        records.push_back({.key = "segment " + segment.Name,
                           .json = segment.ConstructJSONString(),
                           .fingerprint = Hash(design.ConstructJSONString()),
                           .tiles = segment.Tiles});
    }
    return records;
}

FingerprintTable TableOf(const std::vector<Record>& records) {
    FingerprintTable table;
    for (const Record& record : records) table[record.key] = record.fingerprint;
    return table;
}

FingerprintTable ReadTable(std::string_view text) {
    FingerprintTable table;
    std::istringstream lines{std::string(text)};
    // The first word is the fingerprint and the rest of the line the key, which may therefore
    // contain spaces.
    for (std::string fingerprint, key; lines >> fingerprint >> std::ws && std::getline(lines, key);) {
        table[key] = fingerprint;
    }
    return table;
}

/// In the drawing's order, followed by the editor's own.
std::vector<Record> MergeRecords(const std::vector<Record>& drawn, FingerprintTable before,
                                 const std::vector<Record>& shipped, OnConflict onConflict) {
    FingerprintTable inDrawing = TableOf(drawn), inShipped = TableOf(shipped);
    std::vector<std::string> conflicts;
    const auto drawingWins = [&](const std::string& key) {
        // Unchanged in the drawing, so the shipped state stands, even if that means the record is
        // gone. Looking up a missing key adds an empty fingerprint, which is why the tables are
        // copies.
        if (inDrawing[key] == before[key]) return false;
        // If the last drawing had A, the editor made B and the drawing now has C, that is a
        // conflict. If both now have C, it is not.
        if (inShipped[key] != before[key] && inShipped[key] != inDrawing[key]) conflicts.push_back(key);
        return true;
    };

    std::vector<Record> merged;
    for (const Record& record : drawn) {
        if (drawingWins(record.key)) {
            merged.push_back(record);
        } else if (const auto kept = std::ranges::find(shipped, record.key, &Record::key); kept != shipped.end()) {
            merged.push_back(*kept);
        }
    }
    for (const Record& record : shipped) {
        // Of the records the drawing lacks, those it had last time were deleted there and are
        // dropped. Those it never had are kept.
        if (inDrawing[record.key].empty() && !drawingWins(record.key)) merged.push_back(record);
    }

    // Conflicts are collected to the end, so that the message lists them all.
    if (conflicts.empty() || onConflict == OnConflict::TakeDrawing) return merged;
    throw DescriptionError(
        fmt::format("these have also been changed in the editor; --take-drawing discards that:\n  {}",
                    fmt::join(conflicts, "\n  ")));
}

void CheckListedTilesExist(const std::vector<Record>& records) {
    // Checked on the merged records, since a segment kept from the editor may list a tile that the
    // drawing has dropped.
    const FingerprintTable all = TableOf(records);
    for (const Record& record : records) {
        for (const std::string& tile : record.tiles) {
            if (all.contains(TileKey(tile))) continue;
            throw DescriptionError(fmt::format("the {} would lose its tile {}", record.key, tile));
        }
    }
}

} // namespace

std::string Fingerprints(const TrackFiles& track) {
    std::string lines;
    for (const Record& record : ReadRecords(track)) lines += fmt::format("{} {}\n", record.fingerprint, record.key);
    return lines;
}

TrackFiles Merge(const TrackFiles& drawn, std::string_view lastDrawn, const TrackFiles& shipped,
                 OnConflict onConflict) {
    const std::vector<Record> merged =
        MergeRecords(ReadRecords(drawn), ReadTable(lastDrawn), ReadRecords(shipped), onConflict);
    CheckListedTilesExist(merged);

    std::vector<std::string> tiles, segments;
    for (const Record& record : merged) (record.isTile ? tiles : segments).push_back(record.json);
    return {WriteTilesFile(tiles), WriteSegmentsFile(segments)};
}

} // namespace tobbin::track_author
