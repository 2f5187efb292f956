/*
 * Gathers the settings of one state and works out which two clips of a blend to mix and how long a
 * pass lasts. The setters store their arguments and return the state itself, so that calls can be
 * chained. The constructor refuses a state without points or with a point lacking its clip, and
 * the functions after it rely on that when they dereference clips unchecked.
 */
#include "engine/animation/animator_state.h"

#include "engine/core/log.h"

namespace engine {

AnimatorState::AnimatorState(std::string name, std::vector<BlendPoint> points)
    : name_(std::move(name)), points_(std::move(points)) {
    // An empty list needs its own test, because all_of is true of it. The members are read here
    // since the parameters have been moved from.
    if (points_.empty() || !std::ranges::all_of(points_, [](const BlendPoint& point) { return bool(point.clip); })) {
        throw std::invalid_argument("the state " + name_ + " lacks a clip");
    }
}

AnimatorState& AnimatorState::onUpperLayer(BoneMask bones) {
    layer_ = 1;
    bones_ = bones;
    return *this;
}

AnimatorState& AnimatorState::atSpeed(float speed) {
    // The length of a pass is divided by the speed, so zero and negative speeds are raised to
    // kTiny.
    speed_ = std::max(speed, maths::kTiny);
    return *this;
}

AnimatorState& AnimatorState::lasting(float seconds) {
    seconds_ = std::max(seconds, 0.001f);
    return *this;
}

AnimatorState& AnimatorState::looping(bool loops) {
    loops_ = loops;
    return *this;
}

AnimatorState& AnimatorState::travelling(Vec3 distance) {
    travel_ = distance;
    return *this;
}

AnimatorState& AnimatorState::then(std::string state, float fade) {
    next_ = std::move(state);
    nextFade_ = fade;
    return *this;
}

AnimatorState& AnimatorState::onTrigger(std::string trigger) {
    trigger_ = std::move(trigger);
    return *this;
}

AnimatorState& AnimatorState::during(std::string flag) {
    // Copied, because the next line moves the flag into the exit.
    during_ = flag;
    return leavesWhen(std::move(flag), false, "");
}

AnimatorState& AnimatorState::leavesWhen(std::string flag, bool value, std::string state) {
    exits_.push_back({{std::move(flag), value}, std::move(state)});
    return *this;
}

AnimatorState& AnimatorState::at(float phase, Callback<> action) {
    phase = maths::clamp01(phase);
    // Keeps the cues sorted by phase, and those of equal phase in the order they were added.
    cues_.insert(std::ranges::upper_bound(cues_, phase, {}, &Cue::phase), {phase, std::move(action)});
    return *this;
}

AnimatorState& AnimatorState::on(std::string_view mark, Callback<> action) {
    const Clip& clip = *points_.back().clip;
    const std::size_t before = cues_.size();
    for (const Clip::Mark& candidate : clip.marks()) {
        if (candidate.name == mark) at(candidate.phase, action);
    }
    // Each match adds exactly one cue, so an unchanged count means that no mark had the name.
    if (cues_.size() == before) Log::error("the clip {} has no mark \"{}\"", clip.name(), mark);
    return *this;
}

AnimatorState& AnimatorState::onEnter(Callback<> action) {
    enterActions_.push_back(std::move(action));
    return *this;
}

AnimatorState& AnimatorState::setsOnEnter(std::string flag, bool value) {
    enterFlags_.push_back({std::move(flag), value});
    return *this;
}

// Needs the points in ascending order of value, as the walk stops at the first one beyond the
// given value. With points at 0, 2 and 6, a value of 3 mixes the second and third clips at weight
// 0.25. From the last point on, both clips are the last one.
AnimatorState::Mix AnimatorState::mixAt(float value) const {
    std::size_t low = 0;
    while (low + 1 < points_.size() && points_[low + 1].value <= value) ++low;
    const BlendPoint& from = points_[low];
    const BlendPoint& to = points_[std::min(low + 1, points_.size() - 1)];
    return {*from.clip, *to.clip, maths::inverseLerp(from.value, to.value, value)};
}

float AnimatorState::lengthAt(float value) const {
    // A length set by lasting() overrides the blend. Otherwise clips of 1 and 0.6 seconds at
    // weight 0.25 and speed 2 give 0.9 / 2 = 0.45 seconds.
    if (seconds_ || !parameter_) return length();
    const Mix mix = mixAt(value);
    return maths::lerp(mix.low.length(), mix.high.length(), mix.weight) / speed_;
}

}  // namespace engine
