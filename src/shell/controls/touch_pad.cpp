#include "shell/controls/touch_pad.h"

#include "engine/input/input.h"

namespace funfair {

void TouchPad::onPointerDown(const ui::Pointer& pointer) {
    isDragging = true;
    center_ = pointer.position;
    pointerId_ = pointer.id;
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

void TouchPad::onFrame() {
    const auto touches = Input::touches();
    if (!isDragging || touches.empty()) return;
    const auto touch = std::ranges::find(touches, pointerId_, &Touch::finger);
    if (touch == touches.end()) return letGo();

    delta = touch->position - center_;
    direction = maths::normalised(delta);
    center_ = touch->position;
}

}  // namespace funfair
