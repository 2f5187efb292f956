#include "desktop/host/driver_loader.h"

#include <string_view>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

// Only EGL's own types and names are wanted, not those of the window systems beneath it.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace funfair::desktop {
namespace {

/// Whether SDL will open its windows on an X server, as Display picks.
bool opensOnX() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return SDL_getenv("DISPLAY") && (!driver || std::string_view(driver).starts_with("x11"));
}

/// Starts EGL on no surface, which loads the driver, and says so on `loaded`; stops it once `released` is ready. The
/// library is left loaded: unloading it while the window's context draws is not worth the risk.
void loadDriver(std::promise<void> loaded, std::future<void> released) {
    PFNEGLTERMINATEPROC stop = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    [&] {
        void* const egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_LOCAL);
        if (!egl) return;
        const auto find = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(egl, "eglGetProcAddress"));
        if (!find) return;
        const auto query = reinterpret_cast<PFNEGLQUERYSTRINGPROC>(find("eglQueryString"));
        const auto displayOf = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(find("eglGetPlatformDisplayEXT"));
        const auto start = reinterpret_cast<PFNEGLINITIALIZEPROC>(find("eglInitialize"));
        stop = reinterpret_cast<PFNEGLTERMINATEPROC>(find("eglTerminate"));
        if (!query || !displayOf || !start || !stop) return;
        const char* extensions = query(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        constexpr std::string_view kNoSurface = "EGL_MESA_platform_surfaceless";
        if (!extensions || std::string_view(extensions).find(kNoSurface) == std::string_view::npos) return;
        display = displayOf(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (display != EGL_NO_DISPLAY && !start(display, &major, &minor)) display = EGL_NO_DISPLAY;
    }();
    loaded.set_value();
    if (display == EGL_NO_DISPLAY) return;
    released.wait();
    stop(display);
}

}  // namespace

DriverLoader::DriverLoader(std::promise<void> loaded) {
    if (opensOnX()) {
        thread_ = std::thread(loadDriver, std::move(loaded), released_.get_future());
    } else {
        loaded.set_value();
    }
}

DriverLoader::~DriverLoader() {
    release();
    if (thread_.joinable()) thread_.join();
}

void DriverLoader::release() {
    if (thread_.joinable() && !std::exchange(isReleased_, true)) released_.set_value();
}

}  // namespace funfair::desktop
