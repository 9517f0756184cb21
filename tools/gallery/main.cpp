// Writes pictures of the game's tiles and models, for judging them by eye.
#include "studio.h"

#include "content/content.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <unistd.h>

using namespace tobbin;

namespace {

// Order matters: the engine is started once there is a window, the content is registered before a
// sheet asks for templates, and the studio comes after both because its constructor already
// creates an object.
void ShootAll(const Studio::Options& options) {
    const Window window({.width = Studio::Width, .height = Studio::Height, .offscreen = true});
    Engine::Start();
    content::RegisterAll();

    Studio studio(options);
    ShootThemes(studio);
    ShootObstacles(studio);
    ShootPickups(studio);
    ShootCast(studio);
    ShootHouses(studio);
    ShootEffects(studio);
    Engine::Stop();
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): declaring the options throws only if they are declared wrongly.
int main(int argc, char** argv) {
    Studio::Options options;
    CLI::App app("Writes pictures of every theme and contact sheets of all models.");
    app.add_option("DIR", options.folder, "Where the pictures go")->required();
    app.add_option("--only", options.only, "Only the sheets whose names contain this");
    app.add_flag("--colliders", options.showsColliders, "Draw the colliders over the models");
    app.failure_message(CLI::FailureMessage::help);
    // Returns from main on a bad option or --help, before the platform is started.
    CLI11_PARSE(app, argc, argv);

    // The process id keeps galleries running side by side out of one another's data. The folder is
    // removed after the platform has stopped, as it is the platform's data folder until then.
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("tobbin-gallery-{}", getpid());
    try {
        Platform::Start({.dataFolder = scratch, .readUserConfig = false, .seed = 1});
        ShootAll(options);
        Platform::Stop();
        std::filesystem::remove_all(scratch);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
