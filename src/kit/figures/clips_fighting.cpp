/*
 * Builds the clips a figure uses in a fight: blows, shooting, flinching, roaring and dying. A clip
 * is a list of beats, each pairing a moment from 0 to 1 with a Stance, and perform() turns the
 * list into a Clip of a given length in seconds. Moves that begin and end standing go through
 * action(); the aiming, shooting and death clips call perform() directly because they start or
 * finish in another pose. Apart from the aiming loop, the clips carry an "impact" mark that
 * coincides with one of their own beats, so the two must be moved together.
 */
#include "kit/figures/clips.h"
#include "kit/figures/stance.h"

namespace funfair::kit::clips {
namespace {

/// An action that starts and ends standing.
Clip action(std::string name, float seconds, float impact, std::vector<Beat> beats) {
    // The standing beats are added here, so callers list just the moments strictly between 0 and
    // 1, in rising order. A caller's own beat at 0 or 1 would put two beats on the same moment.
    // Because beats is taken by value, the insertion leaves the caller's vector alone.
    beats.insert(beats.begin(), {0, {}});
    beats.push_back({1, {}});
    // The impact is on the same 0 to 1 scale as the beats, not in seconds: a punch of 0.5 seconds
    // with its impact at 0.4 lands 0.2 seconds in. Pass the time of the beat that shows the blow
    // landing, or the mark and the picture drift apart.
    return perform(std::move(name), seconds, Repeat::Once, beats).mark("impact", impact);
}

// Describes the blow once, for the right hand, and gets the left-handed clip by mirroring the
// stances. A change to the numbers therefore alters both punches.
Clip punchWith(bool rightHand) {
    // Wind-up, strike and follow-through. The body twists from 38 to -42 while the head turns from
    // -30 to 34, so the head cancels most of the twist and the face stays to the front. Change one
    // and the other has to follow.
    std::vector<Beat> beats{
        {0.24f,
         {.at = {0, 0, -0.08f},
          .stretch = 0.9f,
          .body = {-6, 38, 0},
          .head = {6, -30, 0},
          .right = {-50, 55, 0.9f},
          .left = {70, 15},
          .rightLeg = {-14},
          .leftLeg = {14},
          .eyes = Eyes::Cross}},
        {0.4f,
         {.at = {0, 0.03f, 0.26f},
          .turn = {9, 0, 0},
          .stretch = 1.05f,
          .body = {6, -42, 0},
          .head = {-12, 34, 0},
          .right = {98, 0, 1.9f, -34, 1.7f},
          .left = {-45, 40},
          .rightLeg = {-34},
          .leftLeg = {30},
          .eyes = Eyes::Cross,
          .mouth = 0.9f}},
        {0.6f,
         {.at = {0, 0, 0.22f},
          .turn = {7, 0, 0},
          .stretch = 0.96f,
          .body = {6, -36, 0},
          .head = {-8, 30, 0},
          .right = {92, 0, 1.5f, -28, 1.3f},
          .left = {-36, 38},
          .rightLeg = {-26},
          .leftLeg = {24},
          .eyes = Eyes::Cross,
          .mouth = 0.4f}},
    };
    // Beat times are not touched by the mirroring, so the impact at 0.4 still falls on the strike
    // for either hand.
    if (!rightHand) {
        for (Beat& beat : beats) beat.stance = beat.stance.mirrored();
    }
    return action(rightHand ? "punch" : "left punch", 0.5f, 0.4f, beats);
}

// Shared by aim() and shoot(): the first loops around this pose and the second starts and ends in
// it, so one can follow the other without a jump. Adjust it here rather than inside one of the
// clips, or the join will show.
const Stance kAiming{.body = {2, -16, 0},
                     .head = {0, 15, -3},
                     .right = {92, 0, 1.3f, -14},
                     .left = {20, 38},
                     .rightLeg = {12, 5},
                     .leftLeg = {-14, 5},
                     .eyes = Eyes::Cross};

// Falls backwards and ends lying down, so it calls perform() itself: action() would add a standing
// beat at the end and bring the figure back to its feet. The standing beat at 0 has to be written
// out for the same reason.
Clip knockedFlat() {
    // One floor pose with four settings, so the beats after the landing differ just in what still
    // moves: height, angle, limbs and squash. The shift back of -0.55 is fixed, which keeps the
    // figure from sliding once it is down.
    const auto lying = [](float height, float angle, float limbs, float stretch) {
        return Stance{.at = {0, height, -0.55f},
                      .turn = {angle, 0, 0},
                      .stretch = stretch,
                      .head = {6, 14, 0},
                      .right = {limbs, 85, 1.1f},
                      .rightLeg = {limbs, 20},
                      .eyes = Eyes::Dazed,
                      .mouth = 0.6f,
                      .ears = 18}
            .even();
    };
    // After the landing at 0.46 the values settle like a bounce: the height goes -0.2, -0.08,
    // -0.27, -0.28, -0.29 and the angle -88, -96, -82, -82, -81. The stretch is squashed to 0.76
    // on the landing and is back at 1 by 0.85. At 1.1 seconds long, the impact comes about 0.51
    // seconds in.
    return perform("knocked flat", 1.1f, Repeat::Once,
                   {
                       {0, {}},
                       {0.07f, Stance{.at = {0, 0, -0.06f},
                                      .stretch = 0.84f,
                                      .body = {14, 0, 0},
                                      .right = {50, 50},
                                      .eyes = Eyes::Wide,
                                      .mouth = 1}
                                   .even()},
                       {0.26f, Stance{.at = {0, 0.5f, -0.32f},
                                      .turn = {-50, 0, 0},
                                      .stretch = 1.1f,
                                      .head = {-12, 0, 0},
                                      .right = {55, 80, 1.3f},
                                      .rightLeg = {35, 14},
                                      .eyes = Eyes::Dazed,
                                      .mouth = 1}
                                   .even()},
                       {0.46f, lying(-0.2f, -88, 55, 0.76f)},
                       {0.6f, lying(-0.08f, -96, 45, 1.05f)},
                       {0.74f, lying(-0.27f, -82, -10, 0.93f)},
                       {0.85f, lying(-0.28f, -82, 10, 1)},
                       {1, lying(-0.29f, -81, 0, 1)},
                   })
        .mark("impact", 0.46f);
}

// Falls the opposite way to knockedFlat(): the body ends tilted by 82 instead of -81, and shifted
// 0.5 forwards instead of 0.55 back. It also finishes lying, so it bypasses action() too and
// supplies its own first and last beats.
Clip dizzyTopple() {
    // The same lean goes to the body and the head, so they tip over together. The pose does not
    // call even(), which leaves the arms at different angles, 80 and 60, while the figure spins.
    const auto reeling = [](float yaw, float lean) {
        return Stance{.turn = {0, yaw, lean},
                      .head = {-8, 0, lean},
                      .right = {0, 80},
                      .left = {0, 60},
                      .rightLeg = {0, 18},
                      .eyes = Eyes::Dazed,
                      .mouth = 0.7f,
                      .ears = 25};
    };
    // The yaw stays at 360 to carry on from the spin. A 0 would face the same way, but the number
    // would then drop by a full turn between two beats, and a blend of the plain angles would
    // unwind the spin during the fall.
    const auto prone = [](float height, float legs, float stretch) {
        return Stance{.at = {0, height, 0.5f},
                      .turn = {82, 360, 0},
                      .stretch = stretch,
                      .head = {-14, 48, 0},
                      .right = {12, 105, 1.1f},
                      .rightLeg = {legs, 16},
                      .eyes = Eyes::Dazed,
                      .mouth = 0.5f,
                      .ears = 25}
            .even();
    };
    // The yaw climbs 0, 190, 350, 360 and then holds, which makes one full spin, while the lean
    // swaps from 12 to -12 on the way. The body lands at 0.67, about 0.94 seconds into the 1.4.
    // The legs then flick from -20 to -65 and come to rest at 0 by way of 6.
    return perform("dizzy topple", 1.4f, Repeat::Once,
                   {
                       {0, {}},
                       {0.08f, Stance{.stretch = 1.15f, .right = {0, 100}, .eyes = Eyes::Wide, .mouth = 1}.even()},
                       {0.22f, reeling(190, 12)},
                       {0.38f, reeling(350, -12)},
                       {0.5f,
                        {.turn = {-10, 360, 4},
                         .stretch = 1.05f,
                         .head = {-14, 0, 0},
                         .eyes = Eyes::Dazed,
                         .mouth = 0.7f,
                         .ears = 25}},
                       {0.67f, prone(-0.22f, -20, 0.78f)},
                       {0.77f, prone(-0.14f, -65, 1.04f)},
                       {0.88f, prone(-0.27f, 6, 0.96f)},
                       {1, prone(-0.28f, 0, 1)},
                   })
        .mark("impact", 0.67f);
}

}  // namespace

// The right arm comes over the top: 215 at the wind-up, 112 at the marked beat and 48 in the
// follow-through. The mark at 0.42 is about 0.25 seconds in, while the arm is still on its way
// down.
SharedClip toss() {
    // Built the first time the function is called and kept until the program ends; C++ runs such
    // an initialiser once even if several threads arrive together. The other public functions use
    // the same pattern, so nothing that varies from call to call may go into a clip's initialiser.
    static const SharedClip clip = action("toss", 0.6f, 0.42f,
                                          {
                                              {0.28f,
                                               {.at = {0, 0, -0.1f},
                                                .turn = {-10, 0, 6},
                                                .stretch = 1.05f,
                                                .body = {-8, 42, 0},
                                                .head = {10, -36, 0},
                                                .right = {215, 52, 1.4f},
                                                .left = {80, 20, 1.15f},
                                                .leftLeg = {42, 0, 0.04f},
                                                .eyes = Eyes::Cross}},
                                              {0.42f,
                                               {.at = {0, 0.05f, 0.14f},
                                                .turn = {8, 0, 0},
                                                .stretch = 1.06f,
                                                .body = {8, -24, 0},
                                                .head = {-14, 20, 0},
                                                .right = {112, 22, 1.6f},
                                                .left = {-20, 45},
                                                .rightLeg = {-24},
                                                .leftLeg = {28},
                                                .eyes = Eyes::Cross,
                                                .mouth = 1}},
                                              {0.6f,
                                               {.at = {0, 0, 0.18f},
                                                .turn = {14, 0, 0},
                                                .stretch = 0.9f,
                                                .body = {12, -38, 0},
                                                .head = {-20, 30, 0},
                                                .right = {48, 8, 1.2f},
                                                .left = {-48, 45},
                                                .rightLeg = {-44},
                                                .leftLeg = {22},
                                                .mouth = 0.4f}},
                                          });
    return clip;
}

// Variants wrap round, so a caller can pass a running count without checking its range. Even
// numbers give the right hand and odd ones the left, and reordering the array would swap them.
SharedClip punch(int variant) {
    static const std::array<SharedClip, 2> all{punchWith(true), punchWith(false)};
    // Negative numbers wrap as well: with a 32-bit unsigned, -1 becomes 4294967295, whose
    // remainder by 2 is 1, a valid index. Variant 2 comes back to 0.
    return all[static_cast<unsigned>(variant) % all.size()];
}

// The right leg swings from -55 to 85 while the figure hops 0.26 off the ground, and the whole
// body tips from 12 to -30 to balance the raised leg.
SharedClip kick() {
    // The beat at 0.58 nearly repeats the one at 0.42, so the outstretched leg can be seen before
    // the figure comes down. The beat at 0.8 names just a position and a squash; the fields left
    // out take their Stance defaults, so the limbs are already back at rest for the final
    // straightening.
    static const SharedClip clip = action("kick", 0.6f, 0.42f,
                                          {
                                              {0.25f,
                                               {.turn = {12, 12, 0},
                                                .stretch = 0.88f,
                                                .head = {-8, -10, 0},
                                                .right = {40, 45},
                                                .left = {-30, 55},
                                                .rightLeg = {-55},
                                                .leftLeg = {12},
                                                .eyes = Eyes::Cross}},
                                              {0.42f,
                                               {.at = {0, 0.26f, 0.3f},
                                                .turn = {-30, -22, 0},
                                                .stretch = 1.06f,
                                                .head = {24, 18, 0},
                                                .right = {-45, 70},
                                                .left = {45, 80, 1.2f},
                                                .rightLeg = {85, 10, -0.04f},
                                                .leftLeg = {-35},
                                                .eyes = Eyes::Cross,
                                                .mouth = 1}},
                                              {0.58f,
                                               {.at = {0, 0.2f, 0.28f},
                                                .turn = {-24, -26, 0},
                                                .head = {20, 20, 0},
                                                .right = {-30, 80},
                                                .left = {35, 85},
                                                .rightLeg = {72, 10},
                                                .leftLeg = {-26},
                                                .eyes = Eyes::Cross,
                                                .mouth = 0.5f}},
                                              {0.8f, {.at = {0, 0, 0.1f}, .stretch = 0.86f}},
                                          });
    return clip;
}

// The sweep is shared between the body, which twists 50, -14, -55, and the right arm, whose fourth
// value runs -85, 0, 30. The mark falls on the middle beat, partway through the cut rather than at
// its end.
SharedClip slash() {
    static const SharedClip clip = action("slash", 0.55f, 0.42f,
                                          {
                                              {0.27f,
                                               {.stretch = 0.92f,
                                                .body = {-4, 50, 6},
                                                .head = {4, -42, 0},
                                                .right = {100, 0, 1.25f, -85},
                                                .left = {50, 25},
                                                .rightLeg = {-14, 8},
                                                .leftLeg = {16, 8},
                                                .eyes = Eyes::Cross}},
                                              {0.42f,
                                               {.at = {0, 0.04f, 0.2f},
                                                .stretch = 1.04f,
                                                .body = {10, -14, 0},
                                                .head = {-8, 10, 0},
                                                .right = {88, 0, 1.6f, 0},
                                                .left = {-10, 50},
                                                .rightLeg = {24, 8},
                                                .leftLeg = {-24, 8},
                                                .eyes = Eyes::Cross,
                                                .mouth = 1}},
                                              {0.6f,
                                               {.at = {0, 0, 0.2f},
                                                .stretch = 0.9f,
                                                .body = {14, -55, -6},
                                                .head = {-10, 40, 0},
                                                .right = {68, 0, 1.35f, 30},
                                                .left = {-45, 50},
                                                .rightLeg = {24, 8},
                                                .leftLeg = {-24, 8},
                                                .eyes = Eyes::Cross,
                                                .mouth = 0.4f}},
                                          });
    return clip;
}

// Crouches, leaps with the arms at 185 and brings them down to 82 on landing. The clip lasts
// exactly 1 second, so its beat times can be read as seconds.
SharedClip slam() {
    // The height drops from 0.4 to 0 between 0.38 and 0.52, and the stretch is at its lowest,
    // 0.76, on that same marked beat. Landing and blow belong together, so shift them as one.
    // There the head tips back by the 24 that the body bends forwards, which keeps the face up.
    static const SharedClip clip =
        action("slam", 1, 0.52f,
               {
                   {0.14f, Stance{.stretch = 0.82f, .body = {10, 0, 0}, .right = {10, 40}, .eyes = Eyes::Cross}.even()},
                   {0.38f, Stance{.at = {0, 0.4f, 0},
                                  .turn = {-12, 0, 0},
                                  .stretch = 1.16f,
                                  .body = {-10, 0, 0},
                                  .right = {185, 40, 1.55f, 0, 1.3f},
                                  .rightLeg = {-30, 8},
                                  .eyes = Eyes::Cross,
                                  .mouth = 1}
                               .even()},
                   {0.52f, Stance{.at = {0, 0, 0.2f},
                                  .turn = {14, 0, 0},
                                  .stretch = 0.76f,
                                  .body = {24, 0, 0},
                                  .head = {-24, 0, 0},
                                  .right = {82, 6, 1.7f, 6, 1.5f},
                                  .rightLeg = {12, 12},
                                  .eyes = Eyes::Cross,
                                  .mouth = 0.6f}
                               .even()},
                   {0.74f, Stance{.at = {0, 0, 0.18f},
                                  .turn = {12, 0, 0},
                                  .stretch = 0.92f,
                                  .body = {20, 0, 0},
                                  .head = {-24, 0, 0},
                                  .right = {72, 8, 1.55f, 6, 1.2f},
                                  .rightLeg = {10, 10},
                                  .eyes = Eyes::Cross}
                               .even()},
               });
    return clip;
}

// The mouth opens to 1.3 in the wind-up, and the marked beat leaves it out, so it drops to the
// Stance default as the body lunges from -0.12 to 0.34. Giving that beat a wide mouth would lose
// the snap of the jaws on the impact.
SharedClip bite() {
    // After the snap the head is shaken, with a yaw of 18 and then -16, while the figure draws
    // back through 0.28 and 0.2.
    static const SharedClip clip = action("bite", 0.7f, 0.42f,
                                          {
                                              {0.27f, Stance{.at = {0, 0, -0.12f},
                                                             .stretch = 1.13f,
                                                             .body = {-14, 0, 0},
                                                             .head = {-24, 0, 0},
                                                             .right = {60, 75, 1.25f},
                                                             .eyes = Eyes::Cross,
                                                             .mouth = 1.3f}
                                                          .even()},
                                              {0.42f, Stance{.at = {0, 0, 0.34f},
                                                             .turn = {12, 0, 0},
                                                             .stretch = 0.88f,
                                                             .body = {18, 0, 0},
                                                             .head = {-4, 0, 0},
                                                             .right = {100, 8, 1.4f, 14},
                                                             .rightLeg = {-12},
                                                             .eyes = Eyes::Shut}
                                                          .even()},
                                              {0.55f, Stance{.at = {0, 0, 0.28f},
                                                             .body = {16, 0, 0},
                                                             .head = {-4, 18, 12},
                                                             .right = {80, 14, 1.2f, 12},
                                                             .eyes = Eyes::Shut,
                                                             .mouth = 0.4f}
                                                          .even()},
                                              {0.68f, Stance{.at = {0, 0, 0.2f},
                                                             .stretch = 0.94f,
                                                             .body = {10, 0, 0},
                                                             .head = {-2, -16, -10},
                                                             .right = {60, 20},
                                                             .eyes = Eyes::Happy}
                                                          .even()},
                                          });
    return clip;
}

SharedClip aim() {
    static const SharedClip clip = [] {
        Stance breathing = kAiming;
        breathing.stretch = 0.975f;
        // Two beats make the breath: the stretch dips to 0.975 halfway, 0.7 seconds in, and
        // returns as the loop comes round. No beat at 1 is listed, unlike in the one-off clips,
        // because the end of a loop is its beginning.
        return perform("aim", 1.4f, Repeat::Loop, {{0, kAiming}, {0.5f, breathing}});
    }();
    return clip;
}

SharedClip shoot() {
    static const SharedClip clip = [] {
        // Both extra poses start as copies of kAiming, so the legs, left arm and head keep still
        // through the shot, and a change to the aim carries over to them.
        Stance braced = kAiming;
        braced.stretch = 0.94f;
        Stance kicked = kAiming;
        kicked.at = {0, 0.03f, -0.12f};
        kicked.stretch = 1.06f;
        kicked.body = {-11, -6, 0};
        kicked.right = {116, 14, 1.05f, -6};
        kicked.eyes = Eyes::Shut;
        // The mark sits on the first braced beat, about 0.1 seconds in, ahead of the recoil at
        // 0.42. Moved onto the recoil, it would come after the figure had already begun to jerk
        // back.
        return perform("shoot", 0.42f, Repeat::Once,
                       {{0, kAiming}, {0.25f, braced}, {0.42f, kicked}, {0.78f, braced}, {1, kAiming}})
            .mark("impact", 0.25f);
    }();
    return clip;
}

// The impact comes at 0.14, about 0.06 seconds in, much earlier than in the attacks: the figure is
// taking the blow, so there is no wind-up and the rest is recovery.
SharedClip hit() {
    // The knock back eases home through -0.18, -0.14 and -0.04 to the 0 of the closing standing
    // beat, while the stretch swings to either side of 1.
    static const SharedClip clip = action("hit", 0.45f, 0.14f,
                                          {
                                              {0.14f,
                                               {.at = {0, 0.05f, -0.18f},
                                                .turn = {-14, 0, 4},
                                                .stretch = 1.1f,
                                                .body = {-8, 0, 0},
                                                .head = {-18, 12, 0},
                                                .right = {60, 65, 1.2f},
                                                .left = {45, 80, 1.2f},
                                                .rightLeg = {28},
                                                .eyes = Eyes::Dazed,
                                                .mouth = 1}},
                                              {0.5f,
                                               {.at = {0, 0, -0.14f},
                                                .stretch = 0.85f,
                                                .body = {12, 0, 0},
                                                .head = {12, -8, 0},
                                                .eyes = Eyes::Shut,
                                                .mouth = 0.4f,
                                                .ears = 22}},
                                              {0.78f, {.at = {0, 0, -0.04f}, .stretch = 1.04f}},
                                          });
    return clip;
}

SharedClip roar() {
    static const SharedClip clip = [] {
        // The head's yaw of 9 and roll of 5 are the lopsided part of this pose. Without them its
        // mirror image would look the same and the roar would lose its shake.
        const Stance bellowing = Stance{.at = {0, 0, 0.1f},
                                        .stretch = 1.12f,
                                        .body = {8, 0, 0},
                                        .head = {-20, 9, 5},
                                        .right = {-10, 112, 1.35f, 25, 1.2f},
                                        .rightLeg = {0, 12},
                                        .eyes = Eyes::Cross,
                                        .mouth = 1.3f}
                                     .even();
        // The pose and its mirror image alternate at 0.32, 0.44, 0.56 and 0.7, which throws the
        // head from side to side, the first swings taking 0.18 seconds each. The mark is on the
        // first of them, 0.48 seconds in, after the crouch at 0.2.
        return action("roar", 1.5f, 0.32f,
                      {
                          {0.2f, Stance{.stretch = 0.8f,
                                        .body = {16, 0, 0},
                                        .head = {16, 0, 0},
                                        .right = {50, 10, 1, 20},
                                        .eyes = Eyes::Shut}
                                     .even()},
                          {0.32f, bellowing},
                          {0.44f, bellowing.mirrored()},
                          {0.56f, bellowing},
                          {0.7f, bellowing.mirrored()},
                          {0.88f, {.stretch = 0.94f, .eyes = Eyes::Cross}},
                      });
    }();
    return clip;
}

// Both clips leave the figure on the floor, so whatever plays next has to allow for that or the
// figure will snap upright. Even variants fall backwards and odd ones forwards, wrapping as in
// punch().
SharedClip death(int variant) {
    static const std::array<SharedClip, 2> all{knockedFlat(), dizzyTopple()};
    return all[static_cast<unsigned>(variant) % all.size()];
}

}  // namespace funfair::kit::clips
