/*
 * Builds a sky scene under one root object: floating islands with landmarks just beyond the reach,
 * a layer of drifting clouds far below, and a ring of balloons. sky() has to run first, because
 * the colours it sets also tint the clouds. The random numbers come from one stream with a fixed
 * seed, so the layout is the same each time, but adding or removing a draw shifts everything
 * placed after it.
 */
#include "kit/places/cloudscape.h"

#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit {
namespace {

constexpr int kIslands = 14;
constexpr int kLowClouds = 44;
/// Steps of this angle never line up, so things spread evenly however many there are.
constexpr float kGoldenAngle = 137.5f;
constexpr std::array kLandmarks{&props::bigWheel, &props::tent,   &props::tree,         &props::carousel,
                                &props::tree,     &props::bigTop, &props::helterSkelter};

/// Of radius 1, with its lawn at y = 0.
void describeIsland(Model& m) {
    m.lathe({{1, -0.14f}, {1.02f, -0.06f}, {0.95f, 0}, {0, 0}}, palette::grass).sides(14);
    // Ends just inside and under the lawn's rim. Seven sides are few enough to be shaded flat,
    // while the lawn's 14 are smooth.
    m.lathe({{0, -1.15f}, {0.35f, -0.85f}, {0.8f, -0.45f}, {0.97f, -0.12f}}, parts::kTimber)
        .sides(7)
        .shadedTo(palette::wood);
}

}  // namespace

Object& cloudscape(Object& parent, const SkyOptions& options) {
    Object& root = parent.addChild("Cloudscape", {.at = options.at, .turn = {0, options.yaw, 0}});
    Environment& air = sky(root, {.mood = options.mood, .reach = options.reach});
    air.sky.bottom = air.sky.top.mixed(air.sky.horizon, 0.25f);

    const MeshPtr island = model("Island", describeIsland);
    RandomStream random(5);
    for (int i = 0; i < kIslands; ++i) {
        const Prop& kind = *kLandmarks[i % kLandmarks.size()];
        // A landmark 10 wide gets an island of radius 8, which leaves 3 to spare on either side.
        const float radius = propBounds(kind).size().x * 0.6f + 2;
        // The first few lie ahead, where the camera looks.
        const float yaw = i < 4 ? std::array{-11.0f, 13.0f, -17.0f, 6.0f}[i] : kGoldenAngle * i;
        // Adding the radius keeps even the near edge beyond the reach. Islands 0 and 3 stand
        // further off and draw no random number here.
        const float distance = options.reach + radius + (i == 0 || i == 3 ? 38 : random.range(8, 22));
        const Vec3 at = maths::yawDirection(yaw) * distance + axis::down * random.range(7, 16);
        place(root, "Island", island, {.at = at, .scale = Vec3(radius)}).get<MeshRenderer>()->castsShadow = false;
        // Half a turn from the way out, so that its +z side looks back at the middle.
        prop(root, kind, {.at = at, .yaw = yaw + 180, .castsShadow = false});
    }

    const MeshPtr cloud =
        propMesh(props::cloud, palette::white.mixed(air.sky.horizon, options.mood == Mood::Night ? 0.8f : 0.15f));
    for (int i = 0; i < kLowClouds; ++i) {
        // The root spreads the clouds evenly by area; without it they would crowd at the centre.
        const float out = std::sqrt((i + 0.5f) / kLowClouds) * (options.reach + 75);
        const Vec3 at =
            maths::yawDirection(kGoldenAngle * i) * out + axis::down * (options.reach + random.range(12, 24));
        const Vec3 size = Vec3(1, 0.8f, 1.3f) * random.range(1.8f, 3.2f);
        // Everything is captured by value, as the function outlives this loop. The phase i keeps
        // the clouds from swaying in step; one sway takes about 52 seconds.
        moving(root, cloud, [=](float seconds) {
            return Pose{.at = at + axis::right * (3 * std::sin(seconds * 0.12f + i)),
                        .turn = {0, 25.0f * (i % 3 - 1), 0},
                        .scale = size};
        });
    }
    for (int i = 0; i < 6; ++i) {
        // Every 60 degrees, alternately 2 and 11 below the origin.
        const Vec3 at = maths::yawDirection(60.0f * i + 2) * (options.reach + 24) + axis::up * (i % 2 * -9.0f - 2);
        moving(root, propMesh(props::hotAirBalloon, parts::bright(i)),
               [at, i](float seconds) { return parts::afloat(at, seconds + 4 * i); });
    }
    return root;
}

}  // namespace funfair::kit
