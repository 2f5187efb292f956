/*
 * Models ten boss figures on the shared rig, and lists their names, colours and proportions. Each
 * modelling function takes the model and an `Anatomy`, and binds its parts to bones whose pivots
 * come from the same proportions, so shape and joints have to be changed together. Paired limbs
 * are described once, on the right, and mirrored to the left bones by the helpers at the top.
 * `kDesigns` joins a function to its anatomy, and `designOf` finds the entry by the boss's number.
 */
#include "kit/figures/parts.h"

namespace funfair::kit::parts {
namespace {

using namespace palette;

constexpr Colour kThroat = Colour::hex(0x6e1c44);

/// Describes the right arm hanging from its shoulder, and the right hand about its middle.
void addArms(Model& m, const Anatomy& a, const Model::Description& arm, const Model::Description& hand) {
    // Arm and hand are separate groups because the hand has a bone of its own below the arm's. The
    // hand goes to `shoulder - armLength`, so an arm has to be drawn about that long or a gap
    // opens at the wrist. For Patches that is 1.13 - 0.6 = 0.53 above the floor.
    m.group(arm).at(a.shoulder).bone(bones::ArmRight).mirrored(bones::ArmLeft);
    m.group(hand).at(a.hand()).bone(bones::HandRight).mirrored(bones::HandLeft);
}

/// Describes the right leg standing on its origin.
void addLegs(Model& m, const Anatomy& a, const Model::Description& leg) {
    // Only the hip's x is used. The leg's origin is on the floor, so each description has to reach
    // up to `hip.y` by itself. The 10 degrees turn the toes outwards, and the mirrored leg turns
    // the other way.
    m.group(leg).turned(0, 10, 0).at(a.hip.x, 0, 0).bone(bones::LegRight).mirrored(bones::LegLeft);
}

void addEars(Model& m, const Anatomy& a, const Model::Description& ear) {
    // Also carries horns, aerials and tufts, described from the ear's joint. The five designs that
    // never call this leave `ear` at its default in `kDesigns`.
    m.group(ear).at(a.ear).bone(bones::EarRight).mirrored(bones::EarLeft);
}

// Three claws side by side along x, at -`apart`, 0 and `apart`. `direction` carries the length as
// well, and each claw narrows to 35 percent of `size` at its tip.
void addClaws(Model& m, Vec3 at, Vec3 direction, float apart, float size) {
    for (float x : {-apart, 0.0f, apart}) {
        m.tube({at + axis::right * x, at + axis::right * x + direction}, {size, size * 0.35f}, cream)
            .downTo(Detail::Medium);
    }
}

// A negative length makes a tooth that hangs down from its root. The shape is returned so that the
// caller can mirror it.
Shape& addTooth(Model& m, Vec3 root, float length) {
    return m.tube({root, root + axis::up * length}, {0.048f, 0.012f}, white).glowing(kSoftGlow).fineness(0.8f);
}

// A column of short bars, 0.075 apart and centred on `at`, which is an angle around and an angle
// up on the surface. With a count of 4 the first bar is at -0.1125 and the last at 0.1125. The
// lean is applied before the column is laid on the surface, so it turns about its own middle.
void addStitches(Model& m, const Ovoid& surface, Vec2 at, float lean, int count) {
    m.group([&](Model& seam) {
         seam.capsule({-0.03f, 0, 0}, {0.03f, 0, 0}, 0.008f, cream)
             .at(0, -0.0375f * (count - 1), 0)
             .repeated(count, {.at = {0, 0.075f, 0}})
             .sides(4);
     })
        .turned(0, 0, lean)
        .at(0, 0, 0.006f)
        .on(surface, at.x, at.y)
        .downTo(Detail::Medium);
}

/// A wide smile, level at the top, full of pointed teeth.
void addGrin(Model& m, const Ovoid& surface, float up, Vec2 size, int teeth) {
    m.group([&](Model& grin) {
         const float width = 2 * size.x / teeth;
         // The lip is a parabola, 0 in the middle and 0.45 of the height at the corners. For a
         // size of {0.22, 0.1} the corners rise by 0.045.
         const auto lipAt = [&](float x) { return 0.45f * size.y * x * x / (size.x * size.x); };
         const auto chinAt = [&](float x) {
             // Half an ellipse below the lip: the full height in the middle and nothing at the
             // corners. The `max` keeps rounding at the very corner from passing a negative number
             // to `sqrt`, which would give NaN.
             return lipAt(x) - size.y * std::sqrt(std::max(1 - x * x / (size.x * size.x), 0.0f));
         };
         // Four strips to a tooth follow the curve, so the corners of the teeth fall on strip
         // edges. Six teeth across 0.44 give 24 strips, each about 0.018 wide.
         for (int i = 0; i < 4 * teeth; ++i) {
             const float left = -size.x + i * width / 4;
             const float right = left + width / 4;
             // The extra 0.004 keeps some height at the corners of the mouth, where lip and chin
             // meet.
             grin.extrusion({{left, chinAt(left) - 0.004f},
                             {right, chinAt(right) - 0.004f},
                             {right, lipAt(right)},
                             {left, lipAt(left)}},
                            0, kThroat);
         }
         for (int i = 0; i < teeth; ++i) {
             const float x = -size.x + (i + 0.5f) * width;
             // The point reaches 55 percent of the way down to the chin, so the teeth shorten
             // towards the corners. In a mouth of {0.22, 0.1} with six teeth, the inner ones are
             // about 0.054 long and the outermost about 0.03.
             const float tip = glm::mix(lipAt(x), chinAt(x), 0.55f);
             // One layer in front of the dark strips, as two flat shapes at the same depth would
             // flicker.
             grin.extrusion({{x - width / 2, lipAt(x - width / 2)}, {x, tip}, {x + width / 2, lipAt(x + width / 2)}}, 0,
                            white)
                 .at(0, 0, kLayer)
                 .glowing(0.3f);
         }
     })
        .at(0, 0, 3 * kLayer)
        .on(surface, 0, up)
        .downTo(Detail::Coarse);
}

void addWindUpKey(Model& m, Vec3 at) {
    m.group([](Model& key) {
         // The stem runs along -z, out of the figure's back, so `at` should lie on or just inside
         // the back surface.
         key.capsule({0, 0, 0}, {0, 0, -0.24f}, 0.035f, kGold);
         // One loop above the stem; the half turn about z puts its twin at -0.11 below.
         key.torus(0.085f, 0.034f, kGold).turned(0, 0, 90).at(0, 0.11f, -0.29f).repeated(2, {.turn = {0, 0, 180}});
     })
        .turned(15, 0, 35)
        .at(at);
}

// A stitched toy. The head is lopsided on purpose of shape: a yellow disc lies under the left eye,
// and a button stands at the right one, at the same 25 degrees as `addEyes` uses.
void patches(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.ovoid(a.head, kFur).dyed();
         head.disc({0.31f, 0.17f}, cream).on(a.head, 0, -27).glowing(kSoftGlow);
         head.disc({0.115f, 0.125f}, sun).on(a.head, -25, a.eyeLevel).glowing(0.5f);
         addEyes(head, a, {.apart = 25, .size = 0.95f, .alwaysCross = true});
         head.group([](Model& button) {
                 button.cylinder(0.115f, 0.035f, sky, 0.012f).turned(90, 0, 0);
                 // One hole off the centre, repeated by quarter turns, makes the four corners of a
                 // square.
                 button.disc(Vec2(0.017f), ink).at(0.033f, 0.033f, 0.037f).repeated(4, {.turn = {0, 0, 90}});
             })
             .turned(-8, 24, 15)
             .at(a.head.point(25, a.eyeLevel - 3, 0.01f));
         head.ovoid({a.head.point(0, -9, 0.01f), {0.07f, 0.048f, 0.045f}, -0.3f}, ink);
         addGrin(head, a.head, -24, {0.22f, 0.1f}, 6);
         addOpenMouth(head, a, 1.5f);
         addStitches(head, a.head, {0, 48}, 0, 4);
         addEars(head, a, [](Model& ear) {
             const Ovoid form{{0.06f, 0.08f, 0}, {0.16f, 0.16f, 0.09f}};
             ear.ovoid(form, kFur).dyed();
             ear.disc(Vec2(0.1f), pink).on(form, 0, 0);
         });
     }).bone(bones::Head);
    m.group([&](Model& body) {
         body.ovoid(a.body, kFur).shadedTo(kShadedFur).dyed();
         body.disc({0.36f, 0.36f}, cream).on(a.body, 0, -8);
         body.extrusion(outlines::heart(0.13f), 0.04f, coral, 0.012f)
             .turned(0, 0, -14)
             .at(0, 0, 0.02f)
             .on(a.body, -8, 0);
         // Angles around and up on the body: the first patch is at the front right, low down, and
         // the second is on the back, past 180.
         for (const auto& [spot, colour] : {std::pair(Vec2(42, -30), sun), std::pair(Vec2(200, 15), sky)}) {
             body.box({0.2f, 0.2f, 0.04f}, colour, 0.02f).turned(0, 0, 18).at(0, 0, 0.012f).on(a.body, spot.x, spot.y);
         }
         addStitches(body, a.body, {-48, -18}, 25, 4);
         addStitches(body, a.body, {170, -5}, 0, 7);
     }).bone(bones::Body);
    m.ball(0.14f, cream).at(a.tail()).bone(bones::Tail);
    addArms(
        m, a,
        [&](Model& arm) {
            // Widens towards the wrist, 0.14 to 0.17, and ends at the middle of the paw, whose
            // ball of 0.21 hides the join.
            arm.tube({Vec3(0), axis::down * a.armLength}, {0.14f, 0.17f}, kFur).dyed();
        },
        [](Model& paw) {
            paw.ball(0.21f, kDarkFur).dyed();
            addClaws(paw, {0, -0.15f, 0.06f}, {0, -0.11f, 0.05f}, 0.09f, 0.045f);
        });
    addLegs(m, a, [&](Model& leg) {
        leg.capsule({0, a.hip.y, 0}, {0, 0.2f, 0}, 0.18f, kShadedFur).dyed();
        leg.ball({0.2f, 0.12f, 0.26f}, kDarkFur).at(0, 0.11f, 0.06f).dyed();
        addClaws(leg, {0, 0.08f, 0.26f}, {0, -0.03f, 0.09f}, 0.09f, 0.045f);
    });
}

