/*
 * Lists the corners of flat figures in order round their edge, with the last joining back to the
 * first.
 */
#include "kit/mesh/outlines.h"

namespace funfair::kit::outlines {

Outline star(float radius, int points, float waist) {
    Outline outline;
    // Tips and dents alternate from straight up: 5 points give 10 corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = maths::kPi * i / points;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 ? waist : 1));
    }
    return outline;
}

Outline heart(float radius) {
    const Outline half{{0.22f, 0.8f}, {0.52f, 0.9f}, {0.84f, 0.72f}, {1, 0.36f}, {0.9f, -0.04f}, {0.52f, -0.5f}};
    Outline outline{{0, 0.5f * radius}};
    for (Vec2 point : half) outline.push_back(point * radius);
    outline.push_back({0, -0.92f * radius});
    // Walks the right half backwards with x reversed, so the edge climbs the left side without
    // crossing itself.
    for (auto point = half.rbegin(); point != half.rend(); ++point) outline.push_back(*point * Vec2(-radius, radius));
    return outline;
}

Outline arch(float width, float height) {
    constexpr int kSteps = 8;
    const float radius = width / 2;
    Outline outline{{-radius, 0}, {radius, 0}};
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = maths::kPi * i / kSteps;
        // The arc is centred one radius below the top, so `height` must be at least half of
        // `width`.
        outline.push_back({radius * std::cos(angle), height - radius + radius * std::sin(angle)});
    }
    return outline;
}

}  // namespace funfair::kit::outlines
