/*
 * Checks that the editor's resource paths lead to models and that the shipped segments keep within
 * its triangle limit. The fixture boots the game in its editor mode and steps it twice, after
 * which REMain::Instance can be used. One test goes through the combinations of the enums, the
 * other through the master list of segments.
 */
#include "engine/resources/resources.h"
#include "game/editor/objects/model_paths.h"
#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_main.h"
#include "game/editor/re_settings.h"
#include "support/game_test.h"

#include <set>

namespace tobbin::content {

namespace {

template <class Enum>
void ForEach(const std::function<void(Enum)>& visit) {
    // Needs the values to run from 0 without gaps, one to a name: three names give 0, 1 and 2.
    for (std::size_t value = 0; value < EnumNames<Enum>().size(); ++value) visit(static_cast<Enum>(value));
}

class EditorModels : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Game().Boot(true);
        Step(2);
    }
};

TEST_F(EditorModels, EveryPathThatNamesAModelHasOne) {
    // Many combinations share a path, and the set makes sure that each is loaded once.
    std::set<std::string> paths;
    ForEach<enCellType>([&](enCellType type) { paths.emplace(GetResourcePathFromType(type)); });
    ForEach<enCellTheme>([&](enCellTheme theme) {
        ForEach<KXObstacleType>([&](KXObstacleType kind) { paths.insert(GetMeshResourcePathFromType(kind, theme)); });
        ForEach<enCellType>([&](enCellType type) {
            ForEach<SegmentSpawnLoc>(
                [&](SegmentSpawnLoc place) { paths.emplace(GetResourcePathFromType(type, theme, place)); });
        });
    });
    for (const std::string& path : paths) {
        // A path that ends in a slash names a folder and no model, so there loading must give
        // null.
        EXPECT_EQ(Resources::Load<TemplatePtr>(path) != nullptr, !path.ends_with('/')) << path;
    }
}

TEST_F(EditorModels, NoShippedSegmentHasTooManyTrianglesInThreeTiles) {
    REMain& editor = *REMain::Instance;
    ASSERT_FALSE(editor.GetMasterSegmentList().empty());
    std::map<enCellTheme, int> most;
    for (const auto& segment : editor.GetMasterSegmentList()) {
        // The segment is measured while it is in the workspace, then removed and followed by a
        // step, so the next one starts without it.
        editor.AddToWorkspace(*segment);
        const int triangles = segment->GetMaxPolys(3);
        EXPECT_GT(triangles, 0) << segment->Name();
        EXPECT_LE(triangles, RESettings::PolyCountWarning) << segment->Name();
        // A theme's entry starts at 0 when it is first looked up.
        most[segment->CellTheme()] = std::max(most[segment->CellTheme()], triangles);
        editor.RemoveFromWorkspace(*segment);
        Step();
    }
    for (const auto& [theme, triangles] : most) fmt::print("{}: at most {} triangles\n", EnumName(theme), triangles);
}

} // namespace

} // namespace tobbin::content