// A big-jawed figure whose mouth really opens. The snout is the upper half of one ovoid and the
// chin the lower half of a smaller one with the same centre, so they part along a flat cut. Only
// the chin's group is on the Mouth bone.
void chomper(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.ovoid(a.head, kFur).dyed();
         // A dark cap over the lower part of the head, 0.012 outside the fur so that it isn't
         // buried. It makes the space behind the open jaw look like a throat.
         head.ovoid(a.head.grown(0.012f), kThroat, -1, -0.42f).swept(150);
         // The cut is at the head's height less 0.19, which is 1.56 - 0.19 = 1.37, the same as the
         // y of this design's `jaw` in `kDesigns`. Move one and the other must follow, or the chin
         // swings about a point off the cut.
         const Ovoid snout{a.head.centre + Vec3(0, -0.19f, 0.27f), {0.47f, 0.3f, 0.52f}};
         const Ovoid chin{snout.centre, {0.43f, 0.19f, 0.46f}};
         head.ovoid(snout, kFur, 0, 1).dyed();
         // The half ovoids are open shells. This disc faces down and closes the snout; the one in
         // the jaw faces up and closes the chin.
         head.disc({snout.radii.x, snout.radii.z}, kThroat).turned(90, 0, 0).at(snout.centre + axis::up * 0.01f);
         head.group([&](Model& jaw) {
                 jaw.ovoid(chin, cream, -1, 0).glowing(kSoftGlow / 2);
                 jaw.disc({chin.radii.x, chin.radii.z}, kThroat).turned(-90, 0, 0).at(chin.centre);
                 jaw.ball({0.17f, 0.045f, 0.26f}, kBlush).at(chin.centre + axis::forward * 0.1f);
                 // Three teeth mirrored make six. They are on the Mouth bone, so they go down with
                 // the chin, and their roots are sunk 0.07 into it.
                 for (float around : {20.0f, 48.0f, 76.0f})
                     addTooth(jaw, chin.point(around, 0, -0.07f), 0.08f).mirrored();
             })
             .bone(bones::Mouth);
         // Goes through 9, 28, 47, 66 and 85 degrees, ten teeth with their mirror images. Starting
         // at 9 and not 0 keeps a tooth from landing on its own copy in the middle. The negative
         // length points them down.
         for (float around = 9; around < 100; around += 19)
             addTooth(head, snout.point(around, 0, -0.045f), -0.09f).mirrored();
         head.disc({0.03f, 0.02f}, kDarkFur).on(snout, 16, 34).mirrored().dyed();
         head.disc({0.115f, 0.12f}, white).on(a.head, 30, a.eyeLevel).mirrored();
         addEyes(head, a, {.apart = 29, .size = 0.95f, .alwaysCross = true});
         // Angles above 90 pass over the crown and down the back of the head. The tip is taken 6
         // degrees further on, so the spikes sweep backwards.
         for (float up : {72.0f, 108.0f, 144.0f})
             head.tube({a.head.point(0, up, -0.03f), a.head.point(0, up + 6, 0.15f)}, {0.11f, 0.025f}, orange)
                 .scaled(0.6f, 1, 1);
     }).bone(bones::Head);
    m.group([&](Model& body) {
         body.ovoid(a.body, kFur).shadedTo(kShadedFur).dyed();
         body.disc({0.29f, 0.38f}, cream).on(a.body, 0, -6);
         // Raised by one layer to lie on top of the cream belly.
         for (float up : {-28.0f, -10.0f, 8.0f}) body.disc({0.24f, 0.012f}, sand).at(0, 0, kLayer).on(a.body, 0, up);
         addWindUpKey(body, a.body.point(180, 26, -0.02f));
     }).bone(bones::Body);
    m.group([](Model& tail) {
         // Starts 0.16 in front of the joint, inside the body, so no gap shows when the tail
         // swings.
         tail.tube({{0, 0.02f, 0.16f}, {0, -0.12f, -0.25f}, {0, -0.08f, -0.6f}, {0, 0.1f, -0.82f}}, {0.27f, 0.04f},
                   kFur)
             .dyed();
         for (Vec3 spike : {Vec3(0, 0.1f, -0.12f), Vec3(0, 0.02f, -0.34f), Vec3(0, 0.02f, -0.54f)}) {
             tail.tube({spike, spike + Vec3(0, 0.15f, -0.03f)}, {0.09f, 0.02f}, orange).scaled(0.6f, 1, 1);
         }
     })
        .at(a.tail())
        .bone(bones::Tail);
    addArms(
        m, a,
        [&](Model& arm) {
            arm.tube({Vec3(0), axis::down * a.armLength}, {0.09f, 0.065f}, kFur).dyed();
        },
        [](Model& hand) {
            // There is no palm; the claws grow straight from the end of the arm.
            addClaws(hand, {0, -0.03f, 0.01f}, {0, -0.07f, 0.03f}, 0.04f, 0.028f);
        });
    addLegs(m, a, [&](Model& leg) {
        leg.tube({{0.02f, a.hip.y, 0}, {0.02f, 0.16f, -0.02f}}, {0.21f, 0.14f}, kShadedFur).dyed();
        leg.ball({0.18f, 0.1f, 0.26f}, kShadedFur).at(0.02f, 0.09f, 0.08f).dyed();
        addClaws(leg, {0.02f, 0.07f, 0.28f}, {0, -0.03f, 0.09f}, 0.085f, 0.045f);
    });
}

