/*
 * Builds a toy animal's head, and the tail that goes with it, from simple shapes on a shared
 * skull. `addHead` looks the head up in `kSpecies`, draws the skull, mask, eyes and open mouth,
 * and then calls that row's function for what sets the animal apart. Those functions hand their
 * ears and tails as callbacks to helpers that place them and tie them to bones. The ear hinge in a
 * row also leaves through `anatomyOf`, so that model and anatomy agree on it.
 */
#include "kit/figures/parts.h"

namespace funfair::kit::parts {
namespace {

using palette::cream;
using palette::ink;

const Anatomy kBuild;
const Ovoid& kSkull = kBuild.head;
constexpr Colour kInnerEar = Colour::hex(0xffc9cf);
constexpr Colour kNose = Colour::hex(0xff7d96);

/// Describes the right ear about its hinge, with +y along it.
void addEars(Model& m, Vec3 hinge, Vec3 turn, const Model::Description& describe) {
    // The right ear is on the +x side, so a negative z turn leans an upright ear outwards. Its
    // mirror image goes to a bone of its own, so the two ears can move separately.
    m.group(describe).turned(turn).at(hinge).bone(bones::EarRight).mirrored(bones::EarLeft);
}

/// An oval ear with a lining on its front.
void addLinedEar(Model& m, const Ovoid& form, Colour lining) {
    m.ovoid(form, kFur).dyed().downTo(Detail::Silhouette);
    // The lining is cut from the ear's own radii, which leaves a rim at any size: the rabbit's
    // 0.115 by 0.33 gives about 0.071 by 0.264.
    m.disc(Vec2(form.radii) * Vec2(0.62f, 0.8f), lining).on(form, 0, 2).glowing(kSoftGlow).downTo(Detail::Medium);
}

// An ear that narrows to a point, with a lining that has to stand proud of it. The ear is
// flattened to 0.55 of its depth, so the cat's root of 0.16 reaches 0.088 forward. The lining is
// centred 0.077 forward and reaches 0.029 further, to about 0.106, so it shows. It leans back as
// it rises, to follow the taper.
void addPointedEar(Model& m, float width, float height, Colour tip) {
    m.tube({{0, 0, 0}, {0, height * 0.55f, 0}, {0, height, 0}}, {width, width * 0.68f, 0.028f}, tip)
        .shadedTo(kFur)
        .scaled(1, 1, 0.55f)
        .dyed();
    m.tube({{0, 0.05f, 0}, {0, height * 0.8f, -0.13f}}, {width * 0.6f, 0.016f}, kInnerEar)
        .scaled(1, 1, 0.3f)
        .at(0, 0, width * 0.48f)
        .fineness(0.8f)
        .downTo(Detail::Medium);
}

/// Describes a tail about its root, running towards -z.
void addTail(Model& m, const Model::Description& describe) {
    m.group(describe).at(kBuild.tail()).bone(bones::Tail).downTo(Detail::Far);
}

void addBobTail(Model& m) {
    addTail(m, [](Model& tail) { tail.ball(0.095f, cream).at(0, 0, -0.04f); });
}

void addNose(Model& m, Vec2 radii, Colour colour) {
    m.ovoid({.radii = Vec3(radii, 0.03f), .taper = -0.3f}, colour)
        .at(0, 0, 0.008f)
        .on(kSkull, 0, -14)
        .downTo(Detail::Medium);
}

/// Two curves that meet under the nose.
void addSmile(Model& m) {
    // The smile has three forms, and their ranges of detail let just one show at a time. This is
    // the finest: a thin curve that starts at x = 0, where its mirror image joins it. The next is
    // one flat outline, and the coarsest a single three-sided disc.
    m.tube({{0, 0.018f, 0}, {0.03f, -0.008f, 0}, {0.066f, 0.018f, 0}}, {0.009f}, ink)
        .at(0, 0, 3 * kLayer)
        .on(kSkull, 0, kBuild.mouthLevel)
        .mirrored()
        .sides(4)
        .fineness(1.5f)
        .downTo(Detail::Fine);
    m.extrusion({{-0.07f, 0.024f},
                 {-0.032f, -0.018f},
                 {0, 0},
                 {0.032f, -0.018f},
                 {0.07f, 0.024f},
                 {0.03f, 0.004f},
                 {0, 0.022f},
                 {-0.03f, 0.004f}},
                0, ink)
        .at(0, 0, 3 * kLayer)
        .on(kSkull, 0, kBuild.mouthLevel)
        .upTo(Detail::Medium)
        .downTo(Detail::Medium);
    m.disc({0.05f, 0.02f}, ink)
        .sides(3)
        .turned(0, 0, 180)
        .at(0, 0, 3 * kLayer)
        .on(kSkull, 0, kBuild.mouthLevel)
        .upTo(Detail::Coarse)
        .downTo(Detail::Coarse);
}

void addWhiskers(Model& m) {
    // The lean also shifts the root, by 0.0015 for each degree: the whisker at 12 starts 0.018
    // higher and the one at -9 starts 0.0135 lower, so the pair fans out without crossing.
    for (float lean : {-9.0f, 12.0f}) {
        m.capsule({0.04f, 0, 0}, {0.15f, 0, 0.03f}, 0.007f, ink)
            .turned(0, 0, lean)
            .at(0, lean * 0.0015f, 0.008f)
            .on(kSkull, 43, -14)
            .mirrored()
            .sides(4)
            .downTo(Detail::Fine);
    }
}

void rabbit(Model& m, Vec3 ear) {
    addEars(m, ear, {-4, 0, -11}, [](Model& e) {
        addLinedEar(e, {{0, 0.27f, 0}, {0.115f, 0.33f, 0.07f}, -0.22f}, kInnerEar);
    });
    addNose(m, {0.03f, 0.022f}, kNose);
    addSmile(m);

    addBobTail(m);
}

void bear(Model& m, Vec3 ear) {
    addEars(m, ear, {0, 0, -32}, [](Model& e) { addLinedEar(e, {{0, 0.09f, 0}, {0.145f, 0.14f, 0.085f}}, cream); });
    addNose(m, {0.046f, 0.032f}, ink);
    addSmile(m);
    addBobTail(m);
}

void cat(Model& m, Vec3 ear) {
    addEars(m, ear, {0, 0, -24}, [](Model& e) { addPointedEar(e, 0.16f, 0.26f, kFur); });
    for (float around : {-17.0f, 0.0f, 17.0f}) {
        m.disc({0.024f, around == 0 ? 0.085f : 0.06f}, kDarkFur).on(kSkull, around, 44).dyed().downTo(Detail::Medium);
    }
    addNose(m, {0.028f, 0.02f}, kNose);
    addSmile(m);
    addWhiskers(m);
    addTail(m, [](Model& t) {
        t.tube({{0, 0, 0.03f}, {0, 0.03f, -0.19f}, {0.04f, 0.27f, -0.26f}}, {0.045f, 0.06f}, kDarkFur)
            .shadedTo(kFur)
            .dyed();
    });
}

void dog(Model& m, Vec3 ear) {
    // This ear hangs, from 0.07 above the hinge to 0.45 below it. Its end is at -y, so it takes a
    // positive z turn, unlike the upright ears, to swing that end outwards.
    addEars(m, ear, {0, 0, 24}, [](Model& e) {
        e.ovoid({{0.05f, -0.19f, 0}, {0.085f, 0.26f, 0.15f}, 0.3f}, kDarkFur).dyed();
    });
    m.disc({0.105f, 0.125f}, Colour::hex(0xecc9a0)).at(0, 0, kLayer).on(kSkull, 25, -1).downTo(Detail::Medium);
    addNose(m, {0.052f, 0.036f}, ink);
    addSmile(m);
    addTail(m, [](Model& t) {
        t.tube({{0, 0, 0.02f}, {0, 0.05f, -0.12f}, {0, 0.19f, -0.17f}}, {0.06f, 0.035f}, kDarkFur).dyed();
    });
}

void mouse(Model& m, Vec3 ear) {
    addEars(m, ear, {0, 8, -42}, [](Model& e) { addLinedEar(e, {{0, 0.17f, 0}, {0.21f, 0.21f, 0.06f}}, kInnerEar); });
    addNose(m, Vec2(0.034f), kNose);
    addSmile(m);
    addWhiskers(m);
    addTail(m, [](Model& t) {
        t.tube({{0, 0, 0.02f}, {0, -0.06f, -0.2f}, {0.05f, 0.1f, -0.33f}, {0.02f, 0.24f, -0.27f}}, {0.028f, 0.018f},
               kInnerEar)
            .downTo(Detail::Medium);
    });
}

// Feathers take the place of ears. The pair on the ear bones is shorter than the one at the crown,
// which names no bone and so moves with the head. The beak replaces the nose and smile.
void chick(Model& m, Vec3 ear) {
    const auto addFeather = [](Model& e, float length) {
        e.tube({{0, -0.03f, 0}, {0, length, 0}}, {0.035f, 0.065f}, kFur).dyed();
    };
    addEars(m, ear, {0, 0, -42}, [&](Model& e) { addFeather(e, 0.13f); });
    m.group([&](Model& e) { addFeather(e, 0.2f); }).at(kBuild.crown()).downTo(Detail::Far);
    m.tube({{0, 0, -0.02f}, {0, -0.015f, 0.085f}}, {0.06f, 0.016f}, palette::orange)
        .scaled(1.45f, 0.85f, 1)
        .at(kSkull.point(0, -17));
    addTail(m, [](Model& t) { t.tube({{0, 0, 0.04f}, {0, 0.13f, -0.14f}}, {0.12f, 0.03f}, kFur).dyed(); });
}

void pig(Model& m, Vec3 ear) {
    addEars(m, ear, {22, 10, -42}, [](Model& e) { addPointedEar(e, 0.14f, 0.2f, kShadedFur); });
    // Centred on the skull's surface, so about half of it stands out. As an ovoid of its own, it
    // lets the nostrils be placed by angles on the snout.
    const Ovoid snout{kSkull.point(0, -14), {0.1f, 0.07f, 0.06f}};
    m.ovoid(snout, kBlush);
    m.disc({0.014f, 0.024f}, Colour::hex(0xc2456a)).on(snout, 22, 0).mirrored().downTo(Detail::Medium);
    addTail(m, [](Model& t) {
        t.tube({{0, 0, 0.02f}, {0.05f, 0.03f, -0.07f}, {0, 0.09f, -0.09f}, {-0.04f, 0.03f, -0.11f}, {0.03f, 0, -0.17f}},
               {0.024f}, kBlush)
            .downTo(Detail::Medium);
    });
}

void frog(Model& m, Vec3 ear) {
    // The ear bones carry bumps with a white and a dark disc, so these move whenever the ears are
    // animated. At -5 degrees the dark disc sits a little towards the middle of the face, one
    // layer above the white.
    addEars(m, ear, {0, 0, -12}, [](Model& e) {
        const Ovoid bump{{0, 0.07f, 0}, {0.165f, 0.16f, 0.15f}};
        e.ovoid(bump, kFur).dyed();
        e.disc(Vec2(0.095f), palette::white).on(bump, 0, 14).glowing(kSoftGlow);
        e.disc({0.05f, 0.058f}, ink).at(0, 0, kLayer).on(bump, -5, 14).downTo(Detail::Medium);
    });
    for (Vec2 spot : {Vec2(150, 30), Vec2(185, 8), Vec2(215, 38)}) {
        m.disc({0.06f, 0.045f}, kDarkFur).on(kSkull, spot.x, spot.y).dyed().downTo(Detail::Medium);
    }
    m.tube({{-0.13f, 0.04f, 0}, {0, 0, 0}, {0.13f, 0.04f, 0}}, {0.01f}, ink)
        .at(0, 0, 3 * kLayer)
        .on(kSkull, 0, kBuild.mouthLevel)
        .fineness(1.5f)
        .sides(4)
        .downTo(Detail::Medium);
}

void fox(Model& m, Vec3 ear) {
    addEars(m, ear, {0, 0, -20}, [](Model& e) { addPointedEar(e, 0.175f, 0.38f, Colour::hex(0x70587c)); });
    for (float up : {-28.0f, -12.0f}) {
        m.tube({kSkull.point(66, up, -0.06f), kSkull.point(76, up - 3, 0.06f)}, {0.1f, 0.022f}, cream)
            .glowing(kSoftGlow)
            .mirrored()
            .downTo(Detail::Medium);
    }
    addNose(m, {0.034f, 0.026f}, ink);
    addSmile(m);
    addTail(m, [](Model& t) {
        t.tube({{0, 0, 0.02f}, {0, 0.06f, -0.19f}, {0, 0.2f, -0.3f}}, {0.05f, 0.13f, 0.115f}, kFur).dyed();
        t.tube({{0, 0.23f, -0.315f}, {0, 0.41f, -0.34f}}, {0.108f, 0.025f}, cream);
    });
}

void elephant(Model& m, Vec3 ear) {
    addEars(m, ear, {0, 14, -8}, [](Model& e) {
        addLinedEar(e, {{0.17f, -0.03f, 0}, {0.22f, 0.28f, 0.055f}, -0.2f}, kInnerEar);
    });
    const Vec3 root = kSkull.point(0, -13);
    m.tube({{0, 0, -0.02f}, {0, -0.07f, 0.1f}, {0, -0.17f, 0.17f}, {0, -0.16f, 0.29f}}, {0.072f, 0.044f}, kFur)
        .at(root)
        .dyed();
    addTail(m, [](Model& t) { t.tube({{0, 0, 0.02f}, {0, -0.12f, -0.12f}}, {0.02f, 0.04f}, kDarkFur).dyed(); });
}

void panda(Model& m, Vec3 ear) {
    addEars(m, ear, {0, 0, -32}, [](Model& e) { e.ball({0.14f, 0.135f, 0.09f}, kNavy).at(0, 0.08f, 0); });
    m.disc({0.095f, 0.125f}, Colour::hex(0xa79fd0)).turned(0, 0, 24).at(0, 0, kLayer).on(kSkull, 25, -5).mirrored();
    addNose(m, {0.042f, 0.028f}, ink);
    addSmile(m);
    addBobTail(m);
}

void unicorn(Model& m, Vec3 ear) {
    addEars(m, ear, {0, 0, -34}, [](Model& e) {
        addLinedEar(e, {{0, 0.1f, 0}, {0.085f, 0.16f, 0.055f}, 0.3f}, kInnerEar);
    });
    m.tube({kSkull.point(0, 48), kSkull.point(0, 56, 0.3f)}, {0.075f, 0.015f}, cream).shadedTo(kGold);
    const std::array mane{palette::pink, palette::sun, palette::grass, palette::sky};
    // Four balls down the back of the head, at 80, 53, 26 and -1 degrees up. The loop's count must
    // stay equal to the number of colours in `mane`.
    for (int i = 0; i < 4; ++i) m.ball({0.1f, 0.125f, 0.125f}, mane[i]).at(kSkull.point(180, 80.0f - 27 * i, 0.01f));
    m.disc({0.01f, 0.014f}, kNose).at(0, 0, kLayer).on(kSkull, 4, -15).mirrored().downTo(Detail::Fine);
    addSmile(m);
    addTail(m, [](Model& t) {
        t.tube({{0, 0, 0.02f}, {0, 0.05f, -0.15f}, {0, -0.17f, -0.24f}}, {0.04f, 0.085f, 0.03f}, palette::pink)
            .shadedTo(palette::sky);
    });
}

/// The cream part of a face.
enum class Mask { Oval, Heart };

struct Species {
    void (*describe)(Model&, Vec3 ear);
    Mask mask;
    Vec3 ear;
};

// Indexed by `Head`, so the rows must keep the order of the enum. A new head needs its row here:
// the array's size follows the enum, and a row left out is filled with zeros, which gives
// `addHead` a null function to call.
const std::array<Species, kCountOf<Head>> kSpecies{{
    {rabbit, Mask::Heart, {0.18f, 1.56f, -0.02f}},
    {bear, Mask::Oval, {0.28f, 1.5f, -0.02f}},
    {cat, Mask::Heart, {0.24f, 1.5f, 0}},
    {dog, Mask::Oval, {0.33f, 1.53f, 0}},
    {mouse, Mask::Heart, {0.27f, 1.49f, -0.03f}},
    {chick, Mask::Heart, {0.03f, 1.63f, 0}},
    {pig, Mask::Oval, {0.26f, 1.5f, 0.03f}},
    {frog, Mask::Oval, {0.22f, 1.51f, 0.06f}},
    {fox, Mask::Heart, {0.23f, 1.49f, -0.02f}},
    {elephant, Mask::Heart, {0.38f, 1.33f, -0.05f}},
    {panda, Mask::Oval, {0.28f, 1.5f, -0.02f}},
    {unicorn, Mask::Oval, {0.27f, 1.5f, -0.03f}},
}};

// Both kinds use the oval. For a heart it comes in only at coarse detail, where the three discs
// that make up the heart have been dropped, so the face keeps a mask at either end.
void addMask(Model& m, Mask mask) {
    const bool heart = mask == Mask::Heart;
    const Detail finestOval = heart ? Detail::Coarse : Detail::Fine;
    m.disc({0.385f, 0.265f}, cream).on(kSkull, 0, -13).upTo(finestOval);
    if (heart) {
        m.disc({0.4f, 0.195f}, cream).on(kSkull, 0, -22).downTo(Detail::Medium);
        m.disc({0.195f, 0.21f}, cream).on(kSkull, 20, -4).mirrored().downTo(Detail::Medium);
    }
    // The cheeks lie 1.5 layers out, above the mask and below the smile at 3 layers, so that the
    // flat shapes do not flicker against each other.
    m.disc({0.058f, 0.038f}, kBlush, kBlush.mixed(cream, 0.3f))
        .at(0, 0, 1.5f * kLayer)
        .on(kSkull, 36, -21)
        .mirrored()
        .downTo(Detail::Coarse);
}

}  // namespace

// Only the ear hinge depends on the head; the other fields keep their defaults, as in `kBuild`.
// `head` is used as an index, so it must not be `Count`.
Anatomy anatomyOf(Head head) {
    return {.ear = kSpecies[static_cast<int>(head)].ear};
}

// The group has no move or turn of its own, so what is inside, the tail included, is placed in the
// model's coordinates. It gives its parts the head's bone, while the ears and tail name their own.
void addHead(Model& m, Head head) {
    const Species& species = kSpecies[static_cast<int>(head)];
    m.group([&](Model& g) {
         g.ovoid(kSkull, kFur).dyed().fineness(1.2f);
         g.group([&](Model& face) { addMask(face, species.mask); }).glowing(kSoftGlow);
         addEyes(g, kBuild);
         addOpenMouth(g, kBuild);
         species.describe(g, species.ear);
     }).bone(bones::Head);
}

}  // namespace funfair::kit::parts
