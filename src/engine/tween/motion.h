#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

/// Tweens of an object's pose. Those without "Local" in their name work in world space.
namespace engine::tween {

Tween move(Object& object, Vec3 to, float seconds);
Tween moveX(Object& object, float to, float seconds);
Tween moveY(Object& object, float to, float seconds);
Tween moveZ(Object& object, float to, float seconds);
Tween moveBy(Object& object, Vec3 offset, float seconds);
Tween moveLocal(Object& object, Vec3 to, float seconds);
Tween moveLocalX(Object& object, float to, float seconds);
Tween moveLocalY(Object& object, float to, float seconds);
Tween moveLocalZ(Object& object, float to, float seconds);

enum class Turn {
    Shortest,
    /// Each Euler angle runs from its present value, read as 0..360, to the one given, however far that is.
    Beyond360,
    /// Turns by the angles given: about the world's axes in `rotate`, about the object's own in `rotateLocal`.
    Relative,
};

Tween rotate(Object& object, Vec3 angles, float seconds, Turn turn = Turn::Shortest);
Tween rotateLocal(Object& object, Vec3 angles, float seconds, Turn turn = Turn::Shortest);
/// Turns to face a point as seen from where the object is when the tween starts.
Tween lookAt(Object& object, Vec3 point, float seconds);
/// The same, but only about the vertical.
Tween lookAtLevel(Object& object, Vec3 point, float seconds);

Tween scale(Object& object, Vec3 to, float seconds);
Tween scale(Object& object, float to, float seconds);
Tween scaleX(Object& object, float to, float seconds);
Tween scaleY(Object& object, float to, float seconds);
Tween scaleZ(Object& object, float to, float seconds);

struct Jump {
    /// Above the straight line from start to end.
    float height = 1;
    int count = 1;
};

/// Linear unless given an ease.
Tween jump(Object& object, Vec3 to, float seconds, Jump jump = {});
Tween jumpLocal(Object& object, Vec3 to, float seconds, Jump jump = {});

struct Path {
    /// A Catmull-Rom curve instead of straight lines.
    bool curved = false;
    bool local = false;
    bool faceAhead = false;
    /// Gets the index of each waypoint as it is reached, the first and the last included.
    Callback<int> onWaypoint;
};

/// Moves from where the object is through the waypoints, at a speed that only the ease varies.
Tween follow(Object& object, std::vector<Vec3> waypoints, float seconds, Path path = {});

struct Shake {
    /// The reach on each axis: units, degrees or scale.
    Vec3 strength{1};
    float perSecond = 10;
    bool fadeOut = true;
};

/// These add to whatever else moves the object, and take all of it back by their end.
Tween shakePosition(Object& object, float seconds, Shake shake = {});
Tween shakeRotation(Object& object, float seconds, Shake shake = {});
Tween shakeScale(Object& object, float seconds, Shake shake = {});
/// Swells by `amount` and springs back.
Tween punchScale(Object& object, Vec3 amount, float seconds);

}  // namespace engine::tween
