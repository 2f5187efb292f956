#pragma once

#include <optional>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/maths.h"

namespace engine {

/// A value at a phase of a clip: 0 is the clip's start and 1 its end.
struct Keyframe {
    Keyframe(float phase, Vec3 value, std::optional<Ease> ease = {}) : phase(phase), value(value), ease(ease) {}
    /// The same number on all three axes: an even scale, or a plain number.
    Keyframe(float phase, float value, std::optional<Ease> ease = {}) : Keyframe(phase, Vec3(value), ease) {}

    float phase;
    Vec3 value;
    /// How the value arrives here. Without one it flows through the keys, slowing only where it turns back.
    std::optional<Ease> ease;
};

/// In order of phase. Two at the same phase make a jump.
using Keyframes = std::vector<Keyframe>;

/// One value over the length of a clip. It never strays beyond its keys unless an ease takes it there.
class Track {
public:
    Track() = default;
    /// A cyclic track whose keys stop short of phase 1 flows on into its first key; any other is level beyond its keys.
    Track(Keyframes keys, bool cyclic);

    explicit operator bool() const { return !keys_.empty(); }
    /// The track must have keys.
    Vec3 at(float phase) const;

private:
    Keyframes keys_;
    std::vector<Vec3> slopes_;
    bool wraps_ = false;
};

}  // namespace engine
