#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/callback.h"
#include "engine/core/colour.h"
#include "engine/core/ease.h"
#include "engine/core/maths.h"
#include "engine/scene/routine.h"

namespace engine {

enum class Loop {
    Restart,
    /// Every other pass runs backwards.
    BackAndForth,
    /// Each pass goes on from where the last one ended.
    Incremental,
};

struct TweenState;

/// A running tween. Set it up with chained calls, and await it from a routine; dropping it stops nothing. Once the
/// tween has ended, every call does nothing.
///
/// A tween reads its start value when its delay ends. From then on, older tweens of the same property stop writing
/// (an endless one only until this one ends), though they keep their time and their callbacks. It goes on while its
/// object is inactive, and is dropped without any callback when its target is destroyed.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : state_(state) {}

    /// Ease::OutQuad unless the tween says otherwise.
    Tween ease(Ease ease) const;
    Tween ease(Curve curve) const;
    Tween delay(float seconds) const;
    /// `count` passes in all, or kForever.
    Tween loops(int count, Loop loop = Loop::Restart) const;
    /// Runs regardless of the time scale.
    Tween unscaled() const;
    /// Writes its target only on the frames that Time::isAmbientFrame picks, and at its end: for a cosmetic loop.
    Tween ambient() const;
    /// Advances with the physics steps instead of with the frames.
    Tween onPhysicsClock() const;
    /// Also drops the tween when `owner` is destroyed.
    Tween ownedBy(const Tracked* owner) const;

    Tween onStart(Callback<> callback) const;
    Tween onUpdate(Callback<> callback) const;
    /// After each pass.
    Tween onLoop(Callback<> callback) const;
    Tween onComplete(Callback<> callback) const;
    /// When it is killed, and after onComplete.
    Tween onKill(Callback<> callback) const;

    bool isRunning() const;
    void setPaused(bool paused) const;
    /// Stops it where it is.
    void kill() const;
    /// Jumps to its end and completes it now. An endless tween is killed instead.
    void complete() const;

    Wait operator co_await() const {
        return until([tween = *this] { return !tween.isRunning(); });
    }

private:
    Ref<TweenState> state_;
};

namespace tween {

/// What a tween writes on its target, as bits, so that a newer tween can take over from an older one.
enum Property : std::uint32_t {
    Nothing = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    Position = PositionX | PositionY | PositionZ,
    ScaleX = 1 << 3,
    ScaleY = 1 << 4,
    ScaleZ = 1 << 5,
    Scale = ScaleX | ScaleY | ScaleZ,
    Rotation = 1 << 6,
    Alpha = 1 << 7,
    Tint = 1 << 8 | Alpha,
    Size = 1 << 9,
    AnchorMin = 1 << 10,
    AnchorMax = 1 << 11,
    /// The one number that a component is about: a fill, a field of view, a volume.
    Amount = 1 << 12,
};

/// Writes the value for an eased progress: 0 at the start, 1 at the end, and beyond them for some eases and loops.
using Apply = std::function<void(float progress)>;

/// What all tweens are made of. `begin` runs when the delay ends: it reads the start value and returns the writer.
/// Both may hold on to `target` by reference.
Tween custom(const Tracked& target, Property property, float seconds, std::function<Apply()> begin);

/// Unclamped, and exact at both ends.
template <class T>
T blend(T from, T to, float t) {
    return from * (1 - t) + to * t;
}
inline Colour blend(Colour from, Colour to, float t) {
    return t == 1 ? to : from.mixed(to, t);
}
inline int blend(int from, int to, float t) {
    return maths::roundHalfEven(from + (static_cast<double>(to) - from) * t);
}
/// Takes the shorter way round.
Quat blend(Quat from, Quat to, float t);

/// Takes something that has a getter and a setter from its present value to `to`.
template <class T, class Get, class Set>
Tween property(const Tracked& target, Property property, Get get, Set set, T to, float seconds) {
    return custom(target, property, seconds,
                  [=] { return [=, from = T(get())](float t) { set(blend(from, to, t)); }; });
}

/// The same for a field of `target`.
template <class T>
Tween field(const Tracked& target, Property which, T& member, T to, float seconds) {
    return property(
        target, which, [&member] { return member; }, [&member](T value) { member = value; }, to, seconds);
}

/// Hands `set` a number, vector or colour that runs from `from` to `to`, for as long as `owner` lives.
template <class T, class Set>
Tween value(const Tracked* owner, T from, T to, float seconds, Set set) {
    return property(
        *owner, Nothing, [from] { return from; }, std::move(set), to, seconds);
}

/// Kills or completes the tweens of one target: an object for its pose, a component for the rest.
void kill(const Tracked& target);
void complete(const Tracked& target);

/// How many are running.
int count();

}  // namespace tween
}  // namespace engine
