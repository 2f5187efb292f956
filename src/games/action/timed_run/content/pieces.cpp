/*
 * Builds the three obstacles of a course and sets up the components that drive them. A slider
 * moves as a whole; a glove sits in a fixed housing, and only its spring stretches; an elevator is
 * a fixed frame with two door leaves and a sensor in front. Sliders and gloves share the obstacle
 * layer, while the sensor has its own, so that touching it can be told from a hit.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "games/action/timed_run/content/parts.h"
#include "kit/places/parts.h"
#include "kit/widgets/text.h"

namespace funfair::timed_run {
namespace {

using kit::Model;

constexpr float kSliderHeight = 1.3f;
constexpr float kSliderDepth = 1;
/// From its housing, before the spring stretches it five times over.
constexpr float kGloveReach = (kCourseHalfWidth + 0.05f) / 5;

}  // namespace

void addSlider(Object& parent, Vec3 at, float speed, float width) {
    Object& slider = parent.addChild("Slider", {.at = at});
    slider.setLayer(kObstacleLayer);
    // Everything but movement along x is frozen, so the slider can only cross the course and keeps
    // its height and its z.
    slider.add<Rigidbody>({.gravity = false, .freeze = Freeze::Rotation | Freeze::PositionY | Freeze::PositionZ});
    slider.add<BoxCollider>(
        {.size = {width, kSliderHeight, kSliderDepth}, .centre = {0, kSliderHeight / 2 + 0.1f, 0}, .trigger = true});
    slider.add<Slider>().speed = speed;
    kit::place(
        slider, "Pad", kit::model(fmt::format("timed slider {}", width), [width](Model& m) {
            constexpr int kPads = 4;
            // At a width of 2.4 each pad gets 0.6 and is drawn 0.56 wide to leave a gap, with
            // centres at -0.9, -0.3, 0.3 and 0.9.
            const float pad = width / kPads;
            for (int i = 0; i < kPads; ++i) {
                m.block({pad - 0.04f, kSliderHeight, kSliderDepth}, i % 2 ? palette::white : palette::coral, 0.2f)
                    .at((i + 0.5f) * pad - width / 2, 0.1f, 0);
            }
            m.block({width + 0.1f, 0.18f, kSliderDepth + 0.1f}, palette::sun, 0.08f).at(0, kSliderHeight + 0.05f, 0);
        }));
}

void addGlove(Object& parent, float z, bool isRight, float time, int id) {
    const float x = kLaneX + (isRight ? kCourseHalfWidth : -kCourseHalfWidth);
    // The glove punches along the housing's negative x, so the right one needs no turn and the
    // left one is turned round to face the course too.
    Object& housing = parent.addChild("Glove", {.at = {x, 0, z}, .turn = {0, isRight ? 0.0f : 180.0f, 0}});
    kit::place(housing, "Housing", kit::model("timed glove housing", [](Model& m) {
                   m.block({0.9f, 1.9f, 1.5f}, palette::violet, 0.15f).at(0.45f, 0, 0);
                   m.box({0.08f, 0.9f, 0.9f}, palette::ink, 0.03f).at(0, 0.95f, 0);
               }));
    // A stretch of 5 takes the glove's reach of 1.21 to 6.05, just past the middle of the course,
    // and the minus sends it inwards. Id 0 starts flat, the others fully out.
    Object& spring = housing.addChild("Spring", {.at = {0, 0.95f, 0}, .scale = {id == 0 ? 0.0f : -5.0f, 1, 1}});
    spring.setLayer(kObstacleLayer);
    auto& boxing = spring.add<PunchingGlove>();
    boxing.time = time;
    boxing.id = id;
    kit::place(spring, "Punch", kit::model("timed glove", [](Model& m) {
                   m.capsule({0, 0, 0}, {kGloveReach - 0.1f, 0, 0}, 0.07f, kit::parts::kSteel);
                   m.box({0.03f, 0.5f, 0.5f}, palette::sun, 0.01f).at(kGloveReach * 0.35f, 0, 0);
                   m.box({0.03f, 0.5f, 0.5f}, palette::sun, 0.01f).at(kGloveReach * 0.65f, 0, 0);
                   // Thin along x because the spring's stretch makes up for it: at five times, 0.1
                   // becomes 0.5, the same as its height.
                   m.ball({0.1f, 0.5f, 0.45f}, palette::coral).at(kGloveReach - 0.08f, 0, 0);
                   m.ball({0.05f, 0.22f, 0.2f}, palette::coral).at(kGloveReach - 0.1f, 0.05f, 0.42f);
               }));
    // Measured before the stretch, like the model, so it covers from a tenth of the reach to its
    // very end.
    spring.add<BoxCollider>(
        {.size = {kGloveReach * 0.9f, 0.9f, 0.9f}, .centre = {kGloveReach * 0.55f, 0, 0}, .trigger = true});
}

void addElevator(Object& parent, float z) {
    constexpr float kWidth = 4;
    constexpr float kHeight = 3.2f;
    Object& booth = parent.addChild("Elevator", {.at = {kLaneX, 0, z}});
    auto& elevator = booth.add<Elevator>();
    kit::place(booth, "Frame", kit::model("timed elevator", [](Model& m) {
                   m.block({0.5f, kHeight, 0.8f}, palette::blue, 0.1f).at(kWidth / 2 + 0.25f, 0, 0).mirrored();
                   m.block({kWidth + 1, 0.6f, 0.9f}, palette::blue, 0.1f).at(0, kHeight, 0);
                   m.ball(0.22f, palette::sun).at(0, kHeight + 0.75f, 0).glowing();
               }));
    // What the closed doors ahead will do, on the lintel's face, which the camera behind the runner sees.
    kit::worldText(booth, "AUTO DOORS",
                   {.at = {0, kHeight + 0.3f, -0.5f}, .size = 0.5f, .facesCamera = false, .width = kWidth + 0.6f});
    const MeshPtr door = kit::model("timed elevator door", [](Model& m) {
        m.block({kWidth / 2 - 0.05f, kHeight - 0.05f, 0.25f}, kit::parts::kSteel, 0.05f);
        m.block({0.1f, 1.2f, 0.3f}, palette::white, 0.03f).at(0, 1, 0);
    });
    for (const float side : {-1.0f, 1.0f}) {
        // Each leaf hangs in a slot at the middle of its half, x = -1 or 1, so its own position is
        // zero while closed.
        Object& slot = booth.addChild(side < 0 ? "LeftSlot" : "RightSlot", {.at = {side * kWidth / 4, 0, 0}});
        Object& leaf = slot.addChild(side < 0 ? "LeftDoor" : "RightDoor");
        kit::place(leaf, "Door", door);
        (side < 0 ? elevator.leftDoor : elevator.rightDoor) = leaf;
    }
    // The runner comes from lower z and meets this before the doors: with the booth at z = 47, the
    // mat is at 43.
    Object& sensor = booth.addChild("Sensor", {.at = {0, 0, -4}});
    // A mat where the doors hear the runner coming.
    kit::place(sensor, "Mat", kit::model("timed elevator mat", [](Model& m) {
                   m.box({3, 0.03f, 1}, palette::white, 0.05f).at(0, 0.01f, 0);
                   m.box({2.7f, 0.04f, 0.75f}, palette::blue, 0.05f).at(0, 0.02f, 0);
               }));
    sensor.setLayer(kElevatorLayer);
    sensor.add<BoxCollider>({.size = {3, 2, 1}, .centre = {0, 1, 0}, .trigger = true});
}

}  // namespace funfair::timed_run
