/*
 * Works out each interface rectangle from the nearest box above it and keeps it up to date without
 * a layout pass. Setters go through `settle`, which recomputes the origin and the rectangle and
 * passes a changed rectangle down. Getters that depend on the parent first call `followParent`,
 * which settles the box if its parent may have changed.
 */
#include "engine/ui/box.h"

#include "engine/ui/build.h"
#include "engine/ui/interface.h"
#include "engine/ui/tree.h"

namespace engine::ui {
namespace {

/// Stands for a point that shows nowhere.
const Vec2 kOffScreen(-1e6f);

Rect rectAbove(const Object& object) {
    for (Ref<Object> above = object.parent(); above; above = above->parent()) {
        if (const Box* box = componentOf<Box>(*above)) return box->rect();
    }
    return {};
}

// Stops at the first box on each branch, since that box passes the change on itself.
void forBoxesBelow(const Object& object, const std::function<void(Box&)>& visit) {
    for (const Object* child : object.childView()) {
        Box* box = componentOf<Box>(*child);
        box ? visit(*box) : forBoxesBelow(*child, visit);
    }
}

}  // namespace

Place Box::place() const {
    return {anchorMin_, anchorMax_, anchoredPosition(), extraSize_, pivot_};
}

void Box::setPlace(const Place& place) {
    anchorMin_ = place.anchorMin;
    anchorMax_ = place.anchorMax;
    extraSize_ = place.size;
    // Settles with the anchors and size stored above. The position comes last, because it counts
    // from the origin this works out.
    setPivot(place.pivot);
    setAnchoredPosition(place.at);
}

Vec2 Box::anchoredPosition() const {
    followParent();
    return Vec2(object().localPosition()) - origin_;
}

void Box::setAnchoredPosition(Vec2 position) {
    followParent();
    // Recorded as the box's own move, so that `settle` does not take it for the work of a new
    // parent.
    seenAt_ = origin_ + position;
    object().setLocalPosition({seenAt_, object().localPosition().z});
}

void Box::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    settle();
}

void Box::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    settle();
}

void Box::setExtraSize(Vec2 size) {
    extraSize_ = size;
    settle();
}

void Box::setSize(Vec2 size) {
    const Vec2 stretch = rect().size() - extraSize_;
    // Across a parent 400 wide with anchors 0 and 1, the stretch is 400, so a size of 300 needs an
    // extra size of -100.
    setExtraSize(anchorMin_ == anchorMax_ ? size : size - stretch);
}

Rect Box::rect() const {
    followParent();
    return rect_;
}

Ref<Canvas> Box::canvas() const {
    for (Ref<Object> holder = object(); holder; holder = holder->parent()) {
        if (Canvas* found = componentOf<Canvas>(*holder)) return found;
    }
    return {};
}

Vec2 Box::toScreen(Vec2 local) const {
    followParent();
    const Vec3 position = object().toWorld({local, 0});
    const Ref<Canvas> own = canvas();
    return own ? own->toScreen(position).value_or(kOffScreen) : Vec2(position);
}

std::optional<Vec2> Box::fromScreen(Vec2 point) const {
    followParent();
    const Ref<Canvas> own = canvas();
    return own ? own->fromScreen(point, object()) : std::nullopt;
}

Rect Box::screenRect() const {
    const Rect own = rect();
    // Starts from one corner and grows to take in the other three, as a turned box may have any of
    // them outermost.
    Rect shown{toScreen(own.min), toScreen(own.min)};
    for (Vec2 corner : {own.max, Vec2(own.min.x, own.max.y), Vec2(own.max.x, own.min.y)}) {
        const Vec2 point = toScreen(corner);
        shown = {glm::min(shown.min, point), glm::max(shown.max, point)};
    }
    return shown;
}

void Box::onEnable() {
    service<Interface>().watch(*this);
    followParent();
}

void Box::followParent() const {
    auto& self = const_cast<Box&>(*this);
    // A parent with no box could itself be moved to another unnoticed.
    if (!isRoot_ && (!parentHasBox_ || parent_ != object().parent())) self.settle();
    self.seenAt_ = object().localPosition();
}

void Box::settle() {
    const Rect frame = isRoot_ ? Rect() : rectAbove(object());
    // In a frame from -200 to 200 with anchors 0 and 1, a pivot of 0.5 puts the origin at 0 and a
    // pivot of 0 puts it at -200.
    const Vec2 origin = frame.min + frame.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
    const Vec2 size = frame.size() * (anchorMax_ - anchorMin_) + extraSize_;

    // A new parent that changed the local position was given to keep the world pose, so the box stays where it is.
    const Ref<Object> parent = object().parent();
    const bool keptWorldPose = parent != parent_ && Vec2(object().localPosition()) != seenAt_;
    // Moving by the change of origin keeps the anchored position as it was.
    if (!keptWorldPose && !isRoot_) object().setLocalPosition(object().localPosition() + Vec3(origin - origin_, 0));
    origin_ = origin;
    seenAt_ = object().localPosition();
    parent_ = parent;
    parentHasBox_ = parent && componentOf<Box>(*parent);

    const Rect rect{-size * pivot_, size * (1.0f - pivot_)};
    // The new rectangle is stored before the boxes below are visited, because they read it back
    // through `rect`. An unchanged one stops the descent.
    if (std::exchange(rect_, rect) != rect) forBoxesBelow(object(), &Box::settle);
}

Box& Element::box() const {
    if (!box_) box_ = object().get<Box>();
    if (!box_) box_ = place(object());
    return *box_;
}

}  // namespace engine::ui
