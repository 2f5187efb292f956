#pragma once

#include "engine/ui/pointer.h"

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

/// A window on a bigger box, moved by dragging, with inertia and springy ends, and by the wheel.
class ScrollView final : public Element, public DragHandler {
public:
    Axis axis = Axis::Vertical;
    /// A child.
    Ref<Box> content;

    /// 0 when the top or left end shows, 1 at the other end. Setting it stops the motion.
    float position() const;
    void setPosition(float position);
    /// Brings a box of the content as near the middle as the ends allow, at once.
    void reveal(const Box& target);
    /// Moves this far towards the bottom or right end, at once.
    void scrollBy(float distance);
    /// A box of the content lies wholly inside the window now.
    bool shows(const Box& target) const;

private:
    void onLateFrame() override;
    void onDragBegin(const Pointer&) override;
    void onDrag(const Pointer& pointer) override;
    void onDragEnd(const Pointer&) override;

    /// How far the content has moved from its start, and how far it can.
    float offset() const;
    void setOffset(float offset);
    float range() const;
    /// How far along the scrolling direction a point of this box lies.
    float along(Vec2 local) const;

    float velocity_ = 0;
    float lastOffset_ = 0;
    float grabbedAt_ = 0;
    int fingers_ = 0;
};

}  // namespace engine::ui
