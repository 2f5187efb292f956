/*
 * Builds a fair around a rectangular play area, or only the open country around it. One turned
 * root holds everything, so positions here are relative to the middle of the play area. Sky,
 * ground, hills and floor come first, then a Planner fills the belts outside the area, and the
 * fence, if wanted, comes last. Props that pass through plant() are placed first come, first
 * served: each claims a circle of ground, and a later one that would overlap it is left out. The
 * chosen Land selects one table row, which supplies the colours and plants for planner, floor and
 * hills alike.
 */
#include "kit/places/fairground.h"

#include "kit/places/parts.h"
#include "kit/places/props.h"
#include "kit/places/side.h"

namespace funfair::kit {
namespace {

// The country's ground runs on beneath the play floor, whose top is at 0. Lying a little lower
// keeps the two surfaces from coinciding and flickering.
constexpr float kGroundLevel = -0.04f;
/// How far outside the play area the fence stands.
constexpr float kFenceGap = 0.25f;
// A target, not a limit: addLamps() settles on a whole, odd number of spans, which gives 7.4 for a
// side of 20.
constexpr float kLampSpacing = 9;
constexpr float kStringHeight = 3.45f;
/// Things on the camera's side are low for this far.
constexpr float kCameraRoom = 22;

struct Plant {
    const Prop* kind;
    Colour colour;
};

struct Country {
    Colour ground;
    Colour floor;
    Colour hill;
    // Their colours also dot the hills: describeHill() goes through the four in order and returns
    // to the first for its fifth tree.
    std::array<Plant, 4> tall;
    std::array<Plant, 2> low;
    std::array<Plant, 4> tiny;
};

/// Sand would be muddy in blue light.
constexpr Colour kMoonlitFloor = Colour::hex(0xd9ccff);
constexpr Colour kBlossom = Colour::hex(0xffa3cd);
constexpr Colour kMint = Colour::hex(0x8fe8cd);
constexpr Colour kFrost = Colour::hex(0x7fd0c4);

/// By Land.
constexpr std::array<Country, 5> kCountries{{
    {palette::grass,
     palette::sand,
     Colour::hex(0x62c96a),
     {{{&props::tree, palette::leaf},
       {&props::tree, kBlossom},
       {&props::poplar, palette::grass},
       {&props::pine, palette::leaf}}},
     {{{&props::bush, palette::leaf}, {&props::bush, Colour::hex(0x6acb52)}}},
     {{{&props::flowers, palette::white},
       {&props::flowers, palette::pink},
       {&props::flowers, palette::sun},
       {&props::tuft, palette::leaf}}}},
    {Colour::hex(0xc5d162),
     Colour::hex(0xf6d7ae),
     Colour::hex(0xe3b357),
     {{{&props::tree, palette::orange},
       {&props::tree, Colour::hex(0xf5735a)},
       {&props::poplar, palette::sun},
       {&props::pine, palette::leaf}}},
     {{{&props::pumpkin, palette::orange}, {&props::hayBale, palette::sun}}},
     {{{&props::flowers, palette::orange},
       {&props::tuft, palette::orange},
       {&props::flowers, palette::coral},
       {&props::tuft, palette::sun}}}},
    {Colour::hex(0xeef5ff),
     Colour::hex(0xbfe6fb),
     Colour::hex(0xe2ecff),
     {{{&props::pine, kFrost}, {&props::pine, palette::leaf}, {&props::tree, palette::white}, {&props::pine, kFrost}}},
     {{{&props::snowman, palette::coral}, {&props::bush, palette::white}}},
     {{{&props::tuft, kFrost},
       {&props::tuft, kFrost},
       {&props::tuft, palette::white},
       {&props::flowers, palette::sky}}}},
    {Colour::hex(0xfbe3a8),
     Colour::hex(0xe9b67c),
     Colour::hex(0xf2c684),
     {{{&props::palm, palette::leaf},
       {&props::palm, palette::grass},
       {&props::palm, palette::leaf},
       {&props::parasol, palette::sky}}},
     {{{&props::rock, Colour::hex(0xe8b9a0)}, {&props::bush, palette::grass}}},
     {{{&props::tuft, palette::grass},
       {&props::tuft, palette::leaf},
       {&props::flowers, palette::coral},
       {&props::tuft, palette::grass}}}},
    {Colour::hex(0xffc4df),
     palette::cream,
     Colour::hex(0xd9b3ff),
     {{{&props::lollipop, palette::coral},
       {&props::tree, kMint},
       {&props::lollipop, palette::violet},
       {&props::poplar, palette::pink}}},
     {{{&props::cupcake, palette::pink}, {&props::bush, kMint}}},
     {{{&props::flowers, palette::white},
       {&props::flowers, palette::sky},
       {&props::tuft, palette::pink},
       {&props::tuft, kMint}}}},
}};

/// Furnishes the belts of ground around a play area, and keeps things from standing in each other.
class Planner {
public:
    // The land's number is the index into kCountries, so the rows there must keep the order of the
    // Land enum, and a new land needs a row of its own. Options are held by reference and must
    // outlive the planner.
    Planner(Object& root, const FairgroundOptions& options)
        : options_(options),
          country_(kCountries[static_cast<int>(options.land)]),
          near_(scenery(root, "Stalls")),
          far_(scenery(root, "Outskirts")),
          random_(options.seed) {}

