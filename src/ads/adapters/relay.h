#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/util/main_thread_queue.h"

namespace funfair {

/// An event that a plug-in raises on a thread of its own. Every operation is safe on any thread, and no subscriber is
/// ever called with a lock held.
template <class Report>
class Relay {
public:
    using Subscriber = std::function<void(const Report&)>;

    /// `key` is only what `unsubscribe` knows the subscriber by.
    void subscribe(const void* key, Subscriber subscriber) {
        change([&](List& list) { list.emplace_back(key, std::move(subscriber)); });
    }
    void unsubscribe(const void* key) {
        change([&](List& list) { std::erase_if(list, [&](const auto& entry) { return entry.first == key; }); });
    }

    /// Calls the present subscribers at once, on this thread.
    void raise(const Report& report) const {
        const auto list = snapshot();
        if (!list) return;
        for (const auto& [key, subscriber] : *list) subscriber(report);
    }

    /// Has the main thread raise it, to whoever subscribes by then; but with no subscriber now it is dropped. The relay
    /// must outlive the queue.
    void post(Report report) const {
        enqueue([this, report = std::move(report)] { raise(report); });
    }
    /// The same for an event with nothing to tell, which needs no copy.
    void post() const {
        enqueue([this] { raise({}); });
    }

private:
    using List = std::vector<std::pair<const void*, Subscriber>>;

    std::shared_ptr<const List> snapshot() const {
        const std::scoped_lock lock(mutex_);
        return list_;
    }

    void change(auto edit) {
        const std::scoped_lock lock(mutex_);
        List list = list_ ? *list_ : List();
        edit(list);
        list_ = list.empty() ? nullptr : std::make_shared<const List>(std::move(list));
    }

    void enqueue(auto action) const {
        if (snapshot() && MainThreadQueue::exists()) MainThreadQueue::enqueue(Callback<>::unowned(std::move(action)));
    }

    mutable std::mutex mutex_;
    /// Replaced whole and never changed, so that a raise can go on with the one it took. Null when empty.
    std::shared_ptr<const List> list_;
};

/// Subscriptions that end with this object.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() {
        for (const auto& end : endings_) end();
    }

    template <class Report>
    void add(Relay<Report>& relay, typename Relay<Report>::Subscriber subscriber) {
        relay.subscribe(this, std::move(subscriber));
        endings_.push_back([this, &relay] { relay.unsubscribe(this); });
    }

private:
    std::vector<std::function<void()>> endings_;
};

/// A function that any thread may call, even after the callback's owner is gone: it queues the callback.
template <class... Args>
std::function<void(Args...)> onMainThread(Callback<Args...> callback) {
    return [callback](Args... args) {
        MainThreadQueue::enqueue(Callback<>::unowned([callback, args...] { callback(args...); }));
    };
}

}  // namespace funfair
