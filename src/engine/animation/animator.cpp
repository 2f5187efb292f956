/*
 * Keeps a stack of playing states for each layer and turns it into bone poses, moved objects and
 * events. A change of state goes through enter(), which pushes onto the stack; each step then
 * follows the parameters, runs entry hooks, advances clocks and fades, moves objects and raises
 * events. sample() reads the same stacks without changing them. Callbacks may change the state in
 * mid-step, so each entry raises the layer's count and raiseEvents() stops when it sees that.
 */
#include "engine/animation/animator.h"

#include "engine/animation/skeleton.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Games throw a blend's parameter from 0 to 1 and back; the pose follows at this many units a second.
constexpr float kBlendRate = 8;
// Bounds the stack when states are asked for faster than they fade in.
constexpr std::size_t kMostFadingStates = 4;

}  // namespace

// A plain state is a blend of one point, so the rest of the code needs no separate case.
AnimatorState& Animator::addState(std::string name, SharedClip clip) {
    return adopt(AnimatorState(std::move(name), {{0, std::move(clip)}}));
}

AnimatorState& Animator::addBlend(std::string name, std::string_view parameter, std::vector<BlendPoint> points) {
    AnimatorState& state = adopt(AnimatorState(std::move(name), std::move(points)));
    // An index stays valid because parameters are added at the end and never removed; rebind()
    // merely zeroes them.
    state.parameter_ = parameterIndex(parameter);
    return state;
}

// home() takes the first state of the base layer, so the state is moved to the front while the
// others keep their order. An unknown name gives null, which matches no entry, and nothing moves.
void Animator::setDefaultState(std::string_view name) {
    const auto found = std::ranges::find(states_, require(name, kBaseLayer), &std::unique_ptr<AnimatorState>::get);
    if (found != states_.end()) std::rotate(states_.begin(), found, found + 1);
}

AnimatorState& Animator::state(std::string_view name) const {
    AnimatorState* found = find(name);
    if (!found) throw std::out_of_range(fmt::format("there is no animator state \"{}\"", name));
    return *found;
}

void Animator::play(std::string_view state, int layer, float phase) {
    if (const AnimatorState* found = require(state, layer)) enter(found->layer_, found, 0, phase);
}

void Animator::crossFade(std::string_view state, float seconds, int layer) {
    if (const AnimatorState* found = require(state, layer)) fadeTo(*found, seconds);
}

void Animator::crossFadeNormalised(std::string_view state, float fraction, int layer) {
    // A fraction of 0.25 into a state 2 seconds long fades for 0.5 seconds.
    if (const AnimatorState* found = require(state, layer)) fadeTo(*found, fraction * found->length());
}

void Animator::clearUpperLayer(float seconds) {
    // Entering no state fades to emptiness, through which sample() shows the base layer.
    if (layers_[kUpperLayer].current()) enter(kUpperLayer, nullptr, seconds);
}

void Animator::rebind() {
    for (Parameter& parameter : parameters_) parameter.value = 0;
    for (Layer& layer : layers_) {
        layer.stack.clear();
        layer.enterIsDue = false;
        // Makes a raiseEvents() that is under way stop, as the state it was serving is gone.
        ++layer.entries;
    }
    targets_.restore();
}

std::string_view Animator::currentState(int layer) const {
    const AnimatorState* state = layers_.at(layer).stack.empty() ? home(layer) : layers_[layer].current();
    return state ? state->name() : std::string_view();
}

float Animator::progress(int layer) const {
    return layers_.at(layer).current() ? layers_[layer].stack.back().head.progress() : 0;
}

float Animator::getFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? 0 : found->value;
}

void Animator::setTrigger(std::string_view name) {
    if (std::ranges::none_of(states_, [&](const auto& state) { return state->trigger_ == name; })) {
        return Log::error("on {}: no animator state takes the trigger \"{}\"", object().path(), name);
    }
    setBool(name, true);
}

// Goes through the layers from the base up and, within each, from the oldest state to the current
// one, mixing each over the result so far. A fade is eased: a weight of 0.25 counts as about 0.16.
BonePose Animator::sample(int bone, const BonePose& rest) const {
    BonePose pose = rest;
    // Until its first step the base layer is empty, and a figure must not be drawn at rest meanwhile.
    if (const AnimatorState* first = layers_[kBaseLayer].stack.empty() ? home(kBaseLayer) : nullptr) {
        pose = first->points_.front().clip->sample(bone, first->loops() ? stagger : 0, rest);
    }
    for (const Layer& layer : layers_) {
        const BonePose beneath = pose;
        for (const Playing& playing : layer.stack) {
            // An empty entry, or a state whose mask lacks this bone, stands for the pose of the
            // layers below, so that fading it in uncovers them.
            BonePose own = beneath;
            if (playing.state && playing.state->bones_ >> bone & 1) {
                const AnimatorState::Mix mix = playing.state->mixAt(playing.blend);
                own = mix.low.sample(bone, playing.head.phase(), rest);
                if (mix.weight > 0) own = own.mixed(mix.high.sample(bone, playing.head.phase(), rest), mix.weight);
            }
            pose = playing.weight < 1 ? pose.mixed(own, glm::smoothstep(0.0f, 1.0f, playing.weight)) : own;
        }
    }
    return pose;
}

