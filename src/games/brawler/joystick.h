#pragma once

#include <limits>

#include "engine/ui/box.h"
#include "engine/ui/pointer.h"
#include "prelude/prelude.h"

namespace funfair::brawler {

/// The brawler's stick: its first press starts the level, its value walks the player every frame, and a release after
/// a long drag asks for a dash.
class Joystick : public ui::Element, public ui::PointerHandler, public ui::DragHandler {
public:
    enum Direction { Horizontal = 1, Vertical = 2 };
    static constexpr int kNoFinger = std::numeric_limits<int>::min();

    /// The largest deflection counted, in the stick's units.
    float maxRadius = 100;
    /// Clamped to 0..1.
    float speed = 0;
    /// Set by a release after a drag of at least 90 units; cleared by the player and by each press.
    bool isDash = false;
    float radius = 0;
    int activatedAxis = Horizontal | Vertical;
    /// The finger's position less where it came down.
    Vec2 direction{0};
    /// The ring comes up under the finger.
    bool dynamic = true;
    Ref<ui::Box> knobHandle;
    Ref<ui::Box> backGround;
    Event<Vec2> OnValueChanged, OnPointerDown, OnPointerUp;
    Vec2 backgroundRestPosition{0};
    Vec2 pointerDownPosition{0};
    int fingerId = kNoFinger;

    bool isDragging() const { return fingerId != kNoFinger; }
    void restJoystick();

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override { restJoystick(); }
    void onPointerDown(const ui::Pointer& pointer) override;
    void onDrag(const ui::Pointer& pointer) override;
    void onPointerUp(const ui::Pointer& pointer) override;
    /// The game steers by the same finger.
    bool sharesTouches() const override { return true; }
};

/// An arrow on the stick that shows where it points.
class DirectionArrow : public Component {
public:
    Ref<Joystick> joystick;

private:
    void onFirstFrame() override;
    void update(Vec2 value);
};

}  // namespace funfair::brawler
