#include "playtest/monkey.h"

#include "engine/core/screen.h"
#include "engine/ui/inspect.h"
#include "engine/ui/tree.h"

namespace funfair::playtest {
namespace {

/// The controls that leave the game or cover it with a screen of the shell's, by the names that every game gives them.
bool isWayOut(const Object* control) {
    constexpr std::array<std::string_view, 4> kWaysOut{"home", "back", "close", "shop"};
    return control && std::ranges::find(kWaysOut, control->name) != kWaysOut.end();
}

/// A random point is drawn again this many times at most before the finger rests instead.
constexpr int kDraws = 8;

}  // namespace

void Monkey::act() {
    // The second finger rests much longer than the first, as a player's does.
    constexpr std::array kLongestRest{25, 400};
    for (int finger = 0; finger < std::ssize(gestures_); ++finger) {
        Gesture& gesture = gestures_[finger];
        if (--gesture.framesLeft > 0) {
            if (!hands_.isDown(finger)) continue;
            // A drag that would run onto a way out stops short of it, and is let go where it stands.
            if (!mayTouch(gesture.point + gesture.stride)) gesture.stride = {};
            hands_.hold(gesture.point += gesture.stride, finger);
        } else if (hands_.isDown(finger)) {
            hands_.lift(finger);
            gesture.framesLeft = random_.inclusive(2, kLongestRest[finger]);
        } else {
            gesture = invent();
            if (mayTouch(gesture.point)) {
                hands_.hold(gesture.point, finger);
            } else {
                gesture.framesLeft = random_.inclusive(2, kLongestRest[finger]);
            }
        }
    }
}

Monkey::Gesture Monkey::invent() {
    Gesture gesture{.point = Vec2{random_.value(), random_.value()} * Screen::size()};
    for (int draw = 1; draw < kDraws && !mayTouch(gesture.point); ++draw)
        gesture.point = Vec2{random_.value(), random_.value()} * Screen::size();
    if (random_.chance(0.5f)) {
        auto controls = ui::reachableControls();
        if (reach_ == Reach::InTheGame)
            std::erase_if(controls, [](const ui::Control& control) { return isWayOut(control.object.get()); });
        if (!controls.empty()) gesture.point = random_.pick(controls).point;
    }
    const float kind = random_.value();
    const bool isTap = kind < 0.6f;
    const bool isDrag = kind > 0.75f;
    gesture.framesLeft = isTap ? random_.inclusive(1, 6) : random_.inclusive(10, 100);
    if (isDrag) gesture.stride = random_.insideCircle() * (700.0f / static_cast<float>(gesture.framesLeft));
    return gesture;
}

bool Monkey::mayTouch(Vec2 point) const {
    if (reach_ == Reach::Anywhere) return true;
    const ui::Targets targets = ui::targetsAt(point);
    return !isWayOut(targets.press.get()) && !isWayOut(targets.drag.get());
}

}  // namespace funfair::playtest
