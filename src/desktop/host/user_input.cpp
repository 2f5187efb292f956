/*
 * Routes SDL events into the engine's input feed. The left mouse button acts as finger 0 and a
 * touch as the index of the slot holding its id; positions of both pass through the window's
 * toVirtual. Losing focus empties the slots.
 */
#include "desktop/host/user_input.h"

#include <SDL.h>

#include "desktop/host/window.h"
#include "engine/core/strings.h"

namespace funfair::desktop {

void UserInput::take(const SDL_Event& event) {
    constexpr int kMouse = 0;
    // Mouse positions come in the units of the window's size, so dividing gives the fraction that
    // toVirtual takes: x 200 in a window 800 wide is 0.25.
    const auto pointAt = [this](int x, int y) { return window_.toVirtual(Vec2(x, y) / window_.size()); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input_feed::press(kMouse, pointAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input_feed::release(kMouse);
            break;
        case SDL_MOUSEMOTION: input_feed::move(kMouse, pointAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input_feed::scroll(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: takeTouch(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: takeKey(event); break;
        case SDL_TEXTINPUT: input_feed::type(event.text.text); break;
        case SDL_WINDOWEVENT:
            // A release may not arrive once focus is gone, so everything is let go here. A finger
            // still down is then ignored until it presses again.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            input_feed::releaseAll();
            fingers_ = {};
            break;
    }
}

void UserInput::takeTouch(const SDL_Event& event) {
    // A touch pad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    // A press takes the first empty slot, other events the one with their id. With fingers in 0
    // and 1, lifting the first frees 0 for the next press while the second stays 1. With no slot
    // free, the press is dropped.
    const auto slot = std::ranges::find(fingers_, event.type == SDL_FINGERDOWN ? std::nullopt : id);
    if (slot == fingers_.end()) return;

    const int finger = static_cast<int>(slot - fingers_.begin());
    const Vec2 point = window_.toVirtual({event.tfinger.x, event.tfinger.y});
    *slot = event.type == SDL_FINGERUP ? std::nullopt : id;
    if (event.type == SDL_FINGERDOWN) input_feed::press(finger, point);
    if (event.type == SDL_FINGERMOTION) input_feed::move(finger, point);
    if (event.type == SDL_FINGERUP) input_feed::release(finger);
}

void UserInput::takeKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Keys go by their place, so that WASD is the same four on every layout.
    input_feed::key(strings::lower(SDL_GetScancodeName(event.key.keysym.scancode)), down);
    // SDL's text events do not carry these two, so they are typed here, by the key's meaning in
    // the layout.
    if (down && event.key.keysym.sym == SDLK_BACKSPACE) input_feed::type("\b");
    if (down && event.key.keysym.sym == SDLK_RETURN) input_feed::type("\n");
}

}  // namespace funfair::desktop
