#pragma once

#include "engine/animation/clip.h"
#include "prelude/prelude.h"

namespace funfair::kit {

/// Degrees from hanging straight down. Left and right are described alike.
struct Arm {
    float forward = 0;
    float out = 35;
    /// A stretch of its length, which lets short arms clear a large head.
    float reach = 1;
    /// Swings it across the chest.
    float across = 0;
    float fistSize = 1;
};

struct Leg {
    float forward = 0;
    float out = 0;
    /// Draws it up into the body, which stands for a bent knee.
    float lift = 0;
};

enum class Eyes { Open, Wide, Shut, Happy, Cross, Dazed };

/// One key pose of a figure. Turns are Euler angles: x bows, y turns to its right, z leans to its left.
struct Stance {
    Vec3 at{0};
    /// Of the whole figure, about its middle.
    Vec3 turn{0};
    /// Below 1 it is squashed. Its volume stays the same.
    float stretch = 1;
    Vec3 body{0};
    Vec3 head{0};
    Arm right;
    Arm left;
    Leg rightLeg;
    Leg leftLeg;
    Eyes eyes = Eyes::Open;
    /// 0 is shut and 1 wide open.
    float mouth = 0;
    /// Degrees that the ears droop.
    float ears = 0;

    Stance mirrored() const;
    /// With the left arm and leg doing as the right ones do.
    Stance even() const;
};

struct Beat {
    float phase;
    Stance stance;
};

/// A clip that flows through the stances. The ears and the tail are worked out to swing after the rest.
Clip perform(std::string name, float seconds, Repeat repeat, const std::vector<Beat>& beats);
/// A loop whose second half mirrors its first, such as a walk. Give the beats before phase 0.5.
Clip performBothSides(std::string name, float seconds, std::vector<Beat> beats);

}  // namespace funfair::kit
