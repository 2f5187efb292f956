#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/world_fixture.h"

namespace engine {

inline constexpr Colour kBlue{0, 0, 1, 1};

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

MATCHER_P(Shows, colour, "shows " + testing::PrintToString(Pixel::from(colour))) {
    const Pixel wanted = Pixel::from(colour);
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 4;
}

inline MaterialPtr flat(Colour colour = {}) {
    return makeMaterial({.colour = colour, .unlit = true});
}

inline MeshRenderer& addSquare(Object& parent, const Pose& pose, MaterialPtr material) {
    return parent.addChild("Square", pose).add<MeshRenderer>({.mesh = Mesh::quad(), .material = std::move(material)});
}

/// A level with an orthographic camera that looks along +z at the origin, on black.
class StageTest : public WorldTest {
protected:
    static constexpr int kWidth = 90;
    static constexpr int kHeight = 160;
    /// What a picture with nothing in it costs: laying it on the screen.
    static constexpr int kBareCalls = 1;

    DrawStats shoot(Tier tier = Tier::High) {
        shot = takeShot(kWidth, kHeight, tier);
        return shot.stats;
    }

    /// The last shot's pixel at a point of the world.
    Pixel at(Vec3 point) const {
        const Vec3 place = camera.worldToViewport(point);
        return shot.image.at(static_cast<int>(place.x * kWidth), static_cast<int>((1 - place.y) * kHeight));
    }

    Object& level = Object::create("Level");
    Camera& camera = level.addChild("Camera", {.at = {0, 0, -10}})
                         .add<Camera>({.orthographic = true, .orthographicSize = 8, .backdrop = Backdrop::Colour});
    Shot shot;
};

}  // namespace engine
