#pragma once

#include "engine/core/ease.h"
#include "prelude/prelude.h"

// The moving pieces of a course. Those that hurt have their colliders on the layer kObstacleLayer; each keeps moving
// for as long as it exists, the end of one swing starting the next.
namespace funfair::road_runner {

/// What the runner must not touch.
inline constexpr const char* kObstacleLayer = "Obs";

/// A pendulum that swings about its own z axis between -85 and 85 degrees.
class Anchor : public Component {
public:
    Ease ease = Ease::InOutSine;
    /// Seconds for each swing.
    float time = 1.5f;
    /// At 0 the first swing is towards -85.
    float id = 0;

private:
    void onFirstFrame() override;
};

/// Swings 50 degrees about z and back again, bouncing at each end.
class Hammer : public Component {
public:
    Ease ease = Ease::OutBounce;
    float time = 1;
    /// At 0 the first swing adds 50 degrees, otherwise it takes them away.
    int id = 0;

private:
    void onFirstFrame() override;
};

/// Flips over about z, to 180 degrees and back to 0.
class SpikeFlipper : public Component {
public:
    float time = 1;
    Ease ease = Ease::InOutQuad;
    /// At 0 the first flip is to 180.
    int id = 0;

private:
    void onFirstFrame() override;
};

/// Spin about one of their own axes, in degrees a second.
class SpinX : public Component {
public:
    float speed = 90;

private:
    void onFrame() override { object().rotateLocal({speed * Time::delta(), 0, 0}); }
};

class SpinY : public Component {
public:
    float speed = 90;

private:
    void onFrame() override { object().rotateLocal({0, speed * Time::delta(), 0}); }
};

class SpinZ : public Component {
public:
    float speed = 90;

private:
    void onFrame() override { object().rotateLocal({0, 0, speed * Time::delta()}); }
};

/// Fires a `bullet` every `duration` seconds, where it stands and as it is turned.
class Shooter : public Component {
public:
    Template bullet;
    /// When the next one is fired, on the game's clock.
    double time = 0;
    float duration = 2;

private:
    void onCreate() override { time = Time::now(); }
    void onFrame() override;
};

/// On the piece that a hazard belongs to: what the lose panel says hit the runner, and what to do about it next time.
class Harm : public Component {
public:
    std::string_view reason;
};

/// Flies along its own x axis, and is gone after a few seconds.
class Bullet : public Component {
public:
    float speed = 6;

private:
    void onFirstFrame() override;
    void onFrame() override { object().setPosition(object().position() + object().right() * speed * Time::delta()); }
};

}  // namespace funfair::road_runner
