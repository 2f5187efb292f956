#pragma once

#include <functional>

namespace engine {

/// Carries work from any thread to the start of a later frame. Actions run in the order they were posted.
class Dispatcher {
public:
    using Action = std::function<void()>;

    static void post(Action action) { postAfter(0, std::move(action)); }
    /// The delay is in unscaled seconds, so it also passes while game time stands still.
    static void postAfter(float seconds, Action action);

private:
    friend class World;
    static void runDue();
    static void clear();
};

}  // namespace engine
