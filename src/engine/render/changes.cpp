#include "engine/render/changes.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMostAreas = 16;

Rect joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float sizeOf(const Rect& rect) {
    return rect.size().x * rect.size().y;
}

/// Adds an area, first joining it with every one that it overlaps, and with those that the join then overlaps.
void absorb(std::vector<Rect>& areas, Rect area) {
    for (;;) {
        const auto other =
            std::ranges::find_if(areas, [&](const Rect& one) { return !area.intersection(one).isEmpty(); });
        if (other == areas.end()) break;
        area = joined(area, *other);
        areas.erase(other);
    }
    areas.push_back(area);
}

}  // namespace

void Changes::add(Rect area) {
    if (!areas_ || area.isEmpty()) return;
    std::vector<Rect>& areas = *areas_;
    absorb(areas, area);
    // Beyond a few, the two whose join covers least that neither did become one: a row of small changes joins into a
    // strip rather than into a far larger change beside it.
    while (areas.size() > kMostAreas) {
        std::size_t first = 0, second = 1;
        float leastWaste = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float waste = sizeOf(joined(areas[i], areas[j])) - sizeOf(areas[i]) - sizeOf(areas[j]);
                if (waste < leastWaste) leastWaste = waste, first = i, second = j;
            }
        }
        const Rect join = joined(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
        absorb(areas, join);
    }
}

}  // namespace engine
