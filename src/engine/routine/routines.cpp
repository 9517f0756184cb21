/*
 * Runs coroutines on behalf of components. Each RunningRoutine holds a stack of frames, innermost
 * last; a co_await records its wait in the runner through await_transform, and the routine sleeps
 * until ResumeDue or ResumeAtFrameEnd finds it due. Start runs a routine at once, up to its first
 * wait. Since routines can start and stop others while they run, the shared list is walked by
 * index.
 */
#include "engine/routine/routines.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/scene/lifecycle.h"

#include <algorithm>

namespace tobbin {

namespace {

/// Sixty frames of 1/60 s must finish a wait of one second, whichever way the floats round.
constexpr float WaitTolerance = 1e-4f;

/// An entry goes null when its routine ends; the gaps are closed once a frame, so indices hold while routines run.
std::vector<std::unique_ptr<RunningRoutine>>& Running() {
    static std::vector<std::unique_ptr<RunningRoutine>> running;
    return running;
}

} // namespace

Routine::Pause Routine::promise_type::await_transform(Seconds wait) {
    return runner->WaitFor(RunningRoutine::Wait::Seconds, wait.value);
}

Routine::Pause Routine::promise_type::await_transform(RealSeconds wait) {
    return runner->WaitFor(RunningRoutine::Wait::RealSeconds, wait.value);
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
    return runner->WaitFor(RunningRoutine::Wait::Frame);
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) {
    return runner->WaitFor(RunningRoutine::Wait::EndOfFrame);
}

Routine::Pause Routine::promise_type::await_transform(const Until& until) {
    // A routine that has been stopped suspends even when the condition holds, so that control
    // returns to Resume and the frame can be freed.
    if (until.condition()) return {.skip = !runner->m_stopped};
    // Only the address is kept, so the condition must live in the coroutine's frame for the whole
    // wait.
    runner->m_until = &until;
    return runner->WaitFor(RunningRoutine::Wait::Condition);
}

Routine::Pause Routine::promise_type::await_transform(RoutineHandle other) {
    if (!other) return {.skip = !runner->m_stopped};
    runner->m_other = other;
    return runner->WaitFor(RunningRoutine::Wait::Other);
}

Routine::Pause Routine::promise_type::await_transform(Routine&& inner) {
    // No wait is recorded, so the loop in Resume goes straight on with the inner routine, or with
    // this one again if the inner is empty.
    runner->Push(std::move(inner));
    return {};
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine) : m_owner(owner) {
    Push(std::move(routine));
}

RunningRoutine::~RunningRoutine() {
    while (!m_chain.empty()) m_chain.pop_back(); // Innermost first, as a stack unwinds.
}

void RunningRoutine::Push(Routine routine) {
    if (!routine.m_frame) return;
    routine.m_frame.promise().runner = this;
    m_chain.push_back(std::move(routine));
}

Routine::Pause RunningRoutine::WaitFor(Wait wait, float seconds) {
    m_wait = wait;
    m_secondsLeft = seconds;
    m_waitingSince = Time::FrameCount();
    return {};
}

bool RunningRoutine::IsWaitOver() {
    // Tested before the frame check, so a waiter can go on in the same frame in which the other
    // routine ends.
    if (m_wait == Wait::Other) return !m_other;
    if (m_waitingSince == Time::FrameCount()) return false;
    switch (m_wait) {
    // Testing also counts down, so this must run once a frame at most. A wait of 0.05 s at 0.02 s
    // a frame leaves 0.03, 0.01, then -0.01, and ends on the third.
    case Wait::Seconds: return (m_secondsLeft -= Time::Delta()) <= WaitTolerance;
    case Wait::RealSeconds: return (m_secondsLeft -= Time::RealDelta()) <= WaitTolerance;
    case Wait::Condition: return m_until->condition();
    case Wait::EndOfFrame: return false;
    default: return true;
    }
}

bool RunningRoutine::Resume() {
    m_wait = Wait::Nothing;
    while (m_wait == Wait::Nothing && !m_stopped && !m_chain.empty()) {
        // A copy of the handle, because awaiting an inner routine grows the chain and may move its
        // elements during the resume.
        const Routine::Frame frame = m_chain.back().m_frame;
        frame.resume();
        if (!frame.done()) continue;
        // Thrown from here and not inside the outer coroutine, so an outer routine cannot catch
        // what an inner one throws; the whole chain ends.
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
        m_chain.pop_back();
    }
    return !m_stopped && !m_chain.empty();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.Self().IsActiveInHierarchy() || owner.m_destroyed) return nullptr;
    owner.m_hasRoutines = true;
    // The handle is taken before the first run, so it already reads as null if the routine
    // finishes without waiting.
    const RoutineHandle handle = *Running().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    ResumeAt(Running().size() - 1);
    return handle;
}

