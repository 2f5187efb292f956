/*
 * Keeps a line of text over a point of the world without covering what it must stay clear of. Each
 * late frame the component asks placed() for a rectangle, then moves the tag there or switches it
 * off. placed() projects the point, gathers the rectangles to avoid and leaves the search to
 * nearestClear(). It changes nothing, so tags can ask one another where they stand.
 */
#include "kit/widgets/screen_tag.h"

#include "engine/core/screen.h"
#include "kit/widgets/keep_clear.h"
#include "kit/widgets/text.h"

namespace funfair::kit {
namespace {

/// How far a tag keeps from a control or another tag, and the step that it moves up or down by.
constexpr float kClearance = 16;
constexpr float kStep = 8;
/// Aside, it moves less than this share of its width.
constexpr float kMostAside = 0.75f;

}  // namespace

std::optional<Rect> ScreenTag::placed() const {
    if (!camera || !where || !tag) return {};
    const std::optional<Vec3> point = where();
    if (!point) return {};
    const Vec3 seen = camera->worldToScreen(*point);
    const Vec2 size = Screen::size();
    if (seen.z <= 0 || !Rect{Vec2(0), size}.contains(Vec2(seen))) return {};
    const Vec2 half = tag->size() / 2.0f;
    // Over a place near the side of the screen it stays whole, in from the edge.
    const float inside = half.x + edgeMargin;
    // Keeps the tag whole sideways: on a screen 1080 wide, a tag of 300 with a margin of 20 has
    // its middle held between 170 and 910. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow, when the tag is too wide to fit.
    const float across = std::clamp(seen.x, inside, std::max(inside, size.x - inside));
    const Rect over{Vec2(across, seen.y) - half, Vec2(across, seen.y) + half};
    // A copy, so that the boxes found below are not added to the member again every frame.
    std::vector<Ref<ui::Box>> clearOfBoxes = keepClearOf;
    for (const Ref<Object>& holder : keepClearOfWhatIsIn) {
        if (!holder) continue;
        for (const Ref<Object>& child : holder->children()) {
            if (const Ref<ui::Box> box = child->get<ui::Box>()) clearOfBoxes.push_back(box);
        }
    }
    std::vector<Rect> others = shownRects(clearOfBoxes, kClearance);
    for (const Ref<ScreenTag>& first : keepClearOfTags) {
        // Only the tag itself is skipped here, so tags must not name each other in a loop: each
        // placed() calls that of the tags before it.
        if (!first || first.get() == this || !first->object().isActiveInTree()) continue;
        // Worked out afresh instead of read from the other tag's box, so the result does not
        // depend on which tag was updated first this frame.
        if (const std::optional<Rect> at = first->placed())
            others.push_back({at->min - kClearance, at->max + kClearance});
    }
    if (keepClearOfRects) {
        for (const Rect& rect : keepClearOfRects()) others.push_back({rect.min - kClearance, rect.max + kClearance});
    }
    if (keepClearOfWhereRoom) {
        // The first search avoids everything, over the full reach and aside. Only if that finds
        // nothing are these extra places given up and the search made again.
        std::vector<Rect> more = others;
        for (const Rect& rect : keepClearOfWhereRoom()) more.push_back({rect.min - kClearance, rect.max + kClearance});
        if (const std::optional<Rect> clear = nearestClear(over, more)) return clear;
    }
    return nearestClear(over, others);
}

std::optional<Rect> ScreenTag::nearestClear(const Rect& over, const std::vector<Rect>& others) const {
    const Vec2 size = Screen::size();
    const auto fits = [&](const Rect& at) {
        return at.min.x >= edgeMargin && at.min.y >= edgeMargin && at.max.x <= size.x - edgeMargin &&
               at.max.y <= size.y - edgeMargin &&
               std::ranges::none_of(others, [&](const Rect& other) { return overlaps(at, other); });
    };
    // The nearest clear place within reach, above before below at the same distance.
    const float most = std::max(reach, reachBelow);
    for (float by = 0; by <= most; by += kStep) {
        for (const float way : {1.0f, -1.0f}) {
            // The two directions may reach differently: with 160 up and 40 down, steps beyond 40
            // are tried upwards only.
            if (by > (way > 0 ? reach : reachBelow)) continue;
            const Vec2 offset(0, way * by);
            const Rect moved{over.min + offset, over.max + offset};
            if (fits(moved)) return moved;
        }
    }
    // Or beside its place, by less than its own width, as a sign pushed aside still reads as the figure's.
    for (float by = kStep; by < over.size().x * kMostAside; by += kStep) {
        for (const float way : {1.0f, -1.0f}) {
            const Vec2 offset(way * by, 0);
            const Rect moved{over.min + offset, over.max + offset};
            if (fits(moved)) return moved;
        }
    }
    return {};
}

void ScreenTag::onLateFrame() {
    if (!tag) return;
    const std::optional<Rect> at = placed();
    // Switches the tag and not this component's own object, which has to go on running to bring
    // the tag back.
    tag->object().setActive(at.has_value());
    if (!at) return;
    // The place is given as a share of the screen with no offset, which holds while the holder
    // covers the whole screen: a middle at (270, 960) of 1080 by 1920 becomes (0.25, 0.5).
    const Vec2 anchor = at->centre() / Screen::size();
    tag->setAnchors(anchor, anchor);
    tag->setAnchoredPosition({});
}

ScreenTag& screenTag(ui::Parent parent, Ref<Camera> camera, std::function<std::optional<Vec3>()> where,
                     std::string text, const ScreenTagOptions& options) {
    ui::Box& holder = ui::box(parent, "ScreenTag", ui::fill());
    auto& screenTag = holder.object().add<ScreenTag>();
    screenTag.camera = std::move(camera);
    screenTag.where = std::move(where);
    screenTag.keepClearOf = options.keepClearOf;
    screenTag.keepClearOfWhatIsIn = options.keepClearOfWhatIsIn;
    screenTag.keepClearOfTags = options.keepClearOfTags;
    screenTag.keepClearOfRects = options.keepClearOfRects;
    screenTag.keepClearOfWhereRoom = options.keepClearOfWhereRoom;
    screenTag.reach = options.reach;
    screenTag.reachBelow = options.reachBelow;
    screenTag.edgeMargin = options.edgeMargin;
    ui::Label& line = kit::text(holder, std::move(text), ui::anchored({0, 0}), options.size, options.colour);
    // Measured once, here. placed() works from this size, so whoever changes the words later must
    // size the box again.
    line.box().setSize(line.preferredSize());
    screenTag.tag = line.box();
    return screenTag;
}

}  // namespace funfair::kit
