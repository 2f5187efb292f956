/*
 * Builds four road hazards into a module: a raised lane between two ramps, a lava pit with covers,
 * a ball that rolls across, and a leap over a gap. Each function takes its place from the plan,
 * adds models for the look and separate trigger boxes for the effect, then gives the hazard's
 * component the objects it works with. The crowd runs towards negative z, so larger negative
 * offsets are met later. What is seen and what is touched are sized apart, so changing a model
 * does not change its trigger.
 */
#include "engine/physics/collider.h"
#include "games/crowd/crowd_runner/content/hazard_parts.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/obstacles.h"
#include "games/crowd/crowd_runner/road_traps.h"
#include "games/crowd/crowd_runner/road_triggers.h"
#include "kit/effects/effects.h"
#include "kit/mesh/model.h"

namespace funfair::crowd_runner {
namespace {

/// The raised lane stands as high as a ramp lifts the crowd, and is narrower than the road.
constexpr float kLaneHeight = 20.5f;
constexpr float kLaneHalfWidth = 6;
constexpr float kLaneLength = 36;
/// The crowd's leap takes it this far along before it stands on the lane.
constexpr float kRampRun = 8;
const Colour kPit = Colour::hex(0x2a3550);
const Colour kLava = Colour::hex(0xff7a1c);
const Colour kRock = Colour::hex(0x5c3a34);
const Colour kEmber = Colour::hex(0xffd23d);
const Colour kBoard = Colour::hex(0xe8b878);

// Here at is the middle of the floor of the zone, not its centre: the box is raised by half its
// height, so a height of 3 at y = 0 covers 0 to 3. Being a trigger, it reports contact without
// blocking.
Object& volume(Object& parent, std::string name, Vec3 at, Vec3 size) {
    Object& zone = parent.addChild(std::move(name), {.at = at});
    zone.setLayer(kRoadLayer);
    zone.add<BoxCollider>({.size = size, .centre = {0, size.y / 2, 0}, .trigger = true});
    return zone;
}

/// Red and white kerbs along a stretch of `length` along z, at `x`.
void kerb(Object& parent, float x, float y, float length) {
    const MeshPtr mesh = kit::model(fmt::format("crowd_runner/kerb{}", length), [length](kit::Model& m) {
        // Pieces are 2 long and laid from the near end of the range: a length of 36 gives 18
        // pieces centred from -17 to 17. An odd length is rounded down and leaves its last stretch
        // bare. The length is part of the model's name, so different lengths do not share one.
        const int pieces = static_cast<int>(length / 2);
        for (int i = 0; i < pieces; ++i) {
            m.box({0.5f, 0.4f, 2}, i % 2 == 0 ? kHurtRed : kHurtWhite, 0.04f)
                .at(0, 0, -length / 2 + 1 + static_cast<float>(i) * 2);
        }
    });
    kit::place(parent, "Kerb", mesh, {.at = {x, y, 0}});
}

}  // namespace

void addRamps(Object& module, const HazardPlan& plan) {
    Object& site = module.addChild("Ramps", {.at = {0, 0, plan.z}});
    // The ramp up is a springboard flat on the road, so that it hides nothing from the camera ahead.
    kit::place(site, "Ramp", kit::model("crowd_runner/rampboard", [](kit::Model& m) {
                   m.box({kRoadWidth - 1, 0.3f, 2.4f}, palette::sun, 0.05f).at(0, 0.15f, 0);
                   for (float x = -6; x <= 6; x += 2) {
                       m.cone(0.5f, 0.35f, palette::sky).at(x, 0.3f, 0).turned(-90, 0, 0);
                   }
               }));
    Object& up = volume(site, "RampUp", {0, 0, 0}, {kRoadWidth, 3, 1});
    up.add<TriggerSideOn>();

    // The lane's origin is its middle: z = -8 - 18 = -26, so the deck runs from -8 to -44 in the
    // site. Children of the lane are placed from that middle, with y = 0 at the top of the boards.
    Object& lane = site.addChild("Lane", {.at = {0, kLaneHeight, -kRampRun - kLaneLength / 2}});
    kit::place(lane, "Deck", kit::model("crowd_runner/deck", [](kit::Model& m) {
                   // Boards across the lane, in two light tones, over a darker frame.
                   m.box({2 * kLaneHalfWidth, 0.5f, kLaneLength}, palette::wood, 0.05f).at(0, -0.35f, 0);
                   for (int i = 0; i < static_cast<int>(kLaneLength / 1.5f); ++i) {
                       m.box({2 * kLaneHalfWidth - 0.4f, 0.12f, 1.4f}, i % 2 == 0 ? kBoard : palette::sand, 0.03f)
                           .at(0, -0.06f, -kLaneLength / 2 + 0.75f + 1.5f * static_cast<float>(i));
                   }
                   // Gives posts at z = -14, -2 and 10, on both sides. Each starts a full lane
                   // height below the deck, so its foot stands on the road.
                   for (float z = -kLaneLength / 2 + 4; z < kLaneLength / 2; z += 12) {
                       for (const float x : {-kLaneHalfWidth + 1, kLaneHalfWidth - 1}) {
                           m.cylinder(0.5f, kLaneHeight, kFrame).at(x, -kLaneHeight, z);
                       }
                   }
               }));
    for (const float side : {-1.0f, 1.0f}) {
        kerb(lane, side * (kLaneHalfWidth - 0.25f), 0.2f, kLaneLength);
        // Runners that stray over the side fall to the road below.
        Object& edge = volume(lane, "Edge", {side * (kLaneHalfWidth + 1.5f), -1, 0}, {2.4f, 4, kLaneLength});
        // The end point is a child of the lane, so -kLaneHeight brings it back to road level. At
        // 12 from the middle it lies well clear of the deck, whose side is at 6.
        edge.add<TriggerEdge>().endPosition = lane.addChild("PosEnd", {.at = {side * 12, -kLaneHeight, 0}});
    }
    // A bar at each side that slides in and out: a crowd kept to the middle loses only its edges.
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        // The left bar stands at z = -8 and the right one at z = 6, so the crowd, moving towards
        // negative z, meets the right one first.
        const float z = -kLaneLength / 2 + 10 + static_cast<float>(i) * 14;
        Object& bar = deadly(lane, "Bar", {2.5f, 1.4f, 0.8f}, {.at = {side * 4.5f, 0.8f, z}});
        auto& move = bar.add<ObstacleMoving>();
        move.offset = 3;
        move.duration = 1.2f;
        move.delay = 0.3f;
        // Opposite for the two bars, so that their slides mirror each other.
        move.isRight = side < 0;
        kit::place(bar, "Look", stripedBar(2.5f));
    }

