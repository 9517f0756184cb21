#pragma once

#include "engine/scene/object.h"

namespace tobbin {

/// Owns the objects and makes the engine's calls on their components. Only the engine uses it.
class Lifecycle {
public:
    enum class Step { Update, Animate, LateUpdate, PostRender, Gui, Count };

    static std::vector<Object*>& Roots();
    static Object& NewObject(std::string name);
    static int ObjectCount();

    static void BeginBuild();
    static void EndBuild();
    static void Adopt(Component& component);

    /// Calls OnEnable or OnDisable if the component has become, or has ceased to be, live.
    static void RefreshLive(Component& component);

    static void RunStarts();
    static void Run(Step step);
    static bool AnyoneUses(Step step);
    static void MarkUnused(Component& component, Step step);

    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static void NotifyContact(Object& object, Collider& other, bool entered);
    static void NotifyMouseDown(Object& object);
    static void NotifyMessage(Object& object, std::string_view name, std::string_view argument);

    static void Doom(Object& object);
    static void Doom(Component& component);
    static void DestroyDoomed();
    static void DestroyNow(Object& object);

    /// Dooms every top-level object, or all but those kept across scenes, and destroys them.
    static void DestroyScene(bool includingKept);

    /// Frees the components under `root` that are not yet created, except those that `keep` accepts.
    static void Strip(Object& root, bool (*keep)(const Component&));

    /// While there is an overlay, only it and what is under it run.
    static Ref<Object>& Overlay();
    static bool IsRunning(const Object& object);

private:
    static void Create(Component& component);
    static void Retire(Component& component);
    static void RetireTree(Object& object);
    static void FreeTree(Object& object);
};

} // namespace tobbin
