/*
 * Passes calls from Java to handlers that are registered by method name. The listener and Java
 * share one Peer, so Java's reference stays valid after the listener is destroyed, and calls then
 * return null. Each handler runs without the lock, with its thread noted in callers_, which lets
 * close() wait until no other thread is still inside. The mutex guards the handlers, the callers
 * and the closed flag.
 */
#include "platform/java_listener.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace funfair {

/// The part of a listener that Java holds, and may go on calling after the listener is gone.
class JavaListener::Peer : public JavaPeer {
public:
    explicit Peer(std::string_view interfaceName) : interfaceName_(interfaceName) {}

    std::string className() const override { return interfaceName_; }

    JavaValue invoke(std::string_view method, const JavaArgs& args) override {
        std::unique_lock lock(mutex_);
        if (isClosed_) return {};
        const auto found = handlers_.find(method);
        if (found == handlers_.end()) throw JavaError("the listener has no such method");
        // A copy, because add() may replace the entry, or close() clear the map, while the handler
        // runs unlocked.
        const JavaMethod handler = found->second;
        callers_.push_back(std::this_thread::get_id());
        lock.unlock();

        // Takes the caller off the list even if the handler throws; otherwise close() would wait
        // forever.
        const Departure departure{*this};
        return handler(args);
    }

    void add(std::string method, JavaMethod handler) {
        const std::scoped_lock lock(mutex_);
        handlers_.insert_or_assign(std::move(method), std::move(handler));
    }

    void close() {
        std::unique_lock lock(mutex_);
        // Set before the wait, so that calls arriving meanwhile return null and cannot prolong it.
        isClosed_ = true;
        handlers_.clear();
        // A handler may destroy its own listener, and must not wait for itself.
        const auto isThisThread = [](std::thread::id caller) { return caller == std::this_thread::get_id(); };
        // With callers {A}, thread B waits until A has left, while A itself goes on at once.
        callerLeft_.wait(lock, [&] { return std::ranges::all_of(callers_, isThisThread); });
    }

private:
    struct Departure {
        ~Departure() {
            const std::scoped_lock lock(peer.mutex_);
            // Removes a single entry: a thread whose handler calls the listener again is listed
            // once for each call.
            peer.callers_.erase(std::ranges::find(peer.callers_, std::this_thread::get_id()));
            peer.callerLeft_.notify_all();
        }

        Peer& peer;
    };

    const std::string interfaceName_;
    std::mutex mutex_;
    std::condition_variable callerLeft_;
    std::map<std::string, JavaMethod, std::less<>> handlers_;
    /// One entry for each call under way.
    std::vector<std::thread::id> callers_;
    bool isClosed_ = false;
};

JavaListener::JavaListener(std::string_view interfaceName) : JavaListener(std::make_shared<Peer>(interfaceName)) {}

JavaListener::JavaListener(std::shared_ptr<Peer> peer) : JavaObject(peer), handlers_(std::move(peer)) {}

JavaListener::~JavaListener() {
    handlers_->close();
}

void JavaListener::on(std::string method, JavaMethod handler) {
    handlers_->add(std::move(method), std::move(handler));
}

}  // namespace funfair
