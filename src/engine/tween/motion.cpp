/*
 * Builds the tweens that move, turn, scale, jump and shake an object. The public functions are
 * thin wrappers that choose a channel, an axis or a mode for a few shared builders. Those that use
 * `custom` pass a begin step, which reads the starting state when it runs and returns the closure
 * that applies a progress t. Most builders write the value outright, while shakes and punches add
 * differences to whatever is there. The closures refer to the object by reference, so it must be
 * alive whenever they run.
 */
#include "engine/tween/motion.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine::tween {
namespace {

/// One of an object's vectors, by its getter, its setter and the property of its x.
struct Channel {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
    Property x;

    // Relies on the properties of x, y and z being neighbouring bits: y is x shifted by one, z by
    // two, and the factor 0b111 in `all` sets the three together.
    Property axis(int index) const { return static_cast<Property>(x << index); }
    Property all() const { return static_cast<Property>(x * 0b111); }
};

constexpr Channel kWorldPosition{&Transform::position, &Transform::setPosition, PositionX};
// Shares its property with the world position, so both kinds of move count as changes to the same
// thing.
constexpr Channel kLocalPosition{&Transform::localPosition, &Transform::setLocalPosition, PositionX};
constexpr Channel kScale{&Transform::localScale, &Transform::setLocalScale, ScaleX};

Tween whole(Object& object, Channel channel, Vec3 to, float seconds) {
    return property(object, channel.all(), std::bind_front(channel.get, &object), std::bind_front(channel.set, &object),
                    to, seconds);
}

Tween oneAxis(Object& object, Channel channel, int axis, float to, float seconds) {
    const auto get = [=, &object] { return (object.*channel.get)()[axis]; };
    const auto set = [=, &object](float value) {
        // Reads the whole vector afresh at each step and replaces one component, so tweens of
        // different axes can run side by side without undoing each other.
        Vec3 vector = (object.*channel.get)();
        vector[axis] = value;
        (object.*channel.set)(vector);
    };
    return property(object, channel.axis(axis), get, set, to, seconds);
}

Tween turning(Object& object, bool local, Vec3 angles, float seconds, Turn turn) {
    // The return type is spelled out because the cases return closures of different types.
    return custom(object, Rotation, seconds, [=, &object]() -> Apply {
        const Quat from = local ? object.localRotation() : object.rotation();
        const auto set = std::bind_front(local ? &Transform::setLocalRotation : &Transform::setRotation, &object);
        switch (turn) {
            // A quaternion holds an orientation and not a number of turns, so whole turns in the
            // angles are lost.
            case Turn::Shortest: return [=, to = maths::euler(angles)](float t) { set(blend(from, to, t)); };
            case Turn::Beyond360:
                // Blends the angles themselves, so whole turns are played out. The start is worked
                // out from the current rotation, which does not remember earlier turns.
                return [=, start = maths::eulerAngles(from)](float t) { set(maths::euler(blend(start, angles, t))); };
            case Turn::Relative: break;
        }
        // The order decides the axes: a turn multiplied on the right goes about the object's own
        // axes, one on the left about the fixed outer ones. Scaling the angles by t keeps whole
        // turns here too.
        return [=](float t) { set(local ? from * maths::euler(angles * t) : maths::euler(angles * t) * from); };
    });
}

// `axes` masks the direction: a 0 for y ignores the difference in height. The goal is fixed at the
// begin step, so later movement of the object does not change it.
Tween facing(Object& object, Vec3 point, Vec3 axes, float seconds) {
    return custom(object, Rotation, seconds, [=, &object] {
        const Vec3 direction = maths::normalised((point - object.position()) * axes);
        const Quat from = object.rotation();
        // With no direction to look in, the object keeps its rotation.
        const Quat to = direction == Vec3(0) ? from : maths::lookRotation(direction);
        return [=, &object](float t) { object.setRotation(blend(from, to, t)); };
    });
}

Tween jumping(Object& object, Channel channel, Vec3 to, float seconds, Jump jump) {
    const auto begin = [=, &object] {
        return [=, &object, from = (object.*channel.get)()](float t) {
            // The parabola is 0 at both ends of a hop and reaches the full height in its middle.
            // With two hops, t = 0.25 gives hop 0.5 and 4 * 0.5 * 0.5 = 1 times the height. At t =
            // 1 the fraction is 0, so the object lands on `to`.
            const float hop = glm::fract(t * static_cast<float>(jump.count));
            (object.*channel.set)(blend(from, to, t) + axis::up * (4 * jump.height * hop * (1 - hop)));
        };
    };
    // Linear, so that all hops last equally long.
    return custom(object, Position, seconds, begin).ease(Ease::Linear);
}

/// Calls `change` with each offset in turn, beside the one before it. `offsetAt` must be zero at 1.
template <class Change, class Offset>
Tween wobbling(Object& object, float seconds, Offset offsetAt, Change change) {
    const auto begin = [=] {
        // `applied` is the offset that this tween has in place at the moment. It starts at zero
        // with each begin step, and the exchange hands the old one to `change` while storing the
        // new.
        return [=, applied = Vec3(0)](float t) mutable {
            const Vec3 offset = t < 1 ? offsetAt(t) : Vec3(0);
            change(std::exchange(applied, offset), offset);
        };
    };
    // Names no property although the object changes, since the tween only adds to a value that
    // others may be setting.
    return custom(object, Nothing, seconds, begin).ease(Ease::Linear);
}

// Swaps the old offset for the new and keeps other changes made in between: a value of 5 with 1
// before and 3 now becomes 7.
auto adding(Object& object, Channel channel) {
    return [=, &object](Vec3 before, Vec3 now) { (object.*channel.set)((object.*channel.get)() - before + now); };
}

/// Smooth noise that starts and ends at rest. It has a stream of its own, so a shake never changes a game's luck.
auto shaking(float seconds, Shake shake) {
    // At least two, because the first and last extremes are zero and a single swing would not move
    // at all.
    const int swings = std::max(2, maths::roundHalfAway(seconds * shake.perSecond));
    // The seed is taken once, when the shake is made, so an extreme has the same direction each
    // time it is asked for. The shift leaves room for 65536 indices before the next frame's seeds
    // begin.
    return [=, seed = static_cast<std::uint64_t>(Time::frameCount()) << 16](float t) {
        const auto extreme = [&](int index) {
            return index == 0 || index == swings ? Vec3(0) : RandomStream(seed + index).direction();
        };
        // With 5 swings, t = 0.3 gives 1.5: halfway from extreme 1 to extreme 2.
        const float at = t * static_cast<float>(swings);
        const int index = static_cast<int>(at);
        const Vec3 noise = blend(extreme(index), extreme(index + 1), eased(Ease::InOutSine, glm::fract(at)));
        return noise * shake.strength * (shake.fadeOut ? 1 - t : 1);
    };
}

}  // namespace

