/*
 * Builds requests for the different kinds of body, finds headers in a reply, and percent-encodes
 * text byte by byte.
 */
#include "engine/net/http_message.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace engine {

HttpRequest HttpRequest::get(std::string url) {
    return {Method::Get, std::move(url)};
}

HttpRequest HttpRequest::post(std::string url, std::string bytes, std::string contentType) {
    HttpRequest request(Method::Post, std::move(url));
    request.body = std::move(bytes);
    request.headers.push_back({"Content-Type", std::move(contentType)});
    return request;
}

HttpRequest HttpRequest::postForm(std::string url, std::string_view text) {
    // The text is encoded as a whole, separators included: "a=1&b=2" is sent as "a%3D1%26b%3D2",
    // not as two pairs.
    return post(std::move(url), percentEncoded(text), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::postMultipart(std::string url, std::vector<FormField> fields) {
    HttpRequest request(Method::Post, std::move(url));
    // No Content-Type is added here, since libcurl writes the multipart one itself, with the
    // boundary it has chosen.
    request.fields = std::move(fields);
    return request;
}

std::optional<std::string> HttpReply::header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (strings::lower(header.name) == strings::lower(name)) return header.value;
    }
    return std::nullopt;
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (kPlain.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Where char is signed, bytes from 0x80 up are negative, and the cast brings them back
            // to 80..FF. A space becomes "%20", and the two UTF-8 bytes of "é" become "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace engine
