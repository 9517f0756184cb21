#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tobbin {

class Component;
class RunningRoutine;

/// Reads as null once the routine has ended or been stopped. It can be awaited.
using RoutineHandle = Ref<RunningRoutine>;

// What a routine can co_await, besides another Routine or a RoutineHandle. Every wait lasts at least until the next
// frame, except EndOfFrame and a condition that already holds.
struct Seconds {
    explicit Seconds(double seconds) : value(static_cast<float>(seconds)) {}
    float value;
};
struct RealSeconds {
    explicit RealSeconds(double seconds) : value(static_cast<float>(seconds)) {}
    float value;
};
struct NextFrame {};
struct EndOfFrame {};

/// Must be named before it is awaited, since g++ 12 frees twice a lambda made inside a co_await expression.
/// The same goes for a lambda passed to an awaited routine.
struct Until {
    std::function<bool()> condition;
};

/// Timed behaviour written top to bottom. It does nothing until it is given to Component::StartRoutine or awaited
/// by another routine, so it can be kept in a queue. Take arguments by value, and never make one from a capturing
/// lambda: neither a reference nor the captures would outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Suspends unless there is nothing to wait for.
    struct Pause {
        bool skip = false;

        bool await_ready() const noexcept { return skip; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* runner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Pause await_transform(Seconds wait);
        Pause await_transform(RealSeconds wait);
        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(const Until& until);
        Pause await_transform(Until&&) = delete;
        Pause await_transform(RoutineHandle other);
        Pause await_transform(Routine&& inner);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

} // namespace tobbin
