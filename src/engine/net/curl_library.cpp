/*
 * Loads libcurl at run time, looks its functions up by name and turns each failure into an
 * exception.
 */
#include "engine/net/curl_library.h"

#include <stdexcept>

#include <dlfcn.h>

namespace engine::detail {

const CurlLibrary& CurlLibrary::get() {
    static const CurlLibrary library;
    return library;
}

CurlLibrary::CurlLibrary() {
    // Member initialisers run in the order of declaration, so `library_` and then the function
    // pointers are set before this call.
    if (const CURLcode code = global_init(CURL_GLOBAL_DEFAULT)) throw std::runtime_error(easy_strerror(code));
}

void* CurlLibrary::open() {
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    if (!library) throw std::runtime_error(dlerror());
    return library;
}

void* CurlLibrary::symbol(const char* name) const {
    void* address = dlsym(library_, name);
    if (!address) throw std::runtime_error(dlerror());
    return address;
}

}  // namespace engine::detail
