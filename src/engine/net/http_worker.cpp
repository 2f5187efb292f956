/*
 * Drives all transfers from one thread through libcurl's multi interface. The main thread queues
 * an exchange and wakes the poll; the loop then takes the queue over, lets libcurl work, stores
 * finished replies and signals whoever waits for them. One mutex guards the queue, the stop flag
 * and the handing over of replies. If libcurl cannot be loaded or started, the thread ends, and
 * later exchanges are answered with the reason at once.
 */
#include "engine/net/http_worker.h"

#include <list>
#include <utility>

#include "engine/net/transfer.h"

namespace engine::detail {
namespace {

/// How soon an abandoned exchange is noticed while nothing else happens.
constexpr int kBusyPollMillis = 100;
constexpr int kIdlePollMillis = 60'000;

struct Running {
    Running(CURLM* multi, std::shared_ptr<Exchange> shared)
        : exchange(std::move(shared)), transfer(multi, exchange->request) {}

    // Must stay before `transfer`, which refers to the request in here. Members are destroyed in
    // reverse, so the transfer goes first.
    std::shared_ptr<Exchange> exchange;
    Transfer transfer;
};

}  // namespace

HttpWorker::~HttpWorker() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
        wake();
    }
    // Joined before the clean-up, because the transfers take themselves off the multi handle as
    // the thread leaves `serve`.
    thread_.join();
    if (multi_) CurlLibrary::get().multi_cleanup(multi_);
}

void HttpWorker::start(std::shared_ptr<Exchange> exchange) {
    std::unique_lock lock(mutex_);
    // The thread sets the failure and empties the queue under one lock, so nothing can be queued
    // after that last sweep.
    if (failure_.empty()) {
        waiting_.push_back(std::move(exchange));
        wake();
    } else {
        // `finish` takes the same mutex, which is not recursive.
        lock.unlock();
        finish(*exchange, {.error = failure_});
    }
}

void HttpWorker::waitFor(const Exchange& exchange, std::chrono::duration<float> limit) {
    const auto deadline = exchange.sentAt + std::chrono::duration_cast<std::chrono::milliseconds>(limit);
    std::unique_lock lock(mutex_);
    // `finish` sets `isDone` under this mutex, so its signal cannot slip in between the check and
    // the sleep.
    finished_.wait_until(lock, deadline, [&] { return exchange.isDone.load(); });
}

void HttpWorker::run() {
    try {
        CURLM* multi = CurlLibrary::get().multi_init();
        if (!multi) throw std::bad_alloc();
        {
            const std::scoped_lock lock(mutex_);
            // Until this is set, `wake` does nothing. Nothing is lost by that, as the queue is
            // read before the first poll.
            multi_ = multi;
        }
        serve(multi);
    } catch (const std::exception& failure) {
        std::unique_lock lock(mutex_);
        failure_ = std::string("cannot use libcurl: ") + failure.what();
        const Exchanges refused = std::exchange(waiting_, {});
        lock.unlock();
        for (const auto& exchange : refused) finish(*exchange, {.error = failure_});
    }
}

void HttpWorker::serve(void* multi) {
    const CurlLibrary& curl = CurlLibrary::get();
    std::list<Running> running;
    while (const std::optional<Exchanges> fresh = takeWaiting()) {
        for (const auto& exchange : *fresh) {
            try {
                running.emplace_back(multi, exchange);
            } catch (const std::exception& failure) {
                // A request that libcurl refuses fails alone, and the others go on.
                finish(*exchange, {.error = failure.what()});
            }
        }

        int count = 0;
        curl.multi_perform(multi, &count);
        // Finished transfers stay on the multi handle until every message is read, since removing
        // one invalidates its message.
        while (const CURLMsg* message = curl.multi_info_read(multi, &count)) {
            for (auto& [exchange, transfer] : running) {
                if (transfer.handle() == message->easy_handle) finish(*exchange, transfer.finish(message->data.result));
            }
        }
        running.remove_if([](const Running& one) { return one.exchange->isDone || one.exchange->isAbandoned; });
        // A wake-up sent since the queue was read makes this return at once. Abandoning sends
        // none, hence the shorter wait while transfers run.
        curl.multi_poll(multi, nullptr, 0, running.empty() ? kIdlePollMillis : kBusyPollMillis, nullptr);
    }
}

std::optional<HttpWorker::Exchanges> HttpWorker::takeWaiting() {
    const std::scoped_lock lock(mutex_);
    if (isStopping_) return std::nullopt;
    return std::exchange(waiting_, {});
}

void HttpWorker::finish(Exchange& exchange, HttpReply reply) {
    const std::scoped_lock lock(mutex_);
    exchange.reply = std::move(reply);
    // Set after the reply is stored, because the main thread reads the reply without the lock once
    // it sees this flag.
    exchange.isDone = true;
    finished_.notify_all();
}

void HttpWorker::wake() {
    if (multi_) CurlLibrary::get().multi_wakeup(multi_);
}

}  // namespace engine::detail
