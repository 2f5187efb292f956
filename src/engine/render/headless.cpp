// A GL context with no display, made through EGL.

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

/// Calls an EGL function that is not linked.
#define EGL_CALL(name, ...) reinterpret_cast<decltype(&name)>(findFunction(#name))(__VA_ARGS__)

namespace engine {
namespace {

// Looks among the library's own exports first, then asks eglGetProcAddress, which also finds
// extension functions. A failed load is remembered in the static, so later calls throw too.
void* findFunction(const char* name) {
    // Never closed: drivers leave threads and exit handlers behind.
    static void* const library = dlopen("libEGL.so.1", RTLD_NOW);
    if (!library) throw std::runtime_error("cannot draw without libEGL");
    if (void* exported = dlsym(library, name)) return exported;
    static const auto findOther = reinterpret_cast<decltype(&eglGetProcAddress)>(dlsym(library, "eglGetProcAddress"));
    return reinterpret_cast<void*>(findOther(name));
}

class HeadlessRenderer : public Service {
public:
    HeadlessRenderer() {
        constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        display_ = EGL_CALL(eglGetPlatformDisplay, EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        if (EGL_CALL(eglInitialize, display_, nullptr, nullptr)) {
            // EGL's current API is OpenGL ES unless changed, so version 3 means ES 3. If
            // initialising failed, context_ stays EGL_NO_CONTEXT and the check below throws.
            context_ = EGL_CALL(eglCreateContext, display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
        }
        if (!context_ || !makeCurrent(context_)) {
            throw std::runtime_error("no driver offers OpenGL ES 3.0 without a display");
        }
        renderer_.emplace(findFunction);
    }

    // The renderer goes while its context is current, since GL calls that free objects act on the
    // current context. That context is then released, because EGL puts off destroying one that is
    // still current.
    ~HeadlessRenderer() override {
        makeCurrent(context_);
        renderer_.reset();
        makeCurrent(EGL_NO_CONTEXT);
        EGL_CALL(eglDestroyContext, display_, context_);
    }

    Renderer& renderer() {
        makeCurrent(context_);
        return *renderer_;
    }

private:
    // Without a surface there is no default framebuffer, so drawing must go to framebuffer
    // objects. Passing EGL_NO_CONTEXT releases the thread's current context.
    bool makeCurrent(EGLContext context) {
        return EGL_CALL(eglMakeCurrent, display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::optional<Renderer> renderer_;
};

}  // namespace

Renderer& headlessRenderer() {
    return service<HeadlessRenderer>().renderer();
}

}  // namespace engine