void Routines::Stop(RoutineHandle routine) {
    if (!routine) return;
    const auto found = std::ranges::find(Running(), routine.Get(), &std::unique_ptr<RunningRoutine>::get);
    if (found != Running().end()) StopAt(static_cast<std::size_t>(found - Running().begin()));
}

void Routines::StopAllOf(Component& owner) {
    if (!std::exchange(owner.m_hasRoutines, false)) return;
    for (std::size_t index = 0; index < Running().size(); ++index) {
        if (Running()[index] && &Running()[index]->m_owner == &owner) StopAt(index);
    }
}

void Routines::ResumeDue() {
    std::erase(Running(), nullptr);
    for (std::size_t index = 0; index < Running().size(); ++index) {
        RunningRoutine* routine = Running()[index].get();
        if (routine && routine->m_wait != RunningRoutine::Wait::EndOfFrame &&
            Lifecycle::IsRunning(routine->m_owner.Self())) {
            // Routines started during this walk are reached too, but a timed or one-frame wait
            // begun this frame is not over yet.
            ResumeAt(index);
        }
    }
}

void Routines::ResumeAtFrameEnd() {
    // Marked first, so that a routine which waits for the frame's end again gets the next one.
    for (const auto& routine : Running()) {
        if (!routine) continue;
        routine->m_dueAtFrameEnd =
            routine->m_wait == RunningRoutine::Wait::EndOfFrame && Lifecycle::IsRunning(routine->m_owner.Self());
    }
    for (std::size_t index = 0; index < Running().size(); ++index) {
        RunningRoutine* routine = Running()[index].get();
        if (!routine || !routine->m_dueAtFrameEnd) continue;
        routine->m_wait = RunningRoutine::Wait::Nothing;
        ResumeAt(index);
    }
}

int Routines::Count() {
    return static_cast<int>(std::ranges::count_if(Running(), [](const auto& routine) { return routine != nullptr; }));
}

void Routines::ResumeAt(std::size_t index) {
    // Refers to the routine and not its slot, since the list may reallocate while it runs.
    RunningRoutine& routine = *Running()[index];
    bool goesOn = false;
    routine.m_executing = true;
    Guarded(typeid(routine.m_owner), "a routine", [&] {
        const bool isDue = routine.m_wait == RunningRoutine::Wait::Nothing || routine.IsWaitOver();
        goesOn = isDue ? routine.Resume() : !routine.m_stopped;
    });
    // Cleared before StopAt, which would otherwise leave the routine unfreed.
    routine.m_executing = false;
    if (!goesOn) StopAt(index);
}

void Routines::StopAt(std::size_t index) {
    Running()[index]->m_stopped = true;
    if (Running()[index]->m_executing) return; // Its frame is in use; ResumeAt frees it.
    // The slot is null before the frame's destructors run, so code they call finds the routine
    // already gone.
    const std::unique_ptr<RunningRoutine> ended = std::move(Running()[index]);
}

} // namespace tobbin
