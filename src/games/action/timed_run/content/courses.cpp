/*
 * Lays out the ten courses and the ground they share. Each row of kCourses lists sliders, gloves
 * and perhaps an elevator, and courses() wraps each row in a template that calls buildCourse()
 * when it is built. addGrounds() adds what does not change from course to course, and hands the
 * sky controller the environment and the ground it is to colour. There are as many ground colours
 * as courses.
 */
#include "engine/physics/collider.h"
#include "games/action/timed_run/content/parts.h"
#include "kit/places/places.h"

namespace funfair::timed_run {
namespace {

constexpr float kBackZ = -16;
constexpr float kFrontZ = 64;
constexpr float kBand = 4;

// Rows give the values in this order and may leave out the width: {6, 2, 3} is a slider 2.4 wide
// at z = 6 and x = 2, with speed 3.
struct Slide {
    float z, x, speed, width = 2.4f;
};

// In a row with several gloves the ids alternate from 0. addGlove() starts id 0 drawn in and the
// others stretched out, so neighbouring gloves begin opposite.
struct Punch {
    float z;
    bool isRight;
    float time;
    int id = 0;
};

struct Course {
    std::vector<Slide> slides;
    std::vector<Punch> punches;
    /// None where it is 0.
    float elevator = 0;
};

constexpr bool R = true;
constexpr bool L = false;

// Nothing stands before z = 2, so that the runner starts in the clear; the elevator's sensor is 4 before it.
// clang-format off
const Course kCourses[] = {
    {{{6, 2, 3}, {20, 8, 3.5f}, {34, 4, 3.5f, 2.6f}}, {}, 47},
    {{{5, 1, 3.5f}, {16, 9, 4}, {38, 3, 4}}, {{27, R, 0.9f}}, 50},
    {{{4, 8, 4}, {12, 2, 4}, {38, 6, 4.5f}, {47, 1, 4.5f}}, {{21, L, 0.8f}, {29, R, 0.8f, 1}}},
    {{{4, 2, 4.5f, 3}, {10, 9, 4.5f, 3}, {26, 5, 5}, {51, 8, 5}}, {{18, R, 0.7f}, {34, L, 0.7f, 1}}, 44},
    {{{3, 1, 5}, {9, 8, 5}, {15, 4, 5}, {37, 6, 5.5f}, {45, 2, 5.5f}}, {{23, R, 0.65f}, {29, L, 0.65f, 1}}},
    {{{3, 8, 5.5f, 3}, {8, 2, 5.5f, 3}, {22, 5, 5.5f}, {27, 9, 5.5f}, {50, 3, 6}}, {{14, L, 0.6f}, {35, R, 0.6f, 1}}, 44},
    {{{3, 4, 6}, {8, 9, 6}, {13, 1, 6}, {31, 6, 6}, {36, 2, 6}, {51, 8, 6.5f}}, {{20, R, 0.6f}, {25, L, 0.6f, 1}, {44, R, 0.55f}}},
    {{{3, 1, 6, 3}, {8, 8, 6, 3}, {13, 4, 6.5f}, {30, 9, 6.5f}, {35, 3, 6.5f}, {52, 6, 6.5f}}, {{19, L, 0.55f}, {24, R, 0.55f, 1}}, 45},
    {{{3, 9, 6.5f}, {7, 3, 6.5f}, {11, 6, 6.5f}, {15, 1, 6.5f}, {32, 7, 7}, {37, 2, 7}, {42, 8, 7}}, {{21, R, 0.5f}, {26, L, 0.5f, 1}, {49, R, 0.5f}}},
    {{{3, 2, 7, 3}, {7, 8, 7, 3}, {11, 4, 7}, {15, 9, 7}, {30, 1, 7}, {34, 6, 7.5f}, {38, 3, 7.5f}, {52, 7, 7.5f}}, {{20, L, 0.5f}, {24, R, 0.5f, 1}}, 46},
};
// clang-format on

constexpr Colour kGroundColours[] = {
    palette::sand,         Colour::hex(0xbfe6fb), Colour::hex(0xd9f2b4), Colour::hex(0xffd9c2), Colour::hex(0xffe29a),
    Colour::hex(0xf6c39a), Colour::hex(0xe8c7ff), Colour::hex(0xc9d4ff), Colour::hex(0xffc4df), Colour::hex(0xb8f0e0),
};

void buildCourse(Object& root, const Course& course) {
    root.name = "Course";
    for (const Slide& slide : course.slides) addSlider(root, {slide.x, 0, slide.z}, slide.speed, slide.width);
    for (const Punch& punch : course.punches) addGlove(root, punch.z, punch.isRight, punch.time, punch.id);
    if (course.elevator > 0) addElevator(root, course.elevator);
}

/// Bands across the course in two shades of white, which the ground's tint colours.
MeshPtr groundMesh() {
    return kit::model("timed ground", [](kit::Model& m) {
        // Bands 4 deep over the 80 from back to front make 20, the first centred on z = -14 and
        // the last on z = 62.
        const int bands = static_cast<int>((kFrontZ - kBackZ) / kBand);
        for (int i = 0; i < bands; ++i) {
            m.block({2 * kCourseHalfWidth, 0.3f, kBand}, i % 2 ? palette::white : palette::white.darker(0.1f), 0)
                .at(kLaneX, -0.3f, kBackZ + (i + 0.5f) * kBand)
                .dyed();
        }
    });
}

void addWall(Object& parent, float side, Layer layer) {
    constexpr float kLength = kFrontZ - kBackZ;
    // The wall is 1 thick, so the extra half puts its inner face on the course's edge: the right
    // one is centred on x = 11.25 and begins at 10.75.
    const float x = kLaneX + side * (kCourseHalfWidth + 0.5f);
    Object& wall = parent.addChild(side < 0 ? "LeftWall" : "RightWall", {.at = {x, 0, (kBackZ + kFrontZ) / 2}});
    wall.setLayer(layer);
    // As a trigger it reports a touch but does not itself hold the runner back.
    wall.add<BoxCollider>({.size = {1, 3, kLength}, .centre = {0, 1.5f, 0}, .trigger = true});
    kit::fence(parent, {x - side * 0.4f, 0, kBackZ}, {x - side * 0.4f, 0, kFrontZ}, {.style = kit::FenceStyle::Bumper});
}

}  // namespace

std::vector<Template> courses() {
    std::vector<Template> all;
    // The captured reference stays good after the loop, since it points into kCourses, which lives
    // as long as the program.
    for (const Course& course : kCourses) all.emplace_back([&course](Object& root) { buildCourse(root, course); });
    return all;
}

std::vector<Colour> groundColours() {
    return {std::begin(kGroundColours), std::end(kGroundColours)};
}

void addGrounds(Object& root, SkyController& skies) {
    // Its near side, which is kept low, lies behind the camera.
    constexpr float kFairFrom = -22;
    Object& fair = kit::fairground(root, {.at = {kLaneX, -0.35f, (kFairFrom + kFrontZ) / 2},
                                          .size = {2 * kCourseHalfWidth + 4, kFrontZ - kFairFrom},
                                          .fence = std::nullopt,
                                          .seed = 3});
    // Taken from the fairground, which therefore has to be built first.
    skies.environment = fair.getInChildren<Environment>();
    skies.environment->sun.shadowDistance = 40;
    skies.groundMaterial = kit::place(root, "Ground", groundMesh()).get<MeshRenderer>();
    skies.groundMaterial->tint = kGroundColours[0];

    addWall(root, -1, kLeftWallLayer);
    addWall(root, 1, kRightWallLayer);
    Object& still = kit::scenery(root, "Finish");
    // Just above the ground, whose top is at 0, so that the two surfaces do not flicker through
    // each other.
    const Vec3 left(kLaneX - kCourseHalfWidth, 0.01f, kFinishZ);
    const Vec3 right(kLaneX + kCourseHalfWidth, 0.01f, kFinishZ);
    kit::finishLine(still, left, right);
    kit::arch(still, left, right, 5);
    // The finish counts on the whole chequered band, from the runner's first step onto it.
    Object& line = root.addChild("Line", {.at = {kLaneX, 0, kFinishZ}});
    line.setLayer(kWinLayer);
    line.add<BoxCollider>(
        {.size = {2 * kCourseHalfWidth, 3, kit::kFinishLineWidth}, .centre = {0, 1.5f, 0}, .trigger = true});
}

}  // namespace funfair::timed_run
