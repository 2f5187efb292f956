/*
 * Shapes values over time in two ways: eased picks a formula from a table and mirrors it to suit,
 * while Curve::at searches sorted keys and joins the two around the time.
 */
#include "engine/core/ease.h"

#include "engine/core/maths.h"

namespace engine {
namespace {

// Four parabolas, run backwards: t = 0.5 gives x = 1.375, which is on the second arc, and 1 -
// (0.015625 + 0.75) = 0.234375.
float bounceIn(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float floor) { return 1 - ((x - middle) * (x - middle) + floor); };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of Ease. The other two forms are mirrored from it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * maths::kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * maths::kPi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    bounceIn,
};

}  // namespace

float eased(Ease ease, float t) {
    // The ends are settled here because some formulas miss them: the exponential one gives 2^-10
    // at t = 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return maths::clamp01(t);
    // InOutQuad is 6, so index 5 picks family 1, form 2; t = 0.75 then gives 1 - 0.25 / 2 = 0.875.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Curve::at(float time) const {
    if (keys_.empty()) return 0;
    // The first key later than `time`. Where keys share a time the value jumps, and the last of
    // them counts from that time on.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const auto previous = next - 1;
    if (next == keys_.end()) return previous->value;
    return maths::lerp(previous->value, next->value, maths::inverseLerp(previous->time, next->time, time));
}

}  // namespace engine
