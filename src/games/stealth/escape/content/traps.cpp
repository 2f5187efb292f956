#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/escape/content/parts.h"
#include "kit/mesh/model.h"
#include "kit/places/places.h"
#include "shell/util/clear_sight.h"

namespace funfair::escape {
namespace {

/// What hurts is red and white: a deeper, cooler red than the player's coral, so that the player, who wears coral, is
/// never taken for a trap beside one.
constexpr Colour kDanger = Colour::hex(0xd41e3c);
constexpr Colour kSteel = Colour::hex(0xdfe6f0);

/// The part that kills: a trigger tagged "trap", which neither blocks sight nor the walk.
Object& deadly(Object& parent, std::string name, Vec3 size, Vec3 centre, const Pose& pose = {}) {
    Object& part = parent.addChild(std::move(name), pose);
    part.tag = "trap";
    part.setLayer(Layer::ignoreRays());
    part.add<BoxCollider>({.size = size, .centre = centre, .trigger = true});
    return part;
}

MeshPtr spikeRow(float width, float height) {
    return kit::model(fmt::format("escape spikes {} {}", width, height), [=](kit::Model& m) {
        constexpr int kPerSide = 4;
        const float step = width / kPerSide;
        for (int i = 0; i < kPerSide; ++i) {
            for (int j = 0; j < kPerSide; ++j) {
                // Red and white, as everything that hurts, so that points that are up read apart from the grey plate.
                m.cone(step * 0.38f, height, (i + j) % 2 == 0 ? kDanger : palette::white)
                    .at(-width / 2 + step * (i + 0.5f), 0, -width / 2 + step * (j + 0.5f));
            }
        }
    });
}

/// The tell of a trap that bites what steps in it: a glowing red rim round all that it bites, as far as the legs are
/// bitten from, which comes up with the jaws' quiver as the player's feet come at it.
void addSnapTell(Object& trap, Vec2 bites, std::vector<Ref<Object>> jaws) {
    constexpr float kLegs = kLegReach;
    const Vec2 rim = bites + Vec2(2 * kLegs);
    Object& tell = kit::place(
        trap, "SnapTell",
        kit::model(fmt::format("escape snap tell {} {}", rim.x, rim.y),
                   [=](kit::Model& m) {
                       constexpr float kBar = 0.14f;
                       for (const float sign : {-1.0f, 1.0f}) {
                           m.block({rim.x, 0.05f, kBar}, kDanger, 0).at(0, 0, sign * (rim.y - kBar) / 2).glowing(0.9f);
                           m.block({kBar, 0.05f, rim.y}, kDanger, 0).at(sign * (rim.x - kBar) / 2, 0, 0).glowing(0.9f);
                       }
                       m.block({rim.x - 2 * kBar, 0.02f, rim.y - 2 * kBar}, kDanger, 0).glowing(0.35f);
                   }),
        {.at = {0, 0.04f, 0}});
    tell.setActive(false);
    auto& snap = trap.add<SnapTell>();
    snap.tell = tell;
    snap.jaws = std::move(jaws);
    snap.reach = kLegs;
}

}  // namespace

Object& addSlider(Object& parent, Vec3 at, float range, float seconds, bool fromLeft) {
    constexpr float kBlock = 1.6f;
    constexpr float kHeight = 1.5f;
    constexpr float kLid = 0.2f;
    Object& rail = parent.addChild("SliderRail", {.at = at});
    // The whole strip in which the block hurts is marked on the floor: as wide as the block and, on each side, as far
    // as the figure's head reaches out from its feet, so that feet outside the red are safe, where a mark only as
    // wide as the block let the block catch the head of a player who stood just beside it.
    const float lane = kBlock + 2 * kFigureReach;
    kit::place(rail, "Lane", kit::model(fmt::format("escape slider lane {}", range), [=](kit::Model& m) {
                   m.block({range + lane, 0.02f, lane}, kDanger, 0)
                       .striped(palette::white, 2 * maths::truncate(range))
                       .at(range / 2 * (fromLeft ? 1 : -1), 0, 0);
               }));
    kit::place(rail, "Rail", kit::model(fmt::format("escape slider rail {}", range), [=](kit::Model& m) {
                   m.block({range + 1.8f, 0.05f, 0.5f}, palette::ink.lighter(0.4f), 0)
                       .at(range / 2 * (fromLeft ? 1 : -1), 0, 0);
               }));
    Object& block = rail.addChild("Slider");
    Object& look = block.addChild("Look");
    // While it slides: red and white, as everything that hurts, with a steel lid and no yellow, so that it reads as
    // at ease and the warning's yellow, when it comes, stands out.
    Object& calm = kit::place(look, "Block", kit::model("escape slider", [](kit::Model& m) {
                                  // The lid within the block's height, where one on top of it stood above what
                                  // hurts.
                                  m.block({kBlock, kHeight - kLid, kBlock}, kDanger, 0.2f).striped(palette::white, 4);
                                  m.block({kBlock, kLid, kBlock}, kSteel.darker(0.25f), 0.1f).at(0, kHeight - kLid, 0);
                                  // A dark bumper round its foot and a white warning mark on the faces across its lane,
                                  // within its outline, so that it reads as a crusher rather than a bare red box.
                                  m.block({kBlock + 0.04f, 0.22f, kBlock + 0.04f}, kDanger.darker(0.35f), 0.08f);
                                  for (const float side : {-1.0f, 1.0f}) {
                                      const float face = side * (kBlock / 2 + 0.01f);
                                      m.block({0.16f, 0.5f, 0.04f}, palette::white, 0.06f).at(0, 0.72f, face);
                                      m.ball(0.08f, palette::white).at(0, 0.45f, face - side * 0.03f);
                                  }
                                  for (const float x : {-0.6f, 0.6f}) {
                                      for (const float z : {-0.6f, 0.6f})
                                          m.ball(0.09f, kSteel).at(x, kHeight - 0.1f, z);
                                  }
                              }));
    // The tell, over each rest: the whole block, lid and all, turns a glowing warning yellow with dark marks on every
    // side, where yellow bands at its corners went unseen beside a lid that was yellow all the time.
    Object& tell = kit::place(
        look, "Tell", kit::model("escape slider tell", [](kit::Model& m) {
            m.block({kBlock + 0.04f, kHeight - kLid, kBlock + 0.04f}, palette::sun, 0.2f).glowing(0.75f);
            m.block({kBlock + 0.04f, kLid, kBlock + 0.04f}, palette::white, 0.1f)
                .at(0, kHeight - kLid, 0)
                .glowing(0.8f);
            for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
                const Quat facing = maths::euler({0, turn, 0});
                const Vec3 face = facing * Vec3(0, 0, kBlock / 2 + 0.04f);
                m.block({0.2f, 0.55f, 0.05f}, palette::ink, 0.06f).turned(0, turn, 0).at(face + Vec3(0, 0.7f, 0));
                m.ball(0.12f, palette::ink).at(face + Vec3(0, 0.42f, 0));
            }
        }));
    tell.setActive(false);
    // The way it will go, on the floor from its side: a glowing arrow that grows over the rest.
    Object& arrow = kit::place(
        block, "Arrow",
        kit::model("escape slider arrow",
                   [](kit::Model& m) {
                       constexpr float kLength = 2.6f;
                       constexpr float kHead = 0.9f;
                       const kit::Outline outline{{0, -0.22f},  {kLength - kHead, -0.22f}, {kLength - kHead, -0.55f},
                                                  {kLength, 0}, {kLength - kHead, 0.55f},  {kLength - kHead, 0.22f},
                                                  {0, 0.22f}};
                       m.extrusion(outline, 0.04f, palette::sun, 0.01f).turned(90, 0, 0).glowing(0.9f);
                   }),
        {.at = {kBlock / 2 + 0.15f, 0.06f, 0}});
    arrow.setActive(false);
    deadly(block, "Edge", {kBlock, kHeight, kBlock}, {0, kHeight / 2, 0});
    auto& mover = block.add<SlidingTrap>();
    mover.look = look;
    mover.calm = calm;
    mover.tell = tell;
    mover.arrow = arrow;
    mover.moveFromLeft = fromLeft;
    mover.movementRange = range;
    mover.speed = seconds;
    mover.delay = 0.4f;
    return rail;
}

