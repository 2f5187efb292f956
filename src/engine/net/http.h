#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/net/http_message.h"
#include "engine/scene/routine.h"

namespace engine {

/// A request under way, for a routine to await. Dropping it, as a stopped routine does, abandons the request.
class [[nodiscard]] HttpCall {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    HttpReply await_resume() const;

private:
    friend class Http;
    struct State;

    explicit HttpCall(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

/// Asynchronous HTTP, for the main thread. Every request is answered once, in a later frame, and nothing is thrown.
///
///     const HttpReply reply = co_await Http::send(HttpRequest::get(url));
///     Http::send(HttpRequest::postForm(url, text), {this, &EventLog::onReply});
class Http {
public:
    static HttpCall send(HttpRequest request);
    /// The request goes through even if `done` is empty or loses its owner.
    static void send(HttpRequest request, Callback<const HttpReply&> done);

    /// Whether the device has a network. While it has none, requests fail without leaving the program.
    static bool isReachable();
    static void setReachable(bool reachable);

    /// Fires inside `send` for each request that goes out.
    static Event<const HttpRequest&>& onSend();

    /// For simulated time: blocks until each request under way has ended or is `limitSeconds` of real time old, so the
    /// next frame delivers the replies in the order they were asked for. Costs nothing when there are none.
    static void waitForReplies(float limitSeconds);
};

}  // namespace engine
