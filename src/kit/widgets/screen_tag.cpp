#include "kit/widgets/screen_tag.h"

#include "engine/core/screen.h"
#include "kit/widgets/keep_clear.h"
#include "kit/widgets/text.h"

namespace funfair::kit {
namespace {

/// How far a tag keeps from a control, and the step that it rises or falls by.
constexpr float kClearance = 16;
constexpr float kStep = 8;
constexpr int kMostSteps = 250;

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
    const float across = std::clamp(seen.x, half.x, std::max(half.x, size.x - half.x));
    const Rect over{Vec2(across, seen.y) - half, Vec2(across, seen.y) + half};
    std::vector<Ref<ui::Box>> clearOfBoxes = keepClearOf;
    for (const Ref<Object>& holder : keepClearOfWhatIsIn) {
        if (!holder) continue;
        for (const Ref<Object>& child : holder->children()) {
            if (const Ref<ui::Box> box = child->get<ui::Box>()) clearOfBoxes.push_back(box);
        }
    }
    const std::vector<Rect> controls = shownRects(clearOfBoxes, kClearance);
    const Rect risen = clearOf(over, controls, {0, kStep}, kMostSteps);
    if (risen.max.y <= size.y) return risen;
    // No room above: below the control instead.
    return clearOf(over, controls, {0, -kStep}, kMostSteps);
}

void ScreenTag::onLateFrame() {
    if (!tag) return;
    const std::optional<Rect> at = placed();
    tag->object().setActive(at.has_value());
    if (!at) return;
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
    ui::Label& line = kit::text(holder, std::move(text), ui::anchored({0, 0}), options.size, options.colour);
    line.box().setSize(line.preferredSize());
    screenTag.tag = line.box();
    return screenTag;
}

}  // namespace funfair::kit
