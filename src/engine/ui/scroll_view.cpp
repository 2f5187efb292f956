#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

/// What is left of a flick's speed after a second, and the speed at which it is over.
constexpr float kSpeedKept = 0.1f;
constexpr float kRestSpeed = 8;
/// How much of the finger's speed in one frame goes into that of the flick.
constexpr float kSpeedBlend = 0.4f;
/// How closely the content follows a finger beyond an end, and how fast it comes back.
constexpr float kOverscroll = 0.35f;
constexpr float kSpringSeconds = 0.09f;

void arrangeNow(const Ref<Box>& content) {
    if (const Ref<Layout> layout = content->object().get<Layout>()) layout->arrange();
}

}  // namespace

float ScrollView::position() const {
    return range() > 0 ? offset() / range() : 0;
}

void ScrollView::setPosition(float position) {
    arrangeNow(content);
    scrollBy(position * range() - offset());
}

void ScrollView::reveal(const Box& target) {
    arrangeNow(content);
    const Vec3 middle = object().toLocal(target.object().toWorld({target.rect().centre(), 0}));
    scrollBy(along(middle) - along(box().rect().centre()));
}

bool ScrollView::shows(const Box& target) const {
    const Rect rect = target.rect();
    const auto at = [&](Vec2 corner) { return along(Vec2(object().toLocal(target.object().toWorld({corner, 0})))); };
    const Rect window = box().rect();
    // The list form of minmax, which returns values: the pair form would hold references to these temporaries.
    const auto [from, to] = std::minmax({along(window.min), along(window.max)});
    const auto [first, last] = std::minmax({at(rect.min), at(rect.max)});
    // Half a pixel of rounding either way.
    constexpr float kSlack = 0.5f;
    return first >= from - kSlack && last <= to + kSlack;
}

void ScrollView::scrollBy(float distance) {
    velocity_ = 0;
    setOffset(std::clamp(offset() + distance, 0.0f, range()));
}

void ScrollView::onLateFrame() {
    if (!content) return;
    const float seconds = Time::unscaledDelta();
    const float now = offset();
    const float nearest = std::clamp(now, 0.0f, range());
    if (fingers_ > 0) {
        velocity_ = maths::lerp(velocity_, (now - std::exchange(lastOffset_, now)) / seconds, kSpeedBlend);
    } else if (now != nearest) {
        const float next = maths::smoothDamp(now, nearest, velocity_, kSpringSeconds, seconds);
        std::abs(velocity_) < kRestSpeed&& std::abs(next - nearest) < 1 ? scrollBy(0) : setOffset(next);
    } else if (std::abs(velocity_) >= kRestSpeed) {
        velocity_ *= std::pow(kSpeedKept, seconds);
        setOffset(now + velocity_ * seconds);
    }
}

void ScrollView::onDragBegin(const Pointer& pointer) {
    ++fingers_;
    velocity_ = 0;
    if (!content) return;
    lastOffset_ = offset();
    grabbedAt_ = offset() + along(box().fromScreen(pointer.position - pointer.delta).value_or(Vec2()));
}

void ScrollView::onDrag(const Pointer& pointer) {
    const auto point = box().fromScreen(pointer.position);
    if (!point || !content) return;
    const float wanted = grabbedAt_ - along(*point);
    setOffset(maths::lerp(std::clamp(wanted, 0.0f, range()), wanted, kOverscroll));
}

void ScrollView::onDragEnd(const Pointer&) {
    --fingers_;
}

float ScrollView::offset() const {
    const auto topLeft = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
    const Vec2 corner = topLeft(content->rect());
    return along(topLeft(box().rect()) - corner - Vec2(content->object().localPosition()));
}

void ScrollView::setOffset(float wanted) {
    const Vec2 onwards = axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0);
    content->setAnchoredPosition(content->anchoredPosition() + onwards * (wanted - offset()));
}

float ScrollView::range() const {
    const Vec2 spare = content->size() - box().size();
    return std::max(0.0f, axis == Axis::Vertical ? spare.y : spare.x);
}

float ScrollView::along(Vec2 local) const {
    return axis == Axis::Vertical ? -local.y : local.x;
}

}  // namespace engine::ui
