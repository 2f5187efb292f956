/*
 * Interpolates keyframes by phase. The constructor closes a cyclic track and computes a slope at
 * each key; at() then finds the keys on either side of a phase and joins them by an ease or a
 * cubic through those slopes.
 */
#include "engine/animation/track.h"

namespace engine {
namespace {

Vec3 slopeBetween(const Keyframe& from, const Keyframe& to) {
    // Keys at the same phase make a jump, which counts as level to avoid dividing by zero.
    return to.phase > from.phase ? (to.value - from.value) / (to.phase - from.phase) : Vec3(0);
}

/// The harmonic mean, and level at a turning point, is what keeps a cubic from overshooting its keys.
Vec3 slopeThrough(Vec3 before, Vec3 after) {
    Vec3 slope(0);
    for (int i = 0; i < 3; ++i) {
        // Slopes of 1 and 3 give 1.5; 1 and -2 give 0.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

Track::Track(Keyframes keys, bool cyclic) : keys_(std::move(keys)) {
    // Keys at 0.2 and 0.7 gain a copy of the first at 1.2. Keys at 0 and 1 already span the cycle
    // and gain none.
    wraps_ = cyclic && keys_.size() > 1 && keys_.back().phase < keys_.front().phase + 1;
    if (wraps_) {
        keys_.push_back(Keyframe(keys_.front()));
        keys_.back().phase += 1;
    }
    slopes_.resize(keys_.size());
    for (std::size_t i = 1; i + 1 < keys_.size(); ++i) {
        slopes_[i] = slopeThrough(slopeBetween(keys_[i - 1], keys_[i]), slopeBetween(keys_[i], keys_[i + 1]));
    }
    if (wraps_) {
        // The first key and its copy are the same moment, so sharing a slope makes the seam
        // smooth.
        slopes_.front() = slopes_.back() =
            slopeThrough(slopeBetween(keys_[keys_.size() - 2], keys_.back()), slopeBetween(keys_[0], keys_[1]));
    }
}

Vec3 Track::at(float phase) const {
    // With those keys, phase 0.1 becomes 1.1, between 0.7 and 1.2.
    if (wraps_ && phase < keys_.front().phase) phase += 1;
    std::size_t next = 0;
    while (next < keys_.size() && keys_[next].phase <= phase) ++next;
    if (next == 0) return keys_.front().value;
    if (next == keys_.size()) return keys_.back().value;

    const Keyframe& from = keys_[next - 1];
    const Keyframe& to = keys_[next];
    // Above zero, since the walk stops at the first key strictly beyond the phase.
    const float span = to.phase - from.phase;
    const float t = (phase - from.phase) / span;
    if (to.ease) return glm::mix(from.value, to.value, eased(*to.ease, t));
    const float rest = 1 - t;
    // The slope term vanishes at both ends, so the curve meets its keys exactly.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           (slopes_[next - 1] * rest - slopes_[next] * t) * (span * t * rest);
}

}  // namespace engine