// A jack-in-the-box. The box is on the Hips bone and the spring on the Body bone above it, so the
// body can lean and bob while the box keeps still.
void jack(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.ovoid(a.head, cream).glowing(kSoftGlow);
         head.ovoid(a.head.grown(0.02f), kFur, 0.55f, 1).dyed();
         head.torus(0.34f, 0.04f, sun).scaled(1, 1, 0.92f).at(a.head.centre + axis::up * 0.2f);
         head.disc({0.1f, 0.17f}, sky).sides(4).at(0, 0, kLayer).on(a.head, 26, a.eyeLevel).mirrored();
         // The eyes are lifted by four layers because a blue diamond, itself one layer up, lies
         // under each of them.
         addEyes(head, a, {.apart = 26, .size = 0.9f, .lift = 4 * kLayer, .alwaysCross = true});
         head.ball(0.075f, coral).at(a.head.point(0, -9, 0.03f));
         addGrin(head, a.head, -29, {0.29f, 0.13f}, 7);
         addOpenMouth(head, a, 1.5f);
         addEars(head, a, [](Model& horn) {
             horn.tube({{-0.03f, -0.02f, 0}, {0.2f, 0.24f, 0}, {0.45f, 0.25f, 0}, {0.57f, 0.04f, 0}}, {0.17f, 0.03f},
                       kFur)
                 .dyed();
             horn.ball(0.075f, kGold).at(0.585f, -0.03f, 0);
         });
     }).bone(bones::Head);
    m.group([&](Model& spring) {
         std::vector<Vec3> coil;
         // 25 points, 60 degrees apart, make four full turns. They climb from 0.66, below the
         // box's top at 0.76, to 0.66 + 0.022 * 24 = 1.188, just under the neck at about 1.24.
         // These heights are fixed numbers, so check them when the head or the box moves.
         for (int i = 0; i <= 24; ++i)
             coil.push_back(maths::yawDirection(60.0f * i) * 0.17f + axis::up * (0.66f + 0.022f * i));
         spring.tube(coil, {0.034f}, kSteel);
         // One petal of the ruff, hung from the neck's height and repeated every 40 degrees.
         spring.ball({0.12f, 0.05f, 0.16f}, pink).turned(14, 0, 0).at(0, a.neck().y - 0.04f, 0.24f).around(9);
     }).bone(bones::Body);
    m.group([](Model& box) {
         box.block({0.86f, 0.66f, 0.86f}, kFur).at(0, 0.1f, 0).dyed();
         // The same band twice: round the foot of the box at 0.14 and round its rim at 0.73.
         box.box({0.92f, 0.09f, 0.92f}, sun, 0.04f).at(0, 0.14f, 0).repeated(2, {.at = {0, 0.59f, 0}});
         box.box({0.7f, 0.02f, 0.7f}, ink, 0).at(0, 0.77f, 0);
         box.extrusion(outlines::star(0.2f), 0.05f, cream, 0.015f).at(0, 0.42f, 0.43f).around(4);
         box.box({0.88f, 0.6f, 0.07f}, sun, 0.03f).turned(-28, 0, 0).at(0, 1.02f, -0.58f);
         // A crank on the right side only, so it isn't mirrored.
         box.tube({{0.42f, 0.42f, 0}, {0.58f, 0.42f, 0}, {0.6f, 0.28f, 0.04f}, {0.72f, 0.27f, 0.04f}}, {0.028f},
                  kSteel);
     }).bone(bones::Hips);
    addArms(
        m, a,
        [&](Model& arm) { arm.torus(0.045f, 0.022f, kSteel).repeated(7, {.at = axis::down * (a.armLength / 7)}); },
        [](Model& glove) {
            glove.ball(0.14f, white);
            glove.capsule({-0.075f, -0.06f, 0}, {-0.09f, -0.17f, 0.02f}, 0.048f, white)
                .repeated(3, {.at = {0.08f, 0, 0}});
        });
    // The box hides the legs, so only shoes are modelled. They are set 0.3 forward and reach past
    // its front face at 0.43.
    addLegs(m, a, [](Model& leg) { leg.ball({0.14f, 0.09f, 0.24f}, coral).at(0, 0.08f, 0.3f); });
}

