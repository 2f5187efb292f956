/*
 * Builds an indoor room as a tree of objects: light, floor and a static group with the border,
 * walls, hangings, furniture and toys. `playroom` goes round the sides of the play area and lets
 * the helpers dress one side at a time. They place things by distance along the side, distance out
 * from it and height, so the same code serves each side. The two counters and the random stream
 * pass from side to side by reference, so the order of the calls decides what stands where.
 */
#include "kit/places/playroom.h"

#include "kit/places/parts.h"
#include "kit/places/props.h"
#include "kit/places/side.h"
#include "kit/places/spans.h"

namespace funfair::kit {
namespace {

/// The strip between the play area and the walls.
constexpr float kMargin = 4;
/// How far the floor and the side walls run on behind an open side.
constexpr float kApron = 24;
constexpr float kPanelHeight = 2.2f;
constexpr float kBorderGap = 0.3f;
/// The figures are toys, so the furniture is large for them.
constexpr float kFurnitureScale = 1.35f;
constexpr float kBay = 6.5f;

// Placed in this order and begun again after the last, so a new entry shifts the pieces that
// follow it.
constexpr std::array kFurniture{&props::bookcase, &props::lamp,   &props::sofa,       &props::pottedPlant,
                                &props::toyBox,   &props::chair,  &props::blockTower, &props::armchair,
                                &props::drawers,  &props::rocket, &props::television};
constexpr std::array kToys{&props::ball,  &props::block,   &props::duck,      &props::drum,   &props::teddy,
                           &props::train, &props::cushion, &props::ringStack, &props::present};

/// Faces +z.
void describeWallpaper(Model& m, float length, float wallHeight, Colour colour) {
    const auto strip = [&](float left, float right, float bottom, float top, Colour paint, float z) -> Shape& {
        return m.extrusion({{left, bottom}, {right, bottom}, {right, top}, {left, top}}, 0, paint).at(0, 0, z);
    };
    // Rounded down, then stretched to fill the wall: a length of 24 gives 21 stripes of about
    // 1.14.
    const int stripes = static_cast<int>(length / 1.1f);
    for (int i = 0; i < stripes; ++i) {
        const float left = length * i / stripes - length / 2;
        strip(left, left + length / stripes, kPanelHeight, wallHeight, i % 2 ? colour : colour.lighter(0.28f), 0);
        // Only odd stripes carry stars, and every second one of those starts 1.5 higher: stripe 1
        // at 4, stripe 3 at 5.5, stripe 5 at 4 again.
        for (float height = 4.0f + i / 2 % 2 * 1.5f; i % 2 && height < wallHeight - 1; height += 3) {
            m.extrusion(outlines::star(0.26f), 0, palette::cream).at(left + length / stripes / 2, height, 0.02f);
        }
    }
    strip(-length / 2, length / 2, 0, kPanelHeight, palette::cream, 0).shadedTo(palette::sand);
    m.block({length, 0.18f, 0.25f}, palette::white, 0).at(0, kPanelHeight, 0);
    m.block({length, 0.35f, 0.2f}, palette::white, 0);
}

// `from` and `to` are measured along the side from its middle. The paper faces +z, so the extra
// half turn makes it look into the room.
void addWall(Object& room, const Side& side, float from, float to, const PlayroomOptions& options) {
    const float length = to - from;
    const MeshPtr paper =
        model(parts::key(fmt::format("Wallpaper {:.2f} {:.2f}", length, options.wallHeight), options.wallColour),
              [&](Model& m) { describeWallpaper(m, length, options.wallHeight, options.wallColour); });
    place(room, "Wall", paper, {.at = side.point((from + to) / 2, kMargin), .turn = {0, side.yaw + 180, 0}})
        .get<MeshRenderer>()
        ->castsShadow = false;
}

void addHangings(Object& room, const Side& side, bool night) {
    const float length = side.length + 2 * kMargin;
    // The lowest bit makes the count odd, so that there is a middle bay, and never zero. A side of
    // 16 gives a length of 24 and so 3 bays of 8.
    const int bays = static_cast<int>(length / kBay) | 1;
    for (int i = 0; i < bays; ++i) {
        const float left = length * i / bays - length / 2;
        const float right = left + length / bays;
        // The middle bay, number `bays / 2`, adds up to an even number and so is a window. Of 3
        // bays, 0 and 2 hold pictures.
        const bool isWindow = (i + bays / 2) % 2 == 0;
        prop(room, isWindow ? props::window : props::picture,
             {.at = side.point((left + right) / 2, kMargin - 0.1f, isWindow ? 3.8f : 4.8f),
              .yaw = side.yaw + 180,
              .scale = kFurnitureScale,
              .colour = isWindow ? (night ? palette::ink.mixed(palette::blue, 0.3f) : palette::sky) : parts::bright(i),
              .castsShadow = false});
        // Clear of the windows, whose curtain rail ends at about 3.8 + 2.84 * 1.35 = 7.6.
        const Vec3 from = side.point(left, kMargin - 0.3f, 8.9f);
        const Vec3 to = side.point(right, kMargin - 0.3f, 8.9f);
        night ? fairyLights(room, from, to) : bunting(room, from, to, 0.7f);
    }
}

// Fills the wall from one end until a piece does not fit. That piece is not counted in `next`, so
// it begins the next side instead of being left out.
void addFurniture(Object& room, const Side& side, std::size_t& next) {
    const float end = side.length / 2 + kMargin / 2;
    for (float along = -end;; ++next) {
        const Prop& kind = *kFurniture[next % kFurniture.size()];
        const Bounds box = propBounds(kind);
        const float width = box.size().x * kFurnitureScale;
        if (along + width > end) return;
        // `box.min.z` is negative for a prop that reaches behind its origin, so it brings the
        // origin in until the back is 0.2 off the wall: about 3.31 out for the bookcase.
        prop(room, kind,
             {.at = side.point(along + width / 2, kMargin - 0.2f + box.min.z * kFurnitureScale),
              .yaw = side.yaw + 180,
              .scale = kFurnitureScale});
        along += width + 1;
    }
}

void addToys(Object& room, const Side& side, std::size_t& next, RandomStream& random) {
    // Each toy draws two random numbers, its turn and the step to the next. One more draw would
    // rearrange the toys after it.
    for (float along = 1 - side.length / 2; along < side.length / 2; along += random.range(3.5f, 5.5f)) {
        prop(room, *kToys[next++ % kToys.size()],
             {.at = side.point(along, 1.45f), .yaw = side.yaw + 180 + random.range(-50, 50), .scale = 0.95f});
    }
}

/// Over the walls and the margin, seen from below; a cornice runs round where it meets the walls.
void addCeiling(Object& room, const PlayroomOptions& options, float apron) {
    // Needs `options.ceiling` to be set.
    const Vec2 span = options.size + 2 * kMargin + Vec2(0, apron);
    const float height = options.wallHeight;
    const MeshPtr mesh =
        model(parts::key(fmt::format("Ceiling {:.2f} {:.2f} {:.2f}", span.x, span.y, height), *options.ceiling),
              [&](Model& m) {
                  // Lit from below by no sun, it glows a little so that it reads as a pale ceiling, not a shadow.
                  m.block({span.x + 1, 0.2f, span.y + 1}, *options.ceiling, 0).at(0, height, 0).glowing(0.3f);
                  constexpr float kCornice = 0.35f;
                  for (const float side : {-1.0f, 1.0f}) {
                      m.block({span.x, kCornice, kCornice}, palette::white, 0.05f)
                          .at(0, height - kCornice, side * (span.y / 2 - kCornice / 2));
                      m.block({kCornice, kCornice, span.y}, palette::white, 0.05f)
                          .at(side * (span.x / 2 - kCornice / 2), height - kCornice, 0);
                  }
              });
    place(room, "Ceiling", mesh, {.at = {0, 0, -apron / 2}}).get<MeshRenderer>()->castsShadow = false;
}

}  // namespace

Object& playroom(Object& parent, const PlayroomOptions& options) {
    Object& root = parent.addChild("Playroom", {.at = options.at, .turn = {0, options.yaw, 0}});
    Atmosphere air = atmosphere(options.mood);
    // The light turns with the room, so it falls on the same walls whatever the yaw.
    air.sun.direction = root.rotation() * air.sun.direction;
    air.fog.enabled = false;
    root.add<Environment>(air);

    const float apron = options.allRound ? 0 : kApron;
    // The apron grows the floor only towards -z: for a play area of 16 it is 48 deep around z =
    // -12, from -36 to the wall at 12.
    floor(root, {.at = {0, 0, -apron / 2},
                 .size = options.size + 2 * kMargin + Vec2(0, apron),
                 .pattern = options.pattern,
                 .colour = options.floorColour,
                 .solid = options.solid,
                 .layer = options.layer});

    Object& room = scenery(root, "Furnishings");
    fenceAround(room, {}, options.size + 2 * kBorderGap,
                {.style = FenceStyle::Bumper, .colour = palette::pink, .solid = options.solid, .layer = options.layer});
    RandomStream random(options.seed);
    // Seed 1 begins with the potted plant and, among the toys, the block.
    std::size_t furniture = std::abs(options.seed) * 3;
    std::size_t toys = std::abs(options.seed);
    for (const Side& side : Side::around(options.size)) {
        // Comes before the test for the open side, so that toys lie there as well.
        addToys(room, side, toys, random);
        if (side.yaw == 180 && !options.allRound) continue;
        const float half = side.length / 2 + kMargin;
        // The two walls beside the open side run on over the apron, each at the end that meets it:
        // -36 to 12 and -12 to 36 for a side of 16. Hangings and furniture do not follow them
        // there.
        addWall(room, side, -half - (side.yaw == 270 ? apron : 0), half + (side.yaw == 90 ? apron : 0), options);
        addHangings(room, side, options.mood == Mood::Night);
        addFurniture(room, side, furniture);
    }
    if (options.ceiling) addCeiling(room, options, apron);
    return root;
}

}  // namespace funfair::kit