    // The order is a ranking, because whatever is planted first keeps its ground: the few big
    // rides, then the lamps, the stalls, the trees, and last the undergrowth, which fills the
    // gaps. Reordering the calls changes who gives way, and also which random numbers each plant
    // draws.
    void furnish() {
        const auto sides = Side::around(options_.size);
        // Leaves out the last side unless the camera turns all round. That side still gets
        // undergrowth, which is low.
        const auto builtUp = std::span(sides).first(options_.allRound ? 4 : 3);
        addRides(sides[0]);
        for (const Side& side : builtUp) addLamps(side);
        for (const Side& side : builtUp) addStalls(side);
        for (const Side& side : builtUp) addTrees(side);
        for (const Side& side : sides) addUndergrowth(side);
    }

private:
    // The circle of ground that a planted prop has claimed. Props in both groups share one list,
    // so near and far things also keep clear of each other.
    struct Plot {
        Vec3 centre;
        float radius;
    };

    /// Puts a prop there if there is room for it.
    void plant(Object& parent, const Prop& kind, PropOptions how) {
        const Vec3 size = propMesh(kind, how.colour)->bounds().size() * how.scale;
        // A little under half the wider horizontal extent, so neighbours may touch at the corners
        // of their bounds. A prop 2 wide and 3 deep claims a radius of 1.26, whatever its yaw.
        const float radius = std::max(size.x, size.z) * 0.42f;
        const auto isInTheWay = [&](const Plot& plot) {
            return glm::distance(plot.centre, how.at) < plot.radius + radius;
        };
        // A prop without room is dropped, not moved, so callers can't count on everything they ask
        // for being there.
        if (std::ranges::any_of(plots_, isInTheWay)) return;
        const Vec2 half = options_.size / 2.0f;
        // Keeps the view open for a camera on the -z side. With a play area of 20 by 20, anything
        // taller than 2 is refused where z is between -32 and -10 and x is within 13 of the
        // middle. It returns before a plot is recorded, so something low may still grow there.
        if (!options_.allRound && size.y > 2 && how.at.z < -half.y && how.at.z > -half.y - kCameraRoom &&
            std::abs(how.at.x) < half.x + 3) {
            return;
        }
        plots_.push_back({how.at, radius});
        how.at.y = kGroundLevel;
        // Only the near group casts shadows; rides and outer trees do without.
        how.castsShadow = &parent == &near_;
        prop(parent, kind, how);
    }

    /// Strews plants over a belt, about one for every `spacing` of its length.
    void strew(Object& parent, const Side& side, std::span<const Plant> plants, Vec2 belt, float spacing, Vec2 scale) {
        // A belt that starts further out also starts further past the ends of the side, so it
        // carries on around the corners.
        const float half = side.length / 2 + belt.x;
        // Each step moves the plant on by up to 0.7 of the spacing, which leaves at least 0.3 of
        // it between neighbours along the side. For a side of 20, the near trees start at -17 and
        // step by 6, which makes six attempts.
        for (float along = -half; along < half; along += spacing) {
            const Plant& one = random_.pick(plants);
            plant(parent, *one.kind,
                  {.at = side.point(along + random_.range(0, spacing * 0.7f), random_.range(belt.x, belt.y)),
                   .yaw = side.yaw + 180 + random_.range(-50, 50),
                   .scale = random_.range(scale.x, scale.y),
                   .colour = one.colour});
        }
    }

