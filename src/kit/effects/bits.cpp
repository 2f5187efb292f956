/*
 * Builds the shapes and pictures that effects scatter. Meshes are made white, which leaves their
 * tint to the particle's own colour. Each picture supplies a function from a point to an alpha,
 * and picture clamps the result to 0..1, so a function may overshoot, and its slope at the edge
 * decides how soft that edge is.
 */
#include "kit/effects/bits.h"

#include "kit/places/parts.h"
#include "kit/widgets/style.h"

namespace funfair::kit::bits {

using palette::white;

namespace {

constexpr int kPicturePixels = 64;

// The outline gets no depth, so a sheet needs a material that draws both sides, as kUnlit does.
MeshPtr sheet(std::string_view name, const Outline& outline) {
    return model(name, [&](Model& m) { m.extrusion(outline, 0, white); });
}

/// White, with an alpha that follows from the point, -1..1 each way.
Sprite picture(const std::string& name, float (*alphaAt)(Vec2)) {
    return style::sharedPicture(name, kPicturePixels, [alphaAt](Vec2 uv) {
        return white.withAlpha(maths::clamp01(alphaAt(uv * 2.0f - 1.0f)));
    });
}

}  // namespace

MeshPtr puff() {
    return model("Puff bit", [](Model& m) { m.ball(0.5f, white).glowing(0.55f); });
}

MeshPtr star() {
    return model("Star bit", [](Model& m) { parts::star(m, 0.5f, white).glowing(0.65f); });
}

MeshPtr glint() {
    return sheet("Glint bit", outlines::star(0.5f, 4, 0.3f));
}

MeshPtr flash() {
    return sheet("Flash bit", outlines::star(0.5f, 9, 0.58f));
}

MeshPtr ring() {
    return model("Ring bit", [](Model& m) { m.lathe({{0.5f, 0}, {0.44f, 0.01f}}, white).sides(28); });
}

MeshPtr streak() {
    return sheet("Streak bit", {{0, 0.5f}, {0.5f, 0.3f}, {0, -0.5f}, {-0.5f, 0.3f}});
}

MeshPtr shard() {
    return sheet("Shard bit", {{-0.4f, -0.4f}, {0.5f, -0.2f}, {-0.1f, 0.5f}});
}

MeshPtr heart() {
    return sheet("Heart bit", outlines::heart(0.5f));
}

Sprite starPicture() {
    return picture("particle star", [](Vec2 point) {
        constexpr float kFifth = 2 * maths::kPi / 5;
        // Folded so that one edge, from a tip to a dent, stands for all ten.
        const float angle = std::abs(maths::repeat(std::atan2(point.x, point.y) + kFifth / 2, kFifth) - kFifth / 2);
        // The distance inside the edge's line, where 0.48 tilts the edge: a tip reaches 0.44 /
        // sin(0.48), about 0.95, and a dent about 0.49. The factor 28 fades the edge over roughly
        // one pixel.
        return (0.44f - glm::length(point) * std::sin(angle + 0.48f)) * 28;
    });
}

Sprite dotPicture() {
    return picture("particle dot", [](Vec2 point) { return (1 - glm::length(point)) * 12; });
}

Sprite glowPicture() {
    return picture("particle glow", [](Vec2 point) { return glm::smoothstep(0.0f, 1.0f, 1 - glm::length(point)); });
}

std::vector<Colour> partyColours() {
    return {palette::coral, palette::sun, palette::sky, palette::pink, palette::violet, palette::grass, white};
}

}  // namespace funfair::kit::bits
