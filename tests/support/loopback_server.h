#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A real HTTP server on a free port of this machine. It records every request, and answers 404 unless told otherwise.
///
///     LoopbackServer server;
///     server.answer("/login", {.body = R"({"status":1})"});
///     Http::send(HttpRequest::get(server.url("/login")), ...);
class LoopbackServer {
public:
    using Texts = std::map<std::string, std::string>;

    struct Answer {
        int status = 200;
        std::string body;
        Texts headers;
        /// Holds the request until `release`, or the server's end.
        bool isHeld = false;
    };

    struct Request {
        std::string method;
        std::string path;
        /// Decoded.
        Texts query;
        /// Under lower-case names.
        Texts headers;
        std::string body;
        /// The contents of a multipart form, under "name", or "name:file name" for a file.
        Texts parts;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string url(std::string_view path = {}) const;

    /// Sets or replaces the answer for a path. That of "*" serves every path without one of its own.
    void answer(const std::string& path, Answer answer);
    /// Lets all held requests be answered, from now on.
    void release();

    /// All so far, in the order they came.
    std::vector<Request> requests() const;
    /// Waits, for some seconds at most, until there have been this many. False if there have not.
    bool waitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
