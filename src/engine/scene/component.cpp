/*
 * Forwards a component's requests to the two schedulers: enabling and destruction go to Lifecycle,
 * coroutines to Routines. The per-frame defaults only report themselves as unused.
 */
#include "engine/scene/component.h"

#include "engine/routine/routines.h"
#include "engine/scene/lifecycle.h"

namespace tobbin {

namespace {

// Both parameters are taken by value, so that the coroutine frame still holds them after After has
// returned.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Lifecycle::RefreshLive(*this);
}

void Component::Destroy() {
    Lifecycle::Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopRoutine(RoutineHandle routine) {
    Routines::Stop(routine);
}

void Component::StopAllRoutines() {
    Routines::StopAllOf(*this);
}

// Runs at most a few times: the bit it sets makes the next Run drop the component from this step's
// list.
void Component::Update() {
    Lifecycle::MarkUnused(*this, Lifecycle::Step::Update);
}

void Component::Animate() {
    Lifecycle::MarkUnused(*this, Lifecycle::Step::Animate);
}

void Component::LateUpdate() {
    Lifecycle::MarkUnused(*this, Lifecycle::Step::LateUpdate);
}

void Component::OnPostRender() {
    Lifecycle::MarkUnused(*this, Lifecycle::Step::PostRender);
}

void Component::OnGui() {
    Lifecycle::MarkUnused(*this, Lifecycle::Step::Gui);
}

} // namespace tobbin
