#include "game/editor/editor_test.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace tobbin {
namespace {

class LogWindow : public EditorTest {
protected:
    /// Boots the editor on a tiles file that it cannot read whole, so that each save is refused with an error.
    void BootOnABadObstacleType() {
        Files::Write(
            Assets::PathToWrite(TilesFile),
            R"({"Tiles":[{"Name":"One","Type":"RunA"},{"Name":"Two","Type":"RunA","Obstacles":[{"type":"NOPE"}]}]})");
        Files::Write(Assets::PathToWrite(SegmentsFile), R"({"Segments":[]})");
        REMain::DebugLogs().clear(); // So that the list starts without a scroll bar.
        Boot();
    }
};

/// The scrolling list of a window, as it was last drawn.
const ImGuiWindow& ListOf(std::string_view window) {
    const std::string name = fmt::format("{}/List", window);
    for (const ImGuiWindow* each : GImGui->Windows) {
        if (each->Active && std::string_view(each->Name).starts_with(name)) return *each;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not showing", window));
}

const ImGuiWindow& LogList() {
    return ListOf("Logs");
}

/// Vertices of one colour, drawn one after another: one copy of a text, or the shadows of one.
struct Run {
    ImU32 colour;
    std::vector<ImVec2> corners;
};

std::vector<Run> RunsOf(const ImDrawList& list) {
    std::vector<Run> runs;
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        if (runs.empty() || runs.back().colour != vertex.col) runs.push_back({vertex.col, {}});
        runs.back().corners.push_back(vertex.pos);
    }
    return runs;
}

/// Checks that each outlined line in view has its four black copies exactly where its text is, moved by a pixel.
/// Gives the number of lines checked.
int ExpectOutlinesOnTheirText(const ImGuiWindow& list) {
    const ImVec2 Offsets[] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    const std::vector<Run> runs = RunsOf(*list.DrawList);
    int checked = 0;
    for (std::size_t index = 1; index < runs.size(); ++index) {
        const Run &shadows = runs[index - 1], &text = runs[index];
        if (shadows.colour != IM_COL32_BLACK || text.colour == IM_COL32_BLACK) continue;
        // A line that the bottom edge cuts may lose a shadow's last glyphs there.
        const float bottom = std::ranges::max(text.corners, {}, &ImVec2::y).y;
        if (bottom + 2 > list.InnerClipRect.Max.y) continue;

        ++checked;
        const std::size_t perCopy = text.corners.size();
        EXPECT_EQ(shadows.corners.size(), perCopy * std::size(Offsets)) << "line " << checked;
        if (shadows.corners.size() != perCopy * std::size(Offsets)) continue;
        for (std::size_t copy = 0; copy < std::size(Offsets); ++copy) {
            int misplaced = 0;
            for (std::size_t corner = 0; corner < perCopy; ++corner) {
                const ImVec2 shadow = shadows.corners[copy * perCopy + corner], at = text.corners[corner];
                constexpr float Within = 0.01f;
                if (std::abs(shadow.x - at.x - Offsets[copy].x) > Within ||
                    std::abs(shadow.y - at.y - Offsets[copy].y) > Within)
                    ++misplaced;
            }
            EXPECT_EQ(misplaced, 0) << "line " << checked << ", shadow " << copy;
        }
    }
    return checked;
}

/// Whether the list shows its last line whole.
bool ShowsItsEnd(const ImGuiWindow& list) {
    return list.DC.CursorMaxPos.y <= list.InnerClipRect.Max.y;
}

/// A GUI of its own for as long as it exists, so that a list holds just what a test puts in it.
class OwnGui {
public:
    OwnGui() : m_before(ImGui::GetCurrentContext()), m_gui(ImGui::CreateContext()) {
        ImGui::SetCurrentContext(m_gui);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {400, 400};
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    OwnGui(const OwnGui&) = delete;
    OwnGui& operator=(const OwnGui&) = delete;
    ~OwnGui() {
        ImGui::DestroyContext(m_gui);
        ImGui::SetCurrentContext(m_before);
    }

private:
    ImGuiContext* m_before;
    ImGuiContext* m_gui;
};

TEST(OutlinedLabel, WrapsWithItsShadowsInAListThatScrollsSideways) {
    const OwnGui gui;
    // From the second frame on, the list's content is as wide as its widest row, which is far wider than the box.
    for (int frame = 1; frame <= 3; ++frame) {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({300, 200});
        ImGui::Begin("Box");
        {
            const REUtility::ScrollBox box;
            ImGui::Dummy({900, 10});
            REUtility::Label(R"(Error Loading [Tiles.json]: the tile "Two": "type" cannot be "NOPE")");
        }
        ImGui::End();
        ImGui::Render();
        SCOPED_TRACE(fmt::format("frame {}", frame));
        EXPECT_EQ(ExpectOutlinesOnTheirText(ListOf("Box")), 1);
    }
}

TEST_F(LogWindow, AnErrorIsOutlinedWhereItsTextIsAndTheNewestLineStaysInView) {
    BootOnABadObstacleType();
    ASSERT_TRUE(HasLogged(R"(the tile "Two": "type" cannot be "NOPE")"));

    // Each refused save adds a long error, which wraps; the list gains its scroll bar after a few. It saves as the
    // toolbox's "Save" does, but outside a click, so that every frame is seen, among them the one in which the scroll
    // bar appears.
    bool hasScrolled = false;
    for (int save = 1; save <= 12; ++save) {
        Editor().Save(REMain::LevelDataFileName);
        for (int frame = 1; frame <= 3; ++frame) {
            Step();
            SCOPED_TRACE(fmt::format("frame {} after save {}", frame, save));
            const ImGuiWindow& list = LogList();
            hasScrolled = hasScrolled || list.ScrollbarY;
            EXPECT_GT(ExpectOutlinesOnTheirText(list), 0);
            EXPECT_FALSE(list.ScrollbarX);
        }
        // The list ends with the newest line, which is above the bottom edge and left of the scroll bar.
        SCOPED_TRACE(fmt::format("after save {}", save));
        const ImGuiWindow& list = LogList();
        EXPECT_TRUE(ShowsItsEnd(list));
        EXPECT_LE(list.DC.CursorMaxPos.x, list.InnerClipRect.Max.x);
    }
    EXPECT_TRUE(hasScrolled);
}

TEST_F(LogWindow, AnErrorIsBroughtIntoViewThoughTheLogWasScrolledBack) {
    BootOnABadObstacleType();
    for (int save = 0; save < 8; ++save) Editor().Save(REMain::LevelDataFileName);
    Step(3);
    ASSERT_TRUE(LogList().ScrollbarY);
    ASSERT_TRUE(ShowsItsEnd(LogList()));

    // The designer scrolls back to read the first error.
    const ImVec2 middle = LogList().InnerClipRect.GetCenter();
    Input::Post({.type = InputEvent::Type::TouchMove, .x = middle.x, .y = middle.y});
    Input::Post({.type = InputEvent::Type::Wheel, .y = 10});
    Step(3);
    const float readingAt = LogList().Scroll.y;
    ASSERT_LT(readingAt, LogList().ScrollMax.y);

    // A plain line leaves them where they read; an error comes into view whole.
    Log::Info("Save");
    Step(3);
    EXPECT_EQ(LogList().Scroll.y, readingAt);
    Editor().Save(REMain::LevelDataFileName);
    Step(3);
    EXPECT_TRUE(ShowsItsEnd(LogList()));
}

} // namespace
} // namespace tobbin
