/*
 * Swings a needle to and fro over a gauge and keeps the multiplier of the zone beneath it. Each
 * step first looks up the zone at the present angle, then moves the needle at that zone's speed.
 */
#include "games/crowd/crowd_runner/multiplier_needle.h"

namespace funfair::crowd_runner {
namespace {

/// The needle turns back at these angles.
constexpr float kSwing = 40;
constexpr Colour kLit{0.5f, 0.5f, 1, 1};
constexpr Colour kPlain{1, 1, 1, 1};

}  // namespace

std::optional<MultiplierNeedle::Zone> MultiplierNeedle::zoneOf(float angle) {
    struct Band {
        float from, to;
        Zone zone;
    };
    // Both ends of a band are excluded: -33.5 belongs to neither neighbour and gives no zone. The
    // outer bands reach 50, so a needle that overshoots 40 within a frame is still over x2.
    static constexpr Band kBands[] = {{-50, -33.5f, {2, 40, 6, {4, -1}}},    {-33.5f, -22.5f, {3, 80, 4, {6, 2}}},
                                      {-22.5f, -10.5f, {4, 130, 2, {4, 0}}}, {-10.5f, 10.5f, {5, 150, 0, {1, 2}}},
                                      {10.5f, 22.5f, {4, 130, 1, {0, 3}}},   {22.5f, 33.5f, {3, 80, 3, {5, 1}}},
                                      {33.5f, 50, {2, 40, 5, {3, -1}}}};
    for (const Band& band : kBands) {
        if (angle > band.from && angle < band.to) return band.zone;
    }
    return std::nullopt;
}

void MultiplierNeedle::step(float seconds, std::span<const Ref<ui::Label>> labels) {
    if (const std::optional<Zone> zone = zoneOf(angle)) {
        multiplier = zone->multiplier;
        speed = zone->speed;
        const auto paint = [labels](int index, Colour colour) {
            if (index >= 0 && index < std::ssize(labels) && labels[index]) labels[index]->colour = colour;
        };
        paint(zone->label, kLit);
        for (const int neighbour : zone->neighbours) paint(neighbour, kPlain);
    }
    angle += (rightwards ? 1.0f : -1.0f) * speed * seconds;
    // The direction is set, not flipped, so a needle still beyond the end on the next frame keeps
    // heading back.
    if (angle >= kSwing) rightwards = false;
    if (angle <= -kSwing) rightwards = true;
}

}  // namespace funfair::crowd_runner
