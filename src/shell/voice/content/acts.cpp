/*
 * Assembles small looping scenes from simple shapes and figures under the stage object they are
 * given. A scene places its parts and then hands them to `rock`, `bounce` or `whirl`, whose
 * endless tweens set out from the pose the part has at that moment, so posing comes before
 * animating. What has to move together is parented together, and a child keeps its own motion on
 * top of its parent's. `playNotes` adds particles that start by themselves, while `notes` leaves
 * starting them to the caller.
 */
#include "shell/voice/content/acts.h"

#include "engine/tween/motion.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"

namespace funfair::shell::acts {
namespace {

using kit::Model;
namespace clips = kit::clips;

// The name serves the object and, after "act/", the model too. Parts that share a name here also
// share their description, such as both wings or the ten piano keys; what differs between them
// belongs in the pose.
Object& part(Object& parent, std::string_view name, const Pose& pose, const Model::Description& describe) {
    return kit::place(parent, std::string(name), kit::model(fmt::format("act/{}", name), describe), pose);
}

/// Swings for ever between its pose and one that is turned by `angles`.
void rock(Object& object, Vec3 angles, float seconds) {
    // The starting pose is one end of the swing and not its middle, so a part that should swing
    // evenly starts turned back by half: the bird leans at -8 and rocks by 16, which takes it to
    // 8.
    tween::rotateLocal(object, angles, seconds, tween::Turn::Relative)
        .ease(Ease::InOutSine)
        .loops(Tween::kForever, Loop::BackAndForth);
}

void bounce(Object& object, float height, float seconds, float delay = 0) {
    // The target is a fixed height worked out now, so the part must already stand at its base
    // height. A negative `height` makes it dip instead, as the piano keys do.
    tween::moveLocalY(object, object.localPosition().y + height, seconds)
        .ease(Ease::InOutSine)
        .delay(delay)
        .loops(Tween::kForever, Loop::BackAndForth);
}

void whirl(Object& object, Vec3 axis, float seconds) {
    // A full turn ends in the attitude it began with, and linear easing keeps the speed even, so
    // the loop shows no seam.
    tween::rotateLocal(object, axis * 360.0f, seconds, tween::Turn::Relative).ease(Ease::Linear).loops(Tween::kForever);
}

kit::Figure& performer(Object& stage, const kit::Look& look, SharedClip clip, const Pose& pose = {}) {
    kit::Figure& figure = kit::figure(stage, look, pose);
    figure.addStates({{"Perform", std::move(clip)}});
    // As the default state, "Perform" plays without anyone asking the animator for it.
    figure.animator().setDefaultState("Perform");
    return figure;
}

void playNotes(Object& stage, Vec3 at) {
    notes(stage, at).playOnEnable = true;
}

}  // namespace

ParticleSystem& notes(Object& parent, Vec3 at) {
    const MeshPtr quaver = kit::model("act/note", [](Model& m) {
        m.ball({0.3f, 0.23f, 0.12f}, palette::white).at(-0.22f, -0.4f, 0).turned(0, 0, 20);
        m.tube({{0.02f, -0.36f, 0}, {0.02f, 0.55f, 0}}, {0.06f}, palette::white);
        m.tube({{0.02f, 0.55f, 0}, {0.28f, 0.36f, 0}, {0.36f, 0.08f, 0}}, {0.08f, 0.1f, 0.04f}, palette::white);
    });
    // At 6 notes a second that live 1.6 s, about 10 are in the air at once. Each grows over the
    // first fifth of its life and shrinks over the last quarter, so that it neither pops in nor
    // vanishes abruptly.
    return parent.addChild("Notes", {.at = at})
        .add<ParticleSystem>({.mesh = quaver,
                              .rate = 6,
                              .loop = true,
                              .spread = 30,
                              .speed = {0.4f, 0.8f},
                              .outwardSpeed = {0.7f, 1.2f},
                              .life = 1.6f,
                              .size = {0.3f, 0.42f},
                              .turn = {-20, 20},
                              .colours = {palette::sun, palette::white, palette::grass, palette::pink},
                              .sizeOverLife = {{0, 0}, {0.2f, 1}, {0.75f, 1}, {1, 0}}});
}

void bird(Object& stage) {
    part(stage, "perch", {}, [](Model& m) {
        m.tube({{1.1f, 0, -0.2f}, {1.2f, 0.9f, -0.2f}, {1.05f, 2, -0.2f}}, {0.22f, 0.15f}, palette::wood);
        m.tube({{1.15f, 0.6f, -0.2f}, {0.2f, 0.75f, 0}, {-1, 0.85f, 0}}, {0.11f, 0.06f}, palette::wood);
        m.ball(0.55f, palette::grass).at(1.1f, 2.2f, -0.2f).shadedTo(palette::leaf);
        m.ball({0.24f, 0.11f, 0.05f}, palette::leaf).at(-1.15f, 0.95f, 0).turned(0, 0, -35);
    });
    Object& body = part(stage, "bird", {.at = {-0.15f, 0.8f, 0}, .turn = {0, -25, -8}}, [](Model& m) {
        m.ball({0.48f, 0.46f, 0.5f}, palette::sky).at(0, 0.55f, 0);
        m.ball({0.36f, 0.34f, 0.3f}, palette::cream).at(0, 0.48f, 0.25f);
        m.ball(0.36f, palette::sky).at(0, 1.08f, 0.1f);
        m.cone(0.11f, 0.26f, palette::orange).at(0, 1.04f, 0.42f).turned(85, 0, 0);
        m.ball({0.045f, 0.07f, 0.04f}, palette::ink).at(0.16f, 1.16f, 0.4f).mirrored();
        m.ball({0.06f, 0.18f, 0.1f}, palette::blue).at(0, 1.5f, 0.05f);
        m.ball({0.2f, 0.06f, 0.4f}, palette::blue).at(0, 0.6f, -0.65f).turned(30, 0, 0);
        m.capsule({0.14f, 0.15f, 0}, {0.14f, 0, 0.08f}, 0.04f, palette::orange).mirrored();
    });
    rock(body, {0, 0, 16}, 0.37f);
    for (const float side : {-1.0f, 1.0f}) {
        // The wing hangs below its own origin, which makes that origin the shoulder. Turning by
        // `side * 95` lifts the two wings outwards in mirror image, to just above level, and as
        // children of the body they lean with it.
        Object& wing = part(body, "wing", {.at = {side * 0.42f, 0.78f, 0}}, [](Model& m) {
            m.ball({0.08f, 0.32f, 0.24f}, palette::blue).at(0, -0.26f, 0);
        });
        rock(wing, {0, 0, side * 95}, 0.14f);
    }
    playNotes(stage, {-0.3f, 2, 0.3f});
}

void telephone(Object& stage) {
    Object& base = part(stage, "telephone", {.turn = {0, 0, -2}}, [](Model& m) {
        m.cone(1.05f, 1.05f, palette::coral, 0.6f, 0.15f).scaled(1, 1, 0.8f);
        m.capsule({0.4f, 1, 0}, {0.4f, 1.3f, 0}, 0.08f, palette::cream).mirrored();
        // Grouping lets the plate, the ring of nine holes and the hub be laid out flat and then
        // tipped by 70 degrees as one, to face the front.
        m.group([](Model& dial) {
             dial.cylinder(0.46f, 0.1f, palette::cream);
             dial.cylinder(0.075f, 0.11f, palette::ink, 0).at(0, 0, 0.32f).around(9);
             dial.cylinder(0.14f, 0.14f, palette::sun);
         })
            .at(0, 0.54f, 0.66f)
            .turned(70, 0, 0);
    });
    rock(base, {0, 0, 4}, 0.05f);
    // A child of the stage and not of the base, so that it can hop clear without taking on the
    // base's rattle.
    Object& receiver = part(stage, "receiver", {.at = {0, 1.4f, 0}, .turn = {0, 0, -10}}, [](Model& m) {
        m.tube({{-0.85f, 0, 0}, {-0.45f, 0.17f, 0}, {0.45f, 0.17f, 0}, {0.85f, 0, 0}}, {0.17f}, palette::coral);
        m.cone(0.36f, 0.36f, palette::coral, 0.2f, 0.08f).at(0.92f, -0.34f, 0).turned(0, 0, 15).mirrored();
    });
    // The quick shake only turns the receiver and the slow hop only moves it, so the two tweens do
    // not overwrite each other.
    rock(receiver, {0, 0, 20}, 0.07f);
    bounce(receiver, 0.45f, 0.7f);
    playNotes(stage, {0, 1.9f, 0});
}

void helicopter(Object& stage) {
    Object& body = part(stage, "helicopter", {.at = {-0.3f, 0.75f, 0}, .turn = {4, -70, -6}}, [](Model& m) {
        m.ball({0.55f, 0.55f, 0.8f}, palette::sun);
        m.ball({0.46f, 0.4f, 0.5f}, palette::sky.lighter(0.4f)).at(0, 0.13f, 0.36f);
        m.tube({{0, 0.05f, -0.5f}, {0, 0.3f, -1.7f}}, {0.26f, 0.09f}, palette::sun);
        m.ball({0.05f, 0.3f, 0.16f}, palette::coral).at(0, 0.45f, -1.7f);
        m.cylinder(0.1f, 0.25f, palette::coral).at(0, 0.5f, 0);
        m.tube({{0.42f, -0.7f, -0.6f}, {0.42f, -0.7f, 0.5f}, {0.42f, -0.6f, 0.75f}}, {0.05f}, palette::white)
            .mirrored();
        m.capsule({0.25f, -0.4f, 0}, {0.42f, -0.7f, 0}, 0.04f, palette::white).mirrored();
    });
    // One description serves both rotors: the tail's pose shrinks it to 0.28 and sets it on edge.
    // Both hang from the body, so they bob and sway with it while they spin.
    const auto blades = [](Model& m) {
        m.box({0.2f, 0.04f, 1.25f}, palette::white, 0.02f).at(0, 0, 0.65f).around(3);
        m.ball(0.13f, palette::coral);
    };
    whirl(part(body, "rotor", {.at = {0, 0.76f, 0}}, blades), axis::up, 0.3f);
    whirl(part(body, "rotor", {.at = {-0.1f, 0.4f, -1.7f}, .turn = {0, 0, 90}, .scale = Vec3(0.28f)}, blades), axis::up,
          0.2f);
    bounce(body, 0.75f, 1.3f);
    rock(body, {0, 24, 12}, 1.7f);
}

void cat(Object& stage) {
    performer(stage, {.head = kit::Head::Cat, .colour = palette::orange}, clips::sing(), {.scale = Vec3(1.2f)});
    Object& wool = part(stage, "wool", {.at = {1.05f, 0.3f, 0.4f}}, [](Model& m) {
        m.ball(0.27f, palette::pink);
        m.torus(0.26f, 0.035f, palette::pink.lighter(0.3f)).turned(70, 0, 0).repeated(5, {.turn = {12, 36, 0}});
    });
    // The ball hops with 0.35 s to a stroke and turns once in 1.5 s about the axis that points to
    // the front, so the audience sees it roll.
    bounce(wool, 0.4f, 0.35f);
    whirl(wool, axis::forward, 1.5f);
    playNotes(stage, {0, 1.7f, 0.3f});
}

void drum(Object& stage) {
    performer(stage, {.head = kit::Head::Bear, .colour = palette::sky}, clips::dance(), {.at = {0, 0.3f, -0.6f}});
    Object& shell = part(stage, "drum", {.at = {0, 0, 0.45f}}, [](Model& m) {
        m.cylinder(0.72f, 0.7f, palette::coral).striped(palette::white, 16);
        m.cylinder(0.68f, 0.73f, palette::cream, 0.01f);
        m.torus(0.72f, 0.07f, palette::sun).at(0, 0.07f, 0).repeated(2, {.at = {0, 0.62f, 0}});
    });
    // The stroke matches the sticks' 0.11 s, so the drum is flattest when the stick of side -1 is
    // down. Growing wider as it gets lower keeps its bulk about the same: 1.06 * 0.92 * 1.06 is
    // 1.03.
    tween::scale(shell, {1.06f, 0.92f, 1.06f}, 0.11f).loops(Tween::kForever, Loop::BackAndForth);
    for (const float side : {-1.0f, 1.0f}) {
        // The turn about y comes to 90 for side -1 and 270 for side 1, which points both sticks
        // inwards over the drum.
        const Pose raised{.at = {side * 0.95f, 1, 0.4f}, .turn = {0, side * 90 + 180, 0}};
        Object& stick = part(stage, "stick", raised, [](Model& m) {
            m.capsule({0, 0, 0}, {0, -0.12f, 0.7f}, 0.04f, palette::wood);
            m.ball(0.11f, palette::violet).at(0, -0.12f, 0.7f);
        });
        // This stick starts raised by 55 degrees and swings down, while the other starts down and
        // swings up, so they strike in turn.
        if (side < 0) stick.rotateLocal({-55, 0, 0});
        rock(stick, {side * -55, 0, 0}, 0.11f);
    }
}

void trumpet(Object& stage) {
    // The figure and the horn share this holder, so rocking it moves them as one. The pitch goes
    // from 4 to -14 degrees, which lifts the horn.
    Object& player = stage.addChild("Player", {.at = {-0.55f, 0, 0}, .turn = {4, 60, 0}});
    performer(player, {.head = kit::Head::Mouse, .colour = palette::grass}, clips::carry());
    Object& horn = part(player, "trumpet", {.at = {0, 1.05f, 0.4f}}, [](Model& m) {
        // The profile pairs a radius with a height, and the quarter turn lays that height along
        // +z. The wide end therefore opens at z 1.36, and the notes, placed at 1.4 on the horn
        // itself, start just in front of it wherever it points.
        m.curvedLathe({{0.05f, 0}, {0.05f, 0.7f}, {0.1f, 1.05f}, {0.2f, 1.25f}, {0.38f, 1.36f}}, palette::sun)
            .turned(90, 0, 0);
        m.cylinder(0.36f, 0.02f, palette::orange, 0).at(0, 0, 1.34f).turned(90, 0, 0);
        m.torus(0.14f, 0.04f, palette::sun).at(0, -0.14f, 0.55f).turned(0, 0, 90).scaled(1, 1, 2.2f);
        m.cylinder(0.04f, 0.42f, palette::cream, 0.02f).at(0, -0.22f, 0.42f).repeated(3, {.at = {0, 0, 0.13f}});
    });
    rock(player, {-18, 0, 0}, 0.45f);
    playNotes(horn, {0, 0, 1.4f});
}

void piano(Object& stage) {
    constexpr int kKeys = 10;
    constexpr float kKeyWidth = 0.21f;
    part(stage, "piano", {}, [](Model& m) {
        m.block({2.4f, 1.15f, 0.6f}, palette::sky, 0.1f).at(0, 0, -0.3f);
        m.box({2.4f, 0.16f, 0.75f}, palette::sky).at(0, 0.45f, 0.3f);
        m.cylinder(0.09f, 0.4f, palette::sun).at(1.05f, 0, 0.55f).mirrored();
        // A black key sits on the seam before the white key of its number: key 1 gets (1 - 5) *
        // 0.21 = -0.84, midway between white key 0 at -0.945 and white key 1 at -0.735. Seams 3
        // and 7 stay empty, which gives the groups of two and three of a real keyboard.
        for (const int key : {1, 2, 4, 5, 6, 8, 9}) {
            m.box({0.12f, 0.12f, 0.36f}, palette::ink, 0.02f)
                .at((key - kKeys / 2) * kKeyWidth, 0.74f, 0.17f)
                .turned(15, 0, 0);
        }
    });
    // White keys are parts of their own so that each can dip; the black ones belong to the piano's
    // model and stay still.
    for (int key = 0; key < kKeys; ++key) {
        const Pose pose{.at = {(key - (kKeys - 1) / 2.0f) * kKeyWidth, 0.63f, 0.34f}, .turn = {15, 0, 0}};
        const auto ivory = [](Model& m) { m.box({kKeyWidth - 0.02f, 0.12f, 0.68f}, palette::white, 0.02f); };
        // 3 and 10 share no factor, so `key * 3 % kKeys` gives each key a different delay, from 0
        // to 0.81 s, and the dips jump about instead of running up the keyboard. Key 4 gives 12 %
        // 10 = 2, so it waits 0.18 s.
        bounce(part(stage, "key", pose, ivory), -0.07f, 0.27f, key * 3 % kKeys * 0.09f);
    }
    // The piano's block is 1.15 high, so this height stands the frog on top of it.
    performer(stage, {.head = kit::Head::Frog, .colour = palette::grass}, clips::dance(1),
              {.at = {0, 1.15f, -0.3f}, .scale = Vec3(0.7f)});
    playNotes(stage, {0, 1.2f, 0});
}

void guitar(Object& stage) {
    Object& player = stage.addChild("Player", {.turn = {0, 0, -7}, .scale = Vec3(1.2f)});
    performer(player, {.head = kit::Head::Fox, .colour = palette::orange}, clips::sing());
    Object& guitar = part(player, "guitar", {.at = {0.15f, 0.5f, 0.42f}, .turn = {0, 0, 58}}, [](Model& m) {
        m.cylinder(0.34f, 0.14f, palette::coral).turned(90, 0, 0);
        m.cylinder(0.26f, 0.14f, palette::coral).at(0, 0.34f, 0).turned(90, 0, 0);
        m.cylinder(0.11f, 0.145f, palette::ink, 0).at(0, 0.2f, 0).turned(90, 0, 0);
        m.box({0.12f, 0.75f, 0.06f}, palette::wood, 0.02f).at(0, 0.8f, 0.13f);
        m.box({0.19f, 0.24f, 0.07f}, palette::sun, 0.03f).at(0, 1.26f, 0.13f);
        m.box({0.24f, 0.06f, 0.04f}, palette::sun, 0.02f).at(0, -0.1f, 0.15f);
        // Three strings, at x -0.036, 0 and 0.036, lie just in front of the neck.
        m.box({0.012f, 1.3f, 0.01f}, palette::cream, 0)
            .at(-0.036f, 0.55f, 0.17f)
            .repeated(3, {.at = {0.036f, 0, 0}})
            .downTo(Detail::Coarse);
    });
    rock(player, {0, 0, 14}, 0.4f);
    // The strum takes half the time of the player's sway, so the guitar makes two strokes to each
    // of the player's, on top of the sway it inherits.
    rock(guitar, {0, 0, 12}, 0.2f);
    playNotes(stage, {-1, 1.2f, 0.3f});
}

void bell(Object& stage) {
    part(stage, "belfry", {}, [](Model& m) {
        m.cylinder(0.12f, 2.2f, palette::white).at(1.35f, 0, 0).striped(palette::coral, 8).mirrored();
        m.capsule({-1.35f, 2.1f, 0}, {1.35f, 2.1f, 0}, 0.08f, palette::wood);
        m.ball(0.19f, palette::sun).at(1.35f, 2.3f, 0).mirrored();
    });
    // The origin lies on the beam at height 2.1 and the shape hangs below it, so rocking swings
    // the bell from the beam and not about its own middle.
    Object& bell = part(stage, "bell", {.at = {0, 2.1f, 0}, .turn = {0, 0, -26}}, [](Model& m) {
        m.curvedLathe({{0.78f, -1.35f}, {0.58f, -1.05f}, {0.48f, -0.5f}, {0.3f, -0.22f}, {0, -0.15f}}, palette::sun);
        m.cylinder(0.76f, 0.02f, palette::wood, 0).at(0, -1.35f, 0);
        m.torus(0.76f, 0.07f, palette::orange).at(0, -1.35f, 0);
        m.ball({0.26f, 0.16f, 0.1f}, palette::coral).at(0.24f, -0.08f, 0.2f).turned(0, 0, 20).mirrored();
    });
    Object& clapper = part(bell, "clapper", {.at = {0, -0.5f, 0}, .turn = {0, 0, -28}},
                           [](Model& m) { m.ball(0.19f, palette::orange).at(0, -1, 0); });
    rock(bell, {0, 0, 52}, 0.5f);
    // This keeps time with the bell and adds to its swing: 26 + 28 puts the clapper 54 degrees
    // from upright at either end, further out than the bell.
    rock(clapper, {0, 0, 56}, 0.5f);
    playNotes(stage, {0, 1.2f, 0.5f});
}

void sea(Object& stage) {
    for (int row = 0; row < 3; ++row) {
        // Rows start at 0.25 to alternate sides and sway to the opposite one, so neighbouring rows
        // cross. They rise towards the back, with y 0.1, 0.32 and 0.54 at z 1, 0.2 and -0.6, so
        // that each shows above the one in front. The boat at z -0.2 rides between the last two.
        const float side = row % 2 == 0 ? 1 : -1;
        Object& wave = part(stage, "wave", {.at = {side * 0.25f, 0.1f + row * 0.22f, 1 - row * 0.8f}}, [](Model& m) {
            m.ball({0.42f, 0.42f, 0.1f}, palette::sky)
                .at(-1.5f, 0, 0)
                .repeated(6, {.at = {0.6f, 0, 0}})
                .shadedTo(palette::blue);
            // Slightly larger, higher and further back than the blue ball, so that it shows as a
            // rim of foam along the crest.
            m.ball({0.44f, 0.44f, 0.06f}, palette::white).at(-1.5f, 0.06f, -0.04f).repeated(6, {.at = {0.6f, 0, 0}});
        });
        tween::moveLocalX(wave, side * -0.25f, 0.9f).ease(Ease::InOutSine).loops(Tween::kForever, Loop::BackAndForth);
    }
    Object& boat = part(stage, "boat", {.at = {0, 0.85f, -0.2f}, .turn = {0, 0, -12}}, [](Model& m) {
        m.extrusion({{-0.9f, 0.3f}, {-0.55f, -0.2f}, {0.55f, -0.2f}, {0.9f, 0.3f}}, 0.45f, palette::coral, 0.06f);
        m.capsule({0, 0.2f, 0}, {0, 1.5f, 0}, 0.04f, palette::wood);
        m.extrusion({{0.08f, 0.42f}, {0.8f, 0.42f}, {0.08f, 1.45f}}, 0.04f, palette::white);
        m.extrusion({{-0.08f, 0.42f}, {-0.6f, 0.42f}, {-0.08f, 1.2f}}, 0.04f, palette::sun);
    });
    rock(boat, {0, 0, 24}, 0.9f);
    bounce(boat, 0.2f, 0.7f);
}

}  // namespace funfair::shell::acts
