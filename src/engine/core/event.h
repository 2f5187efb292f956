#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/log.h"

namespace engine {

/// Calls its listeners in the order they were added, duplicates included. A listener added during a firing waits for
/// the next one; a listener removed during a firing is not called. One that throws is logged and the rest still run.
template <class... Args>
class Event {
public:
    void add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& other) { return !*other; });
        listeners_.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
    }

    /// `function` is a lambda or a member function of `owner`. The subscription ends with the owner.
    template <std::derived_from<Tracked> Owner, class F>
    void add(Owner* owner, F function) {
        add(Callback<Args...>(owner, std::move(function)));
    }

    /// Ends all subscriptions of `owner`.
    void remove(const Tracked* owner) {
        for (auto& listener : listeners_) {
            if (listener->isOwnedBy(*owner)) *listener = {};
        }
    }

    void clear() {
        for (auto& listener : listeners_) *listener = {};
        listeners_.clear();
    }

    bool hasListeners() const {
        for (auto& listener : listeners_) {
            if (*listener) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) {
            guarded("an event listener", [&] { (*listener)(args...); });
        }
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> listeners_;
};

}  // namespace engine
