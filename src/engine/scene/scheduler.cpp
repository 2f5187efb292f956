/*
 * Runs routines as tasks. Starting one runs it to its first wait; after that resumeDue, called at
 * set points of the frame, goes on with those whose wait is over. Stopping clears a task's owner
 * at once, but its State stays in the list until the sweep that ends resumeDue, so indices and
 * references hold while routines start and stop one another.
 */
#include "engine/scene/scheduler.h"

#include <optional>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {

struct Task::State : Tracked {
    State(Component& owner, Scheduler::Kind kind, Routine routine)
        : owner(&owner), kind(kind), routine(std::move(routine)) {}

    using Tracked::retire;

    /// Null once stopped. A component stops its tasks before it goes.
    Component* owner;
    Scheduler::Kind kind;
    std::optional<Routine> routine;
    // The frame of the last suspension, which a timed wait must outlast.
    std::int64_t suspendedInFrame = 0;
    // While this is set the coroutine is on the stack, so its frame must not be destroyed.
    bool isExecuting = false;
};

namespace {

bool isDue(const Wait& wait, Scheduler::Point point, bool frameHasPassed) {
    using Point = Scheduler::Point;
    // A timed wait begun in frame 10 is refused for the rest of frame 10, even if due, so
    // seconds(0) goes on in frame 11 at the earliest.
    const bool mayGoOn = point == Point::Frame && frameHasPassed;
    switch (wait.kind) {
        case Wait::Kind::GameTime: return mayGoOn && Time::hasReached(Time::now(), wait.due);
        case Wait::Kind::UnscaledTime: return mayGoOn && Time::hasReached(Time::sinceStart(), wait.due);
        case Wait::Kind::Condition: return point == Point::Frame && wait.condition();
        case Wait::Kind::PhysicsStep: return point == Point::PhysicsStep;
        case Wait::Kind::EndOfFrame: return point == Point::EndOfFrame;
    }
    return false;
}

}  // namespace

void Task::stop() const {
    if (state_) Scheduler::stop(*state_);
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Task Scheduler::start(Component& owner, Kind kind, Routine routine) {
    // The innermost frame is the one that gets resumed. A fresh routine is its own; waits inside
    // awaited routines replace it later.
    routine.frame_.promise().innermost = routine.frame_;
    Task::State& state = *tasks_.emplace_back(std::make_unique<Task::State>(owner, kind, std::move(routine)));
    ++owner.taskCount_;
    Task task;
    // Set before the routine runs, so that one which ends at once returns a Task that is not
    // running.
    task.state_ = state;
    resume(state);
    return task;
}

void Scheduler::stopAll(const Component& owner, Kind kind) {
    for (std::size_t i = 0; i < tasks_.size() && owner.taskCount_ > 0; ++i) {
        if (tasks_[i]->owner == &owner && tasks_[i]->kind == kind) stop(*tasks_[i]);
    }
}

void Scheduler::resumeDue(Point point) {
    const std::int64_t frame = Time::frameCount();
    // The count is fixed beforehand: tasks started during this pass are first looked at in the
    // next.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task::State& task = *tasks_[i];
        if (!task.owner) continue;
        try {
            if (isDue(task.routine->frame_.promise().wait, point, task.suspendedInFrame < frame)) resume(task);
        } catch (const std::exception& failure) {
            Log::error("in the condition that a routine waits for: {}", failure.what());
            stop(task);
        }
    }
    std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
}

int Scheduler::count() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& task) { return task->owner != nullptr; }));
}

void Scheduler::resume(Task::State& task) {
    // Copied because the routine may stop itself, which clears task.owner, while its failure must
    // still be reported through the component.
    const Component* owner = task.owner;
    if (!owner) return;
    const Routine::Frame frame = task.routine->frame_;
    task.isExecuting = true;
    frame.promise().innermost.resume();
    task.isExecuting = false;
    task.suspendedInFrame = Time::frameCount();

    owner->guard([&] { task.routine->await_resume(); });
    // A routine stopped while executing has kept its frame until now; this second stop frees it.
    // The owner is null by then, so taskCount_ is not lowered twice.
    if (frame.done() || !task.owner) stop(task);
}

void Scheduler::stop(Task::State& task) {
    if (task.owner) --std::exchange(task.owner, nullptr)->taskCount_;
    task.retire();
    if (!task.isExecuting) task.routine.reset();
}

}  // namespace engine
