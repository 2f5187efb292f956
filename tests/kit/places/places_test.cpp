/*
 * Builds maps, props, floors and whole surroundings, and probes the result from outside. Rays cast
 * by `topAt` show what is solid and how high it is, vertices and triangles are read from the
 * meshes, and a shot gives the cost of drawing. Where a loop builds one place after another and
 * counts or casts rays, the old one is destroyed and frames are run before the next, so that it
 * does not get into the next result.
 */
#include "kit/places/places.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/glows.h"
#include "support/world_fixture.h"

namespace funfair::kit {
namespace {

using PlacesTest = WorldTest;

/// The height of what is solid at a point of the ground; -1 if nothing is.
float topAt(float x, float z, QueryFilter filter = {}) {
    // The ray starts at a height of 20 and ends at -10, so it meets the highest solid thing below
    // 20 first.
    const auto hit = physics::raycast({{x, 20, z}, axis::down}, 30, filter);
    return hit ? hit->point.y : -1;
}

TEST_F(PlacesTest, ATextMapMergesItsWallsAndFindsItsMarks) {
    // The last row is shorter than the others. Its missing cells are not looked at below.
    const std::vector<std::string> rows{"#####", "#a.c#", "##.b#", "##a"};
    // The map is given as it would stand in indented source, with a line break before it, four
    // spaces in front of each row and a blank end. None of that may count as cells.
    const TextMap map = layOut(Object::create("Level"), fmt::format("\n    {}\n  ", fmt::join(rows, "\n    ")),
                               {.at = {10, 0, 0},
                                .legend = {{'#', symbols::wall({.size = {0, 3, 0}, .layer = "Ground"})},
                                           {'c', symbols::prop(props::crate)},
                                           {'a', symbols::mark("Spawn")},
                                           {'b', symbols::mark("Spawn", 90)}}});
    // Five columns and four rows of cells that are 2 wide.
    EXPECT_EQ(map.size, Vec2(10, 8));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            // The map is centred on x = 10 and its first row is the farthest along z. Column 0 is
            // therefore at 10 - 4 = 6 and row 0 at 3. The mask leaves out the crate, which is
            // looked at on its own below.
            const float top = topAt(6 + 2 * column, 3 - 2 * row, LayerMask{"Ground"});
            EXPECT_NEAR(top, rows[row][column] == '#' ? 3 : -1, 0.05f) << row << ", " << column;
        }
    }
    EXPECT_NEAR(topAt(12, 1), propBounds(props::crate).max.y, 0.05f);
    // Twelve wall cells become four boxes, for example the top row, the rest of the left column,
    // the rest of the right one and the two cells left in the second column.
    EXPECT_EQ(map.marks("Wall").size(), 4u);

    std::vector<Vec3> spawns;
    for (const Ref<Object>& mark : map.marks("Spawn")) spawns.push_back(mark->position());
    // Marks come in reading order, row by row, even though two different symbols share the name.
    EXPECT_THAT(spawns, testing::ElementsAre(Vec3(8, 0, 1), Vec3(12, 0, -1), Vec3(10, 0, -3)));
    EXPECT_THROW(map.mark("Exit"), std::out_of_range);
    // A symbol that the legend lacks is refused, and so is a map with nothing but blanks.
    EXPECT_THROW(layOut(map.root, "#?", {.legend = {{'#', symbols::wall()}}}), std::invalid_argument);
    EXPECT_THROW(layOut(map.root, " \n", {}), std::invalid_argument);
}

TEST_F(PlacesTest, ASolidPropFitsItsPoseAndATreeCanBeWalkedUnder) {
    Object& level = Object::create("Level");
    // Turned by 90 degrees, the bench is long in z and narrow in x. At twice the size it reaches
    // 1.8 along z but not along x, so a collider that ignored the pose would fail one of the two
    // checks.
    prop(level, props::bench, {.yaw = 90, .scale = 2, .solid = true});
    EXPECT_GT(topAt(0, 1.8f), 2);
    EXPECT_EQ(topAt(1.8f, 0), -1);
    prop(level, props::tree, {.at = {10, 0, 0}, .solid = true});
    EXPECT_GT(topAt(10, 0), 4);
    // One unit from the trunk nothing is solid, so the crown does not stop anyone.
    EXPECT_EQ(topAt(11, 0), -1);
    prop(level, props::barrel, {.at = {20, 0, 0}});
    // Without `solid` a prop is only to be looked at, and the ray passes through it.
    EXPECT_EQ(topAt(20, 0), -1);
}

TEST_F(PlacesTest, AWindowsPaneLightensTowardsItsSillByDayAndStaysDarkAtNight) {
    // How far towards white the pane goes at its lightest: its vertices are those that shine in its own colour,
    // lightened.
    const auto lightening = [](Colour pane) {
        float most = 0;
        for (const Vertex& vertex : propMesh(props::window, pane)->data().vertices) {
            // The green channel gives the share of the way to white: from 0.6 to 0.8 is 0.2 / 0.4
            // = 0.5. Red and blue must then agree with the same share, which rules out glowing
            // parts of another colour.
            const float share = (vertex.colour.g - pane.g) / (1 - pane.g);
            const Colour expected = pane.lighter(share);
            const bool isPane = vertex.glow == 1 && share >= -0.01f && std::abs(vertex.colour.r - expected.r) < 0.01f &&
                                std::abs(vertex.colour.b - expected.b) < 0.01f;
            if (isPane) most = std::max(most, share);
        }
        return most;
    };
    EXPECT_NEAR(lightening(palette::sky), 0.5f, 0.02f);
    const float night = lightening(Colour::hex(0x26327a));
    EXPECT_GT(night, 0);
    EXPECT_LT(night, 0.3f) << "a dark pane shows night, not dusk";
}