Object& addSpinner(Object& parent, Vec3 at, float degreesPerSecond) {
    constexpr float kArm = 6;
    Object& post = parent.addChild("Spinner", {.at = at});
    kit::place(post, "Post", kit::model("escape spinner post", [](kit::Model& m) {
                   m.cylinder(0.4f, 1.1f, palette::ink.lighter(0.3f)).striped(palette::sun, 3);
               }));
    // The circle in which the bar hurts is marked on the floor, so that its reach reads from any side, where a bar that
    // pointed at the camera looked half as long as it is: as far as the bar's end and the figure beyond it, where feet
    // just outside a circle only as wide as the bar were caught by the head. The bar passes at the height of the head's
    // underside, where the head stands out from the feet no further than the legs do, and its rim lies inside that
    // reach: a circle as far as the head's full width, with its rim beyond, turned the ring red on feet the bar never
    // touched, on the way round it.
    constexpr float kReach = kArm / 2 + kSpinnerFigureReach;
    // In the yellow of a warning line, not the red and white of what hurts: the mark is safe to stand on while the bar
    // is away, and only the bar kills.
    kit::place(post, "Sweep", kit::model("escape spinner sweep", [](kit::Model& m) {
                   m.cylinder(kReach, 0.02f, palette::sun.mixed(palette::white, 0.45f), 0).striped(palette::white, 12);
               }));
    // Its rim lies just outside, where the feet are safe, so that it bounds the circle without being part of it.
    kit::place(post, "SweepRim", kit::model("escape spinner sweep rim", [](kit::Model& m) {
                   constexpr float kRim = 0.1f;
                   m.torus(kReach + kRim, kRim, palette::sun.darker(0.15f)).at(0, 0.02f, 0);
               }));
    Object& bar = post.addChild("Bar", {.at = {0, 0.8f, 0}});
    // Drawn as wide and as deep as it hurts, where a slimmer bar was seen to pass across the figure's edge and leave
    // it standing.
    static constexpr Vec3 kBar{kArm, 0.6f, 0.5f};
    kit::place(bar, "Arm", kit::model("escape spinner arm", [](kit::Model& m) {
                   // Red with white bands, like every other thing that hurts, where a white bar read as a rail.
                   m.box(kBar, kDanger).striped(palette::white, 10);
               }));
    deadly(bar, "Arm", kBar, Vec3(0));
    auto& turn = bar.add<RotateTrap>();
    turn.spinAxis = 2;
    turn.speed = degreesPerSecond;
    return post;
}