    // Stands at z = -8 - 36 + 1 = -43, just before the deck ends at -44, and at lane height, so
    // runners on the road below do not touch it. It alone is given the lane and the end flag,
    // which tell it from the trigger at the foot.
    Object& down = volume(site, "RampDown", {0, kLaneHeight, -kRampRun - kLaneLength + 1}, {kRoadWidth, 3, 1});
    auto& end = down.add<TriggerSideOn>();
    end.isEndJump = true;
    end.objectSideOn = lane;
}

void addLava(Object& module, const HazardPlan& plan) {
    // Turned about, so that the covers lie ahead of the pad along the crowd's way.
    constexpr float kWidth = 6;
    Object& site = module.addChild("TrapLava", {.at = {plan.x, 0, plan.z}, .turn = {0, 180, 0}});
    site.setLayer(kRoadLayer);
    // The pad's trigger sits on the same object as TrapLava and covers z from 0 to 2, while the
    // lava starts at 8.5. The crowd therefore sets off the trap before it reaches the pit.
    site.add<BoxCollider>({.size = {kWidth, 2, 2}, .centre = {0, 1, 1}, .trigger = true});
    site.add<MeshRenderer>({.mesh = kit::model("crowd_runner/lavapad", [](kit::Model& m) {
                                m.box({kWidth, 0.1f, 2}, palette::white, 0.02f).at(0, 0.05f, 1);
                                for (int i = 0; i < 6; ++i) {
                                    m.box({1, 0.12f, 0.3f}, i % 2 == 0 ? kHurtRed : kHurtWhite, 0)
                                        .at(-kWidth / 2 + 0.5f + static_cast<float>(i), 0.06f, 2.15f);
                                }
                            })});
    kit::place(site, "Pit", kit::model("crowd_runner/lavapit", [](kit::Model& m) {
                   m.box({kWidth + 0.6f, 0.05f, 8.6f}, kPit, 0).at(0, 0.02f, 12.5f);
                   m.box({kWidth, 0.05f, 8}, kLava, 0).at(0, 0.04f, 12.5f);
                   // Bubbles on the lava, which shows about the covers too while they are shut.
                   for (int i = 0; i < 7; ++i) {
                       // Alternates between x = -2.65 and 2.65. The covers reach only 2.3 to each
                       // side, so the bubbles stay in the open strips.
                       const float x = -kWidth / 2 + 0.35f + static_cast<float>(i % 2) * (kWidth - 0.7f);
                       m.dome({0.3f, 0.12f, 0.3f}, kEmber).at(x, 0.06f, 9 + static_cast<float>(i) * 1.15f);
                   }
                   for (const float z : {8.2f, 16.8f})
                       m.box({kWidth + 0.6f, 0.12f, 0.3f}, kHurtWhite, 0).at(0, 0.06f, z);
                   for (const float x : {-kWidth / 2 - 0.15f, kWidth / 2 + 0.15f}) {
                       m.box({0.3f, 0.12f, 8.6f}, kHurtRed, 0).at(x, 0.06f, 12.5f);
                   }
               }));
    auto& trap = site.add<TrapLava>();
    // Narrower than the pit, so that a glowing edge of lava shows beside them, and cracked with it.
    const MeshPtr cover = kit::model("crowd_runner/lavacover", [](kit::Model& m) {
        m.box({kWidth - 1.4f, 0.62f, 4}, kRock, 0.05f);
        // Slightly taller than the slab, 0.64 against 0.62, so that the stripe and the cracks
        // stand proud of its faces instead of flickering in the same plane.
        m.box({kWidth - 2.2f, 0.64f, 0.3f}, kHurtRed, 0.02f);
        m.box({0.18f, 0.64f, 1.6f}, kLava, 0).at(-1.1f, 0, 1).turned(0, 25, 0);
        m.box({0.18f, 0.64f, 1.4f}, kLava, 0).at(1.2f, 0, -1.1f).turned(0, -30, 0);
    });
    for (int i = 0; i < 2; ++i) {
        trap.trap[i] = site.addChild("Cover");
        // Above the lava's glow.
        kit::place(*trap.trap[i], "Look", cover, {.at = {0, 0.1f, 0}});
    }
    // Holds two triggers of equal size: its own, on the road layer with ObstacleCollider, and the
    // child's, on the trap layer with Lava. Both are 7.4 long against 8 of visible lava, which
    // leaves 0.3 of grace at each end.
    Object& burning = site.addChild("Burning", {.at = {0, 0, 12.5f}});
    burning.setLayer(kRoadLayer);
    burning.add<ObstacleCollider>();
    burning.add<BoxCollider>({.size = {kWidth, 1.5f, 7.4f}, .centre = {0, 0.75f, 0}, .trigger = true});
    Object& lava = burning.addChild("Lava");
    lava.setLayer(kTrapLayer);
    lava.add<Lava>();
    lava.add<BoxCollider>({.size = {kWidth, 1.5f, 7.4f}, .centre = {0, 0.75f, 0}, .trigger = true});
    // A child that plays on enable, so the flames start whenever the burning object is switched
    // on, along with its colliders.
    kit::effect(burning, kit::effects::fire, {.at = {0, 0.1f, 0}, .scale = 2, .playOnEnable = true});
    trap.colliderTrap = burning;
}

