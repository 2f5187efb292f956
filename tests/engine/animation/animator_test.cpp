/*
 * Runs clips on a figure at 60 frames a second and checks the poses and events that result, from a
 * bare Track through the Animator's states, layers and parameters to the Skeleton and the
 * ClipPlayer. The fixture starts with Idle at height 0; a typical test adds a state at another
 * height, starts it, runs frames and reads the pose. Events write to a shared list of notes, which
 * shows what fired.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton.h"
#include "engine/core/time.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kBody = 0;
constexpr int kArm = 1;

/// Holds both bones at a height.
Clip heldAt(float height, float seconds = 1, Repeat repeat = Repeat::Loop) {
    // With a single key the pose is the same at any phase, so a height tells which state, or what
    // mix of two, is showing.
    return Clip("held", seconds, repeat).move(kBody, {{0, {0, height, 0}}}).move(kArm, {{0, {0, height, 0}}});
}

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() { animator.addState("Idle", heldAt(0)); }

    float height(int bone = kBody) const { return animator.sample(bone, {}).offset.y; }
    Callback<> note(std::string text) {
        return {&animator, [this, text] { notes.push_back(text); }};
    }
    Skeleton& addSkeleton() { return figure.add<Skeleton>(Rig{{{"Body"}, {"Arm", kBody, {1, 1, 0}}}}, animator); }

    Object& figure = Object::create("Figure");
    Animator& animator = figure.add<Animator>();
    std::vector<std::string> notes;
};

TEST(TrackTest, FlowsThroughKeysWithoutOvershootAndClosesALoop) {
    // No key lies at either end, so both ends fall on the curve that wraps from 0.7 round to 0.2.
    const Track track({{0.2f, 0}, {0.3f, 9}, {0.7f, 10}}, true);
    EXPECT_FLOAT_EQ(track.at(0.3f).x, 9);
    EXPECT_NEAR(track.at(0).x, track.at(1).x, 1e-4f);
    EXPECT_GT(track.at(0.31f).x - track.at(0.29f).x, 0.08f);
    // Within 5.001 of 5 means from 0 to 10, the range of the keys, with a little tolerance.
    for (float phase = 0; phase <= 1; phase += 0.01f) EXPECT_THAT(track.at(phase).x, testing::FloatNear(5, 5.001f));
}

TEST_F(AnimatorTest, EventsFireOnceOnEveryLoopEvenAtItsEndsAndInAShortClip) {
    animator.addState("Run", heldAt(0, 0.5f).mark("step", 0.5f))
        .at(1, note("end"))
        .on("step", note("step"))
        .at(0, note("start"));
    animator.play("Run");
    // 45 frames are 0.75 seconds, one and a half loops of the 0.5 second clip, which ends on the
    // second step.
    runFrames(45);
    EXPECT_THAT(notes, testing::UnorderedElementsAre("start", "step", "end", "start", "step"));

    notes.clear();
    animator.addState("Buzz", heldAt(0, 1.0f / 180)).at(0.5f, note("buzz"));
    animator.play("Buzz");
    runFrames(10);
    // Three loops fit in a frame of 1/60 second, so ten frames owe 30 events.
    EXPECT_EQ(notes.size(), 30u);
}

TEST_F(AnimatorTest, AnActionRaisesItsEventsInOrderAndReturnsToTheDefaultState) {
    animator.state("Idle").setsOnEnter("busy", false);
    animator.addState("Throw", heldAt(1, 0.5f, Repeat::Once))
        .at(1, note("done"))
        .at(0.4f, note("release"))
        .onEnter(note("enter"))
        .thenReturn();
    runFrames(3);
    animator.crossFadeNormalised("Throw", 0.1f);
    animator.setBool("busy", true);
    // The clip lasts 30 frames: 29 stop just short of its end, and the next 2 carry it over into
    // Idle, whose entry clears busy.
    runFrames(29);
    EXPECT_THAT(notes, ElementsAre("enter", "release"));
    EXPECT_TRUE(animator.getBool("busy"));
    runFrames(2);
    EXPECT_THAT(notes, ElementsAre("enter", "release", "done"));
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FALSE(animator.getBool("busy"));
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateSilencesTheRestOfTheOldOne) {
    animator.addState("Attack", heldAt(1))
        .at(0.5f, {&animator, [this] { animator.crossFade("Idle", 0.5f); }})
        .at(0.5f, note("late"))
        .at(0.6f, note("later"));
    animator.play("Attack");
    // Attack would reach 0.6 during the half-second fade, and late shares the phase of the event
    // that starts it; both must stay silent.
    runSeconds(2);
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(AnimatorTest, FadingToTheCurrentStateEveryFrameLetsItPlayOn) {
    animator.addState("Attack", heldAt(2, 0.5f, Repeat::Once)).at(0.5f, note("hit")).thenReturn();
    for (int frame = 1; frame <= 60; ++frame) {
        // Were each call a restart, the event 15 frames in would not be reached. The fade takes 12
        // frames, so the sixth is halfway from 0 to 2, at height 1.
        animator.crossFade("Attack", 0.2f);
        runFrames();
        EXPECT_TRUE(frame != 6 || std::abs(height() - 1) < 0.01f) << "halfway through the fade: " << height();
    }
    EXPECT_THAT(notes, ElementsAre("hit", "hit"));
}

TEST_F(AnimatorTest, ParametersDriveBlendsFlagsAndTriggers) {
    animator.addBlend("Idle", "speed", {{0, heldAt(0)}, {1, heldAt(2)}, {2, heldAt(10)}});
    animator.addState("Jump", heldAt(20)).during("jump");
    animator.addState("Win", heldAt(30)).onTrigger("Win");
    const auto settlesAt = [&] { return runSeconds(0.5), height(); };

    animator.setFloat("speed", 1.5f);
    // Speed 1.5 is halfway between the heights 2 and 10.
    EXPECT_FLOAT_EQ(settlesAt(), 6);
    animator.setBool("jump", true);
    EXPECT_FLOAT_EQ(settlesAt(), 20);
    animator.setBool("jump", false);
    EXPECT_FLOAT_EQ(settlesAt(), 6);
    animator.setTrigger("Win");
    animator.setBool("jump", true);
    EXPECT_FLOAT_EQ(settlesAt(), 30);
    animator.rebind();
    // Height 0 needs both jump lowered and speed back at 0, so rebinding resets the parameters
    // too.
    EXPECT_FLOAT_EQ(settlesAt(), 0);
}

TEST_F(AnimatorTest, TheUpperLayerCoversOnlyItsBonesAndLetsGo) {
    animator.addState("Wave", heldAt(3, 1, Repeat::Once)).onUpperLayer(1 << kArm).thenReturn();
    animator.crossFade("Wave", 0.1f, Animator::kUpperLayer);
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(height(kArm), 3);
    EXPECT_FLOAT_EQ(height(kBody), 0);
    runSeconds(1);
    EXPECT_FLOAT_EQ(height(kArm), 0);
}

TEST_F(AnimatorTest, DisablingFreezesItAndDeactivatingRebindsIt) {
    animator.addState("Lunge", heldAt(1, 1, Repeat::Once)).travelling({0, 0, 2});
    animator.travelled.add(&animator, [this](Vec3 step) { figure.translate(step); });
    figure.setEuler({0, 90, 0});
    animator.play("Lunge");
    runFrames(30);
    animator.setEnabled(false);
    runFrames(30);
    EXPECT_NEAR(animator.progress(), 0.5f, 1e-4f);
    animator.setEnabled(true);
    runSeconds(2);
    // The turn of 90 degrees makes travel along z come out along x, and the frozen half second
    // adds nothing to the 2.
    EXPECT_NEAR(figure.position().x, 2, 1e-3f);
    figure.setActive(false);
    figure.setActive(true);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(AnimatorTest, WhatIsMissingIsAnError) {
    animator.crossFade("Fly", 0.1f);
    // Idle exists, but not on the upper layer.
    animator.play("Idle", Animator::kUpperLayer);
    animator.setTrigger("Swim");
    animator.state("Idle").on("splash", {});
    figure.add<ClipPlayer>().play("Pop");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Fly"), HasSubstr("Idle"), HasSubstr("Swim"), HasSubstr("splash"),
                                          HasSubstr("Pop")));
}

TEST_F(AnimatorTest, ASocketIsInPlaceWhenAnEventFires) {
    const Ref<Object> hand = addSkeleton().addSocket("Hand", kArm, {2, 1, 0});
    Vec3 seen;
    animator
        .addState("Raise",
                  Clip("raise", 1).turn(kArm, {{0, 0}, {1, {0, 0, 90}, Ease::Linear}}).move(kBody, {{0, {0, 0, 5}}}))
        .at(1, {&animator, [&] { seen = hand->position(); }});
    animator.play("Raise");
    runSeconds(1);
    // Places are given for the figure at rest: the hand is (1, 0, 0) from the arm's joint at (1,
    // 1, 0), the turn makes that (0, 1, 0), and the body adds 5 along z.
    EXPECT_LT(glm::distance(seen, Vec3(1, 2, 5)), 1e-3f);
}

TEST_F(AnimatorTest, BonesFollowLimbsOnlyWhileTheAnimatorIsDisabled) {
    Skeleton& skeleton = addSkeleton();
    Object& limb = skeleton.addLimb(kArm);
    animator.addState("Idle", heldAt(1));
    runFrames();
    animator.setEnabled(false);
    // The rest height of 1, plus 1 from the body and 1 from the arm.
    EXPECT_FLOAT_EQ(limb.position().y, 3);
    limb.translate({0, 4, 0});
    // The limb is now at 7, and the matrix measures from the rest height, so it holds 7 - 1 = 6.
    EXPECT_FLOAT_EQ(skeleton.boneMatrices()[kArm][3].y, 6);
    animator.setEnabled(true);
    EXPECT_FLOAT_EQ(skeleton.boneMatrices()[kArm][3].y, 2);
    EXPECT_FLOAT_EQ(limb.position().y, 1);
}

TEST_F(AnimatorTest, ClipsMoveObjectsAndRebindingPutsThemBack) {
    Object& door = figure.addChild("Door", {.at = {1, 0, 0}});
    animator.addState("Open", Clip("open", 0.5f).move("Door", {{0, {1, 0, 0}}, {1, {3, 0, 0}}}));
    animator.crossFade("Open", 0.1f);
    runSeconds(1);
    EXPECT_FLOAT_EQ(door.position().x, 3);
    animator.rebind();
    EXPECT_FLOAT_EQ(door.position().x, 1);
}

TEST_F(AnimatorTest, AClipPlayerStartsAtOnceAndEndsExactlyEvenWithTimeStopped) {
    ClipPlayer& player = figure.add<ClipPlayer>();
    player.usesUnscaledTime = true;
    player.add(Clip("Show", 0.25f).scale("", {{0, 0}, {1, 2, Ease::OutBack}}).mark("shown", 1));
    player.marked.add(&player, [this](const std::string& name) { notes.push_back(name); });
    Time::setScale(0);
    player.play("Show");
    EXPECT_EQ(figure.localScale(), Vec3(0));
    runFrames(14);
    EXPECT_TRUE(player.isPlaying("Show"));
    runFrames();
    EXPECT_FALSE(player.isPlaying());
    // OutBack overshoots 2 on the way, but the last pose is the key itself.
    EXPECT_EQ(figure.localScale(), Vec3(2));
    EXPECT_THAT(notes, ElementsAre("shown"));
}

}  // namespace
}  // namespace engine
