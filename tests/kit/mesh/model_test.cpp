/*
 * Describes shapes to a `Model` and measures the finished meshes: their volume, bounds, normals,
 * triangle counts, bones and tint. `meshOf` builds a mesh directly, whereas the last two tests go
 * through `model`, which keeps meshes under a name, and count how often the description runs.
 * Solids are judged by volume because one number shows holes, flipped faces and wrong sizes alike.
 */
#include "kit/mesh/model.h"

#include "support/world_fixture.h"

namespace funfair::kit {
namespace {

using ModelTest = WorldTest;
using maths::kPi;

MeshPtr meshOf(const Model::Description& describe) {
    Model shapes;
    describe(shapes);
    return shapes.finish();
}

/// Right only for a closed surface whose triangles all face outwards. It is measured from a point off to one side, so
/// that a hole shows too.
float volumeOf(const MeshData& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Adding (3, 4, 5) to the corners is the same as measuring from (-3, -4, -5). From the
        // origin, a missing face whose plane passes through it would add nothing and go unnoticed.
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(3, 4, 5); };
        // Each triangle forms a tetrahedron with the measuring point, and a sixth of this product
        // is its signed volume. Faces turned away from the point add and faces turned towards it
        // subtract, so what remains is the solid: 6 for a box of 1 by 2 by 3.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndStayInTheirBounds) {
    const Colour c = palette::coral;
    // A square of side 2 without one quarter, so its area is 3, and so is its volume when extruded
    // by 1.
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes come from the usual formulas. The pyramid's base is a square with corners 1 from
    // the middle, so its area is 2 and its volume 2 * 3 / 3 = 2. The capsule is a ball of 4π/3 and
    // a cylinder of π between its halves.
    const std::tuple<const char*, float, Model::Description> solids[] = {
        {"sharp box", 6,
         [&](Model& m) {
             m.box({1, 2, 3}, c, 0);
         }},
        {"rounded block", 5.95f,
         [&](Model& m) {
             // The edges are 24 long in all. Rounding them by 0.1 takes off about 24 * (1 - π/4) *
             // 0.01 = 0.05.
             m.block({1, 2, 3}, c, 0.1f);
         }},
        {"ellipsoid", 4 * kPi / 3,
         [&](Model& m) {
             m.ball({2, 1, 0.5f}, c);
         }},
        {"cylinder", 2 * kPi, [&](Model& m) { m.cylinder(1, 2, c).turned(30, 0, 60); }},
        {"striped cone", kPi, [&](Model& m) { m.cone(1, 3, c).striped(palette::white, 6); }},
        {"pyramid", 2, [&](Model& m) { m.cone(1, 3, c).sides(4); }},
        {"torus", kPi * kPi / 2, [&](Model& m) { m.torus(1, 0.5f, c); }},
        {"capsule", 7 * kPi / 3,
         [&](Model& m) {
             m.capsule({0, 0, 0}, {0, -1, 0}, 1, c);
         }},
        {"lathe", kPi,
         [&](Model& m) {
             m.lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, c);
         }},
        {"concave extrusion", 3, [&](Model& m) { m.extrusion(ell, 1, c, 0.02f); }},
        {"mirrored row", 6,
         [&](Model& m) {
             // Three unit boxes, two apart in height and clear of the mirror plane, make six with
             // their twins, and none overlap.
             m.box(Vec3(1), c, 0).at(1, 0, 0).repeated(3, {.at = {0, 2, 0}}).mirrored();
         }},
    };
    for (const auto& [name, volume, describe] : solids) {
        SCOPED_TRACE(name);
        const MeshPtr mesh = meshOf(describe);
        // Flat facets cut a little off a curved surface, hence the 2%.
        EXPECT_NEAR(volumeOf(mesh->data()), volume, volume * 0.02f);
        const Bounds room{mesh->bounds().min - 1e-4f, mesh->bounds().max + 1e-4f};
        for (Detail detail :
             {Detail::Fine, Detail::Medium, Detail::Coarse, Detail::Far, Detail::Distant, Detail::Silhouette}) {
            // A coarser mesh may lose up to half the volume, but it has to stay inside the bounds
            // of the whole mesh, widened a touch for rounding.
            EXPECT_GT(volumeOf(mesh->data(detail)), volume / 2);
            EXPECT_TRUE(std::ranges::all_of(mesh->data(detail).vertices, [&](const Vertex& vertex) {
                return room.contains(vertex.position) && std::abs(glm::length(vertex.normal) - 1) < 1e-3f;
            }));
        }
    }
}

