/*
 * Turns a list of key poses into an animation clip. Each beat gives one key to every track of the
 * trunk, limbs and face, and then the finished head movement is sampled back out of the clip to
 * drive a spring, whose swing becomes the keys of the ears and tail. The trunk's tracks must
 * therefore be in the clip before the spring runs. Angles are worked out for the right side and
 * mirrored for the left.
 */
#include "kit/figures/stance.h"

#include "kit/figures/anatomy.h"

namespace funfair::kit {
namespace {

// Mirroring left to right keeps a turn about x and reverses those about y and z: (10, 20, 5)
// becomes (10, -20, -5).
const Vec3 kMirrorTurn{1, -1, -1};

// An ear's tip is a weight on a spring.
constexpr float kEarStiffness = 260;
// About a third of what would stop the spring without overshoot (2 * sqrt(260) is about 32), so
// ears swing past their rest before they settle.
constexpr float kEarDamping = 11;
constexpr float kEarLength = 0.4f;
constexpr float kMostEarSwing = 42;
/// Further inwards, long ears would cross.
constexpr float kMostEarPinch = 5;
constexpr int kStepsPerKey = 4;
constexpr float kKeysPerSecond = 24;
constexpr float kWagsPerSecond = 1.6f;

// Gives the right arm's angles. The left arm's come from multiplying by kMirrorTurn, so the
// default `out` of 35 ends as z = 35 on the right and -35 on the left.
Vec3 turnOf(const Arm& arm) {
    return {-arm.forward, -arm.across, arm.out};
}

Vec3 turnOf(const Leg& leg) {
    return {-leg.forward, 0, leg.out};
}

template <class F>
Keyframes keysOf(const std::vector<Beat>& beats, F valueOf) {
    Keyframes keys;
    for (const Beat& beat : beats) keys.emplace_back(beat.phase, valueOf(beat.stance));
    return keys;
}

// Member pointers pick the side's fields, so that one body of code keys both sides.
void keySide(Clip& clip, const std::vector<Beat>& beats, bool right) {
    const auto arm = right ? &Stance::right : &Stance::left;
    const auto leg = right ? &Stance::rightLeg : &Stance::leftLeg;
    const Vec3 side = right ? Vec3(1) : kMirrorTurn;
    const int armBone = right ? bones::ArmRight : bones::ArmLeft;
    const int legBone = right ? bones::LegRight : bones::LegLeft;
    clip.turn(armBone, keysOf(beats, [&](const Stance& s) { return turnOf(s.*arm) * side; }));
    // `reach` must not be 0, as the hand is scaled by its inverse: an arm at 1.25 has its hand at
    // 0.8, which multiply to 1.
    clip.scale(armBone, keysOf(beats, [&](const Stance& s) { return Vec3(1, (s.*arm).reach, 1); }));
    // The hand undoes the arm's stretch, to stay round.
    clip.scale(right ? bones::HandRight : bones::HandLeft,
               keysOf(beats, [&](const Stance& s) { return Vec3(1, 1 / (s.*arm).reach, 1) * (s.*arm).fistSize; }));
    clip.turn(legBone, keysOf(beats, [&](const Stance& s) { return turnOf(s.*leg) * side; }));
    clip.move(legBone, keysOf(beats, [&](const Stance& s) { return axis::up * (s.*leg).lift; }));
}

void keyFace(Clip& clip, const std::vector<Beat>& beats) {
    // Happy and Dazed have eyes on bones of their own, so these collapse to no width or depth.
    // Cross keeps them and adds the brows. Shut flattens them to 0.14 of their height.
    clip.scale(bones::Eyes, keysOf(beats, [](const Stance& s) {
                   const bool shown = s.eyes != Eyes::Happy && s.eyes != Eyes::Dazed;
                   return Vec3(shown, s.eyes == Eyes::Wide ? 1.2f : s.eyes == Eyes::Shut ? 0.14f : 1, shown);
               }));
    for (const auto& [bone, eyes] :
         {std::pair(bones::HappyEyes, Eyes::Happy), {bones::DazedEyes, Eyes::Dazed}, {bones::Brows, Eyes::Cross}}) {
        clip.scale(bone, keysOf(beats, [wanted = eyes](const Stance& s) { return Vec3(s.eyes == wanted); }));
    }
    // The root makes width grow ahead of height: at 0.25 the mouth is half as wide as when fully
    // open but a quarter as high. A negative value has no root.
    clip.scale(bones::Mouth, keysOf(beats, [](const Stance& s) { return Vec3(std::sqrt(s.mouth), s.mouth, s.mouth); }));
}

// Multiplies from the root down to the head, parent first. The rig is that of a default Anatomy,
// so the swing does not depend on which figure plays the clip.
Mat4 headMatrix(const Clip& clip, float phase) {
    static const Rig rig = Anatomy{}.rig();
    Mat4 matrix(1);
    for (int bone : {bones::Root, bones::Hips, bones::Body, bones::Head})
        matrix *= rig.matrixOf(bone, clip.sample(bone, phase));
    return matrix;
}

/// Runs the spring over the clip once and keeps the result as keys, so that follow-through costs nothing in play.
void keyEarsAndTail(Clip& clip, const Track& droop) {
    // A clip of 1 second gets 24 keys and spring steps of 1/96 second. One of 4 seconds is held to
    // 48 keys, so its steps are 1/48 second.
    const int count = std::clamp(static_cast<int>(clip.length() * kKeysPerSecond), 12, 48);
    const float step = clip.length() / (count * kStepsPerKey);
    // A whole number of wags, at least one, brings the tail back to where it began: 1 second gives
    // 1.6, rounded to 2.
    const float wags = std::max(std::round(clip.length() * kWagsPerSecond), 1.0f);
    const Vec4 restingTip(Anatomy{}.crown() + axis::up * kEarLength, 1);

    Keyframes right, left, tail;
    Vec3 tip(headMatrix(clip, 0) * restingTip);
    Vec3 velocity(0);
    // A loop is run in once first, so that its end meets its start.
    for (int key = clip.loops() ? -count : 0; key < count + !clip.loops(); ++key) {
        // The run-in's negative keys fall on the same phases as the real ones: with 24 keys, -24
        // is phase 0 and -1 is 23/24. A clip that does not loop also gets a key at phase 1.
        const float phase = static_cast<float>(key < 0 ? key + count : key) / count;
        const Mat4 head = headMatrix(clip, phase);
        const Vec3 target(head * restingTip);
        for (int i = 0; i < kStepsPerKey; ++i) {
            // Velocity is updated before position, which keeps a stiff spring steadier than the
            // other order would.
            velocity += ((target - tip) * kEarStiffness - velocity * kEarDamping) * step;
            tip += velocity * step;
        }
        if (key < 0) continue;

        // A pose that is held at the end must find them at rest.
        const float settling = clip.loops() ? 1 : maths::inverseLerp(1, 0.8f, phase);
        // Multiplying from the left by the head's matrix applies its transpose, which for a pure
        // turn is its inverse, so the lag is now in the head's own directions.
        const Vec3 lag = (tip - target) * glm::mat3(head);
        // Small lags swing in proportion and large ones level off at 42 degrees: a lag of 0.1
        // gives about 16.
        const Vec3 swing = glm::tanh(lag * (1.6f / kEarLength)) * kMostEarSwing * settling;
        // A head that drops leaves the tips above their rest, which draws the ears together, and
        // one that rises spreads them. With no droop, a swing.y of 20 asks for -14 and is held at
        // -5.
        const float spread = std::max(droop.at(phase).x - swing.y * 0.7f, -kMostEarPinch);
        right.emplace_back(phase, Vec3(swing.z, 0, -swing.x * 0.7f - spread));
        left.emplace_back(phase, Vec3(swing.z, 0, -swing.x * 0.7f + spread));
        // The tail has no spring of its own and borrows the ears' vertical swing.
        tail.emplace_back(phase, Vec3(swing.y * 0.6f, 16 * settling * std::sin(2 * maths::kPi * wags * phase), 0));
    }
    clip.turn(bones::EarRight, right).turn(bones::EarLeft, left).turn(bones::Tail, tail);
}

}  // namespace

// The limbs need only swap, since their angles are kept alike for both sides and keySide applies
// the mirror.
Stance Stance::mirrored() const {
    Stance other = *this;
    other.at.x = -at.x;
    for (Vec3* angles : {&other.turn, &other.body, &other.head}) *angles *= kMirrorTurn;
    std::swap(other.right, other.left);
    std::swap(other.rightLeg, other.leftLeg);
    return other;
}

Stance Stance::even() const {
    Stance other = *this;
    other.left = right;
    other.leftLeg = rightLeg;
    return other;
}

Clip perform(std::string name, float seconds, Repeat repeat, const std::vector<Beat>& beats) {
    Clip clip(std::move(name), seconds, repeat);
    clip.move(bones::Root, keysOf(beats, [](const Stance& s) { return s.at; }));
    // Width and depth make up for height: a stretch of 0.64 gives a girth of 1.25, and 1.25 * 1.25
    // * 0.64 is 1. The stretch must be above 0.
    clip.scale(bones::Root, keysOf(beats, [](const Stance& s) {
                   const float girth = 1 / std::sqrt(s.stretch);
                   return Vec3(girth, s.stretch, girth);
               }));
    clip.turn(bones::Hips, keysOf(beats, [](const Stance& s) { return s.turn; }));
    clip.turn(bones::Body, keysOf(beats, [](const Stance& s) { return s.body; }));
    clip.turn(bones::Head, keysOf(beats, [](const Stance& s) { return s.head; }));
    for (bool right : {true, false}) keySide(clip, beats, right);
    keyFace(clip, beats);
    // Has to come after the root, hips, body and head are keyed, because the spring samples them
    // from the clip.
    keyEarsAndTail(clip, Track(keysOf(beats, [](const Stance& s) { return s.ears; }), clip.loops()));
    return clip;
}

Clip performBothSides(std::string name, float seconds, std::vector<Beat> beats) {
    // Loops over a copy, as adding to the vector being walked would invalidate the loop. A beat at
    // 0.25 gets its mirror at 0.75.
    for (const Beat& beat : std::vector(beats)) beats.push_back({beat.phase + 0.5f, beat.stance.mirrored()});
    return perform(std::move(name), seconds, Repeat::Loop, beats);
}

}  // namespace funfair::kit
