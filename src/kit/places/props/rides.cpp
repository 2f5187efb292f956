/*
 * Builds the large fairground attractions, two of which move. The still parts come from describe
 * functions as for any prop; the big wheel and the carousel also name a turn function, which
 * builds further meshes and attaches them to an Object with a pose computed from the time in
 * seconds. Poses depend on that time alone, with no stored angle, so parts that share a speed
 * constant stay in step. The wheel's frame and its moving parts share the constants at the top and
 * must agree on them.
 */
#include "kit/places/parts.h"
#include "kit/places/props.h"

namespace funfair::kit::props {

using namespace palette;
using namespace parts;

namespace {

constexpr float kWheelRadius = 7;
// Leaves room for a gondola at the bottom: 9.3 - 7 puts its pivot at 2.3, and its 1.75 of depth
// ends at 0.55, just above the 0.5 high base. A larger wheel or a deeper gondola needs a higher
// hub.
constexpr float kHubHeight = 9.3f;
constexpr int kGondolas = 12;
constexpr float kWheelDegreesPerSecond = 7;
constexpr float kCarouselDegreesPerSecond = 26;

void describeWheelFrame(Model& m, Colour colour) {
    for (float z : {-1.1f, 1.1f}) {
        m.capsule({3.6f, 0.3f, z * 1.3f}, {0, kHubHeight, z}, 0.22f, colour).mirrored().fineness(0.6f);
        parts::star(m, 1.3f).at(0, kHubHeight, z * 1.3f).glowing(0.6f);
    }
    m.block({9, 0.5f, 4}, cream, 0.15f);
}

// Adds the turning rim and the gondolas. The rim spins under a tilted hub, while the gondolas hang
// directly from the object, so they circle with the rim without being turned over by it.
void turnWheel(Object& object, Colour colour) {
    // The colour is part of the key because it is painted into the mesh. The gondola below has a
    // plain key, as its colour arrives later as a tint.
    const MeshPtr wheel = model(parts::key("Big wheel rim", colour), [&](Model& m) {
        const auto hoop = [&](float radius, float thickness, Colour paint) {
            // The profile is a diamond that ends on its first point, which gives a closed ring
            // with no open edge.
            m.lathe({{radius, -thickness},
                     {radius + thickness, 0},
                     {radius, thickness},
                     {radius - thickness, 0},
                     {radius, -thickness}},
                    paint)
                .sides(3 * kGondolas);
        };
        hoop(kWheelRadius, 0.24f, white);
        hoop(kWheelRadius * 0.68f, 0.17f, colour);
        hoop(kWheelRadius * 0.34f, 0.17f, sun);
        // Each box spans the full diameter, so six of them, 30 degrees apart, make twelve spokes.
        // This relies on kGondolas being even.
        m.box({0.16f, 0.16f, 2 * kWheelRadius}, white, 0).repeated(kGondolas / 2, {.turn = {0, 360.0f / kGondolas, 0}});
        m.ball(0.33f, sun)
            .sides(4)
            .fineness(0.4f)
            .at(maths::yawDirection(15) * kWheelRadius)
            .around(kGondolas)
            .glowing();
    });
    // The wheel is modelled lying flat, so it turns about y below a hub that stands it up.
    Object& hub = object.addChild("Hub", {.at = {0, kHubHeight, 0}, .turn = {90, 0, 0}});
    moving(hub, wheel, [](float seconds) { return Pose{.turn = {0, seconds * kWheelDegreesPerSecond, 0}}; });

    // Modelled hanging below its origin, which is the pivot on the rim, so the sway swings the
    // body and not the point it hangs from. The dyed parts take the tint given to each copy.
    const MeshPtr gondola = model("Gondola", [](Model& m) {
        m.cone(0.85f, 0.5f, white).at(0, -0.5f, 0).dyed().sides(8);
        m.lathe({{0.5f, -1.1f}, {0.5f, -0.5f}}, kLamplight).sides(8).glowing(0.7f);
        m.lathe({{0, -1.75f}, {0.55f, -1.7f}, {0.8f, -1.1f}, {0, -1.1f}}, white).dyed().sides(8);
    });
    for (int i = 0; i < kGondolas; ++i) {
        // Captures i by value, since the pose is worked out from a time supplied after the loop
        // has moved on.
        const auto hang = [i](float seconds) {
            const Vec3 out = maths::yawDirection(seconds * kWheelDegreesPerSecond + 360.0f * i / kGondolas);
            // The minus sign matches the hub's 90 degree tilt, which sends the rim's z to -y. With
            // out.z = 1 the pivot is at its lowest, 2.3, and with -1 at its highest, 16.3. Adding
            // i to the sine's argument keeps the gondolas from swaying in unison.
            return Pose{.at = {out.x * kWheelRadius, kHubHeight - out.z * kWheelRadius, 0},
                        .turn = {0, 0, 4 * std::sin(seconds * 1.3f + i)}};
        };
        moving(object, gondola, hang, {.tint = bright(i)});
    }
}

void describeCarousel(Model& m, Colour colour) {
    m.cylinder(3.8f, 0.25f, cream, 0);
    m.cylinder(3.4f, 0.5f, colour, 0);
    m.lathe({{0.8f, 0.5f}, {0.8f, 3.6f}}, sun).striped(cream, 8);
}

void describeMount(Model& m, Colour colour) {
    m.capsule({-0.35f, 0, 0}, {0.35f, 0, 0}, 0.3f, white);
    m.tube({{0.42f, 0.1f, 0}, {0.6f, 0.62f, 0}, {0.92f, 0.5f, 0}}, {0.2f, 0.19f, 0.14f}, white).sides(5);
    m.box({0.45f, 0.4f, 0.64f}, colour, 0).at(0, 0.13f, 0);
    m.box({0.14f, 0.6f, 0.4f}, white, 0).turned(0, 0, 25).at(0.5f, -0.4f, 0).mirrored();
    m.box({0.16f, 0.7f, 0.12f}, colour, 0).turned(0, 0, -18).at(0.34f, 0.55f, 0);
}

void turnCarousel(Object& object, Colour colour) {
    constexpr int kMounts = 6;
    const MeshPtr top = model(parts::key("Carousel top", colour), [&](Model& m) {
        canopy(m, 3.9f, 2.4f, colour, 16).at(0, 3.9f, 0);
        m.lathe({{3.95f, 3.75f}, {3.95f, 4.1f}}, sun).sides(16).glowing(0.5f);
        pennant(m, 1.3f, sun).at(0, 6.2f, 0);
        m.lathe({{0.06f, 0.5f}, {0.06f, 3.9f}}, sun).sides(4).at(0, 0, 2.6f).around(kMounts);
        for (int i = 0; i < kMounts; ++i) {
            const float yaw = 360.0f * i / kMounts;
            // The mount is modelled along x and placed by the same yaw that turns it, so it points
            // along the circle and sits on one of the poles, which share the 2.6 radius. Heights
            // alternate between 2 and 1.5, which closes evenly only for an even kMounts.
            m.group([&](Model& g) { describeMount(g, bright(i)); })
                .turned(0, yaw, 0)
                .at(maths::yawDirection(yaw) * 2.6f + axis::up * (i % 2 ? 1.5f : 2))
                .fineness(0.65f);
        }
    });
    moving(object, top, [](float seconds) { return Pose{.turn = {0, seconds * kCarouselDegreesPerSecond, 0}}; });
}

void describeBigTop(Model& m, Colour colour) {
    m.lathe({{6.6f, 0}, {6.2f, 4}}, colour).striped(cream, 20).sides(20);
    canopy(m, 7, 4.6f, colour, 20).at(0, 4, 0);
    m.lathe({{1.7f, 6.6f}, {1.7f, 7.9f}}, sun).sides(10);
    canopy(m, 2.2f, 2.2f, colour, 10).at(0, 7.9f, 0);
    pennant(m, 2, sun).at(0, 10, 0);
    pennant(m, 1.3f, sky).at(0, 4, 6.7f).around(10);
    m.extrusion(outlines::arch(3.8f, 4.2f), 1.6f, sun).at(0, 0, 6.5f);
    // A flat dark arch stands in for the opening. The sun-coloured arch ends at z 7.3, so 7.34
    // keeps this one just in front of it.
    m.extrusion(outlines::arch(2.8f, 3.5f), 0, kHollow).at(0, 0, 7.34f);
    parts::star(m, 0.9f, sky).at(0, 4.7f, 7.2f).glowing(0.6f);
}

void describeHelterSkelter(Model& m, Colour colour) {
    constexpr int kSteps = 22;
    m.lathe({{2.1f, 0}, {1.2f, 9}}, colour).striped(cream, 12).sides(12);
    m.cylinder(1.8f, 0.5f, sun, 0).at(0, 9, 0).sides(12);
    m.lathe({{1.1f, 9.5f}, {1.1f, 10.8f}}, kLamplight).striped(kHollow, 12).sides(12).glowing(0.5f);
    canopy(m, 1.9f, 2.2f, colour).at(0, 10.8f, 0);
    pennant(m, 1.5f, sun).at(0, 12.9f, 0);
    std::vector<Vec3> slide;
    // Runs to kSteps inclusive so that up reaches exactly 1. The 22 steps of 45 degrees wind 2.75
    // times round while the radius shrinks from 2.5 to 1.55, following the tapering tower, and the
    // height climbs from 0.45 to 8.65. The first height equals the tube's radius, so the slide's
    // foot rests on the ground.
    for (int i = 0; i <= kSteps; ++i) {
        const float up = static_cast<float>(i) / kSteps;
        slide.push_back(maths::yawDirection(45.0f * i) * maths::lerp(2.5f, 1.55f, up) + axis::up * (0.45f + 8.2f * up));
    }
    m.tube(slide, {0.45f}, sun).sides(5).fineness(0.6f);
}

void describeHotAirBalloon(Model& m, Colour colour) {
    m.curvedLathe({{0.55f, 1.7f}, {1.7f, 3.1f}, {2.3f, 4.7f}, {1.6f, 6.3f}, {0, 6.9f}}, colour)
        .striped(cream, 12)
        .fineness(0.8f);
    m.cone(0.42f, 0.65f, kTimber, 0.55f).sides(8);
    // The ropes start just inside the basket, whose top is at 0.65, and end just inside the
    // envelope, which begins at 1.7, so no gap shows at either end.
    m.lathe({{0.03f, 0.6f}, {0.03f, 1.75f}}, wood).sides(3).at(0, 0, 0.5f).around(4);
}

}  // namespace

const Prop bigWheel{"Big wheel", pink, Body::Box, describeWheelFrame, turnWheel};
const Prop carousel{"Carousel", violet, Body::Round, describeCarousel, turnCarousel};
const Prop bigTop{"Big top", coral, Body::Round, describeBigTop};
const Prop helterSkelter{"Helter-skelter", blue, Body::Round, describeHelterSkelter};
const Prop hotAirBalloon{"Hot-air balloon", orange, Body::Round, describeHotAirBalloon};

}  // namespace funfair::kit::props