Object& addSpikes(Object& parent, Vec3 at, float delay) {
    Object& pit = parent.addChild("SpikePit", {.at = at});
    kit::place(
        pit, "Plate", kit::model("escape spike plate", [](kit::Model& m) {
            // A grey steel grate with a yellow rim while it is flat and safe, so that it reads apart at a
            // glance from the glowing red of the warning and the red and white points, where a pale red plate
            // looked like either. The rim reaches as far as the points reach the legs from their edge, so that
            // feet off the rim are safe and the ring's warning ends as they step off it.
            constexpr float kReach = kCell - 0.3f + 2 * kLegReach;
            m.block({kReach, 0.03f, kReach}, palette::sun.darker(0.25f), 0).striped(palette::ink.lighter(0.3f), 8);
            m.block({kCell - 0.1f, 0.04f, kCell - 0.1f}, palette::sun.darker(0.1f), 0);
            m.block({kCell - 0.4f, 0.05f, kCell - 0.4f}, kSteel.darker(0.35f), 0)
                .striped(palette::ink.lighter(0.45f), 5);
        }));
    // Glows on the plate while the spikes come up, before their points show.
    Object& warning = kit::place(
        pit, "Warning",
        kit::model("escape spike warning",
                   [](kit::Model& m) {
                       m.block({kCell - 0.3f, 0.03f, kCell - 0.3f}, kDanger, 0).striped(palette::sun, 4).glowing(0.8f);
                   }),
        {.at = {0, 0.03f, 0}});
    // The fuse: a glowing yellow rim round the plate, shown as the points start down, which closes in on the middle
    // until they start up again.
    Object& fuse = kit::place(
        pit, "Fuse",
        kit::model(
            "escape spike fuse",
            [](kit::Model& m) {
                constexpr float kSide = kCell - 0.1f;
                constexpr float kBar = 0.16f;
                for (const float sign : {-1.0f, 1.0f}) {
                    m.block({kSide, 0.06f, kBar}, palette::sun, 0).at(0, 0, sign * (kSide - kBar) / 2).glowing(0.7f);
                    m.block({kBar, 0.06f, kSide}, palette::sun, 0).at(sign * (kSide - kBar) / 2, 0, 0).glowing(0.7f);
                }
            }),
        {.at = {0, 0.06f, 0}});
    // With the warning, short points grow up out of the glow where the spikes will come, in their red and white.
    Object& tips = kit::place(pit, "Tips", spikeRow(kCell - 0.2f, 0.35f), {.at = {0, 0.05f, 0}});
    constexpr float kPoints = 0.9f;
    Object& spikes = pit.addChild("Spikes");
    spikes.add<MeshRenderer>({.mesh = spikeRow(kCell - 0.2f, kPoints)});
    deadly(spikes, "Points", {kCell - 0.3f, kPoints, kCell - 0.3f}, {0, kPoints / 2, 0});
    auto& cycle = spikes.add<SpikeStatic>();
    cycle.speed = 1.1f;
    cycle.delay = delay;
    cycle.warning = warning;
    cycle.fuse = fuse;
    cycle.tips = tips;
    cycle.pointHeight = kPoints;
    return pit;
}

