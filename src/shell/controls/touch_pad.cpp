/*
 * Turns the positions of one finger into a movement for each frame. A press notes the finger's id
 * and its start in center_; follow, which runs once the frame's pointer events are routed, looks
 * that finger up among the touches, sets delta to the way from center_, and moves center_ up to
 * it. With countsEveryMove, followEveryMove does this work instead, and a lift waits in liftedAt_
 * until its last stretch is given out.
 */
#include "shell/controls/touch_pad.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace funfair {

void TouchPad::onPointerDown(const ui::Pointer& pointer) {
    isDragging = true;
    center_ = pointer.position;
    pointerId_ = pointer.id;
    liftedAt_.reset();
    if (!countsEveryMove) return;
    // From where it came down, though it has moved on since within the frame.
    const auto touches = Input::touches();
    if (const auto touch = std::ranges::find(touches, pointer.id, &Touch::finger); touch != touches.end())
        center_ = touch->origin;
}

void TouchPad::onPointerUp(const ui::Pointer& pointer) {
    // The drag stays on here, so that followEveryMove can still give the way to this point; ending
    // it now would lose that move.
    if (countsEveryMove && isDragging && pointer.id == pointerId_) {
        liftedAt_ = pointer.position;
        return;
    }
    letGo();
}

void TouchPad::takeOver(int finger, Vec2 from) {
    isDragging = true;
    center_ = from;
    pointerId_ = finger;
}

void TouchPad::letGo() {
    isDragging = false;
    resetTouchPad();
}

void TouchPad::followEveryMove() {
    if (!isDragging) {
        delta = direction = Vec2(0);
        return;
    }
    const auto touches = Input::touches();
    const auto touch = std::ranges::find(touches, pointerId_, &Touch::finger);
    Vec2 at{0};
    bool hasLifted = liftedAt_.has_value();
    if (touch != touches.end()) {
        at = touch->position;
        hasLifted = hasLifted || touch->phase == TouchPhase::Ended;
    } else if (liftedAt_) {
        at = *liftedAt_;
    } else {
        return letGo();
    }
    // From (100, 100) to (130, 140) is 50 long: with longestStep 40 the finger is let go,
    // otherwise delta is (30, 40) and direction (0.6, 0.8).
    if (isJump(at)) return letGo();
    delta = at - center_;
    direction = maths::normalised(delta);
    center_ = at;
    // The last delta stands for this frame; the next call finds no drag and zeroes it.
    if (hasLifted) {
        isDragging = false;
        liftedAt_.reset();
    }
}

void TouchPad::onCreate() {
    Element::onCreate();
    // Right after the pointers are routed, which tell the pad which finger is its own.
    World::current().phase(Phase::Presses).add(this, &TouchPad::follow);
}

void TouchPad::follow() {
    if (!isActiveAndEnabled()) return;
    if (countsEveryMove) return followEveryMove();
    const auto touches = Input::touches();
    if (!isDragging || touches.empty()) return;
    const auto touch = std::ranges::find(touches, pointerId_, &Touch::finger);
    if (touch == touches.end() || isJump(touch->position)) return letGo();

    delta = touch->position - center_;
    direction = maths::normalised(delta);
    center_ = touch->position;
}

}  // namespace funfair
