/*
 * Opens the window through SDL and puts finished frames on it in one of two ways. With a context
 * in memory, on X, frames are handed over as pictures; otherwise the window has an OpenGL ES
 * context, and its back buffer is swapped or, where GLX offers it, copied in parts. A context is
 * current on one thread at a time, so the thread that opened the window calls letGo before another
 * calls makeCurrent. The lengths asked for and given are remembered, to tell a size the user chose
 * when the screen turns.
 */
#include "desktop/host/window.h"

#include <string_view>
#include <type_traits>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/render/renderer.h"

namespace funfair::desktop {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// The scale is the smallest of the one asked for and those that fit 0.9 of the usable width and
// height, so the screen keeps its shape. With 1000 usable rows the window is at most 900 high. If
// the bounds cannot be read, the asked length stands.
glm::ivec2 sizeOnDisplay(int display, int longestSide) {
    // The rest is left for the title bar and panels.
    constexpr float kShareOfDisplay = 0.9f;
    float scale = static_cast<float>(longestSide) / Screen::kLongSide;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(display, &room) == 0) {
        const Vec2 fit = Vec2(room.w, room.h) * kShareOfDisplay / Screen::size();
        scale = std::min({scale, fit.x, fit.y});
    }
    return glm::round(Screen::size() * scale);
}

SDL_Window* openWindow(const std::string& title, Uint32 flags) {
    // SDL reads these attributes when it makes the window and then the context, so they must be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 size = sizeOnDisplay(0, Screen::kLongSide);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot open a window");
    return window;
}

}  // namespace

Display::Display() {
    // Fingers and the mouse each arrive as themselves, once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also arrives as a click, instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // Left to itself SDL falls back to a driver that shows nothing, and the game would seem to hang.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot reach the display");
}

Display::~Display() {
    SDL_Quit();
}

Window::Window(const Display& /*display*/, const std::string& title, std::shared_ptr<ContextInMemory> inMemory)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // This leaves picture_ null when pictures cannot be used, and the constructor then goes on to
    // open a window with a context of its own.
    if (inMemory) showPictures(title, std::move(inMemory));
    if (drawsInMemory()) return;
    window_.reset(openWindow(title, SDL_WINDOW_OPENGL));
    longestGiven_ = static_cast<int>(std::max(size().x, size().y));
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("cannot start OpenGL ES 3.0");
}

void Window::showPictures(const std::string& title, std::shared_ptr<ContextInMemory> inMemory) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    window_.reset(openWindow(title, 0));
    longestGiven_ = static_cast<int>(std::max(size().x, size().y));
    picture_ = XPicture::of(window_.get());
    if (!picture_) {
        // Closed again because it was opened without the OpenGL flag, which a window needs for the
        // context made next.
        window_.reset();
        return;
    }
    inMemory_ = std::move(inMemory);
}

void Window::letGo() {
    if (inMemory_) return inMemory_->letGo();
    if (SDL_GL_MakeCurrent(window_.get(), nullptr) != 0) fail("cannot let go of the OpenGL context");
}

void Window::makeCurrent() {
    if (inMemory_) return inMemory_->makeCurrent();
    if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) fail("cannot take the OpenGL context");
    // The swap interval is set on the current context, and findCopyPart asks GLX for the current
    // one, so both must follow the call that takes it.
    SDL_GL_SetSwapInterval(1);
    findCopyPart();
}

Renderer::FunctionFinder Window::functionFinder() const {
    return inMemory_ ? ContextInMemory::find : SDL_GL_GetProcAddress;
}

