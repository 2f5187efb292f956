#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/callback.h"

namespace engine {

/// A clip, and the value of a blend's parameter at which it plays alone.
struct BlendPoint {
    float value;
    SharedClip clip;
};

/// A named state of an Animator, set up by a chain of calls:
///
///     animator.addState("Attack", punch).on("impact", {&fighter, &Fighter::strike}).thenReturn();
class AnimatorState {
public:
    static constexpr float kDefaultFade = 0.12f;

    const std::string& name() const { return name_; }
    /// Seconds for one pass; for a blend, of its first clip.
    float length() const { return seconds_.value_or(points_.front().clip->length()) / speed_; }

    /// Plays on the upper layer, which is empty at first and covers these bones of the base layer.
    AnimatorState& onUpperLayer(BoneMask bones = ~BoneMask{0});
    AnimatorState& atSpeed(float speed);
    /// Stretches the clip to this length.
    AnimatorState& lasting(float seconds);
    /// Overrides whether the clip loops.
    AnimatorState& looping(bool loops = true);
    /// Reports this much movement, in the object's own axes, spread over each pass. See Animator::travelled.
    AnimatorState& travelling(Vec3 distance);

    /// Goes on to another state at the clip's end. Without this a clip loops or holds its last pose.
    AnimatorState& then(std::string state, float fade = kDefaultFade);
    /// The same to where its layer began: the default state, or nothing on the upper layer.
    AnimatorState& thenReturn(float fade = kDefaultFade) { return then("", fade); }
    /// Is entered from any state when the trigger is set.
    AnimatorState& onTrigger(std::string trigger);
    /// Is entered from where its layer began while the bool is true, and goes back there when it is false.
    AnimatorState& during(std::string flag);
    /// Leaves for another state when the bool has this value.
    AnimatorState& leavesWhen(std::string flag, bool value, std::string state);

    /// Calls back on every pass through a phase, drawn or not, until another state is asked for on its layer.
    AnimatorState& at(float phase, Callback<> action);
    /// The same at each of the clip's marks with this name; for a blend, its last clip's. Having none is an error.
    AnimatorState& on(std::string_view mark, Callback<> action);
    /// Calls back in the state's first animation step, and so after the code that asked for the state has finished.
    AnimatorState& onEnter(Callback<> action);
    /// Sets a bool at that same moment.
    AnimatorState& setsOnEnter(std::string flag, bool value);

private:
    friend class Animator;

    struct Cue {
        float phase;
        Callback<> action;
    };
    struct Flag {
        std::string name;
        bool value;
    };
    struct Exit {
        Flag when;
        std::string state;
    };
    /// The two clips around a value of the blend's parameter.
    struct Mix {
        const Clip& low;
        const Clip& high;
        float weight;
    };

    AnimatorState(std::string name, std::vector<BlendPoint> points);

    Mix mixAt(float value) const;
    float lengthAt(float value) const;
    bool loops() const { return loops_.value_or(points_.front().clip->loops()); }

    std::string name_;
    std::vector<BlendPoint> points_;
    /// Index of the blend's parameter.
    std::optional<int> parameter_;
    int layer_ = 0;
    BoneMask bones_ = ~BoneMask{0};
    float speed_ = 1;
    std::optional<float> seconds_;
    std::optional<bool> loops_;
    Vec3 travel_{0};
    std::optional<std::string> next_;
    float nextFade_ = kDefaultFade;
    std::string trigger_;
    std::string during_;
    std::vector<Exit> exits_;
    std::vector<Cue> cues_;
    std::vector<Callback<>> enterActions_;
    std::vector<Flag> enterFlags_;
};

}  // namespace engine
