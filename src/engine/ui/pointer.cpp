/*
 * Answers what lies under a point or a finger with a new hit test at each call, and offers Input a
 * stick for the keys through a function that works out the stick's place whenever it is called.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/inspect.h"
#include "engine/ui/tree.h"

namespace engine::ui {

std::vector<std::string> namesAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Hit& hit : hitsAt(point)) names.push_back(hit.object->name);
    return names;
}

bool isOver(Vec2 point) {
    return !hitsAt(point).empty();
}

bool isPointerOver(int finger) {
    const auto touches = Input::rawTouches();
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    return isOver(touch == touches.end() ? Input::position() : touch->position);
}

void offerStickToKeys(Box& area, Box& ring) {
    Input::offerStick(&area, [&area, ring = Ref(ring)]() -> std::optional<StickArea> {
        if (!ring || !area.object().isActiveInTree()) return std::nullopt;
        const Rect shown = ring->screenRect();
        std::optional<Vec2> centre = shown.centre();
        // A hidden ring still rests where the stick is meant to be held, which is seldom the middle of the screen.
        const bool ringWillDo = targetsAt(*centre).press == Ref(area.object());
        // The ring's middle may be covered or lie outside the area, so an open point of the area
        // is sought instead.
        if (!ringWillDo) centre = reachablePoint(area.object());
        if (!centre) return std::nullopt;
        // Half the longer side is the radius: a ring of 200 by 180 gives 100.
        return StickArea{*centre, std::max(shown.size().x, shown.size().y) / 2};
    });
}

}  // namespace engine::ui
