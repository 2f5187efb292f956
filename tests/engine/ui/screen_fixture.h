#pragma once

#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "support/world_fixture.h"

namespace engine::ui {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

/// A world with one overlay canvas, and fingers that each take a frame to act.
class ScreenTest : public WorldTest {
protected:
    void press(Vec2 point, int finger = 0) {
        input_feed::press(finger, point);
        runFrames();
    }
    void move(Vec2 point, int finger = 0) {
        input_feed::move(finger, point);
        runFrames();
    }
    void release(int finger = 0) {
        input_feed::release(finger);
        runFrames();
    }
    void tap(Vec2 point) {
        press(point);
        release();
    }

    const Vec2 middle{540, 960};
    // Its parent's pose must not matter.
    Object& root = Object::create("Root", {.at = {3, 4, 5}, .scale = Vec3(2)});
    Canvas& screen = canvas(root, "Screen");
};

}  // namespace engine::ui
