#pragma once

#include <memory>
#include <string>

#include "engine/core/screen.h"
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

/// A resizable window with an OpenGL ES 3.0 context, which is current on the thread that made it.
class Window {
public:
    /// Throws one line if there is no suitable driver.
    Window(const Display& display, const std::string& title);

    /// Lets go of the context on this thread, so that another can take it.
    void letGo();
    /// Makes the context current on this thread.
    void makeCurrent();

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
    void present();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    Orientation orientation_ = Orientation::Portrait;
};

}  // namespace funfair::desktop