Object& addPendulum(Object& parent, Vec3 at, float seconds, float delay) {
    constexpr float kPivot = 4.2f;
    constexpr float kArm = 3.4f;
    Object& frame = parent.addChild("Pendulum", {.at = at});
    Object& posts = kit::place(frame, "Frame", kit::model("escape pendulum frame", [](kit::Model& m) {
                                   // Banded in the mounts' yellow, where plain grey sank into a dusky floor.
                                   m.block({0.3f, kPivot + 0.2f, 0.3f}, palette::ink.lighter(0.3f))
                                       .striped(palette::sun, 5)
                                       .at(-kCell * 1.5f, 0, 0)
                                       .mirrored();
                                   m.block({kCell * 3 + 0.3f, 0.3f, 0.3f}, palette::ink.lighter(0.3f))
                                       .striped(palette::sun, 6)
                                       .at(0, kPivot, 0);
                               }));
    // The frame fades while it stands between the camera and the player, or the player walks under it, where its
    // crossbar hid the player's head; the axe, which hurts, stays solid.
    posts.add<SeeThrough>().hiding = SeeThrough::Hiding::WhenBetweenOrWithin;
    // The head is drawn the size it hurts, a thick wedge as wide, as tall and as deep as its reach, where a thin disc
    // a little wider than the reach and a tenth as deep was seen to pass over the player and leave it standing.
    constexpr Vec3 kBlade{1.4f, 1.2f, 0.6f};
    // Its floor mark: the strip under its swing in which the head comes low enough to touch the figure, and as far to
    // each side as the figure reaches from its feet, so that feet outside the mark are safe from it.
    constexpr float kHeadTop = 1.95f;
    float sweep = 0;
    for (float angle = 0; angle <= 70; angle += 1) {
        const float a = glm::radians(angle);
        for (const float x : {-kBlade.x / 2, kBlade.x / 2}) {
            for (const float y : {-kArm - kBlade.y / 2, -kArm + kBlade.y / 2}) {
                const float high = kPivot + x * std::sin(a) + y * std::cos(a);
                if (high < kHeadTop) sweep = std::max(sweep, x * std::cos(a) - y * std::sin(a));
            }
        }
    }
    const Vec2 mark(2 * (sweep + kFigureReach), kBlade.z + 2 * kFigureReach);
    // In the yellow of a warning line, as the spinning bar's circle: the strip is safe while the axe is away.
    kit::place(
        frame, "Lane", kit::model(fmt::format("escape pendulum sweep {} {}", mark.x, mark.y), [=](kit::Model& m) {
            m.block({mark.x, 0.02f, mark.y}, palette::sun.mixed(palette::white, 0.45f), 0).striped(palette::white, 8);
            constexpr float kRim = 0.12f;
            for (const float sign : {-1.0f, 1.0f}) {
                m.block({mark.x, 0.03f, kRim}, palette::sun.darker(0.15f), 0).at(0, 0, sign * (mark.y + kRim) / 2);
                m.block({kRim, 0.03f, mark.y + 2 * kRim}, palette::sun.darker(0.15f), 0)
                    .at(sign * (mark.x + kRim) / 2, 0, 0);
            }
        }));
    Object& pivot = frame.addChild("Pivot", {.at = {0, kPivot, 0}});
    kit::place(
        pivot, "Handle", kit::model("escape axe handle", [=](kit::Model& m) {
            m.block({0.12f, kArm - kBlade.y / 2, 0.12f}, palette::ink.lighter(0.4f)).at(0, -kArm + kBlade.y / 2, 0);
        }));
    kit::place(pivot, "Axe", kit::model("escape axe blade", [=](kit::Model& m) {
                   // Steel, with the red and white of all that hurts along its cutting edge.
                   m.block(kBlade, kSteel, 0.08f).at(0, -kArm - kBlade.y / 2, 0);
                   m.block({kBlade.x, 0.45f, kBlade.z}, kDanger, 0.06f)
                       .striped(palette::white, 4)
                       .at(0, -kArm - kBlade.y / 2, 0);
               }));
    deadly(pivot, "Blade", kBlade, {0, -kArm, 0});
    auto& swing = pivot.add<SwingingTrap>();
    swing.swingSeconds = seconds;
    swing.delaySeconds = delay;
    swing.endAngle = 70;
    return frame;
}

