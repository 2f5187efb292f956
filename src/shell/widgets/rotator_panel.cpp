#include "shell/widgets/rotator_panel.h"

namespace funfair {
namespace {

constexpr float kDeadZone = 0.3f;
/// As the mouse axis measures a drag. The interface keeps the dragging finger from polled input, so the drag itself
/// is read.
constexpr float kAxisPerPixel = 0.1f;

}  // namespace

void RotatorPanel::onDrag(const ui::Pointer& pointer) {
    const float axis = pointer.delta.x * kAxisPerPixel;
    direction_.x = std::abs(axis) < kDeadZone ? 0 : axis;
    dragged();
}

}  // namespace funfair
