#pragma once

#include <optional>

#include "engine/ui/build.h"
#include "prelude/prelude.h"

// Small, purely cosmetic motions of interface objects. They run on unscaled time and own what they move, so give
// anything that logic also scales, turns or moves a parent to carry them.
namespace funfair::kit {

/// Springs up from nothing whenever it is shown, after `delay`.
void popIn(ui::Parent target, float delay = 0);
/// Fades up from nothing whenever it is shown, as a dimmer does.
void fadeIn(ui::Parent target, float seconds = 0.2f);
/// About how long a person takes to see that something new has come up and to hold back a tap already on its way.
inline constexpr float kNoticeSeconds = 0.3f;
/// For so many seconds whenever it is shown, touches pass through it to what lies under it: what comes up unasked
/// must not take a tap that the player aimed at what was there before it.
void passesTouchesAtFirst(ui::Parent target, float seconds = kNoticeSeconds);
/// How long a motion goes on: for as long as it is shown, or for about so many seconds after it is shown, after
/// which it comes to rest where it started, so that a screen left alone stops costing drawing.
struct Lasting {
    std::optional<float> seconds;
};
inline constexpr Lasting kForever{};

/// Swells and shrinks, to draw the eye.
void pulse(ui::Parent target, float amount = 0.06f, Lasting lasting = kForever);
/// Floats up and down by this many units.
void bob(ui::Parent target, float height = 12, Lasting lasting = kForever);
/// Turns clockwise.
void spin(ui::Parent target, float degreesPerSecond = 20);
/// Jumps whenever its text changes.
void popOnChange(ui::Label& label, float amount = 0.25f);

}  // namespace funfair::kit