void addRollingBall(Object& module, const HazardPlan& plan) {
    // It waits on a mound beside the road, comes down to the road's edge and swerves across towards the crowd.
    constexpr float kRadius = 1.6f;
    // Mirrors the whole hazard. A plan.x of exactly 0 counts as the right side.
    const float side = plan.x < 0 ? -1.0f : 1.0f;
    Object& site = volume(module, "RollingBall", {0, 0, plan.z}, {kRoadWidth, 3, 1});
    auto& roll = site.add<RollingBall>();
    roll.pathType = RollingBall::CatmullRom;
    roll.duration = 1.6f;
    const float z = plan.z;
    // Points are in the module's space, like the ball's, hence the added z. For side = 1 the ball
    // goes from x = 7 to -15 while z rises from 30 ahead of the trigger to 2 behind it, against
    // the crowd's way. The height equals the radius, so it rolls on the surface.
    roll.tranPaths = {{side * 7, kRadius, z - 30},
                      {side * 2, kRadius, z - 22},
                      {-side * 3, kRadius, z - 14},
                      {-side * 8, kRadius, z - 6},
                      {-side * 15, kRadius, z + 2}};
    kit::place(module, "Mound",
               kit::model("crowd_runner/mound",
                          [](kit::Model& m) {
                              m.dome({3.2f, 1.6f, 3.2f}, palette::leaf);
                          }),
               {.at = {side * 12, 0, z - 34}});
    // The deadly box is 2.88 wide against a ball of 3.2, so a near miss at the edge does not
    // count.
    Object& ball = deadly(module, "Ball", Vec3(2 * kRadius * 0.9f), {.at = {side * 12, 1.4f + kRadius, z - 34}});
    roll.theBall = ball;
    // The spin is on a child, so that turning the look does not turn the box or disturb the
    // movement along the path.
    Object& spin = ball.addChild("Spin");
    auto& spinner = spin.add<SelfSpinner>();
    spinner.spinningAxis = SelfSpinner::Z;
    spinner.timePerRound = 1.2f;
    spinner.clockwise = side > 0;
    kit::place(spin, "Look", kit::model("crowd_runner/ball", [](kit::Model& m) {
                   m.ball(kRadius, kHurtRed);
                   m.torus(kRadius * 0.98f, 0.22f, kHurtWhite);
                   m.torus(kRadius * 0.98f, 0.22f, kHurtWhite).turned(0, 0, 90);
               }));
}

