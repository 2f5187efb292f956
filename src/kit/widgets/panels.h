#pragma once

#include "kit/widgets/buttons.h"

namespace funfair::kit {

/// A full-screen gradient that swallows touches, for a screen with no scene behind it.
ui::Image& wallpaper(ui::Parent parent, Colour top = palette::sky, Colour bottom = palette::violet);
/// Dims all of its parent, fading in whenever it is shown, and swallows touches.
ui::Image& dimmer(ui::Parent parent);
/// A thick, outlined board that swallows touches.
ui::Image& panel(ui::Parent parent, const ui::Place& place, Colour colour = palette::cream);
/// A flat, sunken patch on a panel, to set a group of things apart.
ui::Image& well(ui::Parent parent, const ui::Place& place, Colour colour = palette::sand);
/// A title on a ribbon with folded ends, usually 680 by 160. The ribbon is the label's parent.
ui::Label& ribbon(ui::Parent parent, std::string title, const ui::Place& place, Colour colour = palette::sky);
/// Slowly turning rays, to put behind a prize.
ui::Box& sunburst(ui::Parent parent, const ui::Place& place, Colour colour = palette::sun);

/// A glow along the edges of its parent, deepest at the very edge and falling off smoothly inwards over `reach`, a
/// share of each side's length: a warning at the rim of the view that leaves its middle clear. It takes no touches.
ui::Image& edgeGlow(ui::Parent parent, Colour colour, float reach = 0.13f);

/// Gives a box its height only while `view` is switched on, so that a layout closes up around it otherwise.
void foldWith(ui::Box& box, Object& view);

/// How long a popup's dimmer takes to darken what lies under it.
inline constexpr float kDimmingSeconds = 0.2f;

struct PopupOptions {
    /// No ribbon if empty.
    std::string title;
    /// Of the panel, and where its middle lies from the screen's.
    Vec2 size{860, 800};
    Vec2 at{0, 100};
    Colour ribbon = palette::sky;
    bool closeButton = false;
    /// False where something else dims the screen already.
    bool dims = true;
    /// Seconds that the panel waits, unseen, each time it is shown, before it pops in whole: over another popup, the
    /// screen is dimmed first, so that the two panels are never seen through each other.
    float entersAfter = 0;
};

struct Popup {
    /// Fills the parent. Switch it on and off; the popup pops in each time.
    Object& root;
    /// Add the content here. Buttons may hang below it: `ui::bottom({0, -140})`.
    ui::Image& panel;
    Ref<ui::Label> title;
    Ref<ui::Button> close;
};

/// A titled panel over a dimmed screen. It starts active.
Popup popup(ui::Parent parent, std::string name, const PopupOptions& options);
/// Shakes the popup's panel at a tap that it ignores, so that the tap reads as refused rather than lost: one on the
/// dimmer or on the panel between its buttons, and, for the first `entrance` seconds that it is shown (while it lets
/// touches through to the screen below, kit::passesTouchesAtFirst), any tap on the panel.
void shakesAtIgnoredTaps(const Popup& popup, float entrance = 0);

struct Card {
    ui::Button& button;
    /// Give it a sprite, and a white colour; it is cropped to cover the card. Add further content to its object.
    ui::Image& picture;
    ui::Label& title;
    /// On a dark strip along the bottom, which shows only while there is a caption.
    ui::Label& caption;
};

/// A white-framed picture that is a button, usually 980 by 390.
Card card(ui::Parent parent, std::string name, std::string title, const ui::Place& place,
          Colour colour = palette::pink);
/// The same on an object that exists already, such as the root of a template.
Card dressAsCard(Object& object, std::string title, const ui::Place& place, Colour colour = palette::pink);

}  // namespace funfair::kit
