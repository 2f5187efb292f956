#pragma once

#include "kit/widgets/buttons.h"
#include "kit/widgets/hud.h"
#include "shell/controls/joystick_variants.h"
#include "shell/controls/touch_button.h"
#include "shell/controls/touch_pad.h"

// The on-screen controls, ready to use. Add a control that fills the screen before the buttons that lie over it.
namespace funfair::shell {

struct StickOptions {
    std::string name = "stick";
    /// Where it takes touches.
    ui::Place area = ui::fill();
    /// Where the ring rests, from the bottom left corner of the area.
    Vec2 ringAt{540, 420};
    float diameter = 300;
    /// Of the ring and its knob. Below 1 for a first-person view, where what stands close at the side passes under
    /// the stick and should show through it.
    float opacity = 1;
    /// A faint ring where the stick rests shows whenever it is let go, not only until it is first worked.
    bool keepsRestMark = false;
};

/// A stick that the arrow keys work too: `player.joystick = shell::joystick<FloatingJoystick>(hud)`.
template <std::derived_from<Joystick> Stick = FloatingJoystick>
Stick& joystick(ui::Parent parent, const StickOptions& options = {}) {
    const kit::StickArt art = kit::stick(parent, options.name, options.area, options.ringAt, options.diameter);
    Stick& stick = art.area.object().add<Stick>();
    stick.background = art.ring;
    stick.knob = art.knob;
    stick.restMark = art.restMark;
    stick.keepsRestMark = options.keepsRestMark;
    if (options.opacity < 1) art.ring.object().add<ui::Group>().alpha = options.opacity;
    ui::offerStickToKeys(art.area, art.ring);
    return stick;
}

/// An unseen area to drag on.
TouchPad& touchPad(ui::Parent parent, const ui::Place& area = ui::fill(), std::string name = "pad");

/// A round button with an emoji, to be polled.
template <std::derived_from<TouchButton> Button = TouchButton>
Button& touchButton(ui::Parent parent, std::string name, std::string emoji, const ui::Place& place,
                    kit::Role role = kit::Role::Treat) {
    return kit::roundButton(parent, std::move(name), std::move(emoji), place, role).object().template add<Button>();
}

}  // namespace funfair::shell
