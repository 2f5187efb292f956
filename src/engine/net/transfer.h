#pragma once

#include <memory>

#include "engine/net/curl_library.h"
#include "engine/net/http_message.h"

// For this module's own use.
namespace engine::detail {

/// One request as libcurl carries it out. It is on `multi` for as long as it exists, and `request` must outlast it.
class Transfer {
public:
    /// Throws if libcurl refuses the request.
    Transfer(CURLM* multi, const HttpRequest& request);
    Transfer(const Transfer&) = delete;
    ~Transfer();

    const CURL* handle() const { return handle_.get(); }
    /// The reply, once libcurl has ended the transfer with `result`.
    HttpReply finish(CURLcode result);

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    static std::size_t onHeaderLine(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* transfer);

    void set(CURLoption option, auto value);
    void addHeaderLine(const std::string& line);
    void attachBody();

    const CurlLibrary& curl_ = CurlLibrary::get();
    CURLM* multi_;
    const HttpRequest& request_;
    HttpReply reply_;
    std::size_t headerBytes_ = 0;
    bool isTooLong_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
    Owned<curl_slist> headerLines_{nullptr, curl_.slist_free_all};
    Owned<curl_mime> form_{nullptr, curl_.mime_free};
    Owned<CURL> handle_{curl_.easy_init(), curl_.easy_cleanup};
};

}  // namespace engine::detail
