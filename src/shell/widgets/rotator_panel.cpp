#include "shell/widgets/rotator_panel.h"

#include "engine/input/input.h"

namespace funfair {
namespace {

constexpr float kDeadZone = 0.3f;

}  // namespace

void RotatorPanel::onDrag(const ui::Pointer&) {
    const float axis = Input::mouseAxis().x;
    direction.x = std::abs(axis) < kDeadZone ? 0 : axis;
    dragged();
}

}  // namespace funfair