void Animator::onEnable() {
    Animated::onEnable();
    if (skeleton_) skeleton_->setLimp(false);
}

// With the object itself inactive, the animator starts over. With just the component disabled, the
// stacks stay as they are and the skeleton goes limp until onEnable().
void Animator::onDisable() {
    if (!object().isActiveInTree()) return rebind();
    if (skeleton_) skeleton_->setLimp(true);
}

// Parameters come before the hooks so that a state they choose is entered and advanced in this
// same step.
void Animator::advance(float seconds) {
    if (layers_[kBaseLayer].stack.empty()) enter(kBaseLayer, home(kBaseLayer), 0);
    followParameters();
    for (Layer& layer : layers_) {
        runEnterHooks(layer);
        advanceClocks(layer, seconds);
    }
    // Events come last, so that one which lets go of a held thing finds the hand where it belongs.
    if (movesObjects_) moveObjects();
    if (skeleton_) skeleton_->moveSockets();
    for (int layer : {kBaseLayer, kUpperLayer}) raiseEvents(layer);
}

// A state of the same name is overwritten in place, so pointers to it in the stacks stay valid.
// Where it is current it starts again from the beginning, since its old playhead belongs to the
// old clips.
AnimatorState& Animator::adopt(AnimatorState state) {
    for (const BlendPoint& point : state.points_) movesObjects_ |= point.clip->movesObjects();
    AnimatorState* same = find(state.name());
    if (!same) return *states_.emplace_back(std::make_unique<AnimatorState>(std::move(state)));
    for (Layer& layer : layers_) {
        if (layer.current() != same) continue;
        layer.stack.back().head = Playhead(state.loops());
        ++layer.entries;
    }
    return *same = std::move(state);
}

AnimatorState* Animator::find(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->name() == name) return state.get();
    }
    return nullptr;
}

const AnimatorState* Animator::require(std::string_view name, int layer) const {
    const AnimatorState* found = find(name);
    if (found && (layer == kOwnLayer || layer == found->layer_)) return found;
    Log::error("on {}: there is no animator state \"{}\"{}", object().path(), name, found ? " on that layer" : "");
    return nullptr;
}

const AnimatorState* Animator::home(int layer) const {
    if (layer != kBaseLayer) return nullptr;
    const auto first = std::ranges::find_if(states_, [](const auto& state) { return state->layer_ == kBaseLayer; });
    return first == states_.end() ? nullptr : first->get();
}

int Animator::parameterIndex(std::string_view name) {
    const auto index = std::ranges::find(parameters_, name, &Parameter::name) - parameters_.begin();
    if (index == std::ssize(parameters_)) parameters_.push_back({std::string(name)});
    return static_cast<int>(index);
}

// An empty layer first enters its home, so that the new state has something to fade in over; on
// the upper layer that is emptiness.
void Animator::fadeTo(const AnimatorState& state, float seconds) {
    Layer& layer = layers_[state.layer_];
    if (layer.stack.empty()) enter(state.layer_, home(state.layer_), 0);
    // The frame is noted even when nothing is entered. Requests in frames 10, 11 and 12 let a
    // state with a successor play on; the next one in frame 20 starts it afresh.
    const bool askedLately = Time::frameCount() - std::exchange(layer.lastAskedFrame, Time::frameCount()) <= 1;
    if (layer.current() == &state && (askedLately || !state.next_)) return;
    enter(state.layer_, &state, seconds);
}

// Without a fade the stack is emptied and the state starts at full weight; otherwise it starts at
// weight 0 over what is there.
void Animator::enter(int index, const AnimatorState* state, float fadeSeconds, std::optional<float> phase) {
    Layer& layer = layers_[index];
    if (fadeSeconds <= 0) layer.stack.clear();
    if (layer.stack.size() == kMostFadingStates) {
        layer.stack.erase(layer.stack.begin());
        // With the oldest of four gone, the next becomes the ground for the others and must count
        // in full.
        layer.stack.front().weight = 1;
    }

    Playing playing{.state = state, .weight = fadeSeconds > 0 ? 0.0f : 1.0f, .fadeSeconds = fadeSeconds};
    if (state) {
        // A loop that leads on to another state plays as if it did not loop, so that it reaches an
        // end. Stagger is left out for states with cues or a successor, whose timing it would
        // shift.
        const bool staggers = state->loops() && state->cues_.empty() && !state->next_;
        playing.head = Playhead(state->loops() && !state->next_, phase.value_or(staggers ? stagger : 0));
        if (state->parameter_) playing.blend = parameters_[*state->parameter_].value;
    }
    layer.stack.push_back(playing);
    layer.enterIsDue = state != nullptr;
    ++layer.entries;
}

