#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/input/input.h"

union SDL_Event;

namespace funfair::desktop {

class Window;

/// Turns the mouse, the touch screen and the keyboard into the engine's fingers and keys.
class UserInput {
public:
    explicit UserInput(const Window& window) : window_(window) {}

    void take(const SDL_Event& event);

private:
    void takeTouch(const SDL_Event& event);
    void takeKey(const SDL_Event& event);

    const Window& window_;
    /// The system's id of each finger that is down, at the index by which the engine knows it.
    std::array<std::optional<std::int64_t>, engine::Input::kKeyFinger> fingers_;
};

}  // namespace funfair::desktop
