#pragma once

#include <optional>

#include "kit/widgets/text.h"

// What shows over the play. None of it takes touches unless it says so. A place with no size gets the usual one.
namespace funfair::kit {

/// A count on a dark pill with an emoji at its left, usually 250 by 84. The pill is the label's parent.
ui::Label& pill(ui::Parent parent, std::string_view emoji, std::string text, const ui::Place& place);
/// A word on a coloured plate, usually 500 by 110. The plate is the label's parent, and its Image can be recoloured.
ui::Label& plate(ui::Parent parent, std::string text, const ui::Place& place, Colour colour = palette::leaf);
/// A small disc with a mark or a number, usually 60 across. The disc is the label's parent.
ui::Label& badge(ui::Parent parent, std::string text, const ui::Place& place, Colour colour = palette::coral);

/// A bar, usually 600 by 56. Returns what fills it, full at first: set `fillAmount`. The track is its parent.
ui::Image& bar(ui::Parent parent, const ui::Place& place, Colour colour = palette::grass);
/// The same over someone's head, facing the camera, `width` wide in the world. Its canvas is the track's object.
ui::Image& worldBar(ui::Parent parent, Vec3 at, float width = 1.2f, Colour colour = palette::grass);
/// The same as a ring that fills clockwise, usually 200 across. Its middle is free for a number or an icon.
ui::Image& ringBar(ui::Parent parent, const ui::Place& place, Colour colour = palette::sun);

/// Huge text that pops whenever it changes or is shown. Whoever counts sets it to "3", "2", "1", "GO!".
ui::Label& countdown(ui::Parent parent, const ui::Place& place = ui::centre({0, 250}));

/// A time as big whole seconds, a colon and smaller figures after it. The colon stays at the middle of the place,
/// and each side is set against it, so that a narrow figure such as 1 leaves no gap and the colon does not wander.
struct Clock {
    ui::Label& whole;
    ui::Label& colon;
    ui::Label& fraction;
};
Clock clock(ui::Parent parent, const ui::Place& place);

/// The stopwatch of a timed level: ⏱️ beside a clock, in a box named "Timer" at the top middle unless placed.
struct Stopwatch {
    Object& face;
    Clock clock;
};
Stopwatch stopwatch(ui::Parent parent, const ui::Place& place = ui::top({0, -150}, {400, 140}));

/// A line on a dark strip that fits it, with a Group to fade. The strip is the label's parent.
ui::Label& notice(ui::Parent parent, std::string text, const ui::Place& place);
/// Shows a notice over everything for a moment, in place of the last one.
void toast(std::string text);

/// `SwipeUp` strokes upwards with the finger down and comes back with it lifted: a flick.
enum class Gesture { Tap, Hold, Sideways, UpAndDown, Roam, SwipeUp };

/// A pointing hand that acts out a gesture, its fingertip at the middle of the place.
ui::Box& hand(ui::Parent parent, const ui::Place& place, Gesture gesture = Gesture::Tap);

struct HintOptions {
    Gesture gesture = Gesture::Tap;
    /// Of the line; the hand is above it.
    ui::Place place = ui::bottom({0, 290});
    /// Hides itself at the first touch. Otherwise its owner does.
    bool hidesOnTouch = true;
    /// Where the hand acts instead, in the parent: over the control that it shows, for a line that stands apart from
    /// it. The hint's box then fills the parent, and the line stands at `place` in it.
    std::optional<ui::Place> handPlace;
    /// For a busy view, such as a first-person one: when not 0, the line wraps on a dark strip the size of `place`,
    /// with text of this size.
    float stripTextSize = 0;
    /// False where the line, wrapped as on its strip, stands on a plate of its owner's that holds other lines too.
    bool drawsStrip = true;
};

/// Tells a newcomer what to do: a hand and one line. The label's parent is the whole hint.
ui::Label& hint(ui::Parent parent, std::string text, const HintOptions& options = {});

struct StickArt {
    /// Add the component that handles the pointers to its object.
    ui::Box& area;
    /// Anchored at the area's bottom left corner.
    ui::Box& ring;
    ui::Box& knob;
    /// A faint ring and knob where the ring rests, hidden, for a stick that shows it while its own ring is hidden.
    ui::Box& restMark;
};

/// The look of an on-screen stick. Its ring rests `ringAt` from the bottom left corner of the area.
StickArt stick(ui::Parent parent, std::string name, const ui::Place& area = ui::fill(), Vec2 ringAt = {540, 420},
               float diameter = 300);

/// The look of a pad that turns the view, drawn as a stick's ring is, with a turn icon where a stick has its knob and
/// `caption` under it: a control of its own that a thumb finds, apart from the stick. Add the component that handles
/// the pointers to the box returned, which the ring fills.
ui::Box& lookPad(ui::Parent parent, std::string name, const ui::Place& place, std::string caption);

}  // namespace funfair::kit
