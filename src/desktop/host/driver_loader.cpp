#include "desktop/host/driver_loader.h"

#include <stdexcept>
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

/// What the driver calls itself when it draws in software.
constexpr std::string_view kSoftwareDriver = "swrast";

ContextInMemory::Procedure (*findProcedure)(const char* name) = nullptr;

/// Makes a context on the display if the driver draws in software, or none.
std::shared_ptr<ContextInMemory> contextInMemory(EGLDisplay display, PFNEGLGETPROCADDRESSPROC find) {
    const auto driverOf = reinterpret_cast<PFNEGLGETDISPLAYDRIVERNAMEPROC>(find("eglGetDisplayDriverName"));
    const auto bind = reinterpret_cast<PFNEGLBINDAPIPROC>(find("eglBindAPI"));
    const auto create = reinterpret_cast<PFNEGLCREATECONTEXTPROC>(find("eglCreateContext"));
    const ContextInMemory::Calls calls{
        .makeCurrent = reinterpret_cast<unsigned (*)(void*, void*, void*, void*)>(find("eglMakeCurrent")),
        .destroyContext = reinterpret_cast<unsigned (*)(void*, void*)>(find("eglDestroyContext")),
        .find = find,
    };
    const auto query = reinterpret_cast<PFNEGLQUERYSTRINGPROC>(find("eglQueryString"));
    if (!driverOf || !bind || !create || !query || !calls.makeCurrent || !calls.destroyContext) return nullptr;
    const char* driver = driverOf(display);
    const char* extensions = query(display, EGL_EXTENSIONS);
    if (!driver || driver != kSoftwareDriver || !extensions) return nullptr;
    // A context of no configuration, current on no surface, draws only to framebuffers of its own.
    for (const std::string_view needed : {"EGL_KHR_no_config_context", "EGL_KHR_surfaceless_context"}) {
        if (std::string_view(extensions).find(needed) == std::string_view::npos) return nullptr;
    }
    if (!bind(EGL_OPENGL_ES_API)) return nullptr;
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = create(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    if (context == EGL_NO_CONTEXT) return nullptr;
    findProcedure = find;
    return std::make_shared<ContextInMemory>(display, context, calls);
}

/// Starts EGL on no surface, which loads the driver, and says so on `loaded`, with a context made there if the driver
/// draws in software; stops it once `released` is ready. The library is left loaded: unloading it while the window's
/// context draws is not worth the risk.
void loadDriver(DriverLoader::Loaded loaded, std::future<void> released) {
    PFNEGLTERMINATEPROC stop = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    std::shared_ptr<ContextInMemory> context;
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
        if (display != EGL_NO_DISPLAY) context = contextInMemory(display, find);
    }();
    loaded.set_value(std::move(context));
    if (display == EGL_NO_DISPLAY) return;
    released.wait();
    stop(display);
}

}  // namespace

ContextInMemory::~ContextInMemory() {
    letGo();
    calls_.destroyContext(display_, context_);
}

void ContextInMemory::makeCurrent() {
    if (!calls_.makeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        throw std::runtime_error("cannot take the OpenGL context");
    }
}

void ContextInMemory::letGo() {
    calls_.makeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void* ContextInMemory::find(const char* name) {
    return findProcedure ? reinterpret_cast<void*>(findProcedure(name)) : nullptr;
}

DriverLoader::DriverLoader(Loaded loaded) {
    if (opensOnX()) {
        thread_ = std::thread(loadDriver, std::move(loaded), released_.get_future());
    } else {
        loaded.set_value(nullptr);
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