    /// The screen is narrow, so they crowd about the middle; and they grow with the way that they are seen across.
    void addRides(const Side& side) {
        // A depth of 20 gives about 1.15; from 80 on it stays at about 1.62. It enlarges the rides
        // and their distances alike, so the group keeps its layout.
        const float scale = 1 + std::min(options_.size.y, 80.0f) / 130;
        // An odd seed flips the sign and so mirrors the whole group from left to right.
        const float hand = options_.seed % 2 ? -scale : scale;
        const auto ride = [&](const Prop& kind, float along, float out) {
            // The sideways offset doubles as degrees of turn. At a depth of 20 and an even seed,
            // the big wheel lands at -9.2 along and 39.2 out, with a yaw of 170.8.
            plant(far_, kind, {.at = side.point(along * hand, out * scale), .yaw = 180 + along * hand, .scale = scale});
        };
        ride(props::bigWheel, -8, 34);
        ride(props::bigTop, 8.5f, 29);
        ride(props::carousel, -12, 17);
        ride(props::helterSkelter, 18, 21);
        // Five balloons at steps of 72 degrees, in turn 24 and 31 high. They hang in the air, so
        // they bypass plant() and claim no ground.
        for (int i = 0; i < 5; ++i) {
            const Vec3 at = maths::yawDirection(-3 + 72.0f * i) * (side.distance + 75) + axis::up * (24.0f + i % 2 * 7);
            // The start point and index are captured by value because the function goes on being
            // called after this loop ends. Four seconds of offset per balloon keep them from
            // bobbing in step.
            moving(far_, propMesh(props::hotAirBalloon, parts::bright(i + 5)),
                   [at, i](float seconds) { return parts::afloat(at, seconds + 4 * i); });
        }
    }

    void addLamps(const Side& side) {
        constexpr float kOut = 1.1f;
        // An odd number of spans leaves the middle of each side clear.
        const int spans = static_cast<int>(side.length / kLampSpacing) | 1;
        // Reaches kOut past both ends, as the line of lamps runs that far outside the area. A side
        // of 20 has three spans over 22.2, with posts at -11.1, -3.7, 3.7 and 11.1.
        const float length = side.length + 2 * kOut;
        for (int i = 0; i <= spans; ++i) {
            const Vec3 foot = side.point(length * i / spans - length / 2, kOut);
            plant(near_, props::lampPost, {.at = foot});
            // There is one more post than there are spans, so the last post starts no string.
            if (i == spans) break;
            const Vec3 from = foot + axis::up * kStringHeight;
            // The same sum as for the next post's foot, so each string ends exactly where the next
            // begins. Strings claim no ground and are hung even if plant() dropped a post.
            const Vec3 to = side.point(length * (i + 1) / spans - length / 2, kOut) + axis::up * kStringHeight;
            options_.mood == Mood::Night ? fairyLights(far_, from, to) : bunting(far_, from, to);
        }
    }

    void addStalls(const Side& side) {
        constexpr float kSpacing = 8.5f;
        static constexpr std::array kStalls{&props::booth, &props::tent, &props::cart, &props::booth, &props::tent};
        // A side of 20 gets three stalls, at -8.5, 0 and 8.5; even a very short side gets one.
        const int count = static_cast<int>(side.length / kSpacing) + 1;
        // The count in stalls_ runs on from side to side, so the row of kinds and colours
        // continues around the corner instead of starting again.
        for (int i = 0; i < count; ++i, ++stalls_) {
            // The seed shifts where the row of kinds begins. Its absolute value is used because
            // the remainder is taken in unsigned arithmetic.
            const Prop& kind = *kStalls[(stalls_ + std::abs(options_.seed)) % kStalls.size()];
            const float along = (i - (count - 1) / 2.0f) * kSpacing;
            plant(near_, kind,
                  {.at = side.point(along, &kind == &props::tent ? 6.5f : 4.5f),
                   .yaw = side.yaw + 180 + random_.range(-12, 12),
                   .colour = parts::bright(stalls_ * 5 + 2)});
            // Fills the gap beside each stall, closer to the play area: balloons after the even
            // ones, a bench after the odd.
            plant(near_, i % 2 ? props::bench : props::balloons,
                  {.at = side.point(along + kSpacing * 0.45f, 2.7f), .yaw = side.yaw + 180});
        }
    }

    void addTrees(const Side& side) {
        // The inner belt casts shadows; the outer one has larger trees and none. The gap between
        // them, from 12 to 15, holds no trees.
        strew(near_, side, country_.tall, {7, 12}, 6, {0.95f, 1.3f});
        strew(far_, side, country_.tall, {15, 27}, 7, {1.1f, 1.6f});
    }

    void addUndergrowth(const Side& side) {
        strew(near_, side, country_.low, {1.8f, 4}, 7.5f, {0.8f, 1.15f});
        // Starts at 0.9, which clears the fence at 0.25.
        strew(far_, side, country_.tiny, {0.9f, 3}, 2.2f, {1, 1.4f});
        strew(far_, side, country_.tiny, {3, 10}, 2.5f, {1.1f, 1.6f});
    }