Object& addBoxer(Object& parent, Vec3 at, bool fromRight, float delay) {
    // The glove's travel is set in the units of a small model, so the whole of it is scaled up.
    constexpr float kScale = 30;
    // The glove, its mount and its lane are one trap, so that what is drawn of it holds the lane it punches along.
    Object& trap = parent.addChild("BoxerTrap");
    Object& boxer = trap.addChild(
        "Boxer", {.at = at + Vec3(0, 0.9f, 0), .turn = {0, fromRight ? 0.0f : 180.0f, 0}, .scale = Vec3(kScale)});
    Object& spring = boxer.addChild("Spring", {.scale = {0.1f, 1, 1}});
    kit::place(spring, "Coil", kit::model("escape boxer spring", [](kit::Model& m) {
                   for (int i = 0; i < 6; ++i) {
                       // Steel: a golden coil read as a row of coins.
                       m.torus(0.009f, 0.0022f, kSteel.darker(0.25f)).turned(0, 0, 90).at(-0.012f - i * 0.02f, 0, 0);
                   }
               }));
    Object& glove = boxer.addChild("Glove", {.at = {BoxingGlove::kRestX, 0, 0}});
    kit::place(glove, "Fist", kit::model("escape boxer glove", [](kit::Model& m) {
                   m.ball({0.0225f, 0.02f, 0.02f}, kDanger).at(-0.02f, 0, 0);
                   m.ball({0.008f, 0.009f, 0.009f}, kDanger.darker(0.15f)).at(-0.012f, 0.012f, 0.012f);
                   // The cuff within what hurts of the glove, where one behind it was drawn beyond its reach.
                   m.cylinder(0.014f, 0.02f, palette::white).turned(0, 0, 90).at(-0.007f, 0, 0);
               }));
    constexpr Vec3 kFist{0.045f, 0.04f, 0.04f};
    constexpr float kFistCentre = -0.02f;
    deadly(glove, "Fist", kFist, {kFistCentre, 0, 0});
    auto& punch = boxer.add<BoxingGlove>();
    punch.spring = spring;
    punch.boxing = glove;
    punch.speed = 0.18f;
    punch.delay = delay;
    kit::place(trap, "Mount",
               kit::model("escape boxer mount",
                          [](kit::Model& m) {
                              m.block({0.5f, 1.6f, 1.2f}, palette::ink.lighter(0.3f), 0.1f).striped(palette::sun, 3);
                          }),
               {.at = at + Vec3(fromRight ? 1.9f : -1.9f, 0, 0)});
    // Warning stripes on the floor over all that the fist sweeps, from its mount to the far end of its punch, and to
    // each side as far as the figure's head reaches out from its feet, as the sliding box's lane is, where a lane that
    // stopped short of the punch's end let the glove hit a player who stood beyond the red.
    constexpr float kNearEnd = (BoxingGlove::kRestX + kFistCentre + kFist.x / 2) * kScale + kFigureReach;
    constexpr float kFarEnd = (BoxingGlove::kPunchX + kFistCentre - kFist.x / 2) * kScale - kFigureReach;
    constexpr float kLaneLength = kNearEnd - kFarEnd;
    constexpr float kLaneWidth = kFist.z * kScale + 2 * kFigureReach;
    const float laneMiddle = (kNearEnd + kFarEnd) / 2;
    // Not a rug: a red edge round the floor, and inside it a row of chevrons that point the way the fist flies; the
    // whole beats as the glove waits and stands full while it is out (the glove's own part), so that it reads as danger
    // that moves. A solid striped strip was taken for a carpet.
    // Drawn for a punch along +x, and turned round for a glove that punches the other way.
    constexpr float way = 1;
    Object& lane = kit::place(
        trap, "Lane",
        kit::model("escape boxer lane",
                   [=](kit::Model& m) {
                       constexpr float kRim = 0.14f;
                       for (const float sign : {-1.0f, 1.0f}) {
                           m.block({kLaneLength, 0.03f, kRim}, kDanger, 0)
                               .at(0, 0, sign * (kLaneWidth - kRim) / 2)
                               .glowing(0.6f);
                           m.block({kRim, 0.03f, kLaneWidth}, kDanger, 0)
                               .at(sign * (kLaneLength - kRim) / 2, 0, 0)
                               .glowing(0.6f);
                       }
                       // Chevrons of the travel, each two arms that meet at the tip, ahead along the punch: red over a
                       // white border, with the floor seen between them.
                       const int chevrons = std::max(2, static_cast<int>(kLaneLength / 1.1f));
                       const float arm = kLaneWidth * 0.45f;
                       const float along = arm / 2 * std::sqrt(0.5f);
                       // Within the rim: each chevron's middle on its share of the length, short of the ends by its own
                       // reach.
                       const float inner = kLaneLength - 2 * (along + 0.35f);
                       for (int i = 0; i < chevrons; ++i) {
                           const float x = -inner / 2 + inner * (static_cast<float>(i) + 0.5f) / chevrons + way * along;
                           for (const float sign : {-1.0f, 1.0f}) {
                               const float yaw = sign * way * 45;
                               m.block({arm + 0.1f, 0.03f, 0.36f}, palette::white, 0)
                                   .turned(0, yaw, 0)
                                   .at(x - way * along, 0, sign * along)
                                   .glowing(0.5f);
                               m.block({arm, 0.05f, 0.22f}, kDanger, 0)
                                   .turned(0, yaw, 0)
                                   .at(x - way * along, 0.01f, sign * along)
                                   .glowing(0.6f);
                           }
                       }
                   }),
        {.at = at + Vec3(fromRight ? laneMiddle : -laneMiddle, 0.01f, 0), .turn = {0, fromRight ? 180.0f : 0, 0}});
    punch.lane = lane.get<MeshRenderer>();
    return trap;
}

