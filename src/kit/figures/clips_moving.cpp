/*
 * Builds the clips for waiting and getting about: idling, walking, running, sneaking, jumping,
 * rolling, pulling and cowering. Cycles that treat left and right alike list beats for one side,
 * all earlier than 0.5, and leave the other half to performBothSides(); stride() adds the two
 * footstep marks to such a cycle. One-off moves and lopsided loops give their beats to perform()
 * for the whole length. run(), carry() and charge() share runningBeats(), so an edit there reaches
 * all three. The public functions build their clips on the first call and keep them in
 * function-local statics.
 */
#include "kit/figures/clips.h"
#include "kit/figures/stance.h"

namespace funfair::kit::clips {
namespace {

// The beats passed in must begin with the right foot touching down at 0, because the marks are
// fixed: one shortly after that, and one half a cycle later for the other foot. In the walk of
// 0.76 seconds they fall about 0.04 and 0.42 seconds in.
Clip stride(std::string name, float seconds, std::vector<Beat> beats) {
    return performBothSides(std::move(name), seconds, std::move(beats)).mark("step", 0.05f).mark("step", 0.55f);
}

/// How far the charge leans in, in degrees, and the head's tilt back that keeps the face to the front.
constexpr float kChargeLean = 5;
// Takes the place of the run's own head tilts, -9 to -15, which go with a lean of 12 to 15. A
// smaller lean needs a smaller tilt, so change the two constants together.
constexpr float kChargeHead = -4;

/// Touching down on the right foot, sinking onto it, springing off it, and in the air.
std::vector<Beat> runningBeats() {
    // Returned by value, so carry() and charge() can alter their beats without affecting run().
    // The height goes 0.06, 0, 0.11, 0.16, lowest where the stretch is squashed to 0.9. The last
    // beat is at 0.39 to leave time before the other foot comes down at 0.5.
    return {
        {0,
         {.at = {0, 0.06f, 0},
          .turn = {13, 0, 0},
          .stretch = 1.02f,
          .body = {0, 13, 0},
          .head = {-12, -10, 0},
          .right = {-52, 36},
          .left = {66, 26},
          .rightLeg = {52},
          .leftLeg = {-52},
          .mouth = 0.4f}},
        {0.13f,
         {.at = {0.02f, 0, 0},
          .turn = {15, 0, -4},
          .stretch = 0.9f,
          .body = {3, 4, 0},
          .head = {-9, -4, 4},
          .right = {-14, 40},
          .left = {26, 34},
          .rightLeg = {12},
          .leftLeg = {-16, 0, 0.12f},
          .mouth = 0.4f}},
        {0.27f,
         {.at = {0.015f, 0.11f, 0},
          .turn = {14, 0, -3},
          .stretch = 1.07f,
          .body = {0, -8, 0},
          .head = {-11, 5, 3},
          .right = {48, 30},
          .left = {-36, 40},
          .rightLeg = {-40},
          .leftLeg = {48, 0, 0.08f},
          .mouth = 0.5f}},
        {0.39f,
         {.at = {0, 0.16f, 0},
          .turn = {12, 0, 0},
          .stretch = 1.03f,
          .body = {-2, -14, 0},
          .head = {-15, 10, 0},
          .right = {76, 26},
          .left = {-60, 38},
          .rightLeg = {-66},
          .leftLeg = {70},
          .mouth = 0.5f}},
    };
}

// The stretch moves between 0.975 and 1.025 once in each half, so the 2.6 seconds hold two
// breaths. The small roll and the uneven arms on the first beat are what make the halves differ.
Clip breathing() {
    return performBothSides(
        "idle", 2.6f,
        {
            {0,
             {.stretch = 0.975f, .body = {1, 0, 2}, .head = {2, 3, 2}, .right = {4, 33}, .left = {0, 35}, .ears = 4}},
            {0.25f, {.stretch = 1.025f, .body = {-2, 0, 0}, .head = {-3, 0, 3}, .right = {-3, 42}, .left = {-3, 42}}},
        });
}

// Glances to one side and then to the other. The beat at 0 faces straight ahead with the eyes
// shut, so a blink covers each change of side and the two halves join without a jump.
Clip lookingAbout() {
    // The spacing sets the pace: the head is at 32 by 0.05, about 0.17 seconds after the blink,
    // and then stays between 28 and 34 until 0.45. Spreading the early beats out would turn the
    // quick glance into a slow pan.
    return performBothSides(
        "look about", 3.4f,
        {
            {0, {.stretch = 0.97f, .head = {6, 0, 0}, .eyes = Eyes::Shut}},
            {0.05f, {.stretch = 1.04f, .body = {0, 12, 0}, .head = {-5, 32, -5}, .right = {-10, 38}, .left = {12, 34}}},
            {0.12f,
             {.stretch = 1.02f, .body = {0, 16, -3}, .head = {-3, 34, -7}, .right = {-10, 36}, .left = {12, 32}}},
            {0.45f, {.body = {2, 18, -4}, .head = {0, 28, -11}, .right = {-6, 32}, .left = {8, 30}}},
        });
}

// Goes through perform() rather than performBothSides(), because a mirrored half would make the
// feet take turns.
Clip tappingAFoot() {
    const Stance up{.stretch = 1.015f,
                    .body = {-3, 0, 4},
                    .head = {-4, 8, -7},
                    .right = {-28, 40},
                    .left = {-28, 40},
                    .rightLeg = {30, 8, 0.03f}};
    // Starts as a copy, so the arms, the body and the left leg hold still and the movement is left
    // to the stretch, the nod and the tapping leg.
    Stance down = up;
    down.stretch = 0.97f;
    down.head.x = 3;
    down.rightLeg = {8, 8};
    // With the raised pose at 0.6, the foot takes about 0.37 of the 0.62 seconds to rise and 0.25
    // to come down, so the tap is quicker than the lift.
    return perform("tap a foot", 0.62f, Repeat::Loop, {{0, down}, {0.6f, up}});
}

Clip stretching() {
    const Stance tall = Stance{.stretch = 1.12f,
                               .body = {-7, 0, 0},
                               .head = {-14, 0, 0},
                               .right = {0, 135, 1.4f},
                               .eyes = Eyes::Shut,
                               .mouth = 1}
                            .even();
    // Copied from the finished tall pose, so the arms stay up and the eyes shut through both
    // leans. The roll of 13 is one-sided, which lets mirrored() provide the lean to the other
    // side.
    Stance leaning = tall;
    leaning.body.z = 13;
    // The last three beats swing the stretch through 0.9, 1.02 and 0.98, closer to 1 each time, so
    // the loop comes back to the standing beat at 0 without a jolt.
    return perform("stretch", 4, Repeat::Loop,
                   {
                       {0, {}},
                       {0.12f, Stance{.stretch = 0.92f, .head = {10, 0, 0}, .right = {30, 22}}.even()},
                       {0.26f, tall},
                       {0.38f, leaning},
                       {0.52f, leaning.mirrored()},
                       {0.63f, {.stretch = 0.9f, .head = {9, 0, 0}, .eyes = Eyes::Happy, .ears = 20}},
                       {0.72f, {.stretch = 1.02f}},
                       {0.86f, {.stretch = 0.98f}},
                   });
}

// The pose jump() stops in. It resembles the one in fall(), with the arms high and the legs split
// by 45 and -30 here against 42 and -30 there, so that the second clip can take over from the
// first. Keep the two close.
const Stance kAirborne{.stretch = 1.04f,
                       .head = {-6, 0, 0},
                       .right = {10, 112, 1.2f},
                       .left = {-10, 100, 1.2f},
                       .rightLeg = {45, 6, 0.06f},
                       .leftLeg = {-30, 6},
                       .mouth = 0.7f};

}  // namespace

SharedClip idle(int variant) {
    // The first call builds all four clips. The array will not compile if kVariants is below four,
    // and a larger value would leave default-made entries at the end, so add a clip here when that
    // constant grows.
    static const std::array<SharedClip, kVariants> all{breathing(), lookingAbout(), tappingAFoot(), stretching()};
    // Wraps out-of-range variants, negative ones included, by the same unsigned remainder as the
    // fighting clips.
    return all[static_cast<unsigned>(variant) % all.size()];
}

// The rise peaks at 0.035, against 0.16 in the run, so the walk stays close to the ground.
SharedClip walk() {
    // As the weight moves over the right foot, the body shifts sideways by 0.015 and then 0.03 and
    // rolls by -3 and then -5, while the head rolls back by 1 and 4. The beat at 0 has no shift or
    // roll, which lets the mirrored half join on smoothly.
    static const SharedClip clip = stride("walk", 0.76f,
                                          {
                                              {0,
                                               {.turn = {3, 0, 0},
                                                .stretch = 0.98f,
                                                .body = {0, 8, 0},
                                                .head = {0, -6, 0},
                                                .right = {-30, 32},
                                                .left = {34, 28},
                                                .rightLeg = {32},
                                                .leftLeg = {-28}}},
                                              {0.1f,
                                               {.at = {0.015f, 0, 0},
                                                .turn = {4, 0, -3},
                                                .stretch = 0.95f,
                                                .body = {1, 6, 0},
                                                .head = {2, -5, 1},
                                                .right = {-26, 33},
                                                .left = {28, 30},
                                                .rightLeg = {18},
                                                .leftLeg = {-24, 0, 0.04f}}},
                                              {0.3f,
                                               {.at = {0.03f, 0.035f, 0},
                                                .turn = {3, 0, -5},
                                                .stretch = 1.035f,
                                                .body = {0, -2, 0},
                                                .head = {-3, 1, 4},
                                                .right = {8, 35},
                                                .left = {-6, 35},
                                                .rightLeg = {-6},
                                                .leftLeg = {14, 0, 0.08f}}},
                                          });
    return clip;
}

SharedClip run() {
    static const SharedClip clip = stride("run", 0.5f, runningBeats());
    return clip;
}

SharedClip carry() {
    static const SharedClip clip = [] {
        std::vector<Beat> beats = runningBeats();
        for (Beat& beat : beats) {
            // A flat lean of 2 replaces the run's 12 to 15, keeping the body nearly upright behind
            // the outstretched arms.
            beat.stance.turn.x = 2;
            // The twist is scaled rather than cleared: 13 becomes 3.9 and -14 becomes -4.2. Some
            // of the run's swing survives, but it no longer throws the arms from side to side.
            beat.stance.body.y *= 0.3f;
            // The same values go to both arms on each beat, which stops them from pumping and
            // holds them level as the legs run.
            beat.stance.right = beat.stance.left = {78, 8, 1.25f};
        }
        return stride("carry", 0.54f, beats);
    }();
    return clip;
}

SharedClip charge() {
    static const SharedClip clip = [] {
        std::vector<Beat> beats = runningBeats();
        for (Beat& beat : beats) {
            // The run leans by 12 to 15, so with the present beats the cap applies to each one:
            // the smaller of 13 and 5 is 5. A beat that leaned less would keep its own value.
            // std::min needs two arguments of one type, so the constant has to match the type of
            // turn.x.
            beat.stance.turn.x = std::min(beat.stance.turn.x, kChargeLean);
            beat.stance.head.x = kChargeHead;
        }
        // The length equals that of run(), so the footsteps of the two clips keep the same rhythm.
        return stride("charge", 0.5f, beats);
    }();
    return clip;
}

// The body hangs back as the free leg feels ahead: the position goes 0.05, 0.02, -0.04 while the
// left leg swings -34, -18, 58.
SharedClip sneak() {
    // Eyes and ears are repeated on each beat because a field left out of a Stance takes its
    // default, not the value of the beat before.
    static const SharedClip clip = stride("sneak", 1,
                                          {
                                              {0,
                                               {.at = {0, 0, 0.05f},
                                                .stretch = 0.86f,
                                                .body = {20, 8, 0},
                                                .head = {-17, -14, 0},
                                                .right = {62, 22},
                                                .left = {82, 18},
                                                .rightLeg = {38},
                                                .leftLeg = {-34},
                                                .eyes = Eyes::Cross,
                                                .ears = 22}},
                                              {0.16f,
                                               {.at = {0.03f, 0, 0.02f},
                                                .turn = {0, 0, -4},
                                                .stretch = 0.9f,
                                                .body = {17, 3, 0},
                                                .head = {-14, -16, 3},
                                                .right = {72, 22},
                                                .left = {76, 20},
                                                .rightLeg = {10},
                                                .leftLeg = {-18, 0, 0.09f},
                                                .eyes = Eyes::Cross,
                                                .ears = 22}},
                                              {0.34f,
                                               {.at = {0.03f, 0.04f, -0.04f},
                                                .turn = {-4, 0, -5},
                                                .stretch = 1.02f,
                                                .body = {6, -5, 0},
                                                .head = {-3, 6, 4},
                                                .right = {84, 22},
                                                .left = {70, 24},
                                                .rightLeg = {-16},
                                                .leftLeg = {58, 0, 0.1f},
                                                .eyes = Eyes::Cross,
                                                .ears = 14}},
                                          });
    return clip;
}

// Squashes to 0.74 in the first 0.08 seconds, springs out to 1.24 and stops in the air instead of
// standing. kAirborne sets no position, so the lift of 0.12 is gone again by the end of the clip.
SharedClip jump() {
    static const SharedClip clip = perform(
        "jump", 0.5f, Repeat::Once,
        {
            {0, {}},
            {0.16f, Stance{.stretch = 0.74f, .body = {14, 0, 0}, .right = {-45, 35}, .eyes = Eyes::Shut}.even()},
            {0.4f, Stance{.at = {0, 0.12f, 0},
                          .stretch = 1.24f,
                          .head = {-16, 0, 0},
                          .right = {10, 138, 1.35f},
                          .rightLeg = {-14},
                          .mouth = 1}
                       .even()},
            {1, kAirborne},
        });
    return clip;
}

// A single lopsided pose is enough: it trades places with its mirror image every 0.22 seconds,
// which makes the limbs flail. An even pose would leave the figure frozen.
SharedClip fall() {
    static const SharedClip clip = performBothSides("fall", 0.44f,
                                                    {
                                                        {0,
                                                         {.turn = {-6, 0, 5},
                                                          .stretch = 1.07f,
                                                          .head = {8, 0, -4},
                                                          .right = {25, 132, 1.35f},
                                                          .left = {-25, 92, 1.2f},
                                                          .rightLeg = {42, 12},
                                                          .leftLeg = {-30, 12},
                                                          .eyes = Eyes::Wide,
                                                          .mouth = 1}},
                                                    });
    return clip;
}

// Starts stretched with the arms up, to pick up from the air, and ends on a plain standing beat so
// that a standing clip can follow. The deepest squash, 0.68, comes about 0.08 seconds in, and the
// 1.08 after it is the rebound.
SharedClip land() {
    static const SharedClip clip = perform("land", 0.42f, Repeat::Once,
                                           {
                                               {0, Stance{.stretch = 1.12f, .right = {0, 110, 1.2f}}.even()},
                                               {0.2f, Stance{.stretch = 0.68f,
                                                             .body = {12, 0, 0},
                                                             .head = {8, 0, 0},
                                                             .right = {15, 70},
                                                             .rightLeg = {0, 12},
                                                             .eyes = Eyes::Shut}
                                                          .even()},
                                               {0.58f, {.stretch = 1.08f, .head = {-6, 0, 0}}},
                                               {1, {}},
                                           });
    return clip;
}

SharedClip roll() {
    static const SharedClip clip = [] {
        // Height and angle are chosen as a pair: 0.46 at 95, 0.34 at 200 and -0.08 at 300. If an
        // angle changes, its height needs another look, or the tucked figure will float or sink.
        const auto tucked = [](float angle, float height) {
            return Stance{.at = {0, height, 0},
                          .turn = {angle, 0, 0},
                          .stretch = 0.88f,
                          .body = {30, 0, 0},
                          .head = {26, 0, 0},
                          .right = {60, 20},
                          .rightLeg = {70, 6, 0.08f},
                          .eyes = Eyes::Shut}
                .even();
        };
        // The turn climbs 14, 95, 200, 300, overshoots to 368 and settles at 360, which looks the
        // same as standing at 0. Writing 0 on the last beat would put a whole turn backwards into
        // the final tenth of the clip.
        return perform("roll", 0.7f, Repeat::Once,
                       {
                           {0, {}},
                           {0.12f, Stance{.turn = {14, 0, 0}, .stretch = 0.8f, .right = {-40, 35}}.even()},
                           {0.3f, tucked(95, 0.46f)},
                           {0.48f, tucked(200, 0.34f)},
                           {0.64f, tucked(300, -0.08f)},
                           {0.8f, Stance{.turn = {368, 0, 0}, .stretch = 0.82f, .right = {20, 75}}.even()},
                           {0.9f, {.turn = {360, 0, 0}, .stretch = 1.05f}},
                           {1, {.turn = {360, 0, 0}}},
                       });
    }();
    return clip;
}

// A heave and a slow return: the lean goes from -8 to -27 in about 0.32 seconds, eases to -23 and
// comes back as the loop restarts. The hands keep their own uneven grip throughout, so there is no
// mirrored half.
SharedClip pull() {
    // As the body moves back from -0.04 to -0.2, the third value of each arm grows by 0.2, from
    // 1.4 to 1.6 on the right and 1.15 to 1.35 on the left. The two changes go together, so adjust
    // them as a pair.
    static const SharedClip clip = perform("pull", 0.9f, Repeat::Loop,
                                           {
                                               {0,
                                                {.at = {0, -0.01f, -0.04f},
                                                 .turn = {-8, 0, 0},
                                                 .head = {8, 0, 0},
                                                 .right = {70, 0, 1.4f, 24},
                                                 .left = {66, 0, 1.15f, 30},
                                                 .rightLeg = {18, 6},
                                                 .leftLeg = {-24, 6},
                                                 .eyes = Eyes::Cross}},
                                               {0.35f,
                                                {.at = {0, -0.05f, -0.2f},
                                                 .turn = {-27, 0, 0},
                                                 .stretch = 0.94f,
                                                 .head = {-4, 0, 6},
                                                 .right = {56, 0, 1.6f, 22},
                                                 .left = {52, 0, 1.35f, 28},
                                                 .rightLeg = {16, 6},
                                                 .leftLeg = {-34, 6},
                                                 .eyes = Eyes::Shut,
                                                 .mouth = 0.7f}},
                                               {0.6f,
                                                {.at = {0, -0.04f, -0.17f},
                                                 .turn = {-23, 0, 0},
                                                 .head = {6, 0, -4},
                                                 .right = {58, 0, 1.55f, 22},
                                                 .left = {54, 0, 1.3f, 28},
                                                 .rightLeg = {16, 6},
                                                 .leftLeg = {-32, 6},
                                                 .eyes = Eyes::Cross,
                                                 .mouth = 0.3f}},
                                           });
    return clip;
}

// The pose is nearly even, so its mirror image differs just by the sideways shift of 0.012, the
// roll of 1 and the head's yaw of 2. Swapping between them every 0.1 seconds reads as trembling;
// larger values would turn it into swaying.
SharedClip cower() {
    static const SharedClip clip = performBothSides("cower", 0.2f,
                                                    {
                                                        {0, Stance{.at = {0.012f, 0, 0},
                                                                   .stretch = 0.8f,
                                                                   .body = {10, 0, 1},
                                                                   .head = {8, 2, 0},
                                                                   .right = {105, 16, 1.2f, 12},
                                                                   .eyes = Eyes::Wide,
                                                                   .mouth = 0.4f,
                                                                   .ears = 48}
                                                                .even()},
                                                    });
    return clip;
}

}  // namespace funfair::kit::clips
