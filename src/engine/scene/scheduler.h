#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Runs the routines and delayed calls of all components, in the order they were started. Only the scene module uses
/// it.
class Scheduler {
public:
    /// A delayed call is a routine that goes on while its object is inactive.
    enum class Kind { Routine, Call };
    /// The places in a frame where routines go on.
    enum class Point { Frame, PhysicsStep, EndOfFrame };

    Scheduler();
    ~Scheduler();

    Task start(Component& owner, Kind kind, Routine routine);
    void stopAll(const Component& owner, Kind kind);
    void resumeDue(Point point);
    int count() const;

private:
    friend class Task;
    static void resume(Task::State& task);
    static void stop(Task::State& task);

    std::vector<std::unique_ptr<Task::State>> tasks_;
};

}  // namespace engine
