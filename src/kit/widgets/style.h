#pragma once

#include <functional>
#include <optional>

#include "kit/widgets/text.h"

// What the widgets share among themselves.
namespace funfair::kit::style {

inline constexpr float kOutline = 6;
/// What lies behind light text over the play.
inline constexpr Colour kSmoke = palette::ink.withAlpha(0.62f);

/// The place, with `usual` for each side that has no length and does not stretch.
ui::Place orSized(ui::Place place, Vec2 usual);

/// A thick, glossy, outlined slab like a boiled sweet: the face of buttons, plates and ribbons.
ui::Image& slab(ui::Parent parent, const ui::Place& place, Colour colour, float radius);
/// The part of a slab above its lip, less a margin at the sides.
ui::Place onSlab(const ui::Image& slab, float margin);

/// A line on a dark strip that hugs it, wraps it at `widest`, and shows only while there is text.
ui::Label& strip(ui::Parent parent, std::string text, const ui::Place& place, float size, float widest);

/// A picture that is painted once, and only if it is drawn.
Sprite sharedPicture(const std::string& name, int side, std::function<Colour(Vec2 uv)> colourAt);
/// A painted shape's colour where the point lies `depth` inside its edge (less than 0 outside): `fill` within a rim
/// `rim` deep of `rimColour`, the rim's inner edge and the shape's outer one each softened over `blur`.
Colour rimmedShape(Colour rimColour, Colour fill, float depth, float rim, float blur);
/// An arrowhead with a rim, pointing up, with a notch at its tail, so that its head is plain at any turn: the colour
/// of a picture of it at `uv`.
Colour arrowheadAt(Vec2 uv, Colour rim, Colour fill);

/// The nearest distance to `distance`, along its parent's axes, that moves `moved` by whole pixels of the screen as
/// last drawn: a cosmetic motion of less shows next to nothing, yet costs drawing wherever it lies.
float inWholePixels(const Object& moved, float distance);

/// Poses its object every frame from the unscaled seconds since it was shown.
class Motion : public Component {
public:
    /// An ambient motion poses its object only on Time's ambient frames. One that rests is posed for the last time
    /// at that many seconds, and then left alone until it is shown again.
    explicit Motion(std::function<void(Object&, float seconds)> pose, bool ambient = false,
                    std::optional<float> restsAt = {})
        : pose_(std::move(pose)), ambient_(ambient), restsAt_(restsAt) {}

private:
    void onEnable() override;
    void onFrame() override;

    std::function<void(Object&, float)> pose_;
    bool ambient_;
    std::optional<float> restsAt_;
    bool resting_ = false;
    float seconds_ = 0;
};

/// Springs up to its full size from a part of it whenever it is shown.
void springIn(Object& object, float from, float delay = 0);

}  // namespace funfair::kit::style
