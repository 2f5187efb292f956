#pragma once

#include "shell/controls/joystick.h"

namespace funfair {

enum class JoystickType { Fixed, Floating, Dynamic };

class FixedJoystick : public Joystick {};

/// What the sticks whose ring moves have in common.
class MovableJoystick : public Joystick {
public:
    /// For those that follow the finger: how far it gets, in radii, before it drags the ring along.
    float moveThreshold = 1;
    /// For a stick that steers only sideways, where the ring's height does not count: the highest it comes up under a
    /// finger, in the units of its anchored position. A finger above that gets the ring straight below it, so that the
    /// ring never covers what stands over that line.
    std::optional<float> highestRing;
    /// For those that follow the finger: let go, the ring goes back to where it was set up to rest, rather than wait
    /// where the last press was, so that it never stands over what the game shows there, and keys work it from home.
    bool returnsHome = false;

protected:
    void showRingAt(Vec2 screenPosition);
    void showRing(bool isShown) { background->object().setActive(isShown); }
    void dragRing(float magnitude, Vec2 normalised, Vec2 radius);
    /// Where the ring was set up to rest: taken when the stick is set up.
    void takeHome() { home_ = background->anchoredPosition(); }
    void goHome() {
        if (returnsHome) background->setAnchoredPosition(home_);
    }

private:
    Vec2 home_{0};
};

/// Its ring appears under the finger, and stays there.
class FloatingJoystick : public MovableJoystick {
protected:
    void setUp() override;
    /// A finger that slides onto it gets the ring under it; one that is already down when the stick appears under it
    /// gets the ring where it came down.
    void onPointerEnter(const ui::Pointer& pointer) override;
    void onPointerDown(const ui::Pointer& pointer) override;
    void onPointerUp(const ui::Pointer& pointer) override;
    void onSlidOff() override {
        showRing(false);
        goHome();
    }
};

/// Its ring appears under the finger, and follows it.
class DynamicJoystick : public FloatingJoystick {
protected:
    void handleInput(float magnitude, Vec2 normalised, Vec2 radius) override;
};

/// Any of the three, as `setMode` says.
class VariableJoystick : public MovableJoystick {
public:
    JoystickType joystickType = JoystickType::Fixed;

    void setMode(JoystickType type);

private:
    void setUp() override;
    void onPointerDown(const ui::Pointer& pointer) override;
    void onPointerUp(const ui::Pointer& pointer) override;
    void handleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

    Vec2 fixedPosition_{0};
};

namespace shown_until_start {

/// A dynamic stick whose ring shows where it waits until the game starts (`onStart`), and which tells whether it is
/// let go.
class ShownJoystick : public DynamicJoystick {
public:
    bool isPointerUp = false;

    void onStart();

private:
    void setUp() override { Joystick::setUp(); }
    void onPointerDown(const ui::Pointer& pointer) override;
    void onPointerUp(const ui::Pointer& pointer) override;
};

}  // namespace shown_until_start

namespace tells_if_held {

/// A dynamic stick that tells whether it is held, and takes no press of its own while it follows the first finger.
class CloneJoystick : public DynamicJoystick {
public:
    bool isPointerDown = false;

private:
    void onPointerDown(const ui::Pointer& pointer) override;
    void onPointerUp(const ui::Pointer& pointer) override;
};

}  // namespace tells_if_held
}  // namespace funfair