Tween move(Object& object, Vec3 to, float seconds) {
    return whole(object, kWorldPosition, to, seconds);
}

Tween moveX(Object& object, float to, float seconds) {
    return oneAxis(object, kWorldPosition, 0, to, seconds);
}

Tween moveY(Object& object, float to, float seconds) {
    return oneAxis(object, kWorldPosition, 1, to, seconds);
}

Tween moveZ(Object& object, float to, float seconds) {
    return oneAxis(object, kWorldPosition, 2, to, seconds);
}

Tween moveBy(Object& object, Vec3 offset, float seconds) {
    // The start is read in the begin step, so the offset counts from where the object is then.
    return custom(object, Position, seconds, [=, &object] {
        return [=, &object, from = object.position()](float t) { object.setPosition(from + offset * t); };
    });
}

Tween moveLocal(Object& object, Vec3 to, float seconds) {
    return whole(object, kLocalPosition, to, seconds);
}

Tween moveLocalX(Object& object, float to, float seconds) {
    return oneAxis(object, kLocalPosition, 0, to, seconds);
}

Tween moveLocalY(Object& object, float to, float seconds) {
    return oneAxis(object, kLocalPosition, 1, to, seconds);
}

Tween moveLocalZ(Object& object, float to, float seconds) {
    return oneAxis(object, kLocalPosition, 2, to, seconds);
}

Tween rotate(Object& object, Vec3 angles, float seconds, Turn turn) {
    return turning(object, false, angles, seconds, turn);
}

Tween rotateLocal(Object& object, Vec3 angles, float seconds, Turn turn) {
    return turning(object, true, angles, seconds, turn);
}

Tween lookAt(Object& object, Vec3 point, float seconds) {
    return facing(object, point, {1, 1, 1}, seconds);
}

Tween lookAtLevel(Object& object, Vec3 point, float seconds) {
    return facing(object, point, {1, 0, 1}, seconds);
}

Tween scale(Object& object, Vec3 to, float seconds) {
    return whole(object, kScale, to, seconds);
}

Tween scale(Object& object, float to, float seconds) {
    return scale(object, Vec3(to), seconds);
}

Tween scaleX(Object& object, float to, float seconds) {
    return oneAxis(object, kScale, 0, to, seconds);
}

Tween scaleY(Object& object, float to, float seconds) {
    return oneAxis(object, kScale, 1, to, seconds);
}

Tween scaleZ(Object& object, float to, float seconds) {
    return oneAxis(object, kScale, 2, to, seconds);
}

Tween jump(Object& object, Vec3 to, float seconds, Jump jump) {
    return jumping(object, kWorldPosition, to, seconds, jump);
}

Tween jumpLocal(Object& object, Vec3 to, float seconds, Jump jump) {
    return jumping(object, kLocalPosition, to, seconds, jump);
}

Tween shakePosition(Object& object, float seconds, Shake shake) {
    return wobbling(object, seconds, shaking(seconds, shake), adding(object, kLocalPosition));
}

Tween shakeRotation(Object& object, float seconds, Shake shake) {
    return wobbling(object, seconds, shaking(seconds, shake), [&object](Vec3 before, Vec3 now) {
        // The conjugate undoes a unit quaternion. The old wobble comes off on the right, where it
        // was put on, before the new one is applied; rotations do not commute, so this order
        // matters.
        object.setLocalRotation(object.localRotation() * glm::conjugate(maths::euler(before)) * maths::euler(now));
    });
}

Tween shakeScale(Object& object, float seconds, Shake shake) {
    return wobbling(object, seconds, shaking(seconds, shake), adding(object, kScale));
}

Tween punchScale(Object& object, Vec3 amount, float seconds) {
    // Three half-swings that die away; the factor brings the first to the full amount.
    const auto spring = [amount](float t) {
        // Near t = 0.14 the sine is 0.97 and the squared fade 0.74, which times 1.4 is about 1. At
        // t = 0.5 the swing goes the other way, to -0.35 of the amount. It is zero at 1, as
        // `wobbling` requires.
        return amount * (1.4f * std::sin(3 * maths::kPi * t) * (1 - t) * (1 - t));
    };
    return wobbling(object, seconds, spring, adding(object, kScale));
}

}  // namespace engine::tween
