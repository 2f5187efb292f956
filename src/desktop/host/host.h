#pragma once

#include <future>
#include <memory>
#include <optional>

#include "desktop/host/driver_loader.h"
#include "desktop/host/user_input.h"
#include "desktop/host/window.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"

namespace funfair::desktop {

/// Shows the current world in a window, feeds it the user's input, and runs it in real time.
class Host {
public:
    /// Throws one line if there is no display. The window opens on a thread of its own meanwhile: loading the window
    /// system's and the GL driver's libraries takes a good part of the time before the first frame, in which the app
    /// can start up.
    explicit Host(const std::string& title);

    void setTier(Tier tier) { tier_ = tier; }
    /// The colour beside the screen when the window is not of its shape, and on it where nothing is drawn.
    void setBarColour(Colour colour) { barColour_ = colour; }

    /// Returns when the window is closed, SIGINT or SIGTERM arrives, or the app asks to quit. The first frame's logic
    /// runs before the window is needed. Throws one line if the window cannot be opened.
    void run();

private:
    /// What draws and listens once the window is open.
    struct Shown {
        explicit Shown(std::unique_ptr<Window> opened);

        std::unique_ptr<Window> window;
        Renderer renderer;
        UserInput input;
    };

    /// Waits for the window, and draws in it from this thread.
    void takeWindow();
    void takeEvents();
    void setMinimised(bool minimised);
    void draw();
    void drawInMemory();

    /// The window's thread is made first, since making a thread waits while a library loads, and waits on it for
    /// the display, which is reached meanwhile on this one, and for the driver, whose libraries load on a third.
    std::promise<void> reached_;
    DriverLoader::Loaded driverLoaded_;
    std::optional<Display> display_;
    std::future<std::unique_ptr<Window>> opening_;
    DriverLoader driverLoader_;
    std::optional<Shown> shown_;
    std::optional<Tier> tier_;
    /// Whether the window is shown only what changed in each frame, the size that its back buffer was made at, when
    /// its context was made or at its last swap, and whether it has been swapped.
    bool showsParts_ = false;
    std::optional<glm::ivec2> keptSize_;
    bool swapped_ = false;
    /// Whether the window lost what it showed, and must be shown it again.
    bool exposed_ = false;
    Colour barColour_ = colours::black;
    std::optional<audio::Hold> soundHold_;
};

}  // namespace funfair::desktop
