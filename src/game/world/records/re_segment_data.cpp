/*
 * Converts a segment between its JSON node and its record, giving up single settings rather than
 * the whole segment when a value is bad.
 */
#include "game/world/records/re_segment_data.h"

#include "game/world/records/track_fields.h"
#include "platform/log.h"

namespace tobbin {

using namespace REUtility::JSONParsing;

RESegmentData RESegmentData::CreateFromJSONNode(const JsonNode& node, std::string_view name) {
    const TrackFields fields(node);
    RESegmentData segment;
    // Both branches give a view. The text read from the node lives to the end of the statement, by
    // which time Name has copied it.
    segment.Name = name.empty() ? fields.Text("Name") : name;
    try {
        segment.MaxPolyCount = SafeParse(node, "MaxPolyCount", 0);
        segment.ShouldTest = fields.Flag("ShouldTest", false);
        if (segment.ShouldTest) Log::Info("Should test: {}", segment.Name);
        // With no fallback, an absent theme throws too: the theme stays City, the location
        // Anywhere and EditorDev false, while MaxPolyCount and ShouldTest keep what was read.
        segment.CellTheme = fields.Name<enCellTheme>("theme");
        segment.SegmentLocation = fields.Name<SegmentSpawnLoc>("location");
        segment.IsEditorDevVersion = fields.Flag("EditorDev", false);
    } catch (const TrackFormatError& error) {
        Log::Warning("Exception on le parsing: {}", error.what());
    }
    // These stand outside the try, so they are read even after a setting has failed.
    segment.MinSpawn = SafeParse(node, "MinSpawnDistance", 0.0f);
    segment.MaxSpawn = SafeParse(node, "MaxSpawnDistance", 0.0f);
    for (const JsonNode& tile : fields.Items("Tiles")) segment.Tiles.push_back(tile.Text());
    return segment;
}

std::string RESegmentData::ConstructJSONString() const {
    std::vector<std::string> tileNames;
    // AddArray expects finished JSON, so the names are quoted first.
    for (const std::string& tile : Tiles) tileNames.push_back(Quote(tile));
    return JSONObjectWriter()
        .Add("Name", Name)
        .Add("ShouldTest", ShouldTest)
        .Add("EditorDev", IsEditorDevVersion)
        .Add("MaxPolyCount", MaxPolyCount)
        .Add("location", SegmentLocation)
        .Add("theme", CellTheme)
        .AddArray("Tiles", tileNames)
        .Add("MinSpawnDistance", NumberText(MinSpawn))
        .Add("MaxSpawnDistance", NumberText(MaxSpawn))
        .Add("TimeUntilNextAllowed", "0")
        .Finish();
}

} // namespace tobbin
