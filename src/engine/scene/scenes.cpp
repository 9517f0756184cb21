/*
 * Keeps a table of scene recipes and at most one load under way, and swaps scenes only inside
 * AdvanceLoad. BeginLoad looks up a recipe, collects its preparation jobs and fills the pending
 * slot. AdvanceLoad then runs a share of the jobs per call and, once they are done, destroys the
 * old scene and builds the new one. The caller of LoadAsync shares the status object that these
 * steps write to.
 */
#include "engine/scene/scenes.h"

#include "engine/core/guard.h"
#include "engine/render/sky.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/template.h"
#include "platform/log.h"

#include <map>
#include <optional>

namespace tobbin {

namespace {

/// A count of frames rather than a time budget, so that a load takes the same frames on every machine.
constexpr std::size_t FramesToPrepare = 12;
constexpr std::size_t LowPriorityStretch = 4;

struct Recipe {
    Scenes::Job build;
    std::function<std::vector<Scenes::Job>()> prepare;
};

struct PendingLoad {
    std::string name;
    std::vector<Scenes::Job> jobs;
    std::size_t jobsDone = 0;
    std::size_t jobsPerFrame = 0;
    bool isAsync = false;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

struct SceneState {
    std::map<std::string, Recipe, std::less<>> recipes;
    std::optional<PendingLoad> pending;
    std::string current;
    bool hasStarted = false;
    Scenes::LoadingPriority priority = Scenes::LoadingPriority::High;
};

SceneState& State() {
    static SceneState state;
    return state;
}

std::shared_ptr<const SceneLoad> BeginLoad(std::string_view name, bool isAsync) {
    const auto recipe = State().recipes.find(name);
    if (recipe == State().recipes.end()) {
        Log::Error("There is no scene called \"{}\"", name);
        // A fresh status that nothing advances, so the caller still gets an object to read. A load
        // that is already pending goes on.
        return std::make_shared<SceneLoad>();
    }
    // A load that was still pending is dropped here, and its status stays short of done.
    PendingLoad& load = State().pending.emplace();
    load.name = name;
    load.isAsync = isAsync;
    if (recipe->second.prepare) load.jobs = recipe->second.prepare();
    const std::size_t frames =
        FramesToPrepare * (State().priority == Scenes::LoadingPriority::Low ? LowPriorityStretch : 1);
    // Rounded up, so that a short list still gets a job a frame: 30 jobs at high priority give (30
    // + 11) / 12 = 3 a frame, and at low priority (30 + 47) / 48 = 1. A plain load takes them all
    // at once.
    load.jobsPerFrame = isAsync ? (load.jobs.size() + frames - 1) / frames : load.jobs.size();
    return load.status;
}

} // namespace

void Scenes::Register(std::string name, Job build, std::function<std::vector<Job>()> prepare) {
    State().recipes[std::move(name)] = {std::move(build), std::move(prepare)};
}

void Scenes::Load(std::string_view name) {
    BeginLoad(name, false);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return BeginLoad(name, true);
}

void Scenes::SetBackgroundLoadingPriority(LoadingPriority priority) {
    State().priority = priority;
}

const std::string& Scenes::CurrentName() {
    return State().current;
}

bool Scenes::HasStarted() {
    return State().hasStarted;
}

std::span<Object* const> Scenes::Roots() {
    return Lifecycle::Roots();
}

int Scenes::ObjectCount() {
    return Lifecycle::ObjectCount();
}

void Scenes::AdvanceLoad() {
    SceneState& state = State();
    if (!state.pending) return;
    PendingLoad& load = *state.pending;
    if (load.jobsDone < load.jobs.size()) {
        const std::size_t end = std::min(load.jobsDone + load.jobsPerFrame, load.jobs.size());
        while (load.jobsDone < end) Guarded(typeid(Scenes), "a preparation", load.jobs[load.jobsDone++]);
        load.status->progress = static_cast<float>(load.jobsDone) / static_cast<float>(load.jobs.size());
        if (load.isAsync) return; // Leaves a frame for the progress to be shown.
    }

    *load.status = {.progress = 1, .isDone = true};
    // Copied because the reset destroys the load. The slot is emptied before the building, so a
    // load that the build itself asks for is kept for the next call.
    const std::string name = load.name;
    state.pending.reset();
    Lifecycle::DestroyScene(false);
    Sky::Set(nullptr);
    state.current = name;
    state.hasStarted = false;
    const BuildScope scope;
    Guarded(typeid(Scenes), "the building", state.recipes.at(name).build);
}

void Scenes::MarkStarted() {
    State().hasStarted = true;
}

void Scenes::Reset() {
    State() = {};
}

Ref<Object> FindObject(std::string_view name) {
    // Goes depth first, a parent before its children, and an inactive object hides its whole
    // subtree. The lambda takes itself as an argument because it cannot name itself in its own
    // body.
    const auto search = [name](const auto& self, std::span<Object* const> objects) -> Ref<Object> {
        for (Object* object : objects) {
            if (!object->IsActiveSelf()) continue;
            if (object->Name() == name) return object;
            if (const Ref<Object> found = self(self, object->Children())) return found;
        }
        return nullptr;
    };
    return search(search, Scenes::Roots());
}

} // namespace tobbin
