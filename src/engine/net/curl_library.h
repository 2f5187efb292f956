#pragma once

#include <curl/curl.h>

// For this module's own use.
namespace engine::detail {

/// The functions of libcurl that we call. Linking it would load some thirty libraries into every run, at about 9 ms,
/// and most runs make no request.
class CurlLibrary {
public:
    /// Loads and starts the library at the first call, for good. Throws if it cannot.
    static const CurlLibrary& get();

private:
    CurlLibrary();
    static void* open();
    void* symbol(const char* name) const;

    void* library_ = open();

public:
#define CURL_FUNCTION(name) \
    decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(symbol("curl_" #name))
    CURL_FUNCTION(global_init);
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(slist_append);
    CURL_FUNCTION(slist_free_all);
    CURL_FUNCTION(mime_init);
    CURL_FUNCTION(mime_addpart);
    CURL_FUNCTION(mime_name);
    CURL_FUNCTION(mime_filename);
    CURL_FUNCTION(mime_data);
    CURL_FUNCTION(mime_free);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_poll);
    CURL_FUNCTION(multi_wakeup);
    CURL_FUNCTION(multi_info_read);
    CURL_FUNCTION(multi_cleanup);
#undef CURL_FUNCTION
};

}  // namespace engine::detail