Object& addBearTrap(Object& parent, Vec3 at) {
    Object& trap = parent.addChild("BearTrap", {.at = at});
    // Round, where the spring trap is square: a dark ring with a crown of teeth round its rim, so that from above it
    // reads as an open mouth, and the spring trap's two long jaws read as something else. It lies in a wider dark
    // ring sunk in the floor, its teeth low and in dark red and steel: white teeth and a pale plate under the axe's
    // gantry read as two discs hung on its frame.
    kit::place(trap, "Base", kit::model("escape bear trap base", [](kit::Model& m) {
                   m.cylinder(1.03f, 0.01f, kSteel.darker(0.7f));
                   m.cylinder(0.9f, 0.05f, palette::ink.lighter(0.2f));
                   m.torus(0.9f, 0.06f, kSteel.darker(0.45f));
                   constexpr int kTeeth = 14;
                   for (int i = 0; i < kTeeth; ++i) {
                       const float angle = glm::radians(360.0f * i / kTeeth);
                       m.cone(0.09f, 0.18f, i % 2 == 0 ? kDanger.darker(0.3f) : kSteel.darker(0.35f))
                           .at(std::sin(angle) * 0.9f, 0.05f, std::cos(angle) * 0.9f);
                   }
               }));
    // The jaw lies open on the floor, hinged at its near edge, and snaps over when something steps on it.
    Object& hinge = trap.addChild("Hinge", {.at = {0, 0.05f, -0.8f}});
    hinge.setLayer(Layer::ignoreRays());
    hinge.add<BoxCollider>({.size = {1.4f, 0.3f, 1.4f}, .centre = {0, 0.15f, 0.8f}, .trigger = true});
    hinge.add<BearTrap>();
    Object& jaw = kit::place(hinge, "Jaw", kit::model("escape bear trap jaw", [](kit::Model& m) {
                                 // A round steel plate with the red pad that sets it off in its middle.
                                 m.cylinder(0.72f, 0.04f, kSteel.darker(0.4f), 0.02f).at(0, 0, 0.8f);
                                 m.cylinder(0.32f, 0.06f, kDanger, 0.02f).at(0, 0, 0.8f);
                                 m.torus(0.32f, 0.03f, kDanger.darker(0.35f)).at(0, 0.06f, 0.8f);
                             }));
    constexpr Vec3 kTeeth{1.5f, 0.15f, 1.6f};
    deadly(hinge, "Teeth", kTeeth, {0, 0.05f, 0.8f});
    addSnapTell(trap, {kTeeth.x, kTeeth.z}, {jaw});
    return trap;
}