void addLeap(Object& module, const HazardPlan& plan) {
    constexpr float kGap = 8;
    constexpr float kGapStart = 6;
    constexpr float kLanding = 24;
    Object& site = module.addChild("Leap", {.at = {0, 0, plan.z}});
    kit::place(site, "Gap",
               kit::model("crowd_runner/leapgap",
                          [](kit::Model& m) {
                              // The gap is a dark patch laid just above the road, not a hole:
                              // falling in is the work of the trigger below.
                              m.box({kRoadWidth, 0.04f, kGap}, kPit, 0);
                              for (const float z : {-kGap / 2, kGap / 2}) {
                                  m.box({kRoadWidth, 0.06f, 0.3f}, kHurtWhite, 0).at(0, 0, z);
                              }
                          }),
               {.at = {0, 0.02f, -kGapStart - kGap / 2}});
    kit::place(site, "Springboard", kit::model("crowd_runner/springboard", [](kit::Model& m) {
                   m.box({kRoadWidth - 1, 0.25f, 2}, palette::sun, 0.05f).at(0, 0.12f, 0);
                   for (float x = -6; x <= 6; x += 3)
                       m.cone(0.45f, 0.3f, palette::leaf).at(x, 0.25f, 0).turned(-90, 0, 0);
               }));
    // The gap runs from z = -6 to -14, and this trigger is 0.3 shorter at each end, so a runner
    // standing on the white rim is spared.
    Object& gap = volume(site, "TriggerDeath", {0, 0, -kGapStart - kGap / 2}, {kRoadWidth, 3, kGap - 0.6f});
    gap.add<TriggerDeath>().endPosition = site.addChild("PosEnd", {.at = {0, -12, -kGapStart - kGap / 2}});
    Object& jump = volume(site, "PathJump", {0, 0, 0}, {kRoadWidth, 3, 1});
    auto& leap = jump.add<PathJump>();
    // The landing point at -24 is 10 past the far rim of the gap, which leaves room for the depth
    // of the crowd. If the gap is moved or lengthened, this has to stay beyond it.
    leap.positionJump = site.addChild("PosJump", {.at = {0, 0, -kLanding}});
    leap.collider = jump.get<Collider>();
}

}  // namespace funfair::crowd_runner
