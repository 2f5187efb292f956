/*
 * Turns one finger's drag into a walking direction and, on release, a possible dash. Pointer
 * events move the knob and keep the drag's length, and onFrame sends the knob's position to the
 * listeners every frame, at rest too. The arrow listens to those same events to turn, show and
 * hide itself.
 */
#include "games/brawler/joystick.h"

namespace funfair::brawler {
namespace {

/// How far the knob sits from the middle, whatever the deflection.
constexpr float kKnobReach = 85;
/// The drag that asks for a dash when the stick is let go.
constexpr float kDashDrag = 90;

}  // namespace

void Joystick::onCreate() {
    Element::onCreate();
    backgroundRestPosition = backGround->anchoredPosition();
}

void Joystick::restJoystick() {
    backGround->setAnchoredPosition(backgroundRestPosition);
    knobHandle->setAnchoredPosition({0, 0});
    fingerId = kNoFinger;
}

void Joystick::onFrame() {
    if (!knobHandle) return;
    OnValueChanged(knobHandle->anchoredPosition() / maxRadius);
}

void Joystick::onPointerDown(const ui::Pointer& pointer) {
    // The first finger keeps the stick: others are refused until restJoystick clears fingerId.
    if (pointer.id < -1 || isDragging()) return;
    fingerId = pointer.id;
    pointerDownPosition = pointer.position;
    if (dynamic) {
        const ui::Box& area = box();
        if (const std::optional<Vec2> local = area.fromScreen(pointer.position)) {
            // Moves the point from the area's pivot to the ring's anchor. With the pivot at 0.5,
            // the anchor at 0 and an area 400 wide, 200 is added.
            backGround->setAnchoredPosition(*local + (area.pivot() - backGround->anchorMax()) * area.size());
        }
    }
    isDash = false;
    // A tap after a long drag must not dash.
    radius = 0;
    OnPointerDown(pointer.position);
}

void Joystick::onDrag(const ui::Pointer& pointer) {
    if (pointer.id != fingerId) return;
    direction = pointer.position - pointerDownPosition;
    // A drag of (30, 40) gives a radius of 50, a speed of 1 and a knob at (51, 68), which onFrame
    // sends as (0.51, 0.68) when maxRadius is 100. The cap also bounds the dash test, so a
    // maxRadius below 90 would rule dashes out.
    radius = std::min(glm::length(direction), maxRadius);
    speed = maths::clamp01(radius);
    const Vec2 way = maths::normalised(direction) * kKnobReach;
    knobHandle->setAnchoredPosition(
        {(activatedAxis & Horizontal) != 0 ? way.x : 0, (activatedAxis & Vertical) != 0 ? way.y : 0});
}

void Joystick::onPointerUp(const ui::Pointer& pointer) {
    if (pointer.id != fingerId) return;
    if (radius >= kDashDrag) isDash = true;
    restJoystick();
    speed = 0;
    direction = {0, 0};
    // Raised last, so listeners find the stick at rest and isDash already settled.
    OnPointerUp(pointer.position);
}

void DirectionArrow::onFirstFrame() {
    joystick = object().getInParents<Joystick>();
    if (!joystick) {
        Log::debug(
            "The directional arrow is an optional part of the joystick and it relies on the instance of the joystick!");
        return;
    }
    joystick->OnPointerUp.add(this, [this](Vec2) { object().setActive(false); });
    joystick->OnValueChanged.add(this, &DirectionArrow::update);
    object().setActive(false);
}

void DirectionArrow::update(Vec2 value) {
    // After a release the knob is back at zero, so this return keeps the hidden arrow from showing
    // again.
    if (value == Vec2(0)) return;
    if (!object().isActive()) object().setActive(true);
    const float angle = glm::length(value) < 1e-15f ? 0 : maths::angleBetween(Vec3(1, 0, 0), Vec3(value, 0));
    // The angle has no sign of its own, so y supplies it: straight down is 90 from the x axis and
    // becomes -90.
    object().setLocalEuler({0, 0, value.y > 0 ? angle : -angle});
}

}  // namespace funfair::brawler