Object& addSpringTrap(Object& parent, Vec3 at) {
    Object& trap = parent.addChild("SpringTrap", {.at = at});
    trap.setLayer(Layer::ignoreRays());
    trap.add<BoxCollider>({.size = {1.4f, 0.3f, 1.4f}, .centre = {0, 0.15f, 0}, .trigger = true});
    kit::place(trap, "Base", kit::model("escape spring trap base", [](kit::Model& m) {
                   m.block({1.7f, 0.05f, 1.7f}, palette::ink.lighter(0.35f), 0).striped(palette::sun, 4);
                   // The springs that throw the jaws up: steel coils along both outer edges.
                   for (const float side : {-1.0f, 1.0f}) {
                       for (int i = 0; i < 3; ++i) {
                           for (int turn = 0; turn < 3; ++turn) {
                               m.torus(0.1f, 0.025f, kSteel)
                                   .turned(0, 0, 90)
                                   .at(side * (0.84f - turn * 0.05f), 0.12f, -0.5f + i * 0.5f);
                           }
                       }
                   }
               }));
    // Two jaws lie open on either side, and clap shut over the middle.
    std::vector<Ref<Object>> jaws;
    for (const float side : {-1.0f, 1.0f}) {
        Object& hinge = trap.addChild(side < 0 ? "LeftJaw" : "RightJaw", {.at = {side * 0.8f, 0.05f, 0}});
        jaws.emplace_back(
            kit::place(hinge, "Jaw",
                       kit::model("escape spring trap jaw",
                                  [](kit::Model& m) {
                                      // A long red jaw with a white arrow that points to the middle, where the
                                      // two clap together, and its teeth along the edge that meets the other's.
                                      m.block({0.8f, 0.06f, 1.5f}, kDanger, 0).at(0.4f, 0, 0);
                                      for (const float z : {-0.22f, 0.22f}) {
                                          m.block({0.42f, 0.03f, 0.1f}, palette::white, 0)
                                              .turned(0, z < 0 ? -40.0f : 40.0f, 0)
                                              .at(0.36f, 0.06f, z * 0.72f);
                                      }
                                      for (int i = 0; i < 5; ++i)
                                          m.cone(0.09f, 0.25f, palette::white).at(0.75f, 0.04f, -0.6f + i * 0.3f);
                                  }),
                       {.turn = {0, side < 0 ? 0.0f : 180.0f, 0}}));
        deadly(hinge, "Teeth", {0.8f, 0.15f, 1.5f}, {-side * 0.4f, 0.05f, 0});
    }
    addSnapTell(trap, {1.6f, 1.5f}, std::move(jaws));
    auto& animator = trap.add<Animator>();
    animator.addState("Open", Clip("Open", 1, Repeat::Loop));
    animator
        .addState("Shut", Clip("Shut", 0.15f)
                              .turn("LeftJaw", {{0, {0, 0, 0}}, {1, {0, 0, 85}}})
                              .turn("RightJaw", {{0, {0, 0, 0}}, {1, {0, 0, -85}}}))
        .onTrigger("On");
    trap.add<BearTrapEscape>().animator = animator;
    return trap;
}

Object& addSaw(Object& parent, Vec3 at, std::vector<Vec3> points, float speed) {
    constexpr float kHeight = 0.7f;
    // Its round is cut into the floor as a groove, unbroken: pale lips and a dark channel with a thin red line down
    // it, closed from the last point back to the first, so that where it will go reads before it gets there. Red and
    // white dashes, like the dark dashes of the guards' rings, read as one more dashed line of another meaning.
    std::string track = "escape saw track";
    for (const Vec3& point : points) track += fmt::format(" {} {}", point.x, point.z);
    kit::place(parent, "SawTrack", kit::model(track, [&points](kit::Model& m) {
                   for (std::size_t i = 0; i < points.size(); ++i) {
                       const Vec3 from = maths::flat(points[i]);
                       const Vec3 to = maths::flat(points[(i + 1) % points.size()]);
                       const float length = glm::length(to - from);
                       if (length < 0.01f) continue;
                       const float yaw = maths::yawOf(to - from);
                       // In short lengths that meet end to end, so that the saw is never far from a corner of it.
                       const int pieces = std::max(1, static_cast<int>(std::ceil(length / 0.8f)));
                       const float piece = length / static_cast<float>(pieces);
                       for (int i = 0; i < pieces; ++i) {
                           const Vec3 middle = from + (to - from) * ((static_cast<float>(i) + 0.5f) / pieces);
                           const bool isEnd = i == 0 || i == pieces - 1;
                           const float over = isEnd ? 0.31f : 0;
                           m.block({0.62f, 0.02f, piece + 2 * over}, kSteel.darker(0.2f), 0)
                               .turned(0, yaw, 0)
                               .at(middle.x, 0.01f, middle.z);
                           m.block({0.4f, 0.025f, piece + 2 * over * 0.65f}, palette::ink.lighter(0.15f), 0)
                               .turned(0, yaw, 0)
                               .at(middle.x, 0.012f, middle.z);
                           m.block({0.09f, 0.03f, piece + 2 * over * 0.15f}, kDanger, 0)
                               .turned(0, yaw, 0)
                               .at(middle.x, 0.014f, middle.z)
                               .glowing(0.5f);
                       }
                   }
               }));
    Object& saw = parent.addChild("Saw", {.at = at + Vec3(0, kHeight, 0)});
    for (Vec3& point : points) point.y = at.y + kHeight;
    Object& disc = saw.addChild("Disc");
    kit::place(disc, "Blade", kit::model("escape saw", [](kit::Model& m) {
                   // Its teeth end where it hurts, where teeth beyond it were drawn beyond its reach.
                   m.cylinder(0.72f, 0.1f, kSteel).at(0, -0.05f, 0);
                   m.cylinder(0.3f, 0.16f, kDanger).at(0, -0.08f, 0);
                   for (int i = 0; i < 12; ++i) {
                       const float angle = glm::radians(30.0f * i);
                       m.cone(0.12f, 0.23f, kSteel)
                           .turned(90, 30.0f * i, 0)
                           .at(std::sin(angle) * 0.72f, 0, std::cos(angle) * 0.72f);
                   }
               }));
    tween::rotateLocal(disc, {0, 360, 0}, 0.6f, tween::Turn::Relative).ease(Ease::Linear).loops(-1, Loop::Incremental);
    deadly(saw, "Teeth", {1.9f, 0.8f, 1.9f}, Vec3(0));
    auto& mover = saw.add<TrapMovement>();
    mover.speed = speed;
    mover.points = std::move(points);
    return saw;
}

