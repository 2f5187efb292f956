#pragma once

#include <functional>

#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "kit/widgets/text.h"

// Controls. `name` is the object's name, by which the driver taps it. A place with no size gets the usual one.
namespace funfair::kit {

/// What pressing a button means, which decides its colour.
enum class Role {
    /// Green: goes on.
    Go,
    /// Yellow: costs an advertisement. A captioned one gets a clapperboard.
    Ad,
    /// Blue.
    Neutral,
    /// Yellow with no clapperboard: costs coins, or is a treat.
    Treat,
    /// Red: closes, quits or attacks.
    Danger,
    /// Violet: a power or a special.
    Special,
};

Colour colourOf(Role role);

/// A button with a caption, usually 480 by 140. Like all of these it squashes when pressed, clicks audibly (once, also
/// when what it does plays a click of its own), and is grey while not interactable.
ui::Button& button(ui::Parent parent, std::string name, std::string caption, const ui::Place& place,
                   Role role = Role::Go);
/// A button with an emoji as its label, usually 124 by 124: a rounded square, or a disc.
ui::Button& iconButton(ui::Parent parent, std::string name, std::string emoji, const ui::Place& place,
                       Role role = Role::Neutral);
ui::Button& roundButton(ui::Parent parent, std::string name, std::string emoji, const ui::Place& place,
                        Role role = Role::Treat);
/// A caption alone, for the choice that is not being urged: "No thanks".
ui::Button& textButton(ui::Parent parent, std::string name, std::string caption, const ui::Place& place);
/// The red cross named "close", on the top right corner of its parent.
ui::Button& closeButton(ui::Parent parent);

/// A button that looks like whatever is added to `face(button)`, with the feel of the others.
ui::Button& blankButton(ui::Parent parent, std::string name, const ui::Place& place);
/// The same for an object that has a box already.
ui::Button& dressAsButton(Object& object);
/// Makes a slab button a switch that shows whether it is on: while `isOn` answers yes, its face stays pressed in, lit
/// and rimmed in yellow, and its picture and caption stay as they are. For a button that switches a state, such as
/// hiding, whose effect is not otherwise to be seen on the button.
void showsOn(const ui::Button& button, std::function<bool()> isOn);
/// The part of a kit button that squashes. Add badges and prices here.
Object& face(const ui::Button& button);

/// Usually 600 by 120.
ui::Slider& slider(ui::Parent parent, std::string name, const ui::Place& place, float min = 0, float max = 1);
/// Usually 700 by 120.
ui::TextInput& textInput(ui::Parent parent, std::string name, std::string placeholder, const ui::Place& place);

}  // namespace funfair::kit