// A robot of boxes and cylinders, whose face is a dark screen with lit eyes and a row of lights
// for a mouth.
void clank(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.box({0.84f, 0.58f, 0.6f}, kFur, 0.13f).at(0, a.head.centre.y, 0).dyed();
         head.box({0.68f, 0.42f, 0.1f}, ink, 0.05f).at(0, a.head.centre.y, 0.27f);
         // The face is laid on a very wide ovoid, which is as good as flat across the screen.
         Anatomy screen = a;
         // The ovoid's radius is 4 and its centre lies 4 behind z = 0.325, so its front just
         // clears the screen's face at 0.27 + 0.05 = 0.32. At this radius one degree is only about
         // 0.07 units, which is why the angles below are so small: 2.3 degrees puts an eye 0.16
         // from the middle.
         screen.head = {{0, a.head.centre.y, 0.325f - 4}, Vec3(4)};
         screen.eyeLevel = 0.6f;
         head.group([&](Model& eyes) { addEyes(eyes, screen, {.apart = 2.3f, .colour = sun, .alwaysCross = true}); })
             .glowing();
         // Five lights from x = -0.14 in steps of 0.07, so the row ends at 0.14 and is centred.
         head.box({0.045f, 0.07f, 0.02f}, sun, 0)
             .at(-0.14f, a.head.centre.y - 0.125f, 0.32f)
             .repeated(5, {.at = {0.07f, 0, 0}})
             .glowing();
         head.cylinder(0.12f, 0.09f, coral, 0.03f).turned(0, 0, -90).at(0.41f, a.head.centre.y, 0).mirrored();
         addEars(head, a, [](Model& aerial) {
             aerial.capsule({0, 0, 0}, {0.1f, 0.27f, 0}, 0.02f, kSteel);
             aerial.ball(0.065f, coral).at(0.11f, 0.3f, 0).glowing(0.6f);
         });
     }).bone(bones::Head);
    m.group([&](Model& body) {
         body.cylinder(0.15f, 0.2f, kNavy).at(0, 1.2f, 0);
         body.box({1, 0.66f, 0.66f}, kFur, 0.14f).at(0, 0.94f, 0).shadedTo(kShadedFur).dyed();
         body.box({0.66f, 0.22f, 0.48f}, kNavy, 0.08f).at(0, 0.56f, 0);
         body.box({0.66f, 0.38f, 0.06f}, cream, 0.03f).at(0, 0.95f, 0.32f);
         body.extrusion(outlines::heart(0.12f), 0.05f, coral, 0.015f).at(0.15f, 0.95f, 0.36f).glowing(0.5f);
         const std::array lamps{grass, sun, violet};
         for (int i = 0; i < 3; ++i)
             body.box({0.2f, 0.06f, 0.04f}, lamps[i], 0.02f).at(-0.15f, 1.05f - 0.1f * i, 0.355f);
         addWindUpKey(body, {0, 0.95f, -0.3f});
     }).bone(bones::Body);
    addArms(
        m, a,
        [&](Model& arm) {
            arm.ball(0.17f, coral);
            // Four segments spread over what the shoulder ball and the claw leave free. With an
            // arm of 0.55 the step is 0.3 / 3.5 = 0.086, a little less than the segment's height
            // of 0.09, so they overlap. A much longer arm would pull them apart.
            arm.cylinder(0.095f, 0.09f, kSteel, 0.035f)
                .at(0, -0.22f, 0)
                .repeated(4, {.at = axis::down * ((a.armLength - 0.25f) / 3.5f)});
        },
        [](Model& claw) {
            claw.ball(0.11f, kNavy).at(0, 0.04f, 0);
            // One prong in front, and its copy after a half turn behind, both bending in at the
            // tip.
            claw.tube({{0, 0, 0.05f}, {0, -0.1f, 0.15f}, {0, -0.24f, 0.06f}}, {0.065f, 0.04f}, sun).around(2);
        });
    addLegs(m, a, [](Model& leg) {
        // Each segment is 0.11 high and is repeated by 0.11, so they stack without gaps from 0.17
        // to 0.5. The lowest begins inside the shoe, which is 0.2 high.
        leg.cylinder(0.11f, 0.11f, kSteel, 0.04f).at(0, 0.17f, 0).repeated(3, {.at = {0, 0.11f, 0}});
        leg.block({0.32f, 0.2f, 0.48f}, coral, 0.08f).at(0, 0, 0.06f);
    });
}

