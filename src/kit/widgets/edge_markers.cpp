#include "kit/widgets/edge_markers.h"

#include "engine/core/screen.h"
#include "kit/widgets/text.h"

namespace funfair::kit {
namespace {

/// How far in from the edge of the screen an arrow stands, and how big it is, in virtual pixels.
constexpr float kInset = 80;
constexpr float kArrowSize = 140;
/// A place this far inside the edge counts as in view: a figure standing there still shows.
constexpr float kInViewMargin = 40;

}  // namespace

std::optional<std::pair<Vec2, Vec2>> EdgeMarkers::markFor(Vec3 place) const {
    const Vec3 seen = camera->worldToScreen(place);
    const Vec2 size = Screen::size();
    const Vec2 centre = size / 2.0f;
    const bool inFront = seen.z > 0;
    const Rect inView{Vec2(kInViewMargin), size - kInViewMargin};
    if (inFront && inView.contains(Vec2(seen))) return {};
    // Behind the camera a place shows mirrored through the middle of the screen.
    Vec2 way = (Vec2(seen) - centre) * (inFront ? 1.0f : -1.0f);
    if (glm::length(way) < 1e-3f) way = {0, -1};
    const Vec2 reach = centre - kInset;
    const float stretch =
        std::min(reach.x / std::max(std::abs(way.x), 1e-3f), reach.y / std::max(std::abs(way.y), 1e-3f));
    return std::pair{centre + way * stretch, glm::normalize(way)};
}

ui::Box& EdgeMarkers::arrow(std::size_t index) {
    while (arrows.size() <= index) {
        ui::Box& made = ui::box(object(), "EdgeArrow", ui::anchored({0, 0}, {}, {kArrowSize, kArrowSize}));
        made.setPivot({0.5f, 0.5f});
        // The emoji points up; the box turns it.
        icon(made, "🔺", ui::fill());
        arrows.emplace_back(made);
    }
    return *arrows[index];
}

void EdgeMarkers::onLateFrame() {
    std::size_t shown = 0;
    if (camera && places) {
        for (const Vec3& place : places()) {
            const auto mark = markFor(place);
            if (!mark) continue;
            ui::Box& shape = arrow(shown++);
            const Vec2 anchor = mark->first / Screen::size();
            shape.setAnchors(anchor, anchor);
            shape.object().setLocalEuler({0, 0, glm::degrees(std::atan2(-mark->second.x, mark->second.y))});
            shape.object().setActive(true);
        }
    }
    for (std::size_t i = shown; i < arrows.size(); ++i) arrows[i]->object().setActive(false);
}

EdgeMarkers& edgeMarkers(ui::Parent parent, Ref<Camera> camera, std::function<std::vector<Vec3>()> places) {
    auto& markers = ui::box(parent, "EdgeMarkers", ui::fill()).object().add<EdgeMarkers>();
    markers.camera = camera;
    markers.places = std::move(places);
    return markers;
}

}  // namespace funfair::kit
