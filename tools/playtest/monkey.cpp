#include "playtest/monkey.h"

#include "engine/core/screen.h"
#include "engine/ui/inspect.h"

namespace funfair::playtest {

void Monkey::act() {
    // The second finger rests much longer than the first, as a player's does.
    constexpr std::array kLongestRest{25, 400};
    for (int finger = 0; finger < std::ssize(gestures_); ++finger) {
        Gesture& gesture = gestures_[finger];
        if (--gesture.framesLeft > 0) {
            if (hands_.isDown(finger)) hands_.hold(gesture.point += gesture.stride, finger);
        } else if (hands_.isDown(finger)) {
            hands_.lift(finger);
            gesture.framesLeft = random_.inclusive(2, kLongestRest[finger]);
        } else {
            gesture = invent();
            hands_.hold(gesture.point, finger);
        }
    }
}

Monkey::Gesture Monkey::invent() {
    Gesture gesture{.point = Vec2{random_.value(), random_.value()} * Screen::size()};
    if (random_.chance(0.5f)) {
        if (const auto controls = ui::reachableControls(); !controls.empty())
            gesture.point = random_.pick(controls).point;
    }
    const float kind = random_.value();
    const bool isTap = kind < 0.6f;
    const bool isDrag = kind > 0.75f;
    gesture.framesLeft = isTap ? random_.inclusive(1, 6) : random_.inclusive(10, 100);
    if (isDrag) gesture.stride = random_.insideCircle() * (700.0f / static_cast<float>(gesture.framesLeft));
    return gesture;
}

}  // namespace funfair::playtest
