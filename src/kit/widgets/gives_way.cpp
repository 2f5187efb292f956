/*
 * Each late frame moves a group's alpha part of the way towards a target, which is low while a
 * given world point or screen rectangle lies under a shown child box, and 1 otherwise. onLateFrame
 * asks wantedAlpha, which asks isOverAPlace, which in turn calls the two callbacks. Without a
 * camera nothing counts as covered, outlines included.
 */
#include "kit/widgets/gives_way.h"

#include <algorithm>

#include "engine/core/time.h"

namespace funfair::kit {

bool GivesWay::isOverAPlace() const {
    if (!camera) return false;
    const std::vector<Vec3> shown = places ? places() : std::vector<Vec3>{};
    const std::vector<Rect> figures = outlines ? outlines() : std::vector<Rect>{};
    if (shown.empty() && figures.empty()) return false;
    // Where the places show, worked out once for all the pieces, and only once a piece is to be held to them.
    std::vector<Vec2> seen;
    bool isSeen = false;
    for (const Ref<Object>& child : object().children()) {
        const Ref<ui::Box> box = child->get<ui::Box>();
        if (!box || !child->isActiveInTree()) continue;
        const Rect rect = box->screenRect();
        if (std::ranges::any_of(figures, [&](const Rect& figure) { return rect.overlaps(figure); })) return true;
        if (!isSeen) {
            isSeen = true;
            seen.reserve(shown.size());
            for (const Vec3& place : shown) {
                const Vec3 at = camera->worldToScreen(place);
                if (at.z > 0) seen.emplace_back(at);
            }
        }
        if (std::ranges::any_of(seen, [&](Vec2 at) { return rect.contains(at); })) return true;
    }
    return false;
}

float GivesWay::wantedAlpha() const {
    if (!isOverAPlace()) return 1.0f;
    // The larger of the two, so that being needed can only raise the alpha.
    return isNeeded && isNeeded() ? std::max(fadedAlpha, neededAlpha) : fadedAlpha;
}

void GivesWay::onLateFrame() {
    if (!group) return;
    const float wanted = wantedAlpha();
    // Capped at 1, so that a long frame lands on the target rather than past it: at rate 10, a
    // frame of 0.02 s closes a fifth of the gap, and one of 0.1 s or more closes it all.
    group->alpha += (wanted - group->alpha) * std::min(rate * Time::unscaledDelta(), 1.0f);
}

GivesWay& givesWay(Object& holder, Ref<Camera> camera, std::function<std::vector<Vec3>()> places) {
    auto& way = holder.add<GivesWay>();
    way.camera = std::move(camera);
    way.places = std::move(places);
    way.group = holder.get<ui::Group>() ? holder.get<ui::Group>() : Ref<ui::Group>(holder.add<ui::Group>());
    return way;
}

}  // namespace funfair::kit