// An owl. Its large eyes are a stack of flat discs, and its wings take the place of arms and
// hands.
void hoot(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.ovoid(a.head, kFur).dyed();
         head.disc(Vec2(0.27f), cream).on(a.head, 26, a.eyeLevel).mirrored().glowing(kSoftGlow);
         // Lies one layer above the cream disc and below the eyes, which are lifted by three. It
         // is bound to the Eyes bone and not to the head's, so it stays with the eyes when they
         // move.
         head.disc(Vec2(0.175f), sun, orange)
             .at(0, 0, kLayer)
             .on(a.head, 26, a.eyeLevel)
             .mirrored()
             .bone(bones::Eyes)
             .glowing(0.5f);
         addEyes(head, a, {.apart = 26, .size = 1.55f, .lift = 3 * kLayer});
         head.tube({a.head.point(0, -14), a.head.point(0, -30, 0.1f)}, {0.075f, 0.02f}, orange);
         addOpenMouth(head, a, 1.3f);
         addEars(head, a, [](Model& tuft) {
             tuft.tube({{-0.1f, -0.05f, 0}, {0.1f, 0.08f, 0}, {0.2f, 0.28f, 0}}, {0.14f, 0.11f, 0.02f}, kDarkFur)
                 .shadedTo(kFur)
                 .scaled(1, 1, 0.7f)
                 .dyed();
         });
     }).bone(bones::Head);
    m.group([&](Model& body) {
         body.ovoid(a.body, kFur).shadedTo(kShadedFur).dyed();
         body.disc({0.38f, 0.4f}, cream).on(a.body, 0, -6);
         for (Vec2 spot : {Vec2(0, -2), Vec2(24, -2), Vec2(12, -18), Vec2(0, -34)}) {
             body.tube({{-0.055f, 0.02f, 0}, {0, -0.025f, 0}, {0.055f, 0.02f, 0}}, {0.014f}, kFur)
                 .on(a.body, spot.x, spot.y)
                 .mirrored()
                 .dyed()
                 .downTo(Detail::Medium);
         }
         // Half of a bow tie, from a narrow knot to a wide end; the mirror image adds the other
         // half.
         body.tube({{0.02f, 0, 0}, {0.15f, 0, 0}}, {0.035f, 0.09f}, coral)
             .scaled(1, 1, 0.55f)
             .at(a.body.point(0, 27, 0.05f))
             .mirrored();
     }).bone(bones::Body);
    m.group([](Model& tail) {
         for (float x : {-0.16f, 0.0f, 0.16f})
             tail.tube({{0, 0, 0.08f}, {x, -0.06f, -0.24f}}, {0.06f, 0.09f}, kDarkFur).dyed();
     })
        .at(a.tail())
        .bone(bones::Tail);
    addArms(
        m, a,
        [](Model& wing) {
            // Three feathers that start close together and fan out along z. The middle one is
            // longer, 0.52 against 0.42; comparing with 0 is exact here, as the value is a
            // literal.
            for (float z : {-0.13f, 0.0f, 0.13f})
                wing.tube({{0, 0, z * 0.3f}, {0.1f, z == 0 ? -0.52f : -0.42f, z * 1.2f}}, {0.13f, 0.09f}, kDarkFur)
                    .scaled(0.7f, 1, 1)
                    .dyed();
        },
        [](Model&) {});
    addLegs(m, a, [&](Model& leg) {
        leg.capsule({0, a.hip.y, 0}, {0, 0.08f, 0.03f}, 0.06f, orange);
        for (float x : {-0.11f, 0.0f, 0.11f}) leg.capsule({0, 0.06f, 0.03f}, {x, 0.055f, 0.24f}, 0.055f, orange);
    });
}

// A ghost under a sheet. It has no call to `addLegs`, so the leg bones carry no shape, and the
// cloth ends above the floor.
void sheets(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.ovoid(a.head, kFur).dyed().glowing(0.3f);
         addEyes(head, a, {.apart = 23, .size = 1.45f, .alwaysCross = true});
         head.disc({0.07f, 0.045f}, kBlush).on(a.head, 42, -17).mirrored();
         addGrin(head, a.head, -24, {0.16f, 0.09f}, 4);
         addOpenMouth(head, a, 1.5f);
         head.group([](Model& cap) {
                 cap.torus(0.3f, 0.065f, sun);
                 cap.dome({0.3f, 0.2f, 0.3f}, blue);
                 cap.tube({{0, 0.03f, 0}, {0.1f, 0.28f, -0.03f}, {0.38f, 0.33f, -0.05f}, {0.53f, 0.1f, -0.03f}},
                          {0.24f, 0.04f}, blue);
                 cap.extrusion(outlines::star(0.12f), 0.07f, sun, 0.02f).at(0.56f, -0.02f, -0.02f).glowing(0.8f);
             })
             .turned(-6, 0, -12)
             .at(a.head.point(90, 80, -0.11f));
     }).bone(bones::Head);
    m.group([](Model& sheet) {
         // Pairs of radius and height, turned about the y axis. The first and last have radius 0,
         // which closes the shape at the bottom and at the top.
         sheet.curvedLathe({{0, 0.34f}, {0.5f, 0.33f}, {0.53f, 0.5f}, {0.47f, 0.82f}, {0.38f, 1.08f}, {0, 1.3f}}, kFur)
             .shadedTo(kShadedFur);
         // A fold that widens towards the hem, repeated every 40 degrees to make the edge wavy.
         sheet.tube({{0, 0.85f, 0.28f}, {0, 0.36f, 0.44f}}, {0.13f, 0.18f}, kFur).shadedTo(kShadedFur).around(9);
     })
        .dyed()
        .glowing(0.3f)
        .bone(bones::Body);
    addArms(
        m, a,
        [&](Model& arm) {
            // Tapers to 0.085 at the wrist and ends there, since the hand below is empty.
            arm.tube({Vec3(0), {0.06f, -a.armLength, 0.04f}}, {0.16f, 0.085f}, kFur).dyed().glowing(0.3f);
        },
        [](Model&) {});
}

