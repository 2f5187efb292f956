#pragma once

#include <functional>

#include "prelude/prelude.h"

namespace funfair {

struct VazIzUtility {
    /// Runs `f` after this much game time. Unlike `Component::after`, it is dropped if the host's object is hidden.
    static void Invoke(Component& host, std::function<void()> f, float delay) { host.run(wait(std::move(f), delay)); }

private:
    static Routine wait(std::function<void()> f, float delay) {
        co_await seconds(delay);
        if (f) f();
    }
};

}  // namespace funfair
