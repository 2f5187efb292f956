#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// What a suspended routine is waiting for. Made by `seconds`, `nextFrame` and the others below.
struct Wait {
    enum class Kind { GameTime, UnscaledTime, EndOfFrame, PhysicsStep, Condition };

    Kind kind = Kind::GameTime;
    double due = 0;
    std::function<bool()> condition;

    // Declared so that Wait is not an aggregate: GCC 12 destroys aggregate temporaries twice in a co_await.
    explicit Wait(Kind kind = Kind::GameTime, double due = 0, std::function<bool()> condition = {})
        : kind(kind), due(due), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().outermost->innermost = frame;
        frame.promise().outermost->wait = std::move(*this);
    }
    void await_resume() const {}
};

/// Waits this much game time, and at least until the next frame.
[[nodiscard]] Wait seconds(float duration);
/// The same, regardless of the time scale.
[[nodiscard]] Wait unscaledSeconds(float duration);
[[nodiscard]] Wait nextFrame();
/// Waits until after this frame's late steps; from there, until the same point of the next frame.
[[nodiscard]] Wait endOfFrame();
[[nodiscard]] Wait nextPhysicsStep();
/// Goes straight on if the condition holds, and otherwise asks again once a frame.
[[nodiscard]] Wait until(std::function<bool()> condition);

/// A timed sequence, written as a coroutine. It does nothing until a component runs it or another routine awaits it.
///
/// Write routines as member functions that take their parameters by value: a reference, or the captures of a lambda,
/// would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Routines that await each other form a chain. The outermost records where and why the chain is suspended.
        promise_type* outermost = this;
        std::coroutine_handle<> innermost;
        Wait wait;

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        // Declared so that the routine's own arguments are never taken for these members.
        promise_type() {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Awaiting a routine runs it as a stretch of the awaiting one: it stops with it, and its exceptions reach it.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame_.promise().outermost = caller.promise().outermost;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A running routine or a pending delayed call. Dropping it stops nothing.
class Task {
public:
    Task() = default;

    /// False once it has ended or been stopped, and for a Task that was never started.
    bool isRunning() const { return static_cast<bool>(state_); }
    /// A routine that stops itself goes on to its next wait.
    void stop() const;

    Wait operator co_await() const {
        return until([task = *this] { return !task.isRunning(); });
    }

    bool operator==(const Task&) const = default;

private:
    friend class Scheduler;
    struct State;

    Ref<State> state_;
};

/// Holds one routine of a component: given another, it stops the one it held, so that running a routine again never
/// leaves two going at once.
///
///     RoutineSlot spawning;         // a member of the component
///     spawning = run(spawn(wave));  // the spawn() that it held stops
///
/// The new routine has run to its first wait by then; the old one never resumes.
class RoutineSlot {
public:
    RoutineSlot() = default;
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot& operator=(const RoutineSlot&) = delete;

    RoutineSlot& operator=(Task task) {
        if (!(task == held_)) held_.stop();
        held_ = task;
        return *this;
    }
    void stop() { std::exchange(held_, {}).stop(); }
    bool isRunning() const { return held_.isRunning(); }

private:
    Task held_;
};

}  // namespace engine