// A figure stacked from toy bricks, with round studs on its head, chest and shoulders.
void rubble(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.box({0.78f, 0.56f, 0.62f}, kFur, 0.08f).at(0, a.head.centre.y, 0).dyed();
         head.box({0.3f, 0.14f, 0.3f}, sun, 0.03f).at(0, a.head.centre.y + 0.33f, 0);
         Anatomy face = a;
         // A nearly flat ovoid as for Clank's face. Its front is at z = 0.31, half the head's
         // depth of 0.62, so the eyes lie on the front of the brick. If that depth changes, this
         // number has to follow.
         face.head = {{0, a.head.centre.y, 0.31f - 4}, Vec3(4)};
         face.eyeLevel = 0.4f;
         head.group([&](Model& eyes) { addEyes(eyes, face, {.apart = 2.2f, .colour = coral, .alwaysCross = true}); })
             .glowing();
         head.box({0.36f, 0.06f, 0.04f}, ink, 0.02f).at(0, a.head.centre.y - 0.16f, 0.31f);
     }).bone(bones::Head);
    m.group([&](Model& body) {
         body.box({1.02f, 0.5f, 0.66f}, kFur, 0.08f).at(0, 1.02f, 0).shadedTo(kShadedFur).dyed();
         body.box({0.8f, 0.44f, 0.56f}, kDarkFur, 0.08f).at(0, 0.6f, 0).dyed();
         // Turned so that the studs stick out of the chest; three of them, at x = -0.22, 0 and
         // 0.22.
         body.cylinder(0.09f, 0.06f, sun, 0.02f)
             .turned(90, 0, 0)
             .at(-0.22f, 1.08f, 0.33f)
             .repeated(3, {.at = {0.22f, 0, 0}});
         body.cylinder(0.09f, 0.06f, sun, 0.02f).at(-0.2f, 1.3f, 0).repeated(2, {.at = {0.4f, 0, 0}});
     }).bone(bones::Body);
    addArms(
        m, a,
        [&](Model& arm) {
            arm.box({0.3f, 0.3f, 0.3f}, kDarkFur, 0.06f).at(0.04f, -0.1f, 0).dyed();
            // The length follows the arm: for 0.62 the brick is 0.42 high and spans -0.15 to
            // -0.57. That overlaps the shoulder brick, which ends at -0.25, and the fist, which
            // begins at -0.47, so both joints stay closed.
            arm.box({0.26f, a.armLength - 0.2f, 0.26f}, kFur, 0.06f).at(0.04f, -a.armLength / 2 - 0.05f, 0).dyed();
        },
        [](Model& fist) {
            fist.box({0.34f, 0.3f, 0.34f}, sky, 0.08f);
        });
    addLegs(m, a, [](Model& leg) {
        leg.box({0.32f, 0.36f, 0.36f}, kDarkFur, 0.06f).at(0, 0.2f, 0).dyed();
        leg.box({0.36f, 0.12f, 0.46f}, coral, 0.05f).at(0, 0.02f, 0.04f);
    });
}

// A toy soldier with a tall hat. Hat, belt and buckle take their widths or depths from the
// anatomy, so they follow a change of the head or the body.
void plume(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.ovoid(a.head, cream).glowing(kSoftGlow);
         head.ball(0.07f, kBlush).at(a.head.point(34, -18, 0.01f)).mirrored();
         addEyes(head, a, {.apart = 22, .size = 0.9f, .lift = 4 * kLayer, .alwaysCross = true});
         // A painted smile: the ends are at -30 degrees and the middle is lower, at -40.
         head.tube({a.head.point(-30, -30), a.head.point(0, -40), a.head.point(30, -30)}, {0.03f}, ink);
         head.cylinder(a.head.radii.x * 0.98f, 0.36f, kFur, 0.06f).at(a.head.centre + axis::up * 0.26f).dyed();
         head.cylinder(a.head.radii.x * 1.02f, 0.07f, kGold, 0.03f).at(a.head.centre + axis::up * 0.1f);
         head.ball(0.08f, kGold).at(a.head.centre + Vec3(0, 0.3f, a.head.radii.z * 0.95f));
         // The plume starts 0.28 above the crown, at the hat's top, and curls over backwards.
         // Raising the hat means raising these points too.
         head.tube({a.crown() + axis::up * 0.28f, a.crown() + Vec3(0, 0.5f, -0.1f), a.crown() + Vec3(0, 0.46f, -0.36f)},
                   {0.1f, 0.14f, 0.05f}, coral)
             .fineness(0.8f);
     }).bone(bones::Head);
    m.group([&](Model& body) {
         body.ovoid(a.body, kFur).dyed();
         // A strap across the middle of the chest, leaning by 32 degrees. Its mirror image leans
         // the other way, and the two make a cross.
         body.box({0.06f, 0.56f, 0.05f}, white, 0.02f)
             .turned(0, 0, 32)
             .at(0, a.body.centre.y + 0.06f, a.body.radii.z * 0.95f)
             .mirrored();
         body.cylinder(a.body.radii.x * 0.98f, 0.09f, ink, 0.03f).at(0, a.body.centre.y - 0.18f, 0);
         body.box({0.12f, 0.1f, 0.04f}, kGold, 0.02f).at(0, a.body.centre.y - 0.18f, a.body.radii.z);
         body.ball(0.05f, kGold).at(0, a.body.centre.y + 0.2f, a.body.radii.z).repeated(2, {.at = {0, -0.15f, 0.01f}});
     }).bone(bones::Body);
    addArms(
        m, a,
        [&](Model& arm) {
            arm.ball(0.14f, kGold).at(0, 0.02f, 0);
            arm.tube({Vec3(0), {0.04f, -a.armLength, 0.03f}}, {0.11f, 0.09f}, kFur).dyed();
        },
        [](Model& glove) { glove.ball(0.12f, white); });
    addLegs(m, a, [&](Model& leg) {
        leg.tube({{0, a.hip.y, 0}, {0, 0.12f, 0}}, {0.12f, 0.11f}, white);
        leg.ball({0.14f, 0.1f, 0.22f}, ink).at(0, 0.06f, 0.06f);
    });
}