// An empty or unknown name leads home, which on the upper layer means fading out.
void Animator::leaveFor(int layer, const std::string& state, float fadeSeconds) {
    const AnimatorState* next = state.empty() ? nullptr : require(state, layer);
    enter(layer, next ? next : home(layer), fadeSeconds);
}

// The first matching exit of the current state is taken before any state is entered by trigger or
// flag. A flag works only from the layer's home, so it does not enter its state again while that
// plays. A trigger is reset by the first state that takes it, and later states with the same
// trigger miss it.
void Animator::followParameters() {
    for (int layer : {kBaseLayer, kUpperLayer}) {
        const AnimatorState* current = layers_[layer].current();
        if (!current) continue;
        const auto exit = std::ranges::find_if(
            current->exits_, [this](const auto& other) { return getBool(other.when.name) == other.when.value; });
        if (exit != current->exits_.end()) leaveFor(layer, exit->state, AnimatorState::kDefaultFade);
    }
    for (const auto& state : states_) {
        const bool triggered = !state->trigger_.empty() && getBool(state->trigger_);
        const bool flagged = !state->during_.empty() && getBool(state->during_) &&
                             layers_[state->layer_].current() == home(state->layer_);
        if (triggered) resetTrigger(state->trigger_);
        if (triggered || flagged) enter(state->layer_, state.get(), AnimatorState::kDefaultFade);
    }
}

void Animator::runEnterHooks(Layer& layer) {
    if (!std::exchange(layer.enterIsDue, false)) return;
    // Never null here, because enter() marks hooks as due only for a real state and rebind()
    // clears the mark.
    const AnimatorState& state = *layer.current();
    for (const auto& flag : state.enterFlags_) setBool(flag.name, flag.value);
    // A copy, because an action may set this state up afresh and so replace the list.
    for (const Callback<>& action : std::vector(state.enterActions_)) guard(action);
}

void Animator::advanceClocks(Layer& layer, float seconds) {
    Vec3 travel(0);
    for (Playing& playing : layer.stack) {
        // A weight below 1 implies a fade longer than 0, so the division is sound. A fade of 0.2
        // seconds gains a quarter in a step of 0.05.
        if (playing.weight < 1) playing.weight = std::min(playing.weight + seconds / playing.fadeSeconds, 1.0f);
        const AnimatorState* state = playing.state;
        if (!state) continue;
        if (state->parameter_) {
            const float wanted = std::clamp(parameters_[*state->parameter_].value, state->points_.front().value,
                                            state->points_.back().value);
            // At 8 units a second, a change from 0 to 1 takes an eighth of a second.
            playing.blend = maths::moveTowards(playing.blend, wanted, kBlendRate * seconds);
        }
        const float step = seconds / state->lengthAt(playing.blend);
        if (&playing == &layer.stack.back()) {
            // Just the current state travels, and one that does not loop covers no more than what
            // is left of it: at phase 0.9, a step of 0.25 yields a tenth of its travel. This must
            // be worked out before the playhead moves.
            travel = state->travel_ * (playing.head.loops() ? step : std::min(step, 1 - playing.head.phase()));
        }
        playing.head.advance(step);
    }
    // A current state at full weight hides those beneath it, so they can go.
    if (layer.stack.size() > 1 && layer.stack.back().weight >= 1) {
        layer.stack.erase(layer.stack.begin(), layer.stack.end() - 1);
    }
    // Raised after the loop, since a listener may play another state and change the stack.
    if (travel != Vec3(0)) travelled(object().rotation() * travel);
}

void Animator::raiseEvents(int index) {
    Layer& layer = layers_[index];
    const AnimatorState* state = layer.current();
    // A state entered during this step waits for its hooks, which run in the next one, before its
    // cues can fire.
    if (!state || layer.enterIsDue) return;
    const int entry = layer.entries;
    const Playhead head = layer.stack.back().head;
    for (std::size_t i = 0; entry == layer.entries && i < state->cues_.size(); ++i) {
        // A long step can pass the same cue several times, and it is raised for each, unless an
        // action changes the state.
        for (int times = head.timesPassed(state->cues_[i].phase); times > 0 && entry == layer.entries; --times) {
            guard(state->cues_[i].action);
        }
    }
    if (entry == layer.entries && state->next_ && head.hasReachedEnd())
        leaveFor(index, *state->next_, state->nextFade_);
}

void Animator::moveObjects() {
    for (const Layer& layer : layers_) {
        // A copy, because a driven value may deactivate the object and so empty the layer.
        for (const Playing& playing : std::vector(layer.stack)) {
            if (!playing.state) continue;
            const AnimatorState::Mix mix = playing.state->mixAt(playing.blend);
            targets_.apply(object(), mix.low, playing.head.phase(), playing.weight);
            // The second clip goes over the first: at full weight and a mix of 0.3, the first is
            // applied at 1 and the second at 0.3.
            if (mix.weight > 0) targets_.apply(object(), mix.high, playing.head.phase(), playing.weight * mix.weight);
        }
    }
}

}  // namespace engine
