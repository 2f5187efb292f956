/*
 * Runs an httplib server on a thread of its own, writes down each request and answers from a table
 * of paths. The test's thread and the server's handlers share State, guarded by its mutex. The
 * condition variable `changed` announces both a new request, for waitForRequests, and the release
 * of held ones, for serve. A held handler blocks until release, which is why the destructor
 * releases before it stops and joins.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr const char* kAddress = "127.0.0.1";
// Bounds the wait for the server's start as well as waitForRequests, so a request that fails to
// come ends in false rather than a hang.
constexpr std::chrono::seconds kPatience(20);

LoopbackServer::Request recordOf(const httplib::Request& request) {
    LoopbackServer::Request record{.method = request.method, .path = request.path, .body = request.body};
    if (const std::size_t mark = request.target.find('?'); mark != std::string::npos) {
        // The server's own list of parameters mixes in those of a form.
        httplib::Params query;
        httplib::detail::parse_query_text(request.target.substr(mark + 1), query);
        // Inserting keeps the first value of a repeated name, so "a=1&a=2" gives 1; the headers
        // below are assigned, so there the last one wins.
        record.query.insert(query.begin(), query.end());
    }
    for (const auto& [name, value] : request.headers) record.headers[strings::lower(name)] = value;
    for (const auto& [name, part] : request.files) {
        record.parts[part.filename.empty() ? name : name + ":" + part.filename] = part.content;
    }
    return record;
}

}  // namespace

struct LoopbackServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(recordOf(request));
        // Announced before the handler may be held, so a test can wait for a held request to
        // arrive and only then release it.
        changed.notify_all();
        // A copy, because waiting gives up the mutex and answer() may replace the entry meanwhile.
        // The lookup finds something for any path, since "*" is there from the start and entries
        // are not removed.
        const Answer answer = answers.at(answers.contains(request.path) ? request.path : "*");
        changed.wait(lock, [&] { return !answer.isHeld || isReleased; });

        response.status = answer.status;
        response.body = answer.body;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Answer> answers{{"*", {.status = 404}}};
    std::vector<Request> requests;
    bool isReleased = false;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", kAddress, 1);

    httplib::Server& server = state_->server;
    const auto serve = std::bind_front(&State::serve, state_.get());
    server.Get(".*", serve).Post(".*", serve);
    // A connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to url() at once, and lets a failure
    // throw while there is no thread to join.
    state_->port = server.bind_to_any_port(kAddress);
    if (state_->port < 0) throw std::runtime_error("there is no free port on loopback");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });

    // A server that is not running yet would miss the order to stop.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A handler still held would keep the server from finishing, and the thread must be joined
    // before State goes, as it uses the server inside it.
    release();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", kAddress, state_->port, path);
}

void LoopbackServer::answer(const std::string& path, Answer answer) {
    const std::scoped_lock lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

void LoopbackServer::release() {
    const std::scoped_lock lock(state_->mutex);
    state_->isReleased = true;
    state_->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

bool LoopbackServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock(state_->mutex);
    // The condition is tested before any waiting, so requests that have already come count.
    return state_->changed.wait_for(lock, kPatience, [&] { return state_->requests.size() >= count; });
}

}  // namespace engine
