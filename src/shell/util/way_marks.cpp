/*
 * Spaces a fixed set of marks along a path of straight legs and hides those left over. `lay` goes
 * leg by leg, measuring both the next mark and the end limit from the start of the current leg.
 * `hideFrom` then switches off the rest, so the marks shown are the first ones in `marks`, and
 * `leadingMark` can search from the back.
 */
#include "shell/util/way_marks.h"

namespace funfair {
namespace {

constexpr float kShortest = 1e-4f;

}  // namespace

Ref<Object> WayMarks::leadingMark() const {
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        if ((*mark)->isActive()) return *mark;
    }
    return {};
}

void WayMarks::hideFrom(size_t index) {
    for (; index < marks.size(); ++index) marks[index]->setActive(false);
}

void WayMarks::lay(std::span<const Vec3> corners) {
    float left = -shortOfGoal;
    for (size_t corner = 1; corner < corners.size(); ++corner)
        left += glm::distance(corners[corner - 1], corners[corner]);
    // Drifting on towards the goal, each mark takes the place of the one ahead of it once a spacing is gone.
    const float phase = std::fmod(static_cast<float>(Time::sinceStart()) * drift, spacing);
    float along = firstAt + phase;
    size_t shown = 0;
    for (size_t corner = 1; corner < corners.size() && shown < marks.size(); ++corner) {
        const Vec3 from = corners[corner - 1];
        const Vec3 leg = corners[corner] - from;
        const float length = glm::length(leg);
        // Two corners on one spot give no direction, and dividing by a zero length would turn the
        // positions into NaN.
        if (length < kShortest) continue;
        const Vec3 way = leg / length;
        // With legs of 2 and 2, phase 0 and the default settings, a mark lands at 1.2; the next,
        // at 2.1, carries over to 0.1 on the second leg, then comes 1.0, and 1.9 is past the 1.4
        // left.
        for (; along <= length && shown < marks.size() && left >= along; ++shown) {
            Object& mark = *marks[shown];
            mark.setActive(true);
            mark.setPosition(from + way * along);
            mark.setEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0});
            along += spacing;
        }
        along -= length;
        left -= length;
    }
    hideFrom(shown);
}

}  // namespace funfair