// A glowing prop shows at least that much of its colour everywhere, and keeps its own brighter parts: the door's
// lit window still shines more than its leaf.
TEST_F(PlacesTest, AGlowingPropGlowsAllOverAndKeepsItsOwnBrighterParts) {
    // The door with a glow of 0 comes first, as the plain one that the other is compared with.
    expectGlowsAtLeast(*propMesh(props::door, {}, 0), *propMesh(props::door, {}, 0.3f), 0.3f);
}

TEST_F(PlacesTest, EveryFloorFacesUpAndCoversItsArea) {
    // Counts on `Rays` being the last pattern. One added after it has to take its place here to be
    // tried.
    for (int pattern = 0; pattern <= static_cast<int>(Pattern::Rays); ++pattern) {
        for (bool round : {false, true}) {
            Object& object =
                kit::floor(Object::create("Level"), {.size = {9, 14}, .pattern = Pattern(pattern), .round = round});
            const MeshData& mesh = object.get<MeshRenderer>()->mesh->data();
            float area = 0;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
                // The y part of the cross product is twice the triangle's area seen from above,
                // and negative if it faces down, so a flipped triangle lowers the sum. Triangles
                // that start at another height are left out.
                if (corner(0).y == 0) area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
            }
            // A round floor is the ellipse that fits the area, so it covers π/4 of it: about 99 of
            // 126.
            EXPECT_NEAR(area, 9 * 14 * (round ? maths::kPi / 4 : 1), 0.5f) << pattern;
        }
    }
}

TEST_F(PlacesTest, ABackdropKeepsPlayersInAndLeavesTheirAreaAndTheirLuckAlone) {
    const Vec2 size(14, 22);
    const Template backdrops[] = {
        [&](Object& root) { fairground(root, {.size = size, .solid = true, .allRound = true}); },
        [&](Object& root) { playroom(root, {.size = size, .solid = true}); }};
    for (const Template& backdrop : backdrops) {
        // A copy of the shared stream. Its next bits match the stream's own only if building the
        // backdrop drew no random numbers.
        RandomStream luck = Random::stream();
        Object& place = instantiate(backdrop);
        EXPECT_EQ(Random::stream().bits(), luck.bits());
        // Just inside a corner of the area, which ends at 7 and 11, the ground must still be flat
        // and free.
        EXPECT_NEAR(topAt(6.9f, -10.9f), 0, 0.05f);
        // Rays go out from the middle at a height of 1. The corners are about 13 away, so a length
        // of 14 is enough to meet the barrier in every direction.
        for (float yaw = 0; yaw < 360; yaw += 7)
            EXPECT_TRUE(physics::raycast({axis::up, maths::yawDirection(yaw)}, 14));
        for (const auto& renderer : place.getAllInChildren<MeshRenderer>()) {
            const Vec3 at = glm::abs(renderer->object().position());
            const bool inside = at.x < size.x / 2 && at.z < size.y / 2;
            // Judged by where an object has its origin. Apart from the floor, nothing that is
            // drawn may have it inside the area.
            EXPECT_TRUE(!inside || renderer->object().name == "Floor") << renderer->object().path();
        }
        place.destroy();
        runFrames();
    }
}

TEST_F(PlacesTest, SurroundingsAllRoundBuildUpTheSideBehindTheCamera) {
    const Surroundings looks[] = {{Land::Meadow, Mood::Day}, {std::nullopt, Mood::Indoors}};
    for (const Surroundings& look : looks) {
        // What stands beyond the -z side, where a camera usually stands, and what stands beyond the +z side.
        const auto standingBeyond = [&](bool allRound, float side) {
            Object& level = Object::create("Level");
            surround(level, look, {.size = {16, 16}, .allRound = allRound});
            int count = 0;
            for (const auto& renderer : level.getAllInChildren<MeshRenderer>()) {
                // Multiplying by `side` lets one test serve both ends: at side -1, a z of -9
                // counts as 9. The area ends at 8, and the extra half leaves out what stands right
                // on its edge.
                if (renderer->object().position().z * side > 8.5f) ++count;
            }
            level.destroy();
            runFrames();
            return count;
        };
        const char* name = look.land ? "fair" : "playroom";
        EXPECT_GT(standingBeyond(true, -1), standingBeyond(false, -1)) << name;
        // The side behind the camera may be plainer, but it needs at least half as many pieces as
        // the far side.
        EXPECT_GE(standingBeyond(true, -1) * 2, standingBeyond(true, 1)) << name;
    }
}

TEST_F(PlacesTest, ALargeFairgroundLeavesMostOfTheLowTiersBudgetToTheGame) {
    Object& level = Object::create("Level");
    fairground(level, {.size = {35, 70}});
    // Placed near one end and looking down the length of the ground, so that much of it is in the
    // picture.
    level.addChild("Camera", {.at = {0, 7, -30}, .turn = {18, 0, 0}}).add<Camera>();
    const DrawStats cost = takeShot(540, 960, Tier::Low).stats;
    // The crowd test for figures reckons with 60,000 triangles on the low tier, and this is a
    // third of that.
    EXPECT_LT(cost.triangles, 20000);
    EXPECT_LT(cost.drawCalls, 45);
}

}  // namespace
}  // namespace funfair::kit
