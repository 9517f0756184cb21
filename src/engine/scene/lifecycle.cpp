/*
 * Turns changes in the scene into calls on its components, out of one shared state. A new
 * component enters through Adopt and is created at once, or when the outermost build ends;
 * RefreshLive then decides whether it is live and puts it on the list for Start and on those of
 * the per-frame steps. RunStarts and Run work through these lists, leaving out what lies outside
 * the overlay. Doomed objects and components wait in two queues until DestroyDoomed retires and
 * frees them. Handlers may add or doom things at any moment, which is why many loops here take a
 * list over first or walk by index.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/guard.h"
#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"

#include <array>

namespace tobbin {

namespace {

constexpr std::size_t StepCount = static_cast<std::size_t>(Lifecycle::Step::Count);

using Components = std::vector<Ref<Component>>;

// Components are appended in the order they become live, which need not be that of creation;
// isSorted is cleared then, and Run sorts before it next calls anyone.
struct StepList {
    Components components;
    bool isSorted = true;
};

struct LifecycleState {
    std::vector<Object*> roots;
    int objectCount = 0;
    std::uint64_t nextOrder = 0;
    int buildDepth = 0;
    Components toCreate;
    Components toStart;
    Components starting;
    std::array<StepList, StepCount> steps;
    std::vector<Ref<Object>> doomedObjects;
    Components doomedComponents;
    Ref<Object> overlay;
};

LifecycleState& State() {
    static LifecycleState state;
    return state;
}

// One bit for each step, as kept in m_unusedSteps and m_listedSteps: step 2, LateUpdate, gives 1
// << 2 = 4.
constexpr std::uint8_t Bit(std::size_t step) {
    return static_cast<std::uint8_t>(1 << step);
}

template <class Method, class... Args>
void Call(Component& component, const char* name, Method method, Args&&... args) {
    Guarded(typeid(component), name, [&] { (component.*method)(args...); });
}

/// By index, since a handler may add components.
template <class Method, class... Args>
void CallLive(Object& object, const char* name, Method method, Args&&... args) {
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index];
        // The arguments are passed as lvalues and not forwarded, since the next component needs
        // them intact.
        if (component.IsLive()) Call(component, name, method, args...);
    }
}

} // namespace

std::vector<Object*>& Lifecycle::Roots() {
    return State().roots;
}

// The object is owned through a bare pointer until FreeTree deletes it and takes it off the count
// again.
Object& Lifecycle::NewObject(std::string name) {
    ++State().objectCount;
    return *new Object(std::move(name));
}

int Lifecycle::ObjectCount() {
    return State().objectCount;
}

void Lifecycle::BeginBuild() {
    ++State().buildDepth;
}

// Builds nest, and only the outermost one creates: with a depth of 2 the first call leaves 1 and
// returns. The list is taken over before the loop. By then the depth is 0, so a component added by
// an OnCreate is created at once by Adopt.
void Lifecycle::EndBuild() {
    if (--State().buildDepth > 0) return;
    const Components built = std::exchange(State().toCreate, {});
    for (const Ref<Component>& component : built) {
        if (component) Create(*component);
    }
    // A second pass, so that everything built has had its OnCreate before the first OnEnable.
    // Handles are checked again because a handler may have freed a component meanwhile.
    for (const Ref<Component>& component : built) {
        if (component) RefreshLive(*component);
    }
}

// The order number is given out here even when creation is put off, so it follows the order of
// adding. It is unique, which makes the sorts by it unambiguous.
void Lifecycle::Adopt(Component& component) {
    component.m_order = State().nextOrder++;
    if (State().buildDepth > 0) {
        State().toCreate.emplace_back(component);
        return;
    }
    Create(component);
    RefreshLive(component);
}

// The flag is set only after OnCreate, so a SetEnabled inside the handler finds the component not
// yet created and calls neither OnEnable nor OnDisable. The RefreshLive that follows creation
// settles it.
void Lifecycle::Create(Component& component) {
    Call(component, "OnCreate", &Component::OnCreate);
    component.m_created = true;
}

// Safe to call after any change to one of the four conditions, as nothing happens unless the
// result differs. The new value is stored before the handler is called, so a nested call compares
// against the current state.
void Lifecycle::RefreshLive(Component& component) {
    const bool live =
        component.m_created && component.m_enabled && !component.m_destroyed && component.Self().IsActiveInHierarchy();
    if (live == component.m_live) return;
    component.m_live = live;
    if (!live) return Call(component, "OnDisable", &Component::OnDisable);

    if (!component.m_started) State().toStart.emplace_back(component);
    for (std::size_t step = 0; step < StepCount; ++step) {
        // Skips steps known to be unused and those it is still listed for. A component switched
        // off and on again between two runs keeps its place and its bit, and so is not called
        // twice in a frame.
        if ((component.m_unusedSteps | component.m_listedSteps) & Bit(step)) continue;
        component.m_listedSteps |= Bit(step);
        State().steps[step].components.emplace_back(component);
        State().steps[step].isSorted = false;
    }
    Call(component, "OnEnable", &Component::OnEnable);
}

// Goes round until nobody is left who may start, so a component that becomes live during another's
// Start is started in the same call. Those outside the overlay stay in the waiting list for a
// later call.
void Lifecycle::RunStarts() {
    Components& waiting = State().toStart;
    Components& starting = State().starting;
    const auto mayStart = [](const Ref<Component>& component) { return IsRunning(component->Self()); };
    while (true) {
        // Must come before the copy, because mayStart follows the handle without checking it.
        std::erase_if(waiting, [](const Ref<Component>& each) { return !each || !each->m_live || each->m_started; });
        starting.clear();
        // Works on a copy, since a Start that makes something live appends to the waiting list.
        std::ranges::copy_if(waiting, std::back_inserter(starting), mayStart);
        if (starting.empty()) return;

        std::ranges::sort(starting, {}, [](const Ref<Component>& each) { return each->m_order; });
        for (const Ref<Component>& component : starting) {
            // An earlier Start may have freed or disabled this one. A component that went live
            // twice before starting is listed twice; marking it started before the call makes the
            // second entry pass by.
            if (!component || !component->m_live || std::exchange(component->m_started, true)) continue;
            Call(*component, "Start", &Component::Start);
        }
    }
}

void Lifecycle::Run(Step step) {
    struct StepCall {
        const char* name;
        void (Component::*method)();
    };
    // Indexed by Step, so the entries must stand in the order of the enum.
    static constexpr std::array<StepCall, StepCount> Calls{{{"Update", &Component::Update},
                                                            {"Animate", &Component::Animate},
                                                            {"LateUpdate", &Component::LateUpdate},
                                                            {"OnPostRender", &Component::OnPostRender},
                                                            {"OnGui", &Component::OnGui}}};
    const auto index = static_cast<std::size_t>(step);
    StepList& list = State().steps[index];
    // Leaving the list clears the listed bit, which lets RefreshLive put the component back when
    // it is next live. Without that it would never be called for this step again.
    std::erase_if(list.components, [index](const Ref<Component>& each) {
        if (each && each->m_live && !(each->m_unusedSteps & Bit(index))) return false;
        if (each) each->m_listedSteps &= static_cast<std::uint8_t>(~Bit(index));
        return true;
    });
    if (!std::exchange(list.isSorted, true)) {
        std::ranges::sort(list.components, {}, [](const Ref<Component>& each) { return each->m_order; });
    }

    // The count is fixed beforehand, so components listed during the run wait for the next one.
    // Access is by index because the list may grow and move under the loop.
    for (std::size_t at = 0, count = list.components.size(); at < count; ++at) {
        Component* component = list.components[at].Get();
        // Checked just before the call, as an earlier component may have disabled this one or set
        // an overlay. One that has not started stays listed but is passed over.
        if (component && component->m_live && component->m_started && IsRunning(component->Self())) {
            Call(*component, Calls[index].name, Calls[index].method);
        }
    }
}

bool Lifecycle::AnyoneUses(Step step) {
    return !State().steps[static_cast<std::size_t>(step)].components.empty();
}

void Lifecycle::MarkUnused(Component& component, Step step) {
    component.m_unusedSteps |= Bit(static_cast<std::size_t>(step));
}

void Lifecycle::NotifyPause(bool paused) {
    Components all = FindComponents<Component>();
    std::ranges::sort(all, {}, [](const Ref<Component>& each) { return each->m_order; });
    for (const Ref<Component>& component : all) {
        // Focus goes before the pause and comes back after it.
        if (paused) Call(*component, "OnAppFocus", &Component::OnAppFocus, false);
        Call(*component, "OnAppPause", &Component::OnAppPause, paused);
        if (!paused) Call(*component, "OnAppFocus", &Component::OnAppFocus, true);
    }
}

void Lifecycle::NotifyQuit() {
    Components all = FindComponents<Component>();
    std::ranges::sort(all, {}, [](const Ref<Component>& each) { return each->m_order; });
    for (const Ref<Component>& component : all) Call(*component, "OnAppQuit", &Component::OnAppQuit);
}

void Lifecycle::NotifyContact(Object& object, Collider& other, bool entered) {
    CallLive(object, "a trigger contact", entered ? &Component::OnTriggerEnter : &Component::OnTriggerExit, other);
}

void Lifecycle::NotifyMouseDown(Object& object) {
    CallLive(object, "OnMouseDown", &Component::OnMouseDown);
}

void Lifecycle::NotifyMessage(Object& object, std::string_view name, std::string_view argument) {
    CallLive(object, "OnMessage", &Component::OnMessage, name, argument);
}

// The flag keeps an object from being queued twice. Nothing is told or freed until DestroyDoomed.
void Lifecycle::Doom(Object& object) {
    if (!std::exchange(object.m_doomed, true)) State().doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    State().doomedComponents.emplace_back(component);
}

// Repeats until both queues are empty, because an OnDisable or OnDestroy may doom more. Each queue
// is taken over before it is walked, so such additions land in a fresh one.
void Lifecycle::DestroyDoomed() {
    LifecycleState& state = State();
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            // Erasing the owner's unique_ptr is what frees the component, so it has to come after
            // Retire.
            std::erase_if(component->Self().m_components,
                          [doomed = component.Get()](const auto& each) { return each.get() == doomed; });
        }
        // All are told before any is freed, so that OnDestroy can still reach the others.
        const std::vector<Ref<Object>> objects = std::exchange(state.doomedObjects, {});
        for (const Ref<Object>& object : objects) {
            if (object) RetireTree(*object);
        }
        for (const Ref<Object>& object : objects) {
            // The handle is checked again: when a parent and its child are both doomed, freeing
            // the parent has already freed the child.
            if (object) DestroyNow(*object);
        }
    }
}

// After DestroyDoomed the first line finds the components retired already and only tells those
// added since. The object leaves its sibling list before it is freed, so no dangling pointer stays
// in the tree.
void Lifecycle::DestroyNow(Object& object) {
    RetireTree(object);
    std::erase(object.Siblings(), &object);
    FreeTree(object);
}

void Lifecycle::DestroyScene(bool includingKept) {
    const auto isGoing = [includingKept](const Object* root) { return includingKept || !root->m_keptAcrossScenes; };
    // Going round again catches what the dying components made.
    while (std::ranges::any_of(Roots(), isGoing)) {
        for (Object* root : Roots()) {
            if (isGoing(root)) Doom(*root);
        }
        DestroyDoomed();
    }
}

// Of use between BeginBuild and EndBuild, while creation is put off. Outside a build Adopt creates
// at once and leaves nothing for this to remove.
void Lifecycle::Strip(Object& root, bool (*keep)(const Component&)) {
    std::erase_if(root.m_components, [keep](const auto& each) { return !each->m_created && !keep(*each); });
    for (Object* child : root.m_children) Strip(*child, keep);
}

Ref<Object>& Lifecycle::Overlay() {
    return State().overlay;
}

bool Lifecycle::IsRunning(const Object& object) {
    const Object* overlay = State().overlay.Get();
    return !overlay || object.IsUnder(*overlay);
}

// Marking it destroyed first makes the retirement happen once and makes RefreshLive see it as no
// longer live. A live component thus gets OnDisable and then OnDestroy; one never created gets no
// OnDestroy.
void Lifecycle::Retire(Component& component) {
    if (std::exchange(component.m_destroyed, true)) return;
    Routines::StopAllOf(component);
    RefreshLive(component);
    if (component.m_created) Call(component, "OnDestroy", &Component::OnDestroy);
}

void Lifecycle::RetireTree(Object& object) {
    for (std::size_t index = 0; index < object.m_components.size(); ++index) Retire(*object.m_components[index]);
    for (std::size_t index = 0; index < object.m_children.size(); ++index) RetireTree(*object.m_children[index]);
}

// Children go first. Their list is emptied as a whole, so they need not be erased from it one by
// one.
void Lifecycle::FreeTree(Object& object) {
    for (Object* child : std::exchange(object.m_children, {})) FreeTree(*child);
    --State().objectCount;
    delete &object;
}

} // namespace tobbin
