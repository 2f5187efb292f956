/*
 * Adds rings that move and hide to the base stick, which still does the measuring. A press first
 * puts the ring under the finger and then goes to the base class, because the deflection is
 * measured from the ring's middle. Some variants also pull the ring along when the finger strays
 * too far, and some keep a flag that tells whether the stick is held.
 */
#include "shell/controls/joystick_variants.h"

namespace funfair {

void MovableJoystick::showRingAt(Vec2 screenPosition) {
    // The set-up centres the ring's pivot, which the position below counts on, and in some
    // variants hides the ring, so it must not come after the ring is shown.
    setUpOnce();
    Vec2 at = screenPointToAnchoredPosition(screenPosition);
    if (highestRing) at.y = std::min(at.y, *highestRing);
    background->setAnchoredPosition(at);
    showRing(true);
}

// Moves the ring by just the excess, so the finger ends up at the threshold again: with a
// threshold of 1, a finger 1.5 radii off pulls a ring of radius 100 along by 50.
void MovableJoystick::dragRing(float magnitude, Vec2 normalised, Vec2 radius) {
    const float beyond = magnitude - std::abs(moveThreshold);
    if (beyond > 0) background->setAnchoredPosition(background->anchoredPosition() + normalised * beyond * radius);
}

void FloatingJoystick::setUp() {
    Joystick::setUp();
    // Home is taken after the base class has centred the pivot, so that it is a position of the
    // ring's middle.
    takeHome();
    showRing(false);
}

void FloatingJoystick::onPointerEnter(const ui::Pointer& pointer) {
    setUpOnce();
    // The base class alone decides here, so no ring comes up for a finger that it turns away.
    if (!takesStrayFingers) return Joystick::onPointerEnter(pointer);
    if (!isCheckUpdate && !background->object().isActive()) {
        // A finger that came down where the stick now stands, before it appeared, gets the ring where it came down, so
        // that what it has dragged since steers at once, rather than the ring jumping under it.
        const bool cameDownHere = box().screenRect().contains(pointer.origin);
        showRingAt(cameDownHere ? pointer.origin : pointer.position);
    }
    Joystick::onPointerEnter(pointer);
}

void FloatingJoystick::onPointerDown(const ui::Pointer& pointer) {
    showRingAt(pointer.position);
    Joystick::onPointerDown(pointer);
}

void FloatingJoystick::onPointerUp(const ui::Pointer& pointer) {
    showRing(false);
    goHome();
    Joystick::onPointerUp(pointer);
}

void DynamicJoystick::handleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    // Gets the length before it is limited, since the excess over 1 is what drags the ring; the
    // base class then cuts the input itself to a length of 1.
    dragRing(magnitude, normalised, radius);
    Joystick::handleInput(magnitude, normalised, radius);
}

void VariableJoystick::setUp() {
    Joystick::setUp();
    // Must come before setMode, which puts a fixed ring back at this position.
    fixedPosition_ = background->anchoredPosition();
    setMode(joystickType);
}

// A fixed ring returns to its place and stays in view, while in the other modes it is hidden until
// a press.
void VariableJoystick::setMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) background->setAnchoredPosition(fixedPosition_);
    showRing(type == JoystickType::Fixed);
}

void VariableJoystick::onPointerDown(const ui::Pointer& pointer) {
    if (joystickType != JoystickType::Fixed) showRingAt(pointer.position);
    Joystick::onPointerDown(pointer);
}

void VariableJoystick::onPointerUp(const ui::Pointer& pointer) {
    if (joystickType != JoystickType::Fixed) showRing(false);
    Joystick::onPointerUp(pointer);
}

void VariableJoystick::handleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    if (joystickType == JoystickType::Dynamic) dragRing(magnitude, normalised, radius);
    Joystick::handleInput(magnitude, normalised, radius);
}

void shown_until_start::ShownJoystick::onStart() {
    showRing(false);
    isPointerUp = true;
}

void shown_until_start::ShownJoystick::onPointerDown(const ui::Pointer& pointer) {
    isPointerUp = false;
    DynamicJoystick::onPointerDown(pointer);
}

void shown_until_start::ShownJoystick::onPointerUp(const ui::Pointer& pointer) {
    isPointerUp = true;
    DynamicJoystick::onPointerUp(pointer);
}

void tells_if_held::CloneJoystick::onPointerDown(const ui::Pointer& pointer) {
    // While the stick follows the first finger by itself, its own touches change neither the flag
    // nor the ring.
    if (isCheckUpdate) return;
    isPointerDown = true;
    DynamicJoystick::onPointerDown(pointer);
}

void tells_if_held::CloneJoystick::onPointerUp(const ui::Pointer& pointer) {
    if (isCheckUpdate) return;
    isPointerDown = false;
    DynamicJoystick::onPointerUp(pointer);
}

}  // namespace funfair
