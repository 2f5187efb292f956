#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/box.h"

// What a person would see and could touch now: for drivers, pilots and tests.
namespace engine::ui {

struct Control {
    Ref<Object> object;
    std::string name;
    /// The first visible text on or below it.
    std::string label;
    /// A point of the screen at which a finger reaches it; its middle if that will do.
    Vec2 point;
};

/// The texts that show on the screen, tags and all, from the back to the front. Those of world canvases count when they
/// are before their camera and inside the screen.
std::vector<std::string> visibleTexts();

/// The interactable objects that handle pointers or drags, and are neither hidden, covered nor scrolled away.
std::vector<Control> reachableControls();

/// Where a finger reaches this control now, if anywhere. It may be given by any object on or below it.
std::optional<Vec2> reachablePoint(const Object& control);

/// The front control of this name that a finger can reach once it has been scrolled to the middle of its list.
std::optional<Control> reach(std::string_view name);

}  // namespace engine::ui