Object& addSpikeBall(Object& parent, Vec3 at, float speed, float run) {
    constexpr float kRadius = 0.75f;
    // Its way is marked on the floor, from where it starts to where it stops, with chevrons the way it rolls, where a
    // ball that crept down beside the wall was never seen to roll at anyone.
    const float length = run + kRadius;
    const float way = speed < 0 ? -1.0f : 1.0f;
    Object& lane = parent.addChild("SpikeBallLane", {.at = at, .turn = {0, way < 0 ? 180.0f : 0.0f, 0}});
    kit::place(lane, "Lane", kit::model(fmt::format("escape spike ball lane {}", length), [=](kit::Model& m) {
                   const float middle = length / 2 - kRadius;
                   m.block({2 * kRadius, 0.02f, length}, palette::ink.lighter(0.35f), 0).at(0, 0, middle);
                   m.block({2 * kRadius + 0.2f, 0.015f, length + 0.2f}, kDanger, 0).at(0, 0, middle);
                   constexpr float kArm = 0.5f;
                   const kit::Outline chevron{{-kArm, 0},     {0, kArm},         {kArm, 0},
                                              {kArm, -0.28f}, {0, kArm - 0.28f}, {-kArm, -0.28f}};
                   for (float along = kCell / 2; along < run - 0.3f; along += kCell / 2) {
                       m.extrusion(chevron, 0.03f, palette::white, 0.01f).turned(90, 0, 0).at(0, 0.03f, along);
                   }
               }));
    Object& ball = parent.addChild("SpikeBall", {.at = at + Vec3(0, kRadius, 0)});
    // It slides without friction and without turning, so it keeps its speed and its lane; its look rolls instead.
    ball.add<SphereCollider>({.radius = kRadius, .material = {.friction = 0}});
    auto& body =
        ball.add<Rigidbody>({.mass = 20, .freeze = Freeze::PositionX | Freeze::Rotation, .drag = 0, .angularDrag = 0});
    Object& look = ball.addChild("Look");
    kit::place(look, "Spikes", kit::model("escape spike ball", [](kit::Model& m) {
                   // Its points end where it hurts, where points that stood out beyond it were drawn beyond its
                   // reach.
                   m.ball(Vec3(kRadius * 0.76f), kDanger).striped(palette::white, 4);
                   // Rings of points from the top down; each cone stands on +y turned by its tilt and then its way
                   // round.
                   const std::pair<float, int> rings[] = {{0, 1}, {50, 5}, {90, 7}, {130, 5}, {180, 1}};
                   for (const auto& [tilt, count] : rings) {
                       for (int i = 0; i < count; ++i) {
                           const float round = 360.0f * i / count + tilt;
                           const float x = glm::radians(tilt), y = glm::radians(round);
                           const Vec3 out(std::sin(y) * std::sin(x), std::cos(x), std::cos(y) * std::sin(x));
                           m.cone(0.13f, 0.25f, kSteel).turned(tilt, round, 0).at(out * (kRadius - 0.25f));
                       }
                   }
               }));
    const float turn = glm::degrees(speed / kRadius);
    tween::rotateLocal(look, {turn, 0, 0}, 1, tween::Turn::Relative).ease(Ease::Linear).loops(-1, Loop::Incremental);
    deadly(ball, "Points", Vec3(kRadius * 2), Vec3(0));
    auto& roll = ball.add<SpikeBall>();
    roll.body = body;
    roll.speed = speed;
    return ball;
}

}  // namespace funfair::escape
