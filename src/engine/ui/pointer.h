#pragma once

#include <string>
#include <vector>

#include "engine/ui/box.h"

namespace engine::ui {

/// A finger as the interface sees it, in virtual pixels.
struct Pointer {
    /// The finger's id in Input.
    int id = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    /// Where it came down.
    Vec2 origin;
};

/// For a component that answers touches on its object's box, and on whatever below it does not answer them itself:
/// `class Pad : public Component, public ui::PointerHandler`. Only an active, enabled component is told.
class PointerHandler {
public:
    virtual void onPointerDown(const Pointer&) {}
    /// The finger that came down here has lifted, anywhere, or has been taken by a drag above or by a canvas that takes
    /// all input. Also sent if the handler was hidden meanwhile, so that nothing stays held.
    virtual void onPointerUp(const Pointer&) {}
    /// After onPointerUp, when it lifted over this handler.
    virtual void onPointerClick(const Pointer&) {}
    /// A pressed finger is now over it: by coming down (before onPointerDown), by sliding, or because it appeared.
    virtual void onPointerEnter(const Pointer&) {}
    virtual void onPointerExit(const Pointer&) {}
    /// Whether the game goes on seeing a finger that came down here, as a stick or pad that steers it must. Otherwise
    /// the finger is the interface's alone, and neither polled input nor a collider behind the control sees it.
    virtual bool sharesTouches() const { return false; }
    /// Whether it is a control that a person means to press, as the inspection lists them: not a handler that only
    /// answers stray touches, such as a prompt that shakes at a tap that it ignores.
    virtual bool isControl() const { return true; }

protected:
    ~PointerHandler() = default;
};

/// The same for a finger that comes down on it and moves. If a handler below holds the press, the drag takes the finger
/// from it after a short distance.
class DragHandler {
public:
    virtual void onDragBegin(const Pointer&) {}
    /// In each frame in which the finger moved.
    virtual void onDrag(const Pointer&) {}
    virtual void onDragEnd(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

/// The names of the objects that would take or swallow a touch at this point, the front one first.
std::vector<std::string> namesAt(Vec2 point);
/// Whether the interface takes a touch at this point.
bool isOver(Vec2 point);
/// The same where this finger is; for one that is not down, where the pointer last was.
bool isPointerOver(int finger = 0);

/// Lets the arrow keys work a stick while `area` is showing and not covered. They come down in the middle of `ring`,
/// shown or hidden (of the area, where the area takes no touch there) and push as far as its edge.
void offerStickToKeys(Box& area, Box& ring);

}  // namespace engine::ui
