#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/object.h"
#include "engine/ui/place.h"

namespace engine::ui {

class Canvas;

/// The rectangle of an interface object, anchored in its parent's. Changes take effect at once, below it too.
///
/// The object's own pose stays in charge: its origin is the pivot, so moving, turning or scaling the object does the
/// same to the box. On a screen canvas, world positions are virtual pixels of the screen. Below an object with no box,
/// it is anchored as if that object had the rectangle of the nearest box above.
class Box final : public Component {
public:
    /// Swallows the touches that land on it. A box whose object handles pointers takes them anyway.
    bool blocksTouches = false;
    /// Hides whatever below it lies outside it, from eyes and fingers. Only on screen canvases.
    bool clips = false;

    Place place() const;
    void setPlace(const Place& place);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    /// These keep the anchored position and the extra size.
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchorMin(Vec2 min) { setAnchors(min, anchorMax_); }
    void setAnchorMax(Vec2 max) { setAnchors(anchorMin_, max); }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);

    /// The size beyond the distance between the anchors: the whole size where they meet.
    Vec2 extraSize() const { return extraSize_; }
    void setExtraSize(Vec2 size);
    Vec2 size() const { return rect().size(); }
    void setSize(Vec2 size);
    /// In the object's own space.
    Rect rect() const;

    /// The nearest canvas at or above it, or none.
    Ref<Canvas> canvas() const;
    /// Where a point of the object's own space shows on the screen; by default the pivot.
    Vec2 toScreen(Vec2 local = {}) const;
    /// The point of the object's own space that shows there; none if its plane does not.
    std::optional<Vec2> fromScreen(Vec2 point) const;
    /// The upright rectangle that holds it on the screen.
    Rect screenRect() const;

private:
    friend class Canvas;
    friend class Interface;

    void onEnable() override;

    /// Catches up with a change of parent.
    void followParent() const;
    /// Works out the rectangle from the parent's, and passes a change on to the children.
    void settle();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 extraSize_{0};
    /// The point of the parent's space that the anchored position counts from.
    Vec2 origin_{0};
    Rect rect_;
    Ref<Object> parent_;
    /// The local position as last seen below `parent_`.
    Vec2 seenAt_{0};
    bool parentHasBox_ = false;
    /// A canvas's box has no anchors.
    bool isRoot_ = false;
    /// Whether the interface checks its parent every frame.
    bool watched_ = false;
};

/// A component that lives in a box.
class Element : public Component {
public:
    /// The object's box. One that has none gets one that fills its parent.
    Box& box() const;

protected:
    void onCreate() override { box(); }

private:
    mutable Ref<Box> box_;
};

/// Fades, greys or switches off everything on and below its object. Nested groups multiply.
class Group final : public Element {
public:
    float alpha = 1;
    bool greyed = false;
    /// While false, the controls below still swallow touches but do nothing.
    bool interactable = true;
    /// While false, touches pass through everything below.
    bool takesTouches = true;
    /// A group above this one whose fade does not reach below it, as for words that stay readable while the plate
    /// under them gives way; none by default. It must be one of the groups above.
    Ref<Group> unfadedBy;

private:
    // It needs no box, so it can also sit on an object of the scene that has canvases below it.
    void onCreate() override {}
};

}  // namespace engine::ui
