/*
 * Plays the game on through a driver and sums up what its frames cost in time, allocations and
 * drawing. Bench stores one time per frame, sorts them once play is over and reads the percentiles
 * off by index. Allocations are added up for an average, while draw calls and triangles keep their
 * highest frame. Objects, routines and resident memory are read once, after the last frame.
 */
#include "tools/playtest/bench.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"
#include "tools/playtest/rounded.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace tobbin::playtest {

namespace {

// Both figures in statm are counted in pages, hence the page size. If the file cannot be read they
// stay 0, and so does the result.
double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

nlohmann::ordered_json Bench(Driver& driver, double seconds, bool draw) {
    using Stopwatch = std::chrono::steady_clock;
    if (draw) driver.PrepareToDraw();
    // At least one entry, so that the percentiles have something to index however short the time
    // is.
    std::vector<double> milliseconds(
        std::max<std::size_t>(1, static_cast<std::size_t>(seconds / Driver::FrameSeconds)));
    std::uint64_t allocations = 0;
    FrameStats most;

    for (double& taken : milliseconds) {
        // Raised by hand, since the engine is called directly here and not through Driver::Step.
        driver.beforeFrame();
        const std::uint64_t allocationsBefore = allocationCount;
        const auto start = Stopwatch::now();
        Engine::RunFrame(Driver::FrameSeconds, draw);
        if (draw) Renderer::Finish();
        taken = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        allocations += allocationCount - allocationsBefore;
        if (!draw) continue;
        most.drawCalls = std::max(most.drawCalls, Renderer::Stats().drawCalls);
        most.triangles = std::max(most.triangles, Renderer::Stats().triangles);
    }

    std::ranges::sort(milliseconds);
    // Rounds the index down: of 600 frames, p99 reads entry 599 * 99 / 100 = 593, and 100 reads
    // the last.
    const auto percentile = [&](std::size_t percent) {
        return Rounded(milliseconds[(milliseconds.size() - 1) * percent / 100]);
    };
    return {
        {"frameMs", {{"median", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}}},
        {"allocationsPerFrame", Rounded(static_cast<double>(allocations) / static_cast<double>(milliseconds.size()))},
        {"drawCalls", most.drawCalls},
        {"triangles", most.triangles},
        {"objects", Scenes::ObjectCount()},
        {"routines", Routines::Count()},
        {"rssMb", Rounded(ResidentMegabytes())}};
}

} // namespace tobbin::playtest
