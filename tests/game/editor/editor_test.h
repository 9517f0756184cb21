#pragma once

#include "engine/core/input.h"
#include "engine/engine.h"
#include "game/editor/objects/re_obstacle_instance.h"
#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_main.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace tobbin {

/// The editor on a copy of the shipped track, worked by mouse and keys.
class EditorTest : public GameTest {
protected:
    static constexpr const char* TilesFile = "JSON/LevelData/ServerData_Tiles.json";
    static constexpr const char* SegmentsFile = "JSON/LevelData/ServerData_Segments.json";

    void Configure(PlatformOptions& options) override;
    void Boot();
    static REMain& Editor() { return *REMain::Instance; }

    /// A new segment in the workspace with one new tile, and gives the view of that tile.
    static RETileInstance& MakeSegmentWithTile(const std::string& segment, const std::string& tile);

    /// Moves the pointer over the window until it finds the control with that label, and clicks it.
    /// `scope` is the name of the row that the control is in, if it shares its label with other rows.
    static void Click(std::string_view window, const char* label, const char* scope = nullptr);
    static void Type(std::string_view window, const char* field, const std::string& text);

    /// Types into the field that has the keyboard, and presses Enter.
    static void Enter(const std::string& text);

    /// Holds the keys down together for so many frames.
    static void Hold(std::initializer_list<Key> keys, int frames = 2);
    static bool HasLogged(std::string_view text);
};

} // namespace tobbin
