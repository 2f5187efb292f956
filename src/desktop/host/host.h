#pragma once

#include <optional>

#include "desktop/host/user_input.h"
#include "desktop/host/window.h"
#include "engine/audio/audio.h"
#include "engine/render/renderer.h"

namespace funfair::desktop {

/// Shows the current world in a window, feeds it the user's input, and runs it in real time.
class Host {
public:
    /// Throws one line if there is no display.
    explicit Host(const std::string& title);

    void setTier(Tier tier) { tier_ = tier; }
    /// The colour beside the screen when the window is not of its shape, and on it where nothing is drawn.
    void setBarColour(Colour colour) { renderer_.blank = colour; }

    /// Returns when the window is closed, SIGINT or SIGTERM arrives, or the app asks to quit.
    void run();

private:
    void takeEvents();
    void setMinimised(bool minimised);
    void draw();

    Window window_;
    Renderer renderer_;
    Tier tier_;
    UserInput input_{window_};
    std::optional<audio::Hold> soundHold_;
};

}  // namespace funfair::desktop