// A small dragon. Its tail and wings are part of the body's group, so they move with the Body bone
// and not with the Tail bone.
void ember(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.ovoid(a.head, kFur).dyed();
         head.ball({0.3f, 0.2f, 0.26f}, cream).at(a.head.point(0, -22, 0.12f)).glowing(kSoftGlow);
         head.ball(0.04f, ink).at(a.head.point(12, -10, 0.3f)).mirrored();
         addEyes(head, a, {.apart = 30, .size = 1, .lift = 4 * kLayer, .alwaysCross = true});
         addOpenMouth(head, a, 1.2f);
         addEars(head, a, [](Model& horn) {
             horn.tube({{0, 0, 0}, {0.08f, 0.18f, -0.05f}, {0.06f, 0.34f, -0.14f}}, {0.07f, 0.015f}, sun);
         });
     }).bone(bones::Head);
    m.group([&](Model& body) {
         body.ovoid(a.body, kFur).dyed();
         // A slightly smaller copy of the body's form, moved forwards so that it shows only at the
         // front: its depth of 0.46 - 0.06 plus 0.07 comes 0.01 past the fur, while its back stays
         // hidden inside.
         body.ovoid(a.body.grown(-0.06f), cream, 0.2f, 1).at(0, 0, 0.07f).glowing(kSoftGlow);
         for (int i = 0; i < 4; ++i) {
             // Four spikes down the middle of the back, at 50, 24, -2 and -28 degrees up. Each is
             // thinner than the one above, from 0.1 to 0.055, and tilts 20 degrees more.
             body.cone(0.1f - 0.015f * i, 0.2f, sun).turned(-30 - 20 * i, 0, 0).on(a.body, 180, 50 - 26 * i);
         }
         body.tube({a.tail(), a.tail() + Vec3(0.1f, -0.2f, -0.3f), a.tail() + Vec3(0.3f, -0.3f, -0.5f)},
                   {0.14f, 0.1f, 0.04f}, kFur)
             .dyed();
         body.group([](Model& wing) {
                 wing.extrusion({{0, 0}, {0.45f, 0.2f}, {0.55f, -0.1f}, {0.3f, -0.25f}}, 0.04f, sun, 0.015f);
             })
             .turned(0, -60, 10)
             .at(0.2f, a.body.centre.y + 0.25f, -0.3f)
             .mirrored();
     }).bone(bones::Body);
    addArms(
        m, a,
        [&](Model& arm) {
            arm.tube({Vec3(0), {0.05f, -a.armLength, 0.08f}}, {0.12f, 0.09f}, kFur).dyed();
        },
        [](Model& paw) {
            paw.ball(0.12f, kFur).dyed();
            paw.cone(0.03f, 0.08f, white).turned(70, 0, 0).at(0, -0.04f, 0.11f).repeated(3, {.at = {0.045f, 0, 0}});
        });
    // The legs are only feet, tucked close under the wide body.
    addLegs(m, a, [](Model& leg) { leg.ball({0.15f, 0.12f, 0.22f}, kFur).at(0, 0.1f, 0.08f).dyed(); });
}

// A rocket with a round head under a cone, three fins and a flame.
void zoom(Model& m, const Anatomy& a) {
    m.group([&](Model& head) {
         head.cone(a.head.radii.x, 0.7f, coral).at(a.head.centre + axis::up * 0.12f);
         head.cylinder(a.head.radii.x, 0.3f, kFur, 0.04f).at(a.head.centre - axis::up * 0.02f).dyed();
         Anatomy face = a;
         // Clank's flat face again, with its front 0.01 outside the round head. At this radius an
         // eye 2 degrees from the middle lies at 4 * sin(2) = 0.14, which is where the steel discs
         // are. Change `apart` and the discs together.
         face.head = {{0, a.head.centre.y, a.head.radii.x + 0.01f - 4}, Vec3(4)};
         face.eyeLevel = -0.3f;
         head.disc({0.12f, 0.12f}, kSteel)
             .at(-0.14f, a.head.centre.y, a.head.radii.x)
             .repeated(2, {.at = {0.28f, 0, 0}});
         head.group([&](Model& eyes) { addEyes(eyes, face, {.apart = 2, .colour = ink, .alwaysCross = true}); });
     }).bone(bones::Head);
    m.group([&](Model& body) {
         // A cylinder grows upwards from its origin, so it is set down by half its height to be
         // centred on the body.
         body.cylinder(a.body.radii.x, a.body.radii.y * 2, kFur, 0.05f)
             .at(a.body.centre - axis::up * a.body.radii.y)
             .dyed();
         body.cylinder(a.body.radii.x * 1.03f, 0.08f, sun, 0.03f).at(0, a.body.centre.y + 0.1f, 0);
         body.cylinder(0.14f, 0.3f, kSteel, 0.03f).at(0, a.body.centre.y + a.body.radii.y - 0.05f, 0);
         body.disc({0.13f, 0.13f}, sky).at(0, a.body.centre.y - 0.12f, a.body.radii.x + 0.005f).glowing(0.4f);
         // A single fin pointing to the right; the other two follow at 120 and 240 degrees.
         body.group([](Model& fin) {
                 fin.extrusion({{0, 0}, {0.3f, -0.05f}, {0.3f, -0.4f}, {0, -0.25f}}, 0.05f, coral, 0.02f);
             })
             .at(a.body.radii.x - 0.02f, a.body.centre.y - 0.1f, 0)
             .around(3);
         // Turned upside down, so that the flame points at the floor from just below the body.
         body.cone(0.18f, 0.22f, sun)
             .turned(180, 0, 0)
             .at(0, a.body.centre.y - a.body.radii.y - 0.02f, 0)
             .glowing(0.8f);
     }).bone(bones::Body);
    addArms(
        m, a,
        [&](Model& arm) {
            arm.tube({Vec3(0), {0.06f, -a.armLength, 0.04f}}, {0.07f, 0.06f}, kSteel);
        },
        [](Model& hand) { hand.ball(0.1f, coral); });
    addLegs(m, a, [](Model& leg) {
        leg.tube({{0, 0.5f, 0}, {0, 0.1f, 0}}, {0.07f, 0.07f}, kSteel);
        leg.ball({0.14f, 0.09f, 0.22f}, sun).at(0, 0.06f, 0.06f);
    });
}

