#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/http_message.h"

// For this module's own use.
namespace engine::detail {

/// A request and its reply, shared by the main thread and the worker.
struct Exchange {
    explicit Exchange(HttpRequest request) : request(std::move(request)) {}

    const HttpRequest request;
    const std::chrono::steady_clock::time_point sentAt = std::chrono::steady_clock::now();
    /// The worker's until `isDone`.
    HttpReply reply;
    std::atomic<bool> isDone = false;
    /// Nobody wants the reply any more.
    std::atomic<bool> isAbandoned = false;
};

/// The thread that does all the networking, so that no frame waits for a handshake or for libcurl to load.
class HttpWorker {
public:
    HttpWorker() = default;
    HttpWorker(const HttpWorker&) = delete;
    /// Drops the exchanges under way, without waiting for their servers.
    ~HttpWorker();

    void start(std::shared_ptr<Exchange> exchange);
    /// Returns when the exchange is done, or is `limit` old.
    void waitFor(const Exchange& exchange, std::chrono::duration<float> limit);

private:
    using Exchanges = std::vector<std::shared_ptr<Exchange>>;

    void run();
    void serve(void* multi);
    /// None once it is time to stop.
    std::optional<Exchanges> takeWaiting();
    void finish(Exchange& exchange, HttpReply reply);
    /// The mutex must be held.
    void wake();

    std::mutex mutex_;
    std::condition_variable finished_;
    Exchanges waiting_;
    void* multi_ = nullptr;
    /// Why libcurl cannot be used, if so. The thread has then ended.
    std::string failure_;
    bool isStopping_ = false;
    std::thread thread_{&HttpWorker::run, this};
};

}  // namespace engine::detail
