#pragma once

#include <array>
#include <memory>

#include "engine/animation/animated.h"
#include "engine/animation/animator_state.h"
#include "engine/animation/playhead.h"
#include "engine/core/event.h"

namespace engine {

/// Plays named states on two layers. Its clocks and events always run, and it moves the objects that its clips key;
/// bones are posed only when a Skeleton asks.
///
/// The first state added to the base layer is the default one. Deactivating the object rebinds the animator; disabling
/// the component only freezes it. Asking for a state that it lacks is an error.
class Animator : public Animated {
public:
    static constexpr int kBaseLayer = 0;
    static constexpr int kUpperLayer = 1;
    /// The layer that the state is on.
    static constexpr int kOwnLayer = -1;

    /// The phase at which loops without events start, so that a crowd does not move as one.
    float stagger = 0;
    /// Raised in each step of a travelling state, with the movement in world space. The animator itself moves nothing.
    Event<Vec3> travelled;

    /// Adds a state, or sets afresh the one that has this name.
    AnimatorState& addState(std::string name, SharedClip clip);
    /// The same for clips that are mixed, in step, by a float parameter. The points must be in order of value.
    AnimatorState& addBlend(std::string name, std::string_view parameter, std::vector<BlendPoint> points);
    /// Makes a state of the base layer the default one, in place of the first.
    void setDefaultState(std::string_view name);
    /// Throws when there is none.
    AnimatorState& state(std::string_view name) const;

    /// Cuts to a state, at a phase of it, even if it is the current one.
    void play(std::string_view state, int layer = kOwnLayer, float phase = 0);
    /// Fades to a state. If that is the current one it just plays on, so this may be called every frame; only a state
    /// that leads on to another starts afresh, and only if it was not also asked for in the frame before.
    void crossFade(std::string_view state, float seconds, int layer = kOwnLayer);
    /// The same, with the fade given as a fraction of that state's length.
    void crossFadeNormalised(std::string_view state, float fraction, int layer = kOwnLayer);
    /// Fades the upper layer out.
    void clearUpperLayer(float seconds = AnimatorState::kDefaultFade);
    /// Back to the default state, with every parameter at zero and the objects it has moved where they were.
    void rebind();

    /// The state that was last entered, even while it fades in; empty when the layer has none.
    std::string_view currentState(int layer = kBaseLayer) const;
    /// How many times over the current state has played: 1 or more once it has reached its end.
    float progress(int layer = kBaseLayer) const;

    /// A parameter comes to be, at zero, when it is first named.
    void setFloat(std::string_view name, float value) { parameters_[parameterIndex(name)].value = value; }
    float getFloat(std::string_view name) const;
    void setBool(std::string_view name, bool value) { setFloat(name, value); }
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }
    /// A trigger stays set until a state takes it. One that no state listens to is an error.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name) { setBool(name, false); }

    /// The pose that the states now give a bone.
    BonePose sample(int bone, const BonePose& rest) const;

private:
    friend class Skeleton;

    struct Parameter {
        std::string name;
        float value = 0;
    };
    /// A state that is playing, or with none a layer's emptiness.
    struct Playing {
        const AnimatorState* state = nullptr;
        Playhead head;
        float blend = 0;
        float weight = 1;
        float fadeSeconds = 0;
    };
    struct Layer {
        /// The current state last, over those that it is still fading in on.
        std::vector<Playing> stack;
        /// Counts entries, which tells a step that one of its callbacks has changed the state.
        int entries = 0;
        bool enterIsDue = false;
        std::int64_t lastAskedFrame = 0;

        const AnimatorState* current() const { return stack.empty() ? nullptr : stack.back().state; }
    };

    void onEnable() override;
    void onDisable() override;
    void advance(float seconds) override;

    AnimatorState& adopt(AnimatorState state);
    AnimatorState* find(std::string_view name) const;
    const AnimatorState* require(std::string_view name, int layer) const;
    /// Where a layer begins.
    const AnimatorState* home(int layer) const;
    int parameterIndex(std::string_view name);

    void fadeTo(const AnimatorState& state, float seconds);
    void enter(int layer, const AnimatorState* state, float fadeSeconds, std::optional<float> phase = {});
    void leaveFor(int layer, const std::string& state, float fadeSeconds);
    void followParameters();
    void runEnterHooks(Layer& layer);
    void advanceClocks(Layer& layer, float seconds);
    void raiseEvents(int layer);
    void moveObjects();

    std::vector<std::unique_ptr<AnimatorState>> states_;
    std::vector<Parameter> parameters_;
    std::array<Layer, 2> layers_;
    ClipTargets targets_;
    Ref<class Skeleton> skeleton_;
    bool movesObjects_ = false;
};

}  // namespace engine
