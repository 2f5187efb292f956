#include "shell/controls/joystick.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "shell/level/level_life.h"

namespace funfair {
namespace {

/// Half the width of each of the eight directions, in degrees.
constexpr float kSector = 22.5f;
/// How far a finger counts as off the centre at most, in radii of the ring: well beyond any screen.
constexpr float kFarthest = 100;

}  // namespace

void Joystick::onCreate() {
    Element::onCreate();
    group_ = object().getOrAdd<ui::Group>();
}

void Joystick::setUp() {
    handleRange = std::abs(handleRange);
    deadZone = std::abs(deadZone);
    if (!box().canvas()) Log::error("The Joystick is not placed inside a canvas");

    const Vec2 middle(0.5f);
    background->setPivot(middle);
    knob->setAnchors(middle, middle);
    knob->setPivot(middle);
    knob->setAnchoredPosition({0, 0});
}

void Joystick::reset() {
    input_ = {0, 0};
    knob->setAnchoredPosition({0, 0});
}

void Joystick::onPointerDown(const ui::Pointer& pointer) {
    if (isCheckUpdate || isStopped_) return;
    pressedBy_ = pointer.id;
    slidOn_.reset();
    reset();
    deflectTowards(pointer.position);
}

void Joystick::onPointerEnter(const ui::Pointer& pointer) {
    // A finger that strays over the stick must not take it from the one that is working it.
    if (isCheckUpdate || isStopped_ || (pressedBy_ && pressedBy_ != pointer.id)) return;
    if (!takesStrayFingers && !pressedBy_) return;
    if (!pressedBy_) slidOn_ = pointer.id;
    deflectTowards(pointer.position);
}

void Joystick::onDrag(const ui::Pointer& pointer) {
    if (!isCheckUpdate && !isStopped_) deflectTowards(pointer.position);
}

void Joystick::onPointerUp(const ui::Pointer&) {
    pressedBy_.reset();
    if (!isCheckUpdate) reset();
}

void Joystick::onDisable() {
    // Hidden, it would not see that finger lift.
    if (std::exchange(slidOn_, std::nullopt)) {
        reset();
        onSlidOff();
    }
}

void Joystick::onFrame() {
    followLevel();
    if (!slidOn_) return;
    const auto touches = Input::touches();
    const auto touch = std::ranges::find(touches, *slidOn_, &Touch::finger);
    if (touch == touches.end() || touch->phase == TouchPhase::Ended) {
        slidOn_.reset();
        reset();
        onSlidOff();
    } else if (touch->phase == TouchPhase::Moved) {
        deflectTowards(touch->position);
    }
}

void Joystick::onLateFrame() {
    // After the game's steps, which may show or hide the ring.
    if (!restMark) return;
    // Once the player has worked it they know where it is, and the mark would only stand over the game.
    if (input_ != Vec2(0)) wasWorked_ = true;
    const bool isShown = !isStopped_ && (keepsRestMark || !wasWorked_) && !background->object().isActive();
    if (restMark->object().isActive() != isShown) restMark->object().setActive(isShown);
}

void Joystick::followLevel() {
    const bool isDecided = LevelLife::instance && LevelLife::instance->isDecided();
    if (isDecided == isStopped_) return;
    if (isDecided) letGo();
    isStopped_ = isDecided;
    group_->alpha = isDecided ? 0.0f : 1.0f;
    group_->takesTouches = !isDecided;
}

void Joystick::letGo() {
    if (pressedBy_) onPointerUp(ui::Pointer{.id = *pressedBy_});
    if (std::exchange(slidOn_, std::nullopt)) onSlidOff();
    reset();
}

void Joystick::onPhysicsStep() {
    if (!isCheckUpdate) return;
    if (Input::isHeld() && !isStopped_) {
        const bool isNewTouch = Input::wasPressed();
        Log::debug("{}", isNewTouch ? "MoveBntDown" : "MoveBnt");
        // A new touch starts from rest, so a stick that cannot be measured does not keep the last touch's push.
        if (isNewTouch) reset();
        deflectTowards(Input::position());
    } else {
        reset();
    }
}

void Joystick::deflectTowards(Vec2 screenPosition) {
    setUpOnce();
    const Ref<ui::Canvas> canvas = box().canvas();
    const Vec2 radius = background->size() / 2.0f;
    if (!canvas || radius.x <= 0 || radius.y <= 0) return;

    input_ = (screenPosition - background->toScreen()) / (radius * canvas->scaleFactor());
    // A finger can only be so far off: beyond this the length would overflow, and the ring follow it to no place.
    input_ = glm::clamp(input_, Vec2(-kFarthest), Vec2(kFarthest));
    if (axisOptions == AxisOptions::Horizontal) input_.y = 0;
    if (axisOptions == AxisOptions::Vertical) input_.x = 0;
    handleInput(glm::length(input_), maths::normalised(input_), radius);
    knob->setAnchoredPosition(input_ * radius * handleRange);
}

void Joystick::handleInput(float magnitude, Vec2 normalised, Vec2) {
    if (magnitude <= deadZone) {
        input_ = {0, 0};
    } else if (magnitude > 1) {
        input_ = normalised;
    }
}

float Joystick::snapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    if (axisOptions == AxisOptions::Both) {
        const float fromLevel = std::abs(maths::angleBetween(Vec3(input_, 0), axis::up) - 90);
        if (snapAxis == AxisOptions::Horizontal ? fromLevel > 90 - kSector : fromLevel < kSector) return 0;
    }
    return value > 0 ? 1 : -1;
}

Vec2 Joystick::screenPointToAnchoredPosition(Vec2 screenPosition) const {
    const ui::Box& area = box();
    const std::optional<Vec2> local = area.fromScreen(screenPosition);
    return local ? *local + (area.pivot() - background->anchorMax()) * area.size() : Vec2(0);
}

}  // namespace funfair
