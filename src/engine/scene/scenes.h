#pragma once

#include "engine/scene/object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tobbin {

/// A scene on its way in.
struct SceneLoad {
    float progress = 0; ///< From 0 to 1.
    bool isDone = false;
};

/// The named scenes, and the objects of the one that is loaded.
class Scenes {
public:
    using Job = std::function<void()>;

    /// At low priority a background load prepares less each frame, over up to four times as many frames.
    enum class LoadingPriority { Low, High };

    /// `build` makes the scene's objects; their components are then created in the order they were added.
    /// `prepare` lists slow work to do before that, such as building meshes. LoadAsync spreads it over frames.
    static void Register(std::string name, Job build, std::function<std::vector<Job>()> prepare = {});

    /// Replaces the scene at the end of the frame. An unknown name logs an error and changes nothing.
    static void Load(std::string_view name);
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);
    /// For the loads started after it. High until set.
    static void SetBackgroundLoadingPriority(LoadingPriority priority);

    static const std::string& CurrentName();

    /// Whether the current scene has run its first frame.
    static bool HasStarted();

    static std::span<Object* const> Roots();
    static int ObjectCount();

private:
    friend class Engine;

    static void AdvanceLoad();
    static void MarkStarted();
    static void Reset();
};

/// The first active object of that name.
Ref<Object> FindObject(std::string_view name);

// These walk the whole scene: keep the result instead of asking every frame.
template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const Object* root : Scenes::Roots()) {
        if (!includeInactive && !root->IsActiveSelf()) continue;
        root->ForEach<T>([&](T& component) { all.emplace_back(component); }, includeInactive);
    }
    return all;
}

template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    for (const Object* root : Scenes::Roots()) {
        if (!includeInactive && !root->IsActiveSelf()) continue;
        if (const Ref<T> found = root->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

} // namespace tobbin
