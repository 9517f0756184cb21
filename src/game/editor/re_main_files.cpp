// The editor's controller: the track files and the track store's downloads.
#include "game/editor/re_main.h"

#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_data_store.h"
#include "game/foundation/files/qv_file.h"
#include "game/foundation/text/json.h"
#include "game/world/records/track_json.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <set>

namespace tobbin {

namespace {

using Quorvel::IO::QVFile;

// Asset paths rather than plain file names: reading goes through Assets::Read, writing through
// Assets::PathToWrite, and messages use ShippedPath.
constexpr std::string_view ShippedTiles = "JSON/LevelData/ServerData_Tiles.json";
constexpr std::string_view ShippedSegments = "JSON/LevelData/ServerData_Segments.json";

// The name is only a stem, so "abc" gives "abc_tiles.json" here and "abc_segments.json" below.
// Save and Load both build their names this way and so find the same pair.
std::string TilesFile(std::string_view filename) {
    return fmt::format("{}_tiles.json", filename);
}

std::string SegmentsFile(std::string_view filename) {
    return fmt::format("{}_segments.json", filename);
}

// An absent file gives nullopt rather than empty text, so that Load can tell it from a file that
// is there but holds nothing.
std::optional<std::string> ReadFromMemory(const std::string& path) {
    return QVFile::Exists(path) ? std::optional(QVFile::ReadAllText(path)) : std::nullopt;
}

/// Throws unless the file holds that list.
std::vector<JsonNode> ParseRecords(std::string_view text, const char* list) {
    const JsonNode records = JsonNode::Parse(text)[list];
    if (!records.IsArray()) throw TrackFormatError(fmt::format("there is no list \"{}\"", list));
    return records.Children();
}

/// Throws if two records share a name: to keep either would hide the other, even once the file is mended.
void RequireUniqueNames(const std::vector<JsonNode>& records) {
    std::set<std::string> names;
    for (const JsonNode& record : records) {
        const std::string name = record["Name"].Text();
        // The insert reports false when the name is already in the set, so the second record of a
        // pair is the one that throws.
        if (!names.insert(name).second) throw TrackFormatError(fmt::format("the name \"{}\" is used twice", name));
    }
}

/// Where a shipped file is read from, as the designer would look for it.
std::string ShippedPath(std::string_view path) {
    const auto found = Assets::Find(path);
    // A file that was not found still needs a name in the error message, hence the bare path.
    return found ? found->string() : std::string(path);
}

/// Runs `read`, and adds the record's name to what it throws.
void NamingRecord(std::string_view kind, const JsonNode& record, const std::function<void()>& read) {
    try {
        read();
    } catch (const TrackFormatError& error) {
        // The type stays TrackFormatError, so callers catch it as before. Other exceptions pass
        // through without the record's name.
        throw TrackFormatError(fmt::format(R"(the {} "{}": {})", kind, record["Name"].Text(), error.what()));
    }
}

/// During a test run only the segments marked for it are written, and only they are uploaded.
bool IsWritten(const RESegmentInstance& segment, bool onlyMarkedForTest) {
    return !onlyMarkedForTest || segment.ShouldTest();
}

} // namespace

// The texts are built before anything is written. If the shipped files are refused or fail, it
// returns false at once, so neither the working copies nor the track store get a state that the
// shipped files lack.
bool REMain::Save(std::string_view filename, bool saveOnline) {
    Log::Debug("Save");
    const TrackTexts texts = WriteTexts(IsInTestingMode);
    if (filename == LevelDataFileName) {
        if (!WriteShippedFiles(texts)) return false;
        // Only a successful write of the shipped files moves the mark against which later changes
        // are judged. Saving under another name leaves it alone.
        m_savedText = DesignedText();
        ShowNotice(fmt::format("Saved {} tiles and {} segments.", m_MasterTiles.size(), m_MasterSegments.size()));
    }
    QVFile::WriteAllText(SegmentsFile(filename), texts.segments);
    QVFile::WriteAllText(TilesFile(filename), texts.tiles);
    if (saveOnline) UploadChanges(IsInTestingMode);
    return true;
}

void REMain::SaveForStandaloneBuild() {
    if (Instance) Instance->Save(LevelDataFileName);
}

// The test filter applies to segments only. Every tile is written, so a marked segment still finds
// the tiles it lists by name.
REMain::TrackTexts REMain::WriteTexts(bool onlyMarkedForTest) const {
    std::vector<std::string> tiles, segments;
    for (const auto& tile : m_MasterTiles) tiles.push_back(tile->ConstructJSONString());
    for (const auto& segment : m_MasterSegments) {
        if (!IsWritten(*segment, onlyMarkedForTest)) continue;
        segments.push_back(segment->ConstructJSONString());
        if (onlyMarkedForTest) Log::Debug("Segment String = {}", segments.back());
    }
    return {WriteTilesFile(tiles), WriteSegmentsFile(segments)};
}

/// The whole track but for the triangle counts, which change when a segment is merely looked at.
std::string REMain::DesignedText() const {
    std::string text;
    for (const auto& tile : m_MasterTiles) text += tile->ConstructJSONString();
    for (const auto& segment : m_MasterSegments) {
        // ToRecord's result is held by value, so zeroing the count here leaves the segment's own
        // count as it was.
        RESegmentData record = segment->ToRecord();
        record.MaxPolyCount = 0;
        text += record.ConstructJSONString();
    }
    return text;
}

bool REMain::WriteShippedFiles(const TrackTexts& texts) const {
    // A track that was read in part holds fewer records than its files. This flag is set and
    // cleared by Load for the shipped name, and goes through a test run in the snapshot.
    if (m_isTrackIncomplete) {
        Log::Error(
            "Not saved: the track files were not read whole, so saving would lose the rest. Mend them and press Load.");
        return false;
    }
    const Files::Path tilesFile = Assets::PathToWrite(ShippedTiles);
    // The tiles go first, and the segments are not tried once the tiles have failed.
    if (!Files::Write(tilesFile, texts.tiles) || !Files::Write(Assets::PathToWrite(ShippedSegments), texts.segments)) {
        Log::Error("Not saved: the track files could not be written");
        return false;
    }
    Log::Info("Saved {} tiles and {} segments in {}", m_MasterTiles.size(), m_MasterSegments.size(),
              tilesFile.parent_path().string());
    return true;
}

void REMain::UploadChanges(bool onlyMarkedForTest) {
    REDataStore& store = REDataStore::Instance();
    for (const auto& segment : m_MasterSegments) {
        // The filter must come before the exchange: a segment left out of a test run keeps its
        // IsDirty and is uploaded by a later full save. The exchange clears the flag as it reads
        // it, so one change is sent once.
        if (!IsWritten(*segment, onlyMarkedForTest) || !std::exchange(segment->IsDirty, false)) continue;
        Log::Debug("SAVE ONLINE ");
        store.Add(segment->Name(), segment->ConstructJSONString(), false);
    }
    for (const auto& tile : m_MasterTiles) {
        if (std::exchange(tile->IsDirty, false)) store.Add(tile->Name, tile->ConstructJSONString(), true);
    }
}

// Loading adds to the lists and does not replace them: a tile or segment whose name is already
// present keeps its edited state. The exception is a damaged segment, which is dropped and read
// again.
bool REMain::Load(std::string_view filename) {
    const bool isShipped = filename == LevelDataFileName;
    const auto tiles = isShipped ? Assets::Read(ShippedTiles) : ReadFromMemory(TilesFile(filename));
    const auto segments = isShipped ? Assets::Read(ShippedSegments) : ReadFromMemory(SegmentsFile(filename));
    if (!tiles || !segments) Log::Error("Tile/Segment file doesn't exist");

    // Must be asked before ReadTexts, which changes the lists that the answer depends on.
    const bool hadChanges = HasUnsavedChanges();
    const TrackTexts sources = isShipped ? TrackTexts{ShippedPath(ShippedTiles), ShippedPath(ShippedSegments)}
                                         : TrackTexts{TilesFile(filename), SegmentsFile(filename)};
    // The chain stops at the first absent text, so neither optional is dereferenced while empty.
    const bool isWhole = tiles && segments && ReadTexts(sources, {*tiles, *segments});
    if (isShipped) m_isTrackIncomplete = !isWhole;
    // With nothing unsaved beforehand, the track as just loaded becomes the new mark. Otherwise
    // the old mark stays, so that edits made before pressing Load still count as unsaved.
    if (isShipped && !hadChanges) m_savedText = DesignedText();
    if (isWhole) {
        ShowNotice(
            fmt::format("Loaded: there are {} tiles and {} segments.", m_MasterTiles.size(), m_MasterSegments.size()));
        Log::Info("{}", m_notice);
    }
    m_LastUpdateTime = Clock::Now();
    return isWhole;
}

// Both lists are parsed and checked for repeated names before the track is touched, so a file that
// fails there changes nothing. A record that throws later ends the reading, and the records added
// before it stay.
bool REMain::ReadTexts(const TrackTexts& sources, const TrackTexts& texts) {
    // Follows the file being worked on, so that the handler at the end can name the right one.
    std::string_view source = sources.tiles;
    try {
        const std::vector<JsonNode> tiles = ParseRecords(texts.tiles, "Tiles");
        RequireUniqueNames(tiles);
        source = sources.segments;
        const std::vector<JsonNode> segments = ParseRecords(texts.segments, "Segments");
        RequireUniqueNames(segments);
        // ParseSegment does not add a name that is already listed, so a damaged segment has to go
        // before its mended record can be taken in.
        DropDamagedSegments();

        source = sources.tiles;
        // Tiles come before segments because segments look up their tiles by name.
        for (const JsonNode& tile : tiles) NamingRecord("tile", tile, [&] { ParseTile(tile); });
        source = sources.segments;
        bool isWhole = true;
        for (const JsonNode& segment : segments) {
            // ParseSegment stands on the left on purpose: with isWhole first, the && would skip
            // every segment after the first damaged one.
            NamingRecord("segment", segment, [&] { isWhole = ParseSegment(segment) && isWhole; });
        }
        return isWhole;
    } catch (const std::runtime_error& error) {
        Log::Error("Error Loading [{}]: {}", source, error.what());
        return false;
    }
}

void REMain::DropDamagedSegments() {
    // Counting down keeps the index valid while DeleteSegment shortens the list. With three
    // segments it visits 2, 1 and 0, and erasing 2 does not move the others. An empty list ends at
    // the first test.
    for (std::size_t index = m_MasterSegments.size(); index-- > 0;) {
        if (m_MasterSegments[index]->IsDamaged) DeleteSegment(*m_MasterSegments[index]);
    }
}

void REMain::ParseTile(const JsonNode& tileNode) {
    std::shared_ptr<RETileData> tile = RETileData::CreateFromJSONNode(tileNode);
    if (!GetTileByName(tile->Name)) m_MasterTiles.push_back(std::move(tile));
}

bool REMain::ParseSegment(const JsonNode& segmentNode, std::string_view name) {
    const RESegmentData record = RESegmentData::CreateFromJSONNode(segmentNode, name);
    // The theme and location written in the node must parse to what the record ended up with. A
    // difference means that the text was not taken over as it stood, so the segment counts as
    // damaged.
    bool isWhole = ParseEnum<enCellTheme>(segmentNode["theme"].Text()) == record.CellTheme &&
                   ParseEnum<SegmentSpawnLoc>(segmentNode["location"].Text()) == record.SegmentLocation;
    // Does not stop at the first absent tile, so that one load logs them all.
    for (const std::string& tile : record.Tiles) {
        if (GetTileByName(tile)) continue;
        Log::Error("The segment \"{}\" lists the tile \"{}\", which does not exist", record.Name, tile);
        isWhole = false;
    }
    // A segment already listed keeps its content and its IsDamaged, while the return value still
    // speaks of the record just read.
    if (!FindSegment(record.Name)) AddSegment(record).IsDamaged = !isWhole;
    return isWhole;
}

// The list holds unique pointers, so the returned reference stays valid when the list grows, until
// the segment is deleted.
RESegmentInstance& REMain::AddSegment(const RESegmentData& record) {
    RESegmentInstance& segment = *m_MasterSegments.emplace_back(std::make_unique<RESegmentInstance>(record));
    for (const std::string& name : record.Tiles) {
        // Names without a tile are passed over. The segment is then shorter than its record, which
        // ParseSegment notes in IsDamaged.
        if (auto tile = GetTileByName(name)) segment.AddTileToSegment(std::move(tile));
    }
    // Cleared last, so that filling the segment does not count as a change to upload.
    segment.IsDirty = false;
    return segment;
}

void REMain::ReportDownload() {
    // Records arrive one by one and each sets the flag. Waiting for the end of the download gives
    // one notice with the final counts.
    if (!m_isDownloadNoticeDue || REDataStore::IsDownloadingNewData) return;
    m_isDownloadNoticeDue = false;
    ShowNotice(fmt::format("Downloaded from the track backend: there are {} tiles and {} segments.",
                           m_MasterTiles.size(), m_MasterSegments.size()));
    Log::Info("{}", m_notice);
}

void REMain::OnTileLoad(const std::string& name, const std::string& tileData) {
    TakeDownload("tile", name, [&] { ParseTile(JsonNode::Parse(tileData)); });
}

void REMain::OnSegmentLoad(const std::string& name, const std::string& segmentData) {
    // The name it was downloaded under goes to the parser as well, whereas for a tile it serves
    // only the error message.
    TakeDownload("segment", name, [&] { ParseSegment(JsonNode::Parse(segmentData), name); });
}

// A record that throws is logged and goes no further, and it leaves the download flags and the
// time untouched. A segment that is merely damaged does not throw and counts as downloaded.
void REMain::TakeDownload(std::string_view kind, std::string_view name, const std::function<void()>& parse) {
    try {
        parse();
        m_HasEverDownloaded = true;
        m_LastUpdateTime = Clock::Now();
        m_isDownloadNoticeDue = true;
    } catch (const std::runtime_error& error) {
        Log::Error(R"(Error Loading [track backend]: the {} "{}": {})", kind, name, error.what());
    }
}

} // namespace tobbin
