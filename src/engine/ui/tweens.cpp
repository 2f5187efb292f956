/*
 * Builds tweens from a target, a property and a way to reach the value. Box values go through
 * getters and setters, while colours, alphas and fill amounts are plain members handed to field.
 * The position tweens target the box's object, but ownedBy still names the box.
 */
#include "engine/ui/tweens.h"

namespace engine::tween {
namespace {

using ui::Box;

Tween anchoredAxis(Box& box, int axis, float to, float seconds) {
    const auto set = [&box, axis](float value) {
        // Read afresh at each step and written back with one axis changed, so tweens of x and y
        // can run side by side.
        Vec2 position = box.anchoredPosition();
        position[axis] = value;
        box.setAnchoredPosition(position);
    };
    const auto get = [&box, axis] { return box.anchoredPosition()[axis]; };
    return property(box.object(), axis == 0 ? PositionX : PositionY, get, set, to, seconds).ownedBy(&box);
}

Tween ofBox(const Tracked& target, Box& box, Property which, Vec2 (Box::*get)() const, void (Box::*set)(Vec2), Vec2 to,
            float seconds) {
    // The bound calls hold a bare pointer to the box, so they must not run once it is gone.
    return property(target, which, std::bind_front(get, &box), std::bind_front(set, &box), to, seconds).ownedBy(&box);
}

}  // namespace

Tween anchoredPosition(Box& box, Vec2 to, float seconds) {
    // One tween moves both axes, so its property carries both of the flags that anchoredX and
    // anchoredY use singly.
    const auto both = static_cast<Property>(PositionX | PositionY);
    return ofBox(box.object(), box, both, &Box::anchoredPosition, &Box::setAnchoredPosition, to, seconds);
}

Tween anchoredX(Box& box, float to, float seconds) {
    return anchoredAxis(box, 0, to, seconds);
}

Tween anchoredY(Box& box, float to, float seconds) {
    return anchoredAxis(box, 1, to, seconds);
}

Tween anchorMin(Box& box, Vec2 to, float seconds) {
    return ofBox(box, box, AnchorMin, &Box::anchorMin, &Box::setAnchorMin, to, seconds);
}

Tween anchorMax(Box& box, Vec2 to, float seconds) {
    return ofBox(box, box, AnchorMax, &Box::anchorMax, &Box::setAnchorMax, to, seconds);
}

Tween size(Box& box, Vec2 to, float seconds) {
    return ofBox(box, box, Size, &Box::extraSize, &Box::setExtraSize, to, seconds);
}

Tween colour(ui::Graphic& graphic, Colour to, float seconds) {
    return field(graphic, Tint, graphic.colour, to, seconds);
}

Tween alpha(ui::Graphic& graphic, float to, float seconds) {
    return field(graphic, Alpha, graphic.colour.a, to, seconds);
}

Tween alpha(ui::Group& group, float to, float seconds) {
    return field(group, Alpha, group.alpha, to, seconds);
}

Tween fill(ui::Image& image, float to, float seconds) {
    return field(image, Amount, image.fillAmount, to, seconds);
}

}  // namespace engine::tween
