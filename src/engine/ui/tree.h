#pragma once

#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/ui/canvas.h"

// The one walk over the interface that drawing, touching and inspecting share.
namespace engine::ui {

/// Object::get for a final class, several times faster.
template <class T>
T* componentOf(const Object& object) {
    for (const auto& component : object.components()) {
        if (const Component& found = *component; &typeid(found) == &typeid(T)) return static_cast<T*>(component.get());
    }
    return nullptr;
}

/// What the groups and clipping boxes on and above an object make of it.
struct Inherited {
    float alpha = 1;
    bool greyed = false;
    bool interactable = true;
    bool takesTouches = true;
    /// On the screen.
    std::optional<Rect> clip;
};

/// Which boxes a walk visits.
enum class Visiting {
    All,
    /// Leaves out each item that a layout arranges under a clip, with all that it holds, where it lies wholly outside
    /// the clip by more than its own size: what it holds cannot show there, and a long list is mostly such items.
    Unclipped,
};

/// Visits the boxes of a canvas whose objects are switched on, from the back to the front. Canvases below are left out.
void walkBoxes(const Canvas& canvas, const std::function<void(Box&, const Inherited&)>& visit,
               Visiting visiting = Visiting::All);

/// The camera whose picture a screen canvas lies on; null for one that lies over all cameras.
const Camera* cameraBelow(const Canvas& canvas);

/// The active, enabled canvases from the back to the front, those of the world first.
std::vector<Ref<Canvas>> canvasesInOrder();

/// The front canvas of those that take all input, or none.
Ref<Canvas> inputTaker();

struct Hit {
    Ref<Object> object;
    bool interactable = true;
};

/// The objects that take a touch at this point, the front one first.
std::vector<Hit> hitsAt(Vec2 point);

/// Whether one of the object's enabled components is a Handler.
template <class Handler>
bool handles(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->isEnabled() && dynamic_cast<Handler*>(component.get());
    });
}

/// Who answers a touch: the nearest handlers at or above the front hit. None if it is not interactable.
struct Targets {
    Ref<Object> press;
    Ref<Object> drag;
};
Targets targetsAt(Vec2 point);

}  // namespace engine::ui
