/*
 * Builds the obstacles of a road module from the level plans. A switch on the plan's kind picks
 * one builder, which hangs its objects under the module at the plan's z and sets up the components
 * that move them. Hit shapes and looks are separate objects or parts, so that a look can spin or a
 * base can stay put without disturbing what the crowd runs into. Larger z is nearer the crowd, so
 * floor buttons and trigger volumes are placed at the plan's z plus some distance, to be reached
 * before the obstacle itself.
 */
#include "games/crowd/crowd_runner/obstacles.h"

#include "engine/physics/collider.h"
#include "games/crowd/crowd_runner/content/hazard_parts.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/road_triggers.h"
#include "kit/mesh/model.h"

namespace funfair::crowd_runner {
namespace {

const Colour kSteel = Colour::hex(0xc9ced8);

/// A block striped red and white across its width.
MeshPtr stripedBlock(Vec3 size, int stripes) {
    return kit::model(fmt::format("crowd_runner/block{}x{}x{}", size.x, size.y, size.z),
                      [size, stripes](kit::Model& m) {
                          const float each = size.x / static_cast<float>(stripes);
                          for (int i = 0; i < stripes; ++i) {
                              // Even stripes are red, so an odd count ends in red on both sides. A
                              // width of 5 in 5 stripes gives pieces 1 wide with centres at -2,
                              // -1, 0, 1 and 2.
                              m.box({each, size.y, size.z}, i % 2 == 0 ? kHurtRed : kHurtWhite, 0.04f)
                                  .at(-size.x / 2 + each * (static_cast<float>(i) + 0.5f), 0, 0);
                          }
                      });
}

MeshPtr stripedBall(float radius) {
    return kit::model(fmt::format("crowd_runner/stripedball{}", radius), [radius](kit::Model& m) {
        m.ball(radius, kHurtRed);
        // Two white rings just inside the ball's radius, the second turned a quarter, so that they
        // cross and the ball's movement can be seen.
        m.torus(radius * 0.98f, radius * 0.14f, kHurtWhite);
        m.torus(radius * 0.98f, radius * 0.14f, kHurtWhite).turned(90, 0, 0);
    });
}

/// A saw blade standing on edge across the road, turning.
Object& sawBlade(Object& parent, float radius) {
    // The hit box is a tenth smaller than the disc: for a radius of 1.4 it is 2.52 high and deep,
    // against a disc 2.8 across. It sits on the saw itself, which does not spin.
    Object& saw = deadly(parent, "Saw", {0.5f, 2 * radius * 0.9f, 2 * radius * 0.9f});
    // Only this child turns, so the hit box above stays upright. The blade's cylinder is laid over
    // to have its axis along x, the axis of the spin.
    Object& disc = saw.addChild("Disc");
    auto& spin = disc.add<SelfSpinner>();
    spin.spinningAxis = SelfSpinner::X;
    spin.timePerRound = 0.5f;
    kit::place(disc, "Blade", kit::model(fmt::format("crowd_runner/saw{}", radius), [radius](kit::Model& m) {
                   m.cylinder(radius, 0.16f, kSteel).turned(0, 0, 90);
                   m.cylinder(radius * 0.35f, 0.22f, kHurtRed).turned(0, 0, 90);
                   // Twelve teeth, 30 degrees apart. The same angle turns a tooth and places it on
                   // the rim, so that it points outwards: tooth 3, at 90 degrees, sits at y = 0, z
                   // = radius.
                   for (int i = 0; i < 12; ++i) {
                       const float angle = glm::radians(30.0f * static_cast<float>(i));
                       m.cone(0.16f, 0.35f, kHurtWhite)
                           .turned(30.0f * static_cast<float>(i), 0, 0)
                           .at(0, std::cos(angle) * radius, std::sin(angle) * radius);
                   }
               }));
    return saw;
}

void addLongBox(Object& module, const HazardPlan& plan) {
    // The height of 0.6 is half the box's 1.2, which rests it on the road.
    Object& box = deadly(module, "LongBox", {5, 1.2f, 1}, {.at = {plan.x, 0.6f, plan.z}});
    box.add<MovingLongBox>().movingTime = 1.8f;
    kit::place(box, "Look", stripedBlock({5, 1.2f, 1}, 5));
}

void addPanel(Object& module, const HazardPlan& plan) {
    // It starts at the left side and crosses the road.
    Object& panel = deadly(module, "Panel", {3, 2.4f, 0.6f}, {.at = {-6, 1.2f, plan.z}});
    panel.add<MovingPanel>().movingFromLeft = true;
    kit::place(panel, "Look", stripedBlock({3, 2.4f, 0.6f}, 3));
}

void addCrusher(Object& module, const HazardPlan& plan) {
    // A slab that hangs high above one half of the road and drops onto it.
    constexpr float kHigh = 11;
    // The site stays at x = 0 to carry the gantry over the road's middle, and the slab alone is
    // moved to the plan's x.
    Object& site = module.addChild("Crusher", {.at = {0, 0, plan.z}});
    gantry(site, 12.5f);
    Object& slab = deadly(site, "Slab", {6, 1.2f, 2.4f}, {.at = {plan.x, kHigh, 0}});
    auto& drop = slab.add<MovingPanel>();
    // MovingPanel serves here for a drop: the sideways movement is turned off and the time for the
    // vertical one is set instead.
    drop.horizontalMove = false;
    drop.verticalMovingTime = 0.9f;
    kit::place(slab, "Look", stripedBlock({6, 1.2f, 2.4f}, 6));
    // The chain is a child of the slab and goes up and down with it. Its offset of 0.6 is half the
    // slab's height, the slab's upper face.
    kit::place(slab, "Chain",
               kit::model("crowd_runner/chain", [](kit::Model& m) { m.cylinder(0.1f, 12, kFrame).at(0, 0.6f, 0); }));
}

void addBouncer(Object& module, const HazardPlan& plan) {
    constexpr float kRadius = 1.2f;
    // The hit box has sides of 2 * 1.2 * 0.9 = 2.16, a little less than the ball's 2.4, so a near
    // miss at the edge does not count. The centre is one radius up, where the ball touches the
    // road.
    Object& ball = deadly(module, "Bouncer", Vec3(2 * kRadius * 0.9f), {.at = {plan.x, kRadius, plan.z}});
    ball.add<MobileSphere>();
    kit::place(ball, "Look", stripedBall(kRadius));
    // The dark spot belongs to the module and not to the ball, so it stays on the road and marks
    // the place while the ball moves.
    kit::place(module, "Spot",
               kit::model("crowd_runner/spot",
                          [](kit::Model& m) {
                              m.box({2.6f, 0.04f, 2.6f}, Colour::hex(0x3a3440), 0);
                          }),
               {.at = {plan.x, 0.02f, plan.z}});
}

void addSwell(Object& module, const HazardPlan& plan) {
    constexpr float kRadius = 1.6f;
    // Put together by hand and not through deadly, because the hit shape is a sphere: road layer,
    // ObstacleCollider and a trigger sphere are all set here. Its radius is 1.6 * 0.95 = 1.52,
    // just inside the look.
    Object& ball = module.addChild("Swell", {.at = {plan.x, kRadius, plan.z}});
    ball.setLayer(kRoadLayer);
    ball.add<ObstacleCollider>();
    ball.add<SphereCollider>({.radius = kRadius * 0.95f, .trigger = true});
    ball.add<ImmobileSphere>();
    kit::place(ball, "Look", stripedBall(kRadius));
}

void addSpring(Object& module, const HazardPlan& plan) {
    // A fist on a spring, fixed at the road's side, that shoots out across the road.
    const float side = plan.x < 0 ? -1.0f : 1.0f;
    constexpr float kReach = 6;
    // Only the sign of the plan's x is used, and zero counts as right. The half turn on the right
    // makes the spring's own x point to the road in both cases, so the arm below needs no
    // mirroring: it covers -8 to -2 on the left and 8 to 2 on the right.
    Object& spring =
        module.addChild("Spring", {.at = {side * 8, 0.9f, plan.z}, .turn = {0, side < 0 ? 0.0f : 180.0f, 0}});
    spring.add<BouncingSprings>();
    Object& arm = deadly(spring, "Arm", {kReach, 1.2f, 1.2f}, {.at = {kReach / 2, 0, 0}});
    kit::place(arm, "Coil", kit::model("crowd_runner/coil", [](kit::Model& m) {
                   // Nine rings, 0.6 apart, run from -2.6 to 2.2, where the fist's block begins;
                   // the block then fills the last 0.8 up to the arm's end at 3.
                   for (int i = 0; i < 9; ++i) {
                       m.torus(0.45f, 0.08f, kSteel)
                           .turned(0, 0, 90)
                           .at(-kReach / 2 + 0.4f + 0.6f * static_cast<float>(i), 0, 0);
                   }
                   m.box({0.8f, 1.2f, 1.2f}, kHurtRed).at(kReach / 2 - 0.4f, 0, 0);
                   m.box({0.2f, 1.25f, 1.25f}, kHurtWhite).at(kReach / 2 - 0.7f, 0, 0);
               }));
    // Hung under the module and not the spring, so the base stands still whatever the spring does.
    kit::place(module, "Base",
               kit::model("crowd_runner/springbase",
                          [](kit::Model& m) {
                              m.box({0.8f, 2.2f, 2}, kFrame);
                          }),
               {.at = {side * 8.4f, 1.1f, plan.z}});
}

void addSaw(Object& module, const HazardPlan& plan) {
    Object& site = module.addChild("SawTrack", {.at = {0, 0, plan.z}});
    kit::place(site, "Slot",
               kit::model("crowd_runner/sawslot",
                          [](kit::Model& m) {
                              m.box({14, 0.05f, 0.5f}, Colour::hex(0x3a3440), 0);
                          }),
               {.at = {0, 0.02f, 0}});
    Object& saw = sawBlade(site, 1.4f);
    // sawBlade takes no place, so it is set afterwards. At a height of 1 a blade of radius 1.4
    // reaches 0.4 below the road, which is what the dark slot is drawn for.
    saw.setLocalPosition({plan.x, 1, 0});
    auto& move = saw.add<SawMovingAcross>();
    move.movementRange = 9;
    // The start side follows the plan's x: a negative one starts from the left, zero or more from
    // the right.
    move.moveFromLeft = plan.x < 0;
}

void addSawButton(Object& module, const HazardPlan& plan) {
    // The saw waits in a slot at the right side; the button sends it across the road once.
    Object& site = module.addChild("SawTrap", {.at = {0, 0, plan.z}});
    kit::place(site, "Slot",
               kit::model("crowd_runner/sawslot",
                          [](kit::Model& m) {
                              m.box({14, 0.05f, 0.5f}, Colour::hex(0x3a3440), 0);
                          }),
               {.at = {0, 0.02f, 0}});
    Object& saw = sawBlade(site, 1.4f);
    // Sunk so that the disc's upper edge is at -1.5 + 1.4 = -0.1, just under the road, until the
    // trap is set off.
    saw.setLocalPosition({5.5f, -1.5f, 0});
    auto& trap = saw.add<TriggeredSaw>();
    // The button is 10 nearer the crowd than the saw: a plan at z = -100 has it at -90. It is as
    // wide as the road.
    floorButton(module, {plan.x, 0, plan.z + 10}, kRoadWidth, {trap});
}

void addSpikeWalls(Object& module, const HazardPlan& plan) {
    // A wall at each side; each stabs across by 2.7 and draws back.
    const MeshPtr wall = kit::model("crowd_runner/spikewall", [](kit::Model& m) {
        m.box({0.5f, 2, 4}, kHurtRed);
        // Three rows, at 0.4, 1 and 1.6 above the wall's foot, of four spikes each. The wall's
        // mesh is centred, so 1, half its height, is taken off.
        for (float y = 0.4f; y < 2; y += 0.6f) {
            for (float z = -1.5f; z <= 1.5f; z += 1)
                m.cone(0.22f, 0.9f, kHurtWhite).turned(0, 0, -90).at(0.25f, y - 1, z);
        }
    });
    for (const bool left : {true, false}) {
        // A right wall first draws back like a left one, and from then on swings between 2.7 and 5.4 left of its place.
        const float x = left ? -5.3f : 10.7f;
        // The right wall stands 7 farther down the road, so the two are not met at once, and is
        // turned round to point its spikes at the middle. Its 10.7 less the 5.4 of its swing is
        // 5.3, the mirror of the left wall's place.
        Object& part = deadly(module, "SpikeWall", {1.6f, 2, 4},
                              {.at = {x, 1, plan.z + (left ? 0.0f : -7.0f)}, .turn = {0, left ? 0.0f : 180.0f, 0}});
        part.add<StabbingSpikeWall>().leftSide = left;
        kit::place(part, "Look", wall);
    }
}

// The arm is centred half its length above the pivot, which puts the pivot at its lower end:
// turning the pivot swings the whole arm, hit box included. Both barriers are built on this.
Object& barrierArm(Object& pivot, float length) {
    Object& arm = deadly(pivot, "Arm", {0.7f, length, 0.7f}, {.at = {0, length / 2, 0}});
    kit::place(arm, "Look", kit::model(fmt::format("crowd_runner/barrier{}", length), [length](kit::Model& m) {
                   m.box({0.5f, length, 0.5f}, kHurtRed);
                   // A white band and a spike at each unit of length. The spikes are laid over to
                   // point along positive z, towards the coming crowd.
                   for (float y = -length / 2 + 0.5f; y < length / 2; y += 1) {
                       m.box({0.55f, 0.4f, 0.55f}, kHurtWhite).at(0, y, 0);
                       m.cone(0.16f, 0.5f, kSteel).turned(90, 0, 0).at(0, y + 0.25f, 0.25f);
                   }
               }));
    return arm;
}

// The pivot stands at x = -8.2, so the arm of 7.5 reaches to about -0.7 once it lies flat and
// leaves the right half free. The button is 12 nearer the crowd than the arm.
void addBarrierButton(Object& module, const HazardPlan& plan) {
    // An upright spiked arm at the left side, which the button swings down over the left half of the road.
    Object& pivot = module.addChild("Barrier", {.at = {-8.2f, 1.1f, plan.z}});
    barrierArm(pivot, 7.5f);
    kit::place(module, "Stand",
               kit::model("crowd_runner/barrierstand", [](kit::Model& m) { m.cylinder(0.5f, 1.1f, kFrame); }),
               {.at = {-8.2f, 0, plan.z}});
    auto& barrier = pivot.add<OpeningSpikeBarrier>();
    barrier.startRotateCloclwise = true;
    floorButton(module, {plan.x, 0, plan.z + 12}, kRoadWidth, {barrier});
}

void addBarrierSwing(Object& module, const HazardPlan& plan) {
    // From the middle of the road, an arm lies over one half, swings over the top onto the other, and back.
    Object& pivot = module.addChild("SwingBarrier", {.at = {0, 1.1f, plan.z}, .turn = {0, 0, 88.75f}});
    // With the pivot turned by 88.75 degrees the arm starts almost flat over the left half, its
    // far end near x = -7.2 and slightly above the pivot's height.
    barrierArm(pivot, 7.2f);
    pivot.add<SpinningSpikeBarrier>();
    // It comes down on either half in turn: the whole width.
    strikeZone(module, {0, 0, plan.z}, {kRoadWidth - 1, 1.2f});
    kit::place(module, "Stand",
               kit::model("crowd_runner/barrierstand", [](kit::Model& m) { m.cylinder(0.5f, 1.1f, kFrame); }),
               {.at = {0, 0, plan.z}});
}

void addRoller(Object& module, const HazardPlan& plan) {
    // A spiked roller over one half of the road: it rolls ahead high up, comes down, rolls back along the road, rises.
    Object& roller = deadly(module, "Roller", {7, 1.4f, 1.4f}, {.at = {plan.x, 3.4f, plan.z}});
    auto& move = roller.add<RollingSpikeCylinder>();
    // From its height of 3.4 a fall of 2.7 brings the centre to 0.7, half the hit box's height, so
    // the roller comes down exactly onto the road.
    move.yRange = 2.7f;
    move.zRange = 7;
    move.phaseTime = 0.9f;
    move.stallTime = 0.2f;
    // The spin is on a child, so the hit box on the roller keeps level while the spikes go round.
    Object& spin = roller.addChild("Spin");
    auto& turning = spin.add<SelfSpinner>();
    turning.spinningAxis = SelfSpinner::X;
    turning.timePerRound = 1;
    kit::place(spin, "Look", kit::model("crowd_runner/roller", [](kit::Model& m) {
                   m.cylinder(0.55f, 7, kHurtRed).turned(0, 0, 90);
                   // Seven rings of six spikes along the roller, each spike turned by the angle at
                   // which it is placed so that it points away from the axle.
                   for (float x = -3; x <= 3; x += 1) {
                       for (int i = 0; i < 6; ++i) {
                           const float angle = glm::radians(60.0f * static_cast<float>(i));
                           m.cone(0.15f, 0.4f, kHurtWhite)
                               .turned(60.0f * static_cast<float>(i), 0, 0)
                               .at(x, std::cos(angle) * 0.55f, std::sin(angle) * 0.55f);
                       }
                   }
               }));
}

Object& pendulumArm(Object& pivot, float length) {
    kit::place(pivot, "Rod", kit::model(fmt::format("crowd_runner/rod{}", length), [length](kit::Model& m) {
                   m.cylinder(0.12f, length, kFrame).at(0, -length, 0);
               }));
    Object& head = pivot.addChild("Head", {.at = {0, -length - 0.6f, 0}});
    head.setLayer(kRoadLayer);
    head.add<ObstacleCollider>();
    // The hit sphere is slightly smaller than the ball drawn, 1.1 against 1.2.
    head.add<SphereCollider>({.radius = 1.1f, .trigger = true});
    kit::place(head, "Look", stripedBall(1.2f));
    return head;
}

void addPendulums(Object& module, const HazardPlan& plan) {
    // Two pendulums, hanging at rest over each side of the road, which lift and drop in turn.
    constexpr float kTop = 9;
    Object& site = module.addChild("Pendulums", {.at = {0, 0, plan.z}});
    gantry(site, kTop);
    auto& pair = site.add<DualRotatingPendulums>();
    for (int i = 0; i < 2; ++i) {
        // Each pendulum needs a pivot of its own, because the component on the site turns the two
        // separately. Both must be handed to it below.
        Object& pivot = site.addChild("Pivot", {.at = {i == 0 ? -4.5f : 4.5f, kTop, 0}});
        pendulumArm(pivot, 6.6f);
        (i == 0 ? pair.rotatingPart1 : pair.rotatingPart2) = pivot;
    }
}

// The pivot is over the middle of the road whatever the plan's x. At 45 degrees the head, 7.2 from
// the pivot, is about 5.1 to the side and 3.9 above the road, so the middle is where it hangs
// lowest.
void addPendulum(Object& module, const HazardPlan& plan) {
    constexpr float kTop = 9;
    Object& site = module.addChild("Pendulum", {.at = {0, 0, plan.z}});
    gantry(site, kTop);
    Object& pivot = site.addChild("Pivot", {.at = {0, kTop, 0}});
    pendulumArm(pivot, 6.6f);
    auto& swing = pivot.add<ObstaclePendulum>();
    swing.leftAngleLimit = -45;
    swing.rightAngleLimit = 45;
    swing.speed = 1.6f;
}

void addDropButton(Object& module, const HazardPlan& plan) {
    // A press over one half of the road that the button brings down once, with a clang as it lands, as the crowd
    // comes by.
    constexpr float kTop = 10;
    Object& site = module.addChild("Press", {.at = {0, 0, plan.z}});
    gantry(site, kTop);
    // The name Block is the one the clips below move; it has to stay the same in both places.
    Object& press = deadly(site, "Block", {7, 2, 3}, {.at = {plan.x, kTop - 1.5f, 0}});
    kit::place(press, "Look", stripedBlock({7, 2, 3}, 7));
    auto& animator = site.add<Animator>();
    const Vec3 up(plan.x, kTop - 1.5f, 0);
    const Vec3 down(plan.x, 1, 0);
    // Holds the block at its upper place, the same place from which the drop clip starts and to
    // which it returns, so there is no jump between the states.
    animator.addState("Idle", Clip("Idle", 1, Repeat::Loop).move("Block", {{0, up}, {1, up}}));
    animator.addState("Obstacle22",
                      Clip("Obstacle22", 3.2f)
                          .move("Block", {{0, up}, {0.3f, up}, {0.4f, down, Ease::InCubic}, {0.7f, down}, {1, up}}));
    auto& trap = site.add<AnimatedTrap>();
    trap.anim = animator;
    // Key times are shares of the clip's 3.2 seconds: the block waits for 0.96, falls for 0.32,
    // lies until 2.24 and then rises. The button's distance of 12 and this wait belong together,
    // so change one with the other in mind.
    floorButton(module, {plan.x, 0, plan.z + 12}, kRoadWidth, {trap});
}

void addBearTraps(Object& module, const HazardPlan& plan) {
    // A field of jaws: each takes the first runner that steps in it, and snaps shut.
    const Vec2 spots[] = {{-5, 0}, {-1.5f, -3}, {2.5f, 1}, {5.5f, -4}, {0, -7}};
    // The spots are offsets from the plan, from 1 nearer to 7 farther along the road and from -5
    // to 5.5 across it. They nearly fill the width, so the plan's x should stay close to zero.
    for (const Vec2& spot : spots) {
        Object& trap = module.addChild("BearTrap", {.at = {plan.x + spot.x, 0, plan.z + spot.y}});
        kit::place(trap, "Plate", kit::model("crowd_runner/bearplate", [](kit::Model& m) {
                       m.cylinder(0.9f, 0.1f, kSteel);
                       m.torus(0.9f, 0.08f, kHurtRed).at(0, 0.08f, 0);
                   }));
        // Both jaws use one mesh. The left one is turned round on the mesh and not on the hinge,
        // so that both hinges start at zero, which is where the closing clip starts.
        for (const float side : {-1.0f, 1.0f}) {
            Object& hinge = trap.addChild(side < 0 ? "LeftJaw" : "RightJaw", {.at = {side * 0.1f, 0.1f, 0}});
            kit::place(
                hinge, "Jaw",
                kit::model(
                    "crowd_runner/bearjaw",
                    [](kit::Model& m) {
                        m.box({0.8f, 0.06f, 1.4f}, kSteel, 0).at(0.4f, 0, 0);
                        for (int i = 0; i < 5; ++i) {
                            m.cone(0.09f, 0.25f, kHurtWhite).at(0.78f, 0.04f, -0.56f + 0.28f * static_cast<float>(i));
                        }
                    }),
                {.turn = {0, side < 0 ? 180.0f : 0.0f, 0}});
        }
        auto& animator = trap.add<Animator>();
        // An empty clip: the jaws lie flat, as they were built, until the trap closes. The closing
        // clip finds the hinges by the names LeftJaw and RightJaw and raises each by 85 degrees in
        // 0.15 seconds.
        animator.addState("Open", Clip("Open", 1, Repeat::Loop));
        animator.addState("BearTrapActive", Clip("BearTrapActive", 0.15f)
                                                .turn("LeftJaw", {{0, Vec3(0)}, {1, {0, 0, -85}}})
                                                .turn("RightJaw", {{0, Vec3(0)}, {1, {0, 0, 85}}}));
        Object& jaws = trap.addChild("Jaws");
        jaws.setLayer(kRoadLayer);
        jaws.add<ObstacleCollider>();
        // Centred half its height up, so the trigger reaches from the road to 1. It is set on a
        // child of its own, which the clips do not turn.
        jaws.add<BoxCollider>({.size = {1.6f, 1, 1.4f}, .centre = {0, 0.5f, 0}, .trigger = true});
        jaws.add<RoadBearTrap>();
    }
}

void addBoxingButton(Object& module, const HazardPlan& plan) {
    // A glove on a spring at the left side, which the button fires across the road, once.
    Object& glove = module.addChild("Glove", {.at = {-8, 1.2f, plan.z}});
    // The hit box is on the fist, which is the part the clips move, so the danger goes out and
    // back with it.
    Object& fist = deadly(glove, "Fist", {1.8f, 1.8f, 1.8f}, {.at = {0.9f, 0, 0}});
    kit::place(fist, "Look", kit::model("crowd_runner/glove", [](kit::Model& m) {
                   m.ball({0.9f, 0.85f, 0.85f}, kHurtRed);
                   m.ball(0.35f, kHurtRed).at(0.2f, 0.35f, 0.65f);
                   m.cylinder(0.55f, 0.5f, kHurtWhite).turned(0, 0, 90).at(-0.9f, 0, 0);
               }));
    kit::place(glove, "Spring", kit::model("crowd_runner/glovespring", [](kit::Model& m) {
                   for (int i = 0; i < 8; ++i)
                       m.torus(0.35f, 0.06f, kSteel).turned(0, 0, 90).at(-0.3f - 0.3f * static_cast<float>(i), 0, 0);
               }));
    auto& animator = glove.add<Animator>();
    animator.addState("Rest", Clip("Rest", 1, Repeat::Loop).move("Fist", {{0, {0.9f, 0, 0}}, {1, {0.9f, 0, 0}}}));
    // In 1.4 seconds the fist is out after about 0.25, stays until 0.77 and then draws back. It
    // goes from x = -7.1 to 1.5 on the road, a little past the middle, and OutBack carries it
    // briefly beyond that.
    animator.addState("Obs_BoxingHit", Clip("Obs_BoxingHit", 1.4f)
                                           .move("Fist", {{0, {0.9f, 0, 0}},
                                                          {0.18f, {9.5f, 0, 0}, Ease::OutBack},
                                                          {0.55f, {9.5f, 0, 0}},
                                                          {1, {0.9f, 0, 0}, Ease::InOutSine}}));
    auto& trap = glove.add<BoxingGlove>();
    // Nearer than the other floor buttons here, at 9 in front of the glove.
    floorButton(module, {plan.x, 0, plan.z + 9}, kRoadWidth, {trap});
}

void addFallingTree(Object& module, const HazardPlan& plan) {
    // A tree at the road's side that the first runner near it brings down over half the road.
    const float side = plan.x < 0 ? -1.0f : 1.0f;
    Object& site = module.addChild("FallingTree", {.at = {side * 9, 0, plan.z}});
    Object& trunk = site.addChild("Trunk");
    // Centred 4 up on a trunk 8 long, so that the Trunk object is at the foot and the tree tips
    // over from there.
    Object& log = deadly(trunk, "Log", {1, 8, 1}, {.at = {0, 4, 0}});
    kit::place(log, "Look", kit::model("crowd_runner/tree", [](kit::Model& m) {
                   m.cylinder(0.45f, 8, palette::wood).at(0, -4, 0);
                   for (float y = -3; y < 3.5f; y += 2) m.cylinder(0.48f, 0.35f, kHurtRed).at(0, y, 0);
                   m.ball({1.8f, 1.5f, 1.8f}, palette::leaf).at(0, 3.8f, 0);
               }));
    auto& player = site.add<ClipPlayer>();
    // The turn takes the sign of the side, which makes either tree fall towards the road. From x =
    // 9 a trunk of 8 at 84 degrees ends near x = 1, so it blocks its own half only.
    player.add(Clip("Fall", 0.9f).turn("Trunk", {{0, Vec3(0)}, {1, {0, 0, side * 84}, Ease::InQuad}}));
    // Hung under the site, so -side * 9 brings the volume back to the middle of the road. It spans
    // the full width and is 14 nearer the crowd than the tree.
    Object& near = site.addChild("Volume", {.at = {-side * 9, 0, 14}});
    near.setLayer(kRoadLayer);
    near.add<BoxCollider>({.size = {kRoadWidth, 3, 1}, .centre = {0, 1.5f, 0}, .trigger = true});
    auto& fall = near.add<ObstacleAnimation>();
    fall.anim = player;
    // Must be the name given to the clip above.
    fall.name = "Fall";
}

void addCannon(Object& module, const HazardPlan& plan) {
    // A cannon on the road that fires balls back along one lane towards the crowd.
    constexpr float kRadius = 0.8f;
    Object& cannon = module.addChild("Cannon", {.at = {plan.x, 0, plan.z}});
    kit::place(cannon, "Barrel", kit::model("crowd_runner/cannon", [](kit::Model& m) {
                   m.cylinder(0.9f, 2.6f, Colour::hex(0x4a4f5c)).turned(90, 0, 0).at(0, 1.2f, 0.4f);
                   m.torus(0.9f, 0.15f, kHurtRed).at(0, 1.2f, 1.6f).turned(90, 0, 0);
                   for (const float x : {-0.8f, 0.8f})
                       m.cylinder(0.7f, 0.3f, palette::wood).turned(0, 0, 90).at(x, 0.7f, -0.2f);
               }));
    auto& gun = cannon.add<ObstacleCannon>();
    gun.repeatTime = 2.6f;
    gun.speedBullet = 16;
    // A recipe and not a ball: it sets up whatever object it is given with name, layer, trigger
    // sphere and look. It takes nothing from this call but a constant, so it can be used after the
    // function has returned.
    gun.bullet = [](Object& root) {
        root.name = "Ball";
        root.setLayer(kRoadLayer);
        root.add<ObstacleCollider>();
        root.add<SphereCollider>({.radius = kRadius, .trigger = true});
        kit::place(root, "Look", stripedBall(kRadius));
    };
    // The cannon looks along the road away from the crowd, and fires against its look.
    cannon.setLocalRotation(glm::quat(glm::radians(Vec3(0, 180, 0))));
    // One ball is made here from the same recipe. The offset is added to the cannon's position and
    // is not affected by its half turn: 1.2 up and 2 towards the crowd.
    gun.bulletRef = instantiate(gun.bullet, cannon, {.position = cannon.position() + Vec3(0, 1.2f, 2)});
}

void addTurnstile(Object& module, const HazardPlan& plan) {
    Object& hub = module.addChild("Turnstile", {.at = {plan.x, 0, plan.z}});
    kit::place(hub, "Hub", kit::model("crowd_runner/hub", [](kit::Model& m) { m.cylinder(0.5f, 1.2f, kFrame); }));
    Object& bars = hub.addChild("Bars", {.at = {0, 0.8f, 0}});
    // The bars turn on their own object, and the hub beside them in the tree stands still. The
    // direction depends on the side of the road, with zero counted as right.
    auto& rolling = bars.add<ObstacleRolling>();
    rolling.speed = 11;
    rolling.direction = plan.x < 0 ? 1 : -1;
    // Two bars of 5.6, crossed at their middles, make four spokes that reach 2.8 from the hub.
    for (const float turn : {0.0f, 90.0f}) {
        Object& arm = deadly(bars, "Arm", {5.6f, 0.5f, 0.5f}, {.turn = {0, turn, 0}});
        kit::place(arm, "Look", stripedBar(5.6f));
    }
}

/// What stands beside the road as the fair's own: a saw on a stand, gloves on a rack and a watching gun.
void addScenery(Object& module, const HazardPlan& plan) {
    // Only the sign of the plan's x is used. The pieces stand at 10.5 to that side, 6 apart: a
    // plan at -40 puts the saw there, the gloves at -46 and the gun at -52.
    const float side = plan.x < 0 ? -1.0f : 1.0f;
    Object& saw = module.addChild("StandingSaw", {.at = {side * 10.5f, 0, plan.z}});
    saw.add<StillSaw>();
    kit::place(saw, "Stand",
               kit::model("crowd_runner/sawstand",
                          [](kit::Model& m) {
                              m.box({0.4f, 1.4f, 1.2f}, kFrame);
                          }),
               {.at = {0, 0.7f, 0}});
    kit::place(saw, "Blade",
               kit::model("crowd_runner/sawdisplay",
                          [](kit::Model& m) {
                              m.cylinder(1.2f, 0.16f, kSteel).turned(0, 0, 90);
                              m.cylinder(0.4f, 0.2f, kHurtRed).turned(0, 0, 90);
                          }),
               {.at = {0, 2.6f, 0}});

    Object& rack = module.addChild("Gloves", {.at = {side * 10.5f, 0, plan.z - 6}});
    auto& stuff = rack.add<BoxingGlovesOnShow>();
    kit::place(rack, "Rack", kit::model("crowd_runner/glovesrack", [](kit::Model& m) {
                   m.box({0.3f, 2.4f, 3}, palette::wood).at(0, 1.2f, 0);
               }));
    for (const float z : {-0.9f, 0.9f}) {
        // The gloves hang 0.4 from the rack on the side that faces the road, and each is handed to
        // the component on the rack.
        stuff.boxings.emplace_back(kit::place(rack, "Glove",
                                              kit::model("crowd_runner/glovesmall",
                                                         [](kit::Model& m) {
                                                             m.ball(0.45f, kHurtRed);
                                                             m.cylinder(0.28f, 0.3f, kHurtWhite).at(0, -0.5f, 0);
                                                         }),
                                              {.at = {-side * 0.4f, 1.8f, z}}));
    }

    Object& gun = module.addChild("MachineGun", {.at = {side * 10.5f, 0, plan.z - 12}});
    kit::place(gun, "Base", kit::model("crowd_runner/gunbase", [](kit::Model& m) { m.cylinder(0.7f, 1.2f, kFrame); }));
    Object& turret = gun.addChild("Turret", {.at = {0, 1.5f, 0}});
    kit::place(turret, "Body", kit::model("crowd_runner/turret", [](kit::Model& m) {
                   m.box({1, 0.7f, 1.2f}, Colour::hex(0x4a4f5c));
                   m.cylinder(0.15f, 1.6f, Colour::hex(0x2a2d35)).turned(90, 0, 0).at(0, 0.1f, 1.2f);
               }));
    auto& watch = gun.add<MachineGunObstacle>();
    watch.turret = turret;
    gun.setLayer(kRoadLayer);
    // The gun's trigger is shifted back by its own distance from the middle, so it lies over the
    // road. It is 30 long and centred on the gun: for a gun at z = -52 it runs from -37 to -67.
    gun.add<BoxCollider>({.size = {kRoadWidth, 3, 30}, .centre = {-side * 10.5f, 1.5f, 0}, .trigger = true});
}

}  // namespace

// The one way into these builders. Each case makes one obstacle and returns, so a new kind needs
// both a builder and a case here.
void addObstacle(Object& module, const HazardPlan& plan) {
    switch (plan.kind) {
        case HazardPlan::LongBox: return addLongBox(module, plan);
        case HazardPlan::Panel: return addPanel(module, plan);
        case HazardPlan::Crusher: return addCrusher(module, plan);
        case HazardPlan::Bouncer: return addBouncer(module, plan);
        case HazardPlan::Swell: return addSwell(module, plan);
        case HazardPlan::Spring: return addSpring(module, plan);
        case HazardPlan::Saw: return addSaw(module, plan);
        case HazardPlan::SawButton: return addSawButton(module, plan);
        case HazardPlan::SpikeWalls: return addSpikeWalls(module, plan);
        case HazardPlan::BarrierButton: return addBarrierButton(module, plan);
        case HazardPlan::BarrierSwing: return addBarrierSwing(module, plan);
        case HazardPlan::Roller: return addRoller(module, plan);
        case HazardPlan::Pendulums: return addPendulums(module, plan);
        case HazardPlan::Pendulum: return addPendulum(module, plan);
        case HazardPlan::DropButton: return addDropButton(module, plan);
        case HazardPlan::BearTraps: return addBearTraps(module, plan);
        case HazardPlan::BoxingButton: return addBoxingButton(module, plan);
        case HazardPlan::FallingTree: return addFallingTree(module, plan);
        case HazardPlan::Cannon: return addCannon(module, plan);
        case HazardPlan::Turnstile: return addTurnstile(module, plan);
        case HazardPlan::Scenery: return addScenery(module, plan);
        // A kind without a case above adds nothing and gives no sign of it.
        default: return;
    }
}

}  // namespace funfair::crowd_runner
