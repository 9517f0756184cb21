/*
 * Runs the editor scene on the given assets, puts the segments in its workspace one at a time with
 * a frame for each, then saves the level data.
 */
#include "tools/track_author/triangle_counts.h"

#include "content/content.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/editor/objects/re_segment_instance.h"
#include "game/editor/re_main.h"
#include "tools/playtest/temporary_folder.h"

namespace tobbin::track_author {
namespace {

void RunFrame() {
    Engine::RunFrame(1.0f / 60, false);
}

bool OpenEverySegmentAndSave(REMain& editor) {
    if (!editor.Load(REMain::LevelDataFileName)) return false;
    for (const auto& segment : editor.GetMasterSegmentList()) {
        editor.AddToWorkspace(*segment);
        RunFrame();
        editor.RemoveFromWorkspace(*segment);
    }
    return editor.Save(REMain::LevelDataFileName);
}

} // namespace

bool StoreTriangleCounts(const std::filesystem::path& assets) {
    // Declared first so that it is destroyed last, after the platform that uses it as data folder
    // has stopped.
    const playtest::TemporaryFolder scratch;
    Platform::Start({.dataFolder = scratch.Path(), .assetOverride = assets, .readUserConfig = false});
    Engine::Start();
    content::RegisterAll();
    // The editor instance may not exist right after loading, so frames run until it does.
    Scenes::Load("editor");
    while (!REMain::Instance) RunFrame();

    const bool saved = OpenEverySegmentAndSave(*REMain::Instance);
    Engine::Stop();
    Platform::Stop();
    return saved;
}

} // namespace tobbin::track_author
