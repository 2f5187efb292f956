#pragma once

#include <memory>
#include <span>
#include <string>

#include "desktop/host/driver_loader.h"
#include "desktop/host/x_picture.h"
#include "engine/core/geometry.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "prelude/prelude.h"

struct SDL_Window;

namespace funfair::desktop {

/// The connection to the display, which must outlive the windows on it.
class Display {
public:
    /// Throws one line if there is no display.
    Display();
    Display(const Display&) = delete;
    ~Display();
};

/// A resizable window with an OpenGL ES 3.0 context, which is current on the thread that made it. Given a context in
/// memory, on X, it makes none of its own: its frames are drawn in memory and shown as pictures.
class Window {
public:
    /// Throws one line if there is no suitable driver.
    Window(const Display& display, const std::string& title, std::shared_ptr<ContextInMemory> inMemory = nullptr);

    /// Lets go of the context on this thread, so that another can take it.
    void letGo();
    /// Makes the context current on this thread.
    void makeCurrent();
    /// How the renderer finds the context's functions.
    Renderer::FunctionFinder functionFinder() const;

    /// Takes the shape of the virtual screen, as big as suits the display and at most `longestSide` pixels long.
    void fitToDisplay(int longestSide);
    /// Turns with the virtual screen, unless the user has maximised it.
    void followOrientation();

    /// In real pixels.
    glm::ivec2 drawableSize() const;
    /// The virtual pixel at a point that is given from the top left, as a fraction of the window's size.
    Vec2 toVirtual(Vec2 fraction) const;
    /// In the units of mouse events.
    Vec2 size() const;
    /// Swaps the back buffer onto the screen, after which it holds nothing of the frame.
    void present();
    /// Whether the driver can put parts of the back buffer on the screen, which `presentParts` does.
    bool showsParts() const { return copyPart_ != nullptr; }
    /// Copies the parts given (in pixels, y up), or the whole back buffer if none, onto the screen without a swap, so
    /// that the back buffer keeps the frame and the next one need only be drawn where it differs. The driver sizes its
    /// back buffer to the window only at a swap, so after a resize this fails, and returns false, until one is made.
    bool presentParts(std::span<const Rect> parts);

    /// Whether its frames are drawn in memory, and shown by `showPicture` in place of the calls above.
    bool drawsInMemory() const { return picture_ != nullptr; }
    /// Shows these parts of a picture of the window's size (in pixels, y up), or all of it if none are given. Returns
    /// whether the window system took them.
    bool showPicture(std::span<const Rect> parts, const XPicture::Reader& read);

private:
    /// Of GLX and of the X library beneath it, on which this context was made.
    struct X {
        void* display = nullptr;
        unsigned long drawable = 0;
        using ErrorHandler = int (*)(void* display, void* error);
        ErrorHandler (*setErrorHandler)(ErrorHandler handler) = nullptr;
        int (*sync)(void* display, int discard) = nullptr;
    };
    /// The display, drawable and rectangle, as the driver's call takes them.
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    /// Looks for the driver's call that copies a part of the back buffer to the screen, with the context current.
    void findCopyPart();

    /// Shows the window on X through pictures, if it can.
    void showPictures(const std::string& title, std::shared_ptr<ContextInMemory> inMemory);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::shared_ptr<ContextInMemory> inMemory_;
    std::unique_ptr<XPicture> picture_;
    CopyPart copyPart_ = nullptr;
    X x_;
    Orientation orientation_ = Orientation::Portrait;
    /// The longest side last asked of fitToDisplay, and what the display let it have.
    int longestAsked_ = Screen::kLongSide;
    int longestGiven_ = 0;
};

}  // namespace funfair::desktop
