#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// A function tied to an owner: once the owner is destroyed, calling it does nothing. Every callback that is kept for
/// later is one of these, which is what makes capturing `this` safe.
///
///     request.onDone({this, [this](int code) { show(code); }});
///     request.onDone({this, &Panel::show});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Tracked> Owner, class F>
    Callback(Owner* owner, F function) : owner_(owner->handle()) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            function_ = std::move(function);
        }
    }

    /// For a function that captures nothing which can be destroyed before it.
    static Callback unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.function_ = std::move(function);
        return callback;
    }

    /// False when empty, or when the owner is gone.
    explicit operator bool() const { return function_ && (owner_ == Handle{} || owner_.isAlive()); }
    bool isOwnedBy(const Tracked& owner) const { return owner_ == owner.handle(); }

    /// Does nothing when false. The function may replace or clear this callback while it runs.
    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = function_;
        running(std::forward<Args>(args)...);
    }

    /// Clears the callback, then calls what it held.
    void callOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

private:
    Handle owner_;
    std::function<void(Args...)> function_;
};

}  // namespace engine
