/*
 * Keeps the main thread's list of requests under way and passes them to a worker thread, which is
 * made when the first one goes out. The Network phase sweeps the list and calls back for the
 * replies that are due, in the order of sending. The awaitable form rests on the callback form:
 * its callback sets a flag, and the routine is suspended until that flag is set.
 */
#include "engine/net/http.h"

#include "engine/core/time.h"
#include "engine/net/http_worker.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using detail::Exchange;

class Client : public Service {
public:
    Client() { World::current().phase(Phase::Network).add(this, &Client::deliver); }

    bool isReachable = true;
    Event<const HttpRequest&> onSend;

    std::shared_ptr<Exchange> send(HttpRequest request, Callback<const HttpReply&> done) {
        const auto exchange = std::make_shared<Exchange>(std::move(request));
        // Listed before the checks below, so a refused request is also answered through `deliver`,
        // not from inside `send`.
        pending_.push_back({exchange, std::move(done), Time::frameCount()});
        if (!isReachable || exchange->request.url.empty()) {
            exchange->reply.error = isReachable ? "the address is empty" : "the device is offline";
            exchange->isDone = true;
            return exchange;
        }
        onSend(exchange->request);
        if (!worker_) worker_.emplace();
        worker_->start(exchange);
        return exchange;
    }

    void wait(float limitSeconds) {
        for (const Pending& pending : pending_) {
            const Exchange& exchange = *pending.exchange;
            if (exchange.isDone || exchange.isAbandoned) continue;
            // The limit counts from when each exchange was sent, so these waits do not add up: two
            // requests sent together with a limit of 5 block for about 5 seconds, not 10.
            worker_->waitFor(exchange, std::chrono::duration<float>(limitSeconds));
        }
    }

private:
    struct Pending {
        std::shared_ptr<Exchange> exchange;
        Callback<const HttpReply&> done;
        std::int64_t sentInFrame;
    };

    void deliver() {
        // The callbacks may send more, so they run only once the list is in order again.
        std::vector<Pending> answered;
        // Taking the whole list out leaves `pending_` empty. Those not yet due go back in their
        // old order, and abandoned ones fall away.
        for (Pending& pending : std::exchange(pending_, {})) {
            if (pending.exchange->isAbandoned) continue;
            // A request refused in frame 7 is done at once, yet it is delivered in frame 8 at the
            // earliest.
            const bool isDue = pending.exchange->isDone && pending.sentInFrame < Time::frameCount();
            (isDue ? answered : pending_).push_back(std::move(pending));
        }
        for (const Pending& pending : answered) {
            guarded("an HTTP callback", [&] { pending.done(pending.exchange->reply); });
        }
    }

    std::vector<Pending> pending_;
    std::optional<detail::HttpWorker> worker_;
};

}  // namespace

struct HttpCall::State : Tracked {
    ~State() override {
        // The worker holds its own share of the exchange, so it can still read this flag after the
        // state is gone. The pointer is null if sending threw.
        if (exchange) exchange->isAbandoned = true;
    }

    std::shared_ptr<Exchange> exchange;
    bool isAnswered = false;
};

void HttpCall::await_suspend(Routine::Frame frame) const {
    until([state = Ref(*state_)] { return state->isAnswered; }).await_suspend(frame);
}

HttpReply HttpCall::await_resume() const {
    return state_->exchange->reply;
}

HttpCall Http::send(HttpRequest request) {
    const auto state = std::make_shared<HttpCall::State>();
    // The callback holds a bare pointer because a shared one, kept in the pending list, would keep
    // the state alive, and dropping the call would no longer abandon the request.
    HttpCall::State* owner = state.get();
    const auto onReply = [owner](const HttpReply&) { owner->isAnswered = true; };
    state->exchange = service<Client>().send(std::move(request), {owner, onReply});
    return HttpCall(state);
}

void Http::send(HttpRequest request, Callback<const HttpReply&> done) {
    service<Client>().send(std::move(request), std::move(done));
}

bool Http::isReachable() {
    return service<Client>().isReachable;
}

void Http::setReachable(bool reachable) {
    service<Client>().isReachable = reachable;
}

Event<const HttpRequest&>& Http::onSend() {
    return service<Client>().onSend;
}

void Http::waitForReplies(float limitSeconds) {
    if (World::running<Client>) World::running<Client>->wait(limitSeconds);
}

}  // namespace engine