TEST_F(ModelTest, FinenessFollowsSizeAndDetail) {
    const MeshPtr small = meshOf([](Model& m) { m.ball(0.02f, {}); });
    // Scaled by 25, the radius of 0.02 becomes 0.5. The ball must get the triangles of its final
    // size, not of the size it was described with.
    const MeshPtr grown = meshOf([](Model& m) { m.group([](Model& g) { g.ball(0.02f, {}); }).scaled(25); });
    const MeshPtr studded = meshOf([](Model& m) {
        m.ball(0.5f, {});
        m.ball(0.02f, {}).at(0.5f, 0, 0);
    });
    EXPECT_GT(grown->data().triangleCount(), 10 * small->data().triangleCount());
    EXPECT_GT(grown->data().triangleCount(), 10 * grown->data(Detail::Coarse).triangleCount());
    EXPECT_GT(studded->data().triangleCount(), grown->data().triangleCount());
    // At the coarse level the stud is left out, so only the large ball counts.
    EXPECT_EQ(studded->data(Detail::Coarse).triangleCount(), grown->data(Detail::Coarse).triangleCount());
    // The same small ball on its own must not vanish, as nothing would be left of the model.
    EXPECT_GT(small->data(Detail::Coarse).triangleCount(), 0);
}

TEST_F(ModelTest, GroupsPassOnBonesAndDyeAndTwinsTakeTheirOwnBone) {
    const MeshPtr mesh = meshOf([](Model& m) {
        m.group([](Model& g) { g.ball(0.2f, {}); }).at(1, 0, 0).bone(3).mirrored(4).dyed();
        m.ball(0.2f, {});
    });
    for (const Vertex& vertex : mesh->data(Detail::Coarse).vertices) {
        const float x = vertex.position.x;
        // The group's ball lies around x = 1 on bone 3, its twin around x = -1 on bone 4 and the
        // plain ball around 0 on bone 0. With a radius of 0.2 none comes near 0.5. The dye reaches
        // the group and its twin but not the plain ball.
        ASSERT_EQ(vertex.bone, x > 0.5f ? 3 : x < -0.5f ? 4 : 0);
        ASSERT_EQ(vertex.tint, std::abs(x) > 0.5f);
    }
}

TEST_F(ModelTest, ANameIsDescribedOnce) {
    int described = 0;
    // The radius grows with each run, so a second description would also give a different ball.
    const auto describe = [&](Model& m) { m.ball(++described, {}); };
    EXPECT_EQ(model("ball", describe), model("ball", describe));
    EXPECT_EQ(described, 1);
}

TEST_F(ModelTest, ANameThatNothingHoldsForTwoSecondsIsDescribedAgain) {
    int described = 0;
    const auto describe = [&](Model& m) { m.ball(1, palette::coral), ++described; };
    MeshPtr held = model("ball", describe);
    // Watches the mesh without holding it, so that its end can be seen.
    const std::weak_ptr<const Mesh> first = held;
    runFrames(3 * Time::kFramesPerSecond);
    EXPECT_EQ(model("ball", describe), held) << "something holds it";

    held.reset();
    // One and a half seconds without a holder. The second added below makes it two and a half,
    // just past the limit.
    runFrames(3 * Time::kFramesPerSecond / 2);
    EXPECT_FALSE(first.expired()) << "within two seconds";
    // Soon after the two seconds, so that what a quick scroll's covers used is not kept waiting for longer.
    runFrames(Time::kFramesPerSecond);
    EXPECT_TRUE(first.expired());
    EXPECT_NE(model("ball", describe), nullptr);
    // The first call and the last one ran the description. The one in between found the mesh that
    // was still held.
    EXPECT_EQ(described, 2);
}

}  // namespace
}  // namespace funfair::kit
