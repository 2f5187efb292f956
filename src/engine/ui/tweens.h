#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

// The interface's own tweens. To scale, turn or shake a box, tween its object.
namespace engine::tween {

/// These belong to the box's object, like the other tweens of its position.
Tween anchoredPosition(ui::Box& box, Vec2 to, float seconds);
Tween anchoredX(ui::Box& box, float to, float seconds);
Tween anchoredY(ui::Box& box, float to, float seconds);

Tween anchorMin(ui::Box& box, Vec2 to, float seconds);
Tween anchorMax(ui::Box& box, Vec2 to, float seconds);
/// Of the extra size.
Tween size(ui::Box& box, Vec2 to, float seconds);

Tween colour(ui::Graphic& graphic, Colour to, float seconds);
Tween alpha(ui::Graphic& graphic, float to, float seconds);
Tween alpha(ui::Group& group, float to, float seconds);
Tween fill(ui::Image& image, float to, float seconds);

}  // namespace engine::tween