    const FairgroundOptions& options_;
    const Country& country_;
    Object& near_;
    Object& far_;
    RandomStream random_;
    // Only grows, and in planting order. Centres are stored before the drop to ground level, so
    // all are compared at the height their callers gave.
    std::vector<Plot> plots_;
    int stalls_ = 0;
};

/// Of radius 1 and height 1, with a few trees that are only just big enough to be made out.
void describeHill(Model& m, const Country& country, int variant) {
    // Variant 0 keeps the hill's own colour before lightening; variant 1 is mixed halfway to the
    // ground's.
    const Colour top = country.hill.mixed(country.ground, 0.5f * variant).lighter(0.08f);
    // Flattening to 0.4 brings the profile's points at radius 0.68 and 0.48 to heights of 0.22 and
    // 0.32. The trees below are set at just those radii and heights, so change both together.
    m.lathe({{1.15f, 0}, {0.9f, 0.2f}, {0.68f, 0.55f}, {0.48f, 0.8f}, {0.26f, 0.95f}, {0, 1}}, top)
        .scaled(1, 0.4f, 1)
        .shadedTo(parts::shade(country.hill, 0.06f))
        .sides(16);
    // Seeded by the variant alone, so a given variant has its trees in the same places each time
    // it is described.
    RandomStream random(variant);
    for (int i = 0; i < 5; ++i) {
        const Colour colour = country.tall[i % country.tall.size()].colour;
        m.lathe({{0.022f, -0.008f}, {0.036f, 0.022f}, {0.026f, 0.052f}, {0, 0.064f}}, colour)
            .sides(6)
            .at(maths::yawDirection(random.range(0, 360)) * (i % 2 ? 0.48f : 0.68f) +
                axis::up * (i % 2 ? 0.32f : 0.22f))
            .downTo(Detail::Coarse);
    }
}

}  // namespace

// The hills stand in two alternating rows, a lower one nearer and a larger one behind it. Both
// move out, and their hills grow, with the reach.
Object& countryside(Object& parent, Land land, float reach) {
    constexpr int kHills = 22;
    const Country& country = kCountries[static_cast<int>(land)];
    Object& root = parent.addChild("Countryside");
    floor(root, {.at = {0, kGroundLevel, 0},
                 .size = Vec2(2 * reach + 560),
                 .colour = country.ground,
                 .second = country.ground.mixed(country.hill, 0.22f),
                 .cell = 4});
    // A fixed seed: the hills don't change with a fair's own seed.
    RandomStream random(11);
    for (int i = 0; i < kHills; ++i) {
        const int row = i % 2;
        // The name carries both things the shape depends on, land and row, so differing hills
        // never go by the same name.
        const MeshPtr hill = model(fmt::format("Hill {} {}", static_cast<int>(land), row),
                                   [&](Model& m) { describeHill(m, country, row); });
        const float radius = (row ? 58 : 34) * random.range(0.85f, 1.2f) * (1 + reach / 250);
        // Adding the radius to the distance keeps a bigger hill from creeping closer. With a reach
        // of 15 and a radius of 40, a front hill is centred 113 out.
        const Vec3 at = maths::yawDirection(360.0f * i / kHills - 14) * (reach + (row ? 92 : 58) + radius);
        place(root, "Hill", hill,
              {.at = at + axis::down * 0.2f, .turn = {0, random.range(0, 360), 0}, .scale = Vec3(radius)})
            .get<MeshRenderer>()
            ->castsShadow = false;
    }
    return root;
}

Object& fairground(Object& parent, const FairgroundOptions& options) {
    Object& root = parent.addChild("Fairground", {.at = options.at, .turn = {0, options.yaw, 0}});
    // Half the diagonal, about 14.1 for 20 by 20: the circle through the corners, so whatever
    // keeps beyond it clears the area in every direction.
    const float reach = glm::length(options.size) / 2;
    sky(root, {.mood = options.mood, .reach = reach});
    countryside(root, options.land, reach);
    const Colour landFloor = kCountries[static_cast<int>(options.land)].floor;
    // Floor and fence share this size, so the fence stands on the floor's edge. The planner still
    // measures from the play area itself.
    const Vec2 fenced = options.size + 2 * kFenceGap;
    floor(root, {.size = fenced,
                 .pattern = options.pattern,
                 .colour = options.colour.value_or(options.mood == Mood::Night ? kMoonlitFloor : landFloor),
                 .second = options.second,
                 .solid = options.solid,
                 .layer = options.layer});
    Planner(root, options).furnish();
    if (options.fence) {
        fenceAround(root, {}, fenced, {.style = *options.fence, .solid = options.solid, .layer = options.layer});
    }
    return root;
}

}  // namespace funfair::kit