void Window::findCopyPart() {
    // Cleared first, so that each early return below leaves showsParts false.
    copyPart_ = nullptr;
    // Only GLX offers it, on X. Its libraries are looked at only if SDL has loaded them, so that a context made through
    // EGL is never handed to GLX.
    const std::unique_ptr<void, int (*)(void*)> glx(dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD), dlclose);
    // RTLD_NOLOAD gives a handle only if the library is already loaded, and dlclose then drops
    // just the reference taken here.
    const std::unique_ptr<void, int (*)(void*)> xlib(dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD), dlclose);
    if (!glx || !xlib) return;
    const auto find = [](void* library, auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        return call != nullptr;
    };
    void* (*currentContext)() = nullptr;
    void* (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    int (*queryContext)(void* display, void* context, int attribute, int* value) = nullptr;
    const char* (*extensionsOf)(void* display, int screen) = nullptr;
    void* (*procedure)(const unsigned char* name) = nullptr;
    if (!find(glx.get(), currentContext, "glXGetCurrentContext") ||
        !find(glx.get(), currentDisplay, "glXGetCurrentDisplay") ||
        !find(glx.get(), currentDrawable, "glXGetCurrentDrawable") ||
        !find(glx.get(), queryContext, "glXQueryContext") ||
        !find(glx.get(), extensionsOf, "glXQueryExtensionsString") ||
        !find(glx.get(), procedure, "glXGetProcAddressARB") ||
        !find(xlib.get(), x_.setErrorHandler, "XSetErrorHandler") || !find(xlib.get(), x_.sync, "XSync")) {
        return;
    }
    void* const context = currentContext();
    x_.display = currentDisplay();
    x_.drawable = currentDrawable();
    constexpr int kScreenOfContext = 0x800C;
    int screen = 0;
    if (!context || !x_.display || !x_.drawable || queryContext(x_.display, context, kScreenOfContext, &screen) != 0) {
        return;
    }
    const char* extensions = extensionsOf(x_.display, screen);
    constexpr std::string_view kCopyPart = "GLX_MESA_copy_sub_buffer";
    // GLX may return an address even for a function that the driver does not support, so the
    // extension's name in this list is what decides.
    if (!extensions || std::string_view(extensions).find(kCopyPart) == std::string_view::npos) return;
    copyPart_ = reinterpret_cast<CopyPart>(procedure(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
}

void Window::fitToDisplay(int longestSide) {
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    const glm::ivec2 wanted = sizeOnDisplay(display, longestSide);
    // Both lengths are kept: if 1000 was asked and the display allowed 900, a later turn can ask
    // for 1000 again. They are set before the early return, so they hold even when the window
    // already fits.
    longestAsked_ = longestSide;
    longestGiven_ = std::max(wanted.x, wanted.y);
    if (Vec2(wanted) == size()) return;
    const int middle = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowSize(window_.get(), wanted.x, wanted.y);
    SDL_SetWindowPosition(window_.get(), middle, middle);
}

void Window::followOrientation() {
    // Compares and stores in one step, so that each turn is acted on once.
    if (std::exchange(orientation_, Screen::orientation()) == Screen::orientation()) return;
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    // A window that the display held short in one shape may be longer in the other: a portrait window on a wide,
    // low display is as long as the display is high. Only a size the user chose is kept as it is.
    const int longest = static_cast<int>(std::max(size().x, size().y));
    // A window given 900 and still 900 long asks for its earlier length again; one dragged to 700
    // asks for 700.
    fitToDisplay(longest == longestGiven_ ? longestAsked_ : longest);
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 pixels;
    if (inMemory_) {
        SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
    } else {
        SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    }
    // At least 1 pixel a side, even if the window reports none, so that sizes worked out from this
    // are not zero.
    return glm::max(pixels, 1);
}

Vec2 Window::size() const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    // Never zero, since UserInput divides mouse positions by it.
    return glm::max(points, 1);
}

Vec2 Window::toVirtual(Vec2 fraction) const {
    const glm::ivec2 pixels = drawableSize();
    const Rect shown = Renderer::letterbox(pixels.x, pixels.y);
    // The fraction runs down from the top, the pixels here up from the bottom: 0.25 in a drawable
    // 800 high becomes 600. Nothing is clamped, so a point on the bars lands outside the virtual
    // screen.
    const Vec2 point = Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels);
    return (point - shown.min) / glm::max(shown.size(), 1.0f) * Screen::size();
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

bool Window::presentParts(std::span<const Rect> parts) {
    // The X library's own handler would end the program at the first error; the calls are waited for, so that their
    // errors, and only theirs, come back while this one is in place.
    static bool failed = false;
    // The flag is static because the handler is a plain function pointer, which can capture
    // nothing. It is cleared so that an earlier failure does not count against this call.
    failed = false;
    const X::ErrorHandler theirs = x_.setErrorHandler([](void*, void*) { return static_cast<int>(failed = true); });
    const Rect whole{{0, 0}, drawableSize()};
    for (const Rect& part : parts.empty() ? std::span(&whole, 1) : parts) {
        const glm::ivec2 corner(part.min);
        const glm::ivec2 size = glm::ivec2(part.max) - corner;
        copyPart_(x_.display, x_.drawable, corner.x, corner.y, size.x, size.y);
    }
    // The zero keeps queued events, which a discarding sync would throw away. This must come
    // before the old handler is put back, or a late error would reach that one.
    x_.sync(x_.display, 0);
    x_.setErrorHandler(theirs);
    return !failed;
}

bool Window::showPicture(std::span<const Rect> parts, const XPicture::Reader& read) {
    return picture_->show(drawableSize(), parts, read);
}

}  // namespace funfair::desktop
