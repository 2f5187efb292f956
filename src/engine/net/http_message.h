#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

/// One field of a multipart form. With a `fileName` it is sent as a file that holds `content`.
struct FormField {
    std::string name;
    std::string content;
    std::string fileName;
};

/// What to send. Make one with the named forms, then change its fields if need be.
class HttpRequest {
public:
    enum class Method { Get, Post };

    static HttpRequest get(std::string url);
    /// Sends the bytes as they are.
    static HttpRequest post(std::string url, std::string bytes, std::string contentType);
    /// Sends one text, percent-encoded, as application/x-www-form-urlencoded. An empty text sends no body.
    static HttpRequest postForm(std::string url, std::string_view text);
    static HttpRequest postMultipart(std::string url, std::vector<FormField> fields);

    /// "GET" or "POST".
    std::string_view methodName() const { return method == Method::Get ? "GET" : "POST"; }

    Method method;
    /// Only http and https are spoken, also after a redirect.
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    /// If there are any, they are sent in place of `body`.
    std::vector<FormField> fields;
    /// Real seconds for the whole exchange; 0 or less is no limit.
    float timeoutSeconds = 0;
    /// A longer reply fails the request.
    std::size_t maxReplyBytes = 32 << 20;

private:
    HttpRequest(Method method, std::string url) : method(method), url(std::move(url)) {}
};

struct HttpReply {
    /// Empty on success. A status outside 200..299 is a failure too, whose body and headers are kept.
    std::string error;
    /// 0 if no server answered.
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string body;

    bool ok() const { return error.empty(); }
    /// The first header of this name, in any case.
    std::optional<std::string> header(std::string_view name) const;
};

/// Writes every byte but letters, digits and "-._~" as %XX, which is safe anywhere in an address or a form.
std::string percentEncoded(std::string_view text);

}  // namespace engine
