/*
 * Keeps the running tweens in one service and advances them in two phases, one for the physics
 * clock and one for the other clocks. A Tween is a light reference to a TweenState that the
 * service owns, and its chained calls write fields there. `custom` only registers a tween; once
 * its delay has passed, `advance` starts it, which takes the property over from older tweens, and
 * then plays it. Ended tweens are retired at once but stay in the list until a step has finished.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

struct TweenState : Tracked {
    enum class Clock { Game, Unscaled, Physics };

    Handle target;
    Handle owner;
    /// The objects that the target and the owner are, or are on: a tween stops with them as soon as they are being
    /// destroyed, as routines and delayed calls do, so that none of its callbacks runs in what is left of that frame.
    /// Read only while the matching handle is alive.
    const Object* targetObject = nullptr;
    const Object* ownerObject = nullptr;
    tween::Property property = tween::Nothing;
    // Emptied as the tween starts, just before `apply` is filled, so a filled `apply` marks a
    // tween that has started.
    std::function<tween::Apply()> begin;
    tween::Apply apply;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int passes = 1;
    Loop loop = Loop::Restart;
    Clock clock = Clock::Game;
    bool ambient = false;
    Callback<> onStart, onUpdate, onLoop, onComplete, onKill;

    std::int64_t madeInFrame = Time::frameCount();
    // Counts from the making of the tween, delay included.
    double elapsed = 0;
    int passesDone = 0;
    bool paused = false;
    /// The newer tween that took the property over.
    Handle yieldsTo;

    bool isLive() const {
        return handle().isAlive() && target.isAlive() && owner.isAlive() && !isGoing(targetObject) &&
               !isGoing(ownerObject);
    }
    static bool isGoing(const Object* object) { return object && object->isGoing(); }
    bool isEndless() const { return passes < 0; }
    // An endless tween writes again once the newer one has ended. One with a set number of passes
    // never does, because any handle ever stored here stops it for good.
    bool mayWrite() const { return isEndless() ? !yieldsTo.isAlive() : yieldsTo == Handle{}; }
    using Tracked::retire;

    /// The eased progress at `t` of the pass with this index.
    float progress(int pass, float t) const {
        // A quarter into pass 1, BackAndForth eases 0.75 instead of 0.25. Halfway into pass 2, a
        // linear Incremental tween gives 2.5. A curve that is not empty wins over the ease.
        if (loop == Loop::BackAndForth && pass % 2 == 1) t = 1 - t;
        const float shaped = curve.isEmpty() ? eased(ease, t) : curve.at(t);
        return loop == Loop::Incremental ? static_cast<float>(pass) + shaped : shaped;
    }
};

namespace {

/// The object that a tween's target or owner is, or is a component of; null for anything else.
const Object* objectOf(const Tracked& tracked) {
    if (const auto* object = dynamic_cast<const Object*>(&tracked)) return object;
    if (const auto* component = dynamic_cast<const Component*>(&tracked)) return &component->object();
    return nullptr;
}

void call(const Callback<>& callback) {
    guarded("a tween's callback", callback);
}

class Tweens : public Service {
public:
    Tweens() {
        World::current().phase(Phase::PhysicsTweens).add(this, [this] { step(true); });
        World::current().phase(Phase::Tweens).add(this, [this] { step(false); });
    }

    // Each state has its own allocation, so references to it hold while callbacks add tweens and
    // the list grows.
    TweenState& add() { return *tweens_.emplace_back(std::make_unique<TweenState>()); }

    /// A copy, since callbacks may start and end tweens.
    std::vector<Tween> of(const Tracked& target) const {
        std::vector<Tween> found;
        for (const auto& tween : tweens_) {
            if (tween->target == target.handle() && tween->isLive()) found.emplace_back(*tween);
        }
        return found;
    }

    int count() const {
        return static_cast<int>(std::ranges::count_if(tweens_, [](const auto& tween) { return tween->isLive(); }));
    }

    void advance(TweenState& tween, double seconds) {
        tween.elapsed += seconds;
        if (!Time::hasReached(tween.elapsed, tween.delay)) return;
        try {
            if (tween.begin) start(tween);
            // `onStart` may have killed the tween, so it is checked again. The time beyond the
            // delay counts towards the first pass.
            if (tween.isLive()) play(tween, std::max(0.0, tween.elapsed - tween.delay));
        } catch (const std::exception& failure) {
            Log::error("in a tween: {}", failure.what());
            // A tween that fails this way ends with neither `onComplete` nor `onKill`.
            tween.retire();
        }
    }

private:
    void step(bool inPhysicsStep) {
        // The count is taken up front, so tweens added by callbacks wait for a later step. Indexes
        // are used because adding may move the list's storage, and erasing waits until the loop is
        // over.
        for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
            TweenState& tween = *tweens_[i];
            if (!tween.isLive() || tween.paused || (tween.clock == TweenState::Clock::Physics) != inPhysicsStep)
                continue;
            const float delta = tween.clock == TweenState::Clock::Unscaled ? Time::unscaledDelta() : Time::delta();
            // No time has passed for a tween that was made in this frame, just as for a wait.
            advance(tween, tween.madeInFrame == Time::frameCount() && !inPhysicsStep ? 0 : delta);
        }
        std::erase_if(tweens_, [](const auto& tween) { return !tween->isLive(); });
    }

    void start(TweenState& tween) {
        tween.apply = std::exchange(tween.begin, {})();
        for (const auto& other : tweens_) {
            // The older tween yields only if the new one writes all of its bits. PositionX (1)
            // yields to Position (7), as 1 & ~7 is 0; Position goes on beside a newer PositionX,
            // as 7 & ~1 is 6. One still in its delay does not yield, and takes over itself when it
            // starts.
            const bool covered = other->property != tween::Nothing && (other->property & ~tween.property) == 0;
            if (other.get() != &tween && other->apply && other->target == tween.target && covered) {
                other->yieldsTo = tween.handle();
            }
        }
        call(tween.onStart);
    }

    static void play(TweenState& tween, double time) {
        const double length = static_cast<double>(tween.duration) * tween.passes;
        // A zero duration ends even an endless tween at once, which also keeps the divisions below
        // from dividing by zero. With 3 passes of 2 seconds, time 5 is pass 2 at 0.5, while time 6
        // is held at pass 2 with `t` 1 instead of opening a pass 3.
        const bool ended = tween.duration <= 0 || (!tween.isEndless() && Time::hasReached(time, length));
        const int lastPass = std::max(tween.passes, 1) - 1;
        const int pass = ended ? lastPass : maths::truncate(time / tween.duration);
        const float t = ended ? 1 : static_cast<float>(time / tween.duration - pass);

        if (tween.mayWrite() && (!tween.ambient || ended || Time::isAmbientFrame()))
            tween.apply(tween.progress(pass, t));
        if (tween.isLive()) call(tween.onUpdate);
        // A long frame can cross several passes, and each gets its call: with passes of 0.5
        // seconds, going from 0.4 to 1.2 calls it twice. The end counts as one more pass.
        for (; tween.passesDone < pass + ended && tween.isLive(); ++tween.passesDone) call(tween.onLoop);
        if (!ended || !tween.isLive()) return;
        // Retired before the callbacks, so they see it as ended, and a `kill` from inside them
        // does not call `onKill` a second time.
        tween.retire();
        call(tween.onComplete);
        call(tween.onKill);
    }

    std::vector<std::unique_ptr<TweenState>> tweens_;
};

template <class T>
Tween set(Ref<TweenState> state, T TweenState::*field, T value) {
    if (state) (*state).*field = std::move(value);
    return Tween(state);
}

}  // namespace

Tween Tween::ease(Ease ease) const {
    return set(state_, &TweenState::ease, ease);
}

Tween Tween::ease(Curve curve) const {
    return set(state_, &TweenState::curve, std::move(curve));
}

Tween Tween::delay(float seconds) const {
    return set(state_, &TweenState::delay, seconds);
}

Tween Tween::loops(int count, Loop loop) const {
    set(state_, &TweenState::passes, count == 0 ? 1 : count);
    return set(state_, &TweenState::loop, loop);
}

Tween Tween::unscaled() const {
    return set(state_, &TweenState::clock, TweenState::Clock::Unscaled);
}

Tween Tween::ambient() const {
    return set(state_, &TweenState::ambient, true);
}

Tween Tween::onPhysicsClock() const {
    // Shares one field with `unscaled`, so the later of the two calls wins.
    return set(state_, &TweenState::clock, TweenState::Clock::Physics);
}

// Replaces any earlier owner, while the target is still watched. The owner must not be null.
Tween Tween::ownedBy(const Tracked* owner) const {
    set(state_, &TweenState::ownerObject, objectOf(*owner));
    return set(state_, &TweenState::owner, owner->handle());
}

Tween Tween::onStart(Callback<> callback) const {
    return set(state_, &TweenState::onStart, std::move(callback));
}

Tween Tween::onUpdate(Callback<> callback) const {
    return set(state_, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::onLoop(Callback<> callback) const {
    return set(state_, &TweenState::onLoop, std::move(callback));
}

Tween Tween::onComplete(Callback<> callback) const {
    return set(state_, &TweenState::onComplete, std::move(callback));
}

Tween Tween::onKill(Callback<> callback) const {
    return set(state_, &TweenState::onKill, std::move(callback));
}

bool Tween::isRunning() const {
    return state_ && state_->isLive();
}

void Tween::setPaused(bool paused) const {
    set(state_, &TweenState::paused, paused);
}

void Tween::kill() const {
    if (!isRunning()) return;
    TweenState& tween = *state_;
    tween.retire();
    call(tween.onKill);
}

void Tween::complete() const {
    if (!isRunning()) return;
    if (state_->isEndless()) return kill();
    // Adds the delay and all the passes to the time already elapsed, so the end is reached from
    // anywhere: a delay of 1 and 3 passes of 2 seconds add 7. A tween still waiting thus starts
    // first, and a paused one completes too.
    service<Tweens>().advance(*state_, state_->delay + static_cast<double>(state_->duration) * state_->passes);
}

namespace tween {

Tween custom(const Tracked& target, Property property, float seconds, std::function<Apply()> begin) {
    TweenState& tween = service<Tweens>().add();
    tween.target = tween.owner = target.handle();
    tween.targetObject = tween.ownerObject = objectOf(target);
    tween.property = property;
    tween.duration = std::max(0.0f, seconds);
    tween.begin = std::move(begin);
    return Tween(tween);
}

Quat blend(Quat from, Quat to, float t) {
    // Returning `to` itself spares the final pose any rounding.
    return t == 1 ? to : glm::normalize(glm::slerp(from, to, t));
}

void kill(const Tracked& target) {
    // A callback may end other tweens in this copy; `kill` then skips them.
    for (const Tween& tween : service<Tweens>().of(target)) tween.kill();
}

void complete(const Tracked& target) {
    for (const Tween& tween : service<Tweens>().of(target)) tween.complete();
}

int count() {
    return service<Tweens>().count();
}

}  // namespace tween
}  // namespace engine