// The order must match the values of `Boss`, because `designOf` uses the value as an index. One
// entry too many won't compile, but one too few leaves an empty design at the end without a word.
// Proportions that an entry leaves out keep the defaults of `Anatomy`: Clank's `mouthLevel`, for
// one, is -24. Only Chomper sets `jaw`, as it is the only one here with a hinged chin.
const std::array<BossDesign, kCountOf<Boss>> kDesigns{{
    {"Patches",
     violet,
     {.head = {{0, 1.55f, 0.08f}, {0.45f, 0.37f, 0.38f}, 0.12f},
      .body = {{0, 0.8f, 0}, {0.56f, 0.58f, 0.48f}, 0.14f},
      .shoulder = {0.45f, 1.13f, 0},
      .armLength = 0.6f,
      .hip = {0.27f, 0.42f, 0},
      .ear = {0.28f, 1.78f, 0.05f},
      .eyeLevel = 12,
      .mouthLevel = -30},
     patches},
    {"Chomper",
     leaf,
     {.head = {{0, 1.56f, 0.08f}, {0.43f, 0.42f, 0.42f}},
      .body = {{0, 0.74f, 0}, {0.43f, 0.54f, 0.42f}, 0.22f},
      .shoulder = {0.31f, 0.98f, 0.14f},
      .armLength = 0.25f,
      .hip = {0.28f, 0.42f, 0},
      .eyeLevel = 30,
      .jaw = Vec3(0, 1.37f, -0.05f)},
     chomper},
    {"Jack",
     Colour::hex(0xc055e8),
     {.head = {{0, 1.56f, 0}, {0.42f, 0.38f, 0.38f}, 0.08f},
      .body = {{0, 0.6f, 0}, Vec3(0.45f)},
      .shoulder = {0.3f, 1.14f, 0.12f},
      .armLength = 0.42f,
      .hip = {0.24f, 0.5f, 0},
      .ear = {0.15f, 1.83f, 0},
      .eyeLevel = 7,
      .mouthLevel = -36},
     jack},
    {"Clank",
     Colour::hex(0x58bce8),
     {.head = {{0, 1.61f, 0}, {0.42f, 0.3f, 0.32f}},
      .body = {{0, 0.88f, 0}, {0.5f, 0.42f, 0.34f}},
      .shoulder = {0.58f, 1.1f, 0},
      .armLength = 0.55f,
      .hip = {0.22f, 0.52f, 0},
      .ear = {0.2f, 1.88f, 0},
      .eyeLevel = 8},
     clank},
    {"Hoot",
     Colour::hex(0x8f78f0),
     {.head = {{0, 1.42f, 0}, {0.58f, 0.44f, 0.48f}, 0.04f},
      .body = {{0, 0.7f, 0}, {0.54f, 0.56f, 0.48f}, 0.08f},
      .shoulder = {0.46f, 0.98f, 0},
      .armLength = 0.5f,
      .hip = {0.2f, 0.3f, 0},
      .ear = {0.36f, 1.71f, 0.05f},
      .eyeLevel = 0,
      .mouthLevel = -31},
     hoot},
    {"Sheets",
     Colour::hex(0xcdf5ec),
     {.head = {{0, 1.38f, 0}, {0.55f, 0.48f, 0.5f}, 0.08f},
      .body = {{0, 0.75f, 0}, {0.5f, 0.55f, 0.5f}},
      .shoulder = {0.4f, 0.98f, 0.08f},
      .armLength = 0.4f,
      .hip = {0.2f, 0.6f, 0},
      .eyeLevel = 2,
      .mouthLevel = -28},
     sheets},
    {"Rubble",
     Colour::hex(0xd6b98a),
     {.head = {{0, 1.62f, 0}, {0.4f, 0.28f, 0.31f}},
      .body = {{0, 0.86f, 0}, {0.51f, 0.46f, 0.33f}},
      .shoulder = {0.6f, 1.12f, 0},
      .armLength = 0.62f,
      .hip = {0.24f, 0.4f, 0},
      .eyeLevel = 6},
     rubble},
    {"Plume",
     Colour::hex(0x4a78d8),
     {.head = {{0, 1.52f, 0.02f}, {0.36f, 0.34f, 0.34f}, 0.06f},
      .body = {{0, 0.86f, 0}, {0.4f, 0.44f, 0.34f}, 0.1f},
      .shoulder = {0.4f, 1.14f, 0},
      .armLength = 0.52f,
      .hip = {0.16f, 0.46f, 0},
      .eyeLevel = 2,
      .mouthLevel = -34},
     plume},
    {"Ember",
     Colour::hex(0xe8603c),
     {.head = {{0, 1.5f, 0.1f}, {0.44f, 0.38f, 0.4f}, 0.1f},
      .body = {{0, 0.74f, 0}, {0.5f, 0.52f, 0.46f}, 0.14f},
      .shoulder = {0.42f, 1.02f, 0.05f},
      .armLength = 0.36f,
      .hip = {0.26f, 0.34f, 0},
      .ear = {0.22f, 1.78f, 0},
      .eyeLevel = 10,
      .mouthLevel = -30},
     ember},
    {"Zoom",
     Colour::hex(0xf2f2f8),
     {.head = {{0, 1.5f, 0}, {0.36f, 0.3f, 0.36f}},
      .body = {{0, 0.88f, 0}, {0.36f, 0.32f, 0.36f}},
      .shoulder = {0.38f, 1.06f, 0},
      .armLength = 0.44f,
      .hip = {0.18f, 0.52f, 0},
      .eyeLevel = 0},
     zoom},
}};

}  // namespace

// The index isn't checked, so pass only a real boss. The reference is to a constant table and
// stays valid while the program runs.
const BossDesign& designOf(Boss boss) {
    return kDesigns[static_cast<int>(boss)];
}

}  // namespace funfair::kit::parts
