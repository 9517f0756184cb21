#pragma once

#include "engine/routine/routine.h"

#include <vector>

namespace tobbin {

/// A started routine: the chain of coroutines it is awaiting, and what the innermost is waiting for.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);
    RunningRoutine(const RunningRoutine&) = delete;
    RunningRoutine& operator=(const RunningRoutine&) = delete;
    ~RunningRoutine();

private:
    friend class Routines;
    friend struct Routine::promise_type;

    enum class Wait { Nothing, Frame, Seconds, RealSeconds, EndOfFrame, Condition, Other };

    void Push(Routine routine);
    Routine::Pause WaitFor(Wait wait, float seconds = 0);
    bool IsWaitOver();

    /// Runs to the next wait; false when there is nothing left to run.
    bool Resume();

    Component& m_owner;
    std::vector<Routine> m_chain; ///< Outermost first.
    Wait m_wait = Wait::Nothing;
    int m_waitingSince = 0; ///< A frame number.
    float m_secondsLeft = 0;
    const Until* m_until = nullptr;
    RoutineHandle m_other;
    bool m_executing = false;
    bool m_stopped = false;
    bool m_dueAtFrameEnd = false;
};

/// Every running routine, resumed in the order they were started.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineHandle routine);
    static void StopAllOf(Component& owner);

    static void ResumeDue();
    static void ResumeAtFrameEnd();
    static int Count();

private:
    static void ResumeAt(std::size_t index);
    static void StopAt(std::size_t index);
};

} // namespace tobbin
