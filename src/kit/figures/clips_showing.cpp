/*
 * Builds looping clips of dances, held poses and moods from short lists of timed stances. A stance
 * names just the parts that differ from a default one, so an entry left out means the default and
 * not the value of the key before. Lopsided moves are written for one side and go to
 * performBothSides, with key times that stay below 0.5, while moves that keep to one side go to
 * perform. Each public function builds its clips on the first call, keeps them in a local static
 * and hands out the same ones afterwards, so an edited stance shows wherever that clip is played.
 */
#include "kit/figures/clips.h"
#include "kit/figures/stance.h"

namespace funfair::kit::clips {
namespace {

// Bounces between a crouch and a raised point: stretch goes 0.86, 1.1, 0.9, 1.1 while the right
// arm's second value goes 0, 128, 70, 128. The left arm is {-20, 45} in all four keys and so stays
// put. Change it in one key and it starts to swing.
Clip disco() {
    // Named because two keys use it, at 0.14 and 0.38. Both beats must hit exactly the same stance
    // for the second to read as a repeat of the first.
    const Stance pointing{.at = {0.12f, 0.06f, 0},
                          .turn = {0, 0, 9},
                          .stretch = 1.1f,
                          .body = {-4, 12, 4},
                          .head = {-10, 16, 6},
                          .right = {0, 128, 1.6f},
                          .left = {-20, 45},
                          .rightLeg = {0, 2},
                          .leftLeg = {0, 30},
                          .eyes = Eyes::Happy,
                          .mouth = 1};
    // The key at 0.26 gives way only part of the way, to a stretch of 0.9 instead of 0.86, so the
    // second point rises from a smaller dip than the first.
    return performBothSides("disco", 1.5f,
                            {
                                {0,
                                 {.stretch = 0.86f,
                                  .body = {8, -14, 6},
                                  .head = {8, -10, 0},
                                  .right = {50, 0, 1.1f, 40},
                                  .left = {-20, 45},
                                  .rightLeg = {0, 8},
                                  .leftLeg = {0, 8},
                                  .mouth = 0.3f}},
                                {0.14f, pointing},
                                {0.26f,
                                 {.at = {0.1f, 0, 0},
                                  .stretch = 0.9f,
                                  .body = {4, 0, 0},
                                  .head = {4, 6, 0},
                                  .right = {30, 70},
                                  .left = {-20, 45},
                                  .leftLeg = {0, 14},
                                  .eyes = Eyes::Happy,
                                  .mouth = 0.4f}},
                                {0.38f, pointing},
                            });
}

// The twist comes from opposite turns: the whole figure is at 32 about the upright axis while the
// body is at -58 about its own. The second key leaves both at 0 and squashes to 0.86, so the
// figure dips as it passes through the middle.
Clip twist() {
    return performBothSides("twist", 0.6f,
                            {
                                {0,
                                 {.turn = {0, 32, 0},
                                  .stretch = 1.04f,
                                  .body = {6, -58, 7},
                                  .head = {-6, 20, -12},
                                  .right = {55, 50, 1.15f},
                                  .left = {-15, 70, 1.15f},
                                  .rightLeg = {22, 12, 0.03f},
                                  .leftLeg = {0, 6},
                                  .eyes = Eyes::Happy,
                                  .mouth = 0.8f}},
                                {0.25f, Stance{.stretch = 0.86f,
                                               .body = {10, 0, 0},
                                               .head = {-4, 0, 0},
                                               .right = {30, 55},
                                               .rightLeg = {0, 10},
                                               .eyes = Eyes::Happy,
                                               .mouth = 0.5f}
                                            .even()},
                            });
}

// A crouch at 0.84 loads the kick, and the key at 0.24 lifts the figure by 0.2 as the right leg
// swings to 62. The left leg goes to -10 and the whole figure leans by 15, which balances the high
// leg.
Clip kickLine() {
    return performBothSides(
        "kick line", 0.95f,
        {
            {0, Stance{.stretch = 0.84f, .head = {6, 0, 0}, .right = {0, 66}, .mouth = 0.3f}.even()},
            {0.24f,
             {.at = {-0.1f, 0.2f, 0},
              .turn = {-10, 14, 15},
              .stretch = 1.08f,
              .head = {2, 8, -16},
              .right = {0, 84, 1.3f},
              .left = {0, 122, 1.35f},
              .rightLeg = {62, 34},
              .leftLeg = {-10, -10},
              .eyes = Eyes::Happy,
              .mouth = 1}},
        });
}

// One full turn in a leap, written as a yaw that keeps growing: 0, a wind-up to -35, then 110,
// 290, an overshoot to 368 and a settled 360. The keys after the landing stay near 360 because a
// smaller number there would ask for a turn back.
Clip twirl() {
    // The two keys in the air differ only in yaw and height, so the rest of the stance stays
    // frozen during the spin. The height falls slightly, from 0.34 to 0.3, before the landing key
    // puts it back to 0.
    const auto spinning = [](float yaw, float height) {
        return Stance{.at = {0, height, 0},
                      .turn = {0, yaw, 0},
                      .stretch = 1.1f,
                      .head = {-10, 0, 0},
                      .right = {0, 100, 1.35f},
                      .left = {0, 100, 1.35f},
                      .rightLeg = {-20, 35},
                      .eyes = Eyes::Happy,
                      .mouth = 0.8f};
    };
    // The last key is the default stance turned by 360, which looks the same as the empty stance
    // at 0, so the loop starts again without a jump. The keys at 0.66 and 0.86 are nearly equal,
    // which holds the final flourish for a moment before it relaxes.
    return perform(
        "twirl", 1.5f, Repeat::Loop,
        {
            {0, {}},
            {0.13f, Stance{.turn = {0, -35, 0}, .stretch = 0.8f, .right = {55, 10, 1, 25}}.even()},
            {0.28f, spinning(110, 0.34f)},
            {0.42f, spinning(290, 0.3f)},
            {0.54f, Stance{.turn = {0, 368, 0}, .stretch = 0.8f, .right = {10, 65}, .eyes = Eyes::Happy}.even()},
            {0.66f,
             {.turn = {0, 360, 8},
              .stretch = 1.08f,
              .head = {-8, 0, 8},
              .right = {0, 130, 1.45f},
              .left = {0, 85, 1.3f},
              .rightLeg = {10, 24},
              .mouth = 1}},
            {0.86f,
             {.turn = {0, 360, 6},
              .stretch = 1.02f,
              .head = {-5, 0, 11},
              .right = {0, 124, 1.4f},
              .left = {0, 80, 1.25f},
              .rightLeg = {10, 20},
              .mouth = 0.8f}},
            {1, {.turn = {0, 360, 0}}},
        });
}

/// Holds a stance, breathing.
Clip held(std::string name, const Stance& stance) {
    // Works on a copy, since the untouched stance is still needed as the first key.
    Stance easing = stance;
    // A factor and not a fixed amount, so that a squat pose and a tall one breathe in proportion:
    // star goes from 1.04 to about 1.009, strongman from 0.93 to about 0.902.
    easing.stretch *= 0.97f;
    // Added to whatever tilt the pose has, so its character survives: star's head goes from {-6,
    // 0, 0} to {-3, 0, 2}.
    easing.head += Vec3(3, 0, 2);
    // The eased stance sits at the half, so the loop spends as long going out as coming back.
    return perform(std::move(name), 1.6f, Repeat::Loop, {{0, stance}, {0.5f, easing}});
}

}  // namespace

// Takes any int, and the order of the list is part of the contract: addMatchStates asks for 0, 1
// and 2 and so gets disco, twist and kick line. Putting a new dance in front would change what
// those matches show.
SharedClip dance(int variant) {
    static const std::array<SharedClip, kVariants> all{disco(), twist(), kickLine(), twirl()};
    // The cast comes before the remainder because a negative int would otherwise give a wrong
    // index. With four entries, 5 gives 1, and -1 becomes 4294967295 and gives 3.
    return all[static_cast<unsigned>(variant) % all.size()];
}

// Picks a held pose, wrapping the number as dance does. Star and strongman write only their right
// limbs and call even(), while dancer and hero are lopsided and spell out both sides.
SharedClip pose(int variant) {
    static const std::array<SharedClip, kVariants> all{
        held("star",
             Stance{.stretch = 1.04f, .head = {-6, 0, 0}, .right = {0, 118, 1.45f}, .rightLeg = {0, 26}, .mouth = 1}
                 .even()),
        held("strongman", Stance{.stretch = 0.93f,
                                 .body = {10, 0, 0},
                                 .head = {-8, 14, 0},
                                 .right = {38, 48, 1.2f, 32, 1.5f},
                                 .rightLeg = {0, 18},
                                 .eyes = Eyes::Cross}
                              .even()),
        held("dancer", {.turn = {8, 0, 17},
                        .stretch = 1.04f,
                        .head = {-12, 0, -14},
                        .right = {0, 120, 1.45f},
                        .left = {10, 92, 1.35f},
                        .rightLeg = {-35, 48},
                        .leftLeg = {8, 17},
                        .eyes = Eyes::Happy}),
        held("hero", {.body = {-6, 14, 6},
                      .head = {-10, 12, 4},
                      .right = {40, 122, 1.7f, 0, 1.2f},
                      .left = {-30, 42},
                      .rightLeg = {16, 16},
                      .leftLeg = {-8, 12},
                      .eyes = Eyes::Cross,
                      .mouth = 0.6f}),
    };
    return all[static_cast<unsigned>(variant) % all.size()];
}

// A leap: a deep squash to 0.76, a stretch to 1.18 on the way up at 0.24, the top at 0.48, then
// almost down at 0.05. The stretch is left at its default at the top, so the body is longest while
// it moves fastest.
SharedClip cheer() {
    static const SharedClip clip = performBothSides(
        "cheer", 1.3f,
        {
            {0, Stance{.stretch = 0.76f,
                       .body = {8, 0, 0},
                       .head = {6, 0, 0},
                       .right = {25, 50},
                       .eyes = Eyes::Happy,
                       .mouth = 0.4f}
                    .even()},
            {0.11f, Stance{.at = {0, 0.24f, 0},
                           .stretch = 1.18f,
                           .head = {-12, 0, 0},
                           .right = {0, 134, 1.5f},
                           .eyes = Eyes::Happy,
                           .mouth = 1}
                        .even()},
            {0.24f, Stance{.at = {0, 0.48f, 0},
                           .turn = {0, 0, 8},
                           .head = {-10, 0, 6},
                           .right = {0, 124, 1.45f},
                           .rightLeg = {-20, 30},
                           .eyes = Eyes::Happy,
                           .mouth = 1.1f}
                        .even()},
            {0.41f,
             Stance{.at = {0, 0.05f, 0}, .stretch = 1.1f, .right = {0, 112, 1.25f}, .eyes = Eyes::Happy, .mouth = 0.8f}
                 .even()},
        });
    return clip;
}

// Two long notes with a breath between them: the mouth goes 0.3, 1.2, 0.45, 1.2, and stretch and
// head rise with each note. The left arm has the same values in the last three keys, so it stays
// still while the right one gestures.
SharedClip sing() {
    static const SharedClip clip = performBothSides(
        "sing", 1.9f,
        {
            {0, {.stretch = 0.95f, .head = {2, 0, 0}, .right = {40, 45}, .left = {40, 45}, .mouth = 0.3f}},
            {0.14f,
             {.stretch = 1.06f,
              .body = {-4, 10, -7},
              .head = {-14, 8, -7},
              .right = {30, 100, 1.35f},
              .left = {65, 0, 1.05f, 35},
              .eyes = Eyes::Happy,
              .mouth = 1.2f}},
            {0.24f,
             {.body = {-2, 12, -8},
              .head = {-8, 10, -9},
              .right = {30, 92, 1.3f},
              .left = {65, 0, 1.05f, 35},
              .eyes = Eyes::Happy,
              .mouth = 0.45f}},
            {0.36f,
             {.stretch = 1.08f,
              .body = {-5, 10, -6},
              .head = {-17, 8, -8},
              .right = {25, 110, 1.4f},
              .left = {65, 0, 1.05f, 35},
              .eyes = Eyes::Happy,
              .mouth = 1.2f}},
        });
    return clip;
}

// Uses perform, so it is the right arm that waves throughout. Only the arm's second value swings,
// between 134 and 98, while its first stays at -12. Two keys are enough because the loop leads
// back to the first.
SharedClip wave() {
    static const SharedClip clip = perform(
        "wave", 0.55f, Repeat::Loop,
        {
            {0, {.stretch = 1.02f, .body = {0, 0, 7}, .head = {-4, 0, 8}, .right = {-12, 134, 1.5f}, .mouth = 0.8f}},
            {0.5f, {.stretch = 0.98f, .body = {0, 0, 3}, .head = {-3, 0, 6}, .right = {-12, 98, 1.4f}, .mouth = 0.7f}},
        });
    return clip;
}

// A quick shake, 0.56 long: each round throws the head back from -10 to -18 and opens the mouth
// from 0.6 to 1.2. The arms barely move, so the hands seem to stay on the belly.
SharedClip laugh() {
    static const SharedClip clip = performBothSides("laugh", 0.56f,
                                                    {
                                                        {0, Stance{.stretch = 0.93f,
                                                                   .body = {-4, 3, 0},
                                                                   .head = {-10, 0, 3},
                                                                   .right = {42, 20, 1.1f, 20},
                                                                   .eyes = Eyes::Happy,
                                                                   .mouth = 0.6f}
                                                                .even()},
                                                        {0.22f, Stance{.at = {0, 0.03f, 0},
                                                                       .stretch = 1.05f,
                                                                       .body = {-10, 0, 0},
                                                                       .head = {-18, 0, 0},
                                                                       .right = {48, 26, 1.1f, 20},
                                                                       .eyes = Eyes::Happy,
                                                                       .mouth = 1.2f}
                                                                    .even()},
                                                    });
    return clip;
}

// The longest clip here, at 2.4, with small differences between its keys, which makes it a slow
// heave. The eyes are shut in both keys, and the ears ease only from 58 to 48, so they never perk
// up.
SharedClip sad() {
    static const SharedClip clip = performBothSides("sad", 2.4f,
                                                    {
                                                        {0, Stance{.stretch = 0.9f,
                                                                   .body = {9, 5, 0},
                                                                   .head = {15, 14, 0},
                                                                   .right = {14, 20},
                                                                   .eyes = Eyes::Shut,
                                                                   .ears = 58}
                                                                .even()},
                                                        {0.3f, Stance{.stretch = 0.96f,
                                                                      .body = {5, 0, 0},
                                                                      .head = {8, 0, 0},
                                                                      .right = {8, 25},
                                                                      .eyes = Eyes::Shut,
                                                                      .mouth = 0.35f,
                                                                      .ears = 48}
                                                                   .even()},
                                                    });
    return clip;
}

}  // namespace funfair::kit::clips
