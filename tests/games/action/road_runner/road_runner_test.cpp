/*
 * Plays the game through short scripts of presses and waits, then checks the live scene and the
 * list of reports it has sent. Tests open a level before they touch the runner or the course,
 * since the helpers look both up in the running scene. To avoid running a whole course, many tests
 * set the runner down near the spot of interest, together with the waypoint it should make for,
 * and let a brief press do the rest. The parameterised suites repeat one test over levels, strike
 * lines or hammers.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "games/action/road_runner/course_maker.h"
#include "games/action/road_runner/hazards.h"
#include "games/action/road_runner/pads.h"
#include "games/action/road_runner/runner.h"
#include "games/action/road_runner/runner_camera.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::road_runner {
namespace {

using testing::ElementsAre;

constexpr int kGameId = 13;

class RoadRunnerTest : public Journey {
protected:
    // Level counts from 1, and a level past the last course is allowed. The scene exists only
    // after this returns, so the helpers below must not be used before it.
    void open(int level = 1) {
        play(fmt::format("set is_show_rate int 1; level road_runner {}; boot; open road_runner", level));
    }

    static Runner& runner() { return *scenes::find<Runner>(); }
    static Vec3 at() { return runner().object().position(); }
    // The index counts from 0, and one outside the course throws instead of reading past the end.
    static Vec3 waypoint(int index) { return CourseMaker::instance->waypoints.at(index)->position(); }

    /// Stands the runner just short of a waypoint, as if it had run there.
    static void standBefore(int index, float short_) {
        // The first waypoint has none before it, so its leg is measured from the origin, where the
        // course starts.
        const Vec3 from = index == 0 ? Vec3(0) : waypoint(index - 1);
        // The target has to change along with the place; otherwise the runner would still make for
        // its old waypoint.
        runner().nextWaypoint = index;
        // Steps back along the leg itself, so it works for side legs too: for a leg from z 0 to z
        // 10 and a short_ of 0.3, the runner stands at z 9.7.
        runner().object().setPosition(waypoint(index) - maths::normalised(waypoint(index) - from) * short_);
    }

    /// A hazard's touch, wherever the runner is.
    static void hazardOnTheRunner() {
        // The hazard is put beside the runner in the scene tree, not under it, so it does not
        // travel along if the runner moves.
        Object& hazard = runner().object().parent()->addChild("Hazard", {.at = at()});
        hazard.setLayer(kObstacleLayer);
        hazard.add<BoxCollider>({.size = Vec3(2), .trigger = true});
    }
};

TEST_F(RoadRunnerTest, RunsOnlyWhileTheFingerIsDownAndKeepsItsWaypoint) {
    open();
    // One second of holding should cover about 5 units, and the half second further down about 2.5
    // more.
    play("start; press 0 540 900; wait 1");
    const Vec3 ran = at();
    EXPECT_NEAR(ran.z, 5, 0.3f);
    play("release 0; wait 1");
    EXPECT_NEAR(glm::distance(at(), ran), 0, 0.1f) << "it stops at once";
    play("press 0 540 900; wait 0.5; release 0");
    EXPECT_NEAR(at().z, ran.z + 2.5f, 0.3f);
    // Stopping and starting again on the first leg must not move the target on.
    EXPECT_EQ(runner().nextWaypoint, 0);
}

TEST_F(RoadRunnerTest, AGantryIsSeenThroughWhileTheCameraPassesCloseOverOrItHidesTheRunnerButWhatSwingsFromItIsNot) {
    open();
    play("start; wait 1");
    const Ref<Object> gantry = runner().object().parent()->findBelow("Gantry");
    ASSERT_TRUE(gantry);
    const MeshRenderer& beam = *gantry->get<MeshRenderer>();
    // The camera follows the runner from behind and above, and so passes over a gantry after the runner has.
    const Vec3 behind = RunnerCamera::instance->object().position() - at();
    // The camera's offset in z is negative, so subtracting it moves the runner forward: with an
    // offset of -8 the runner stands 8 past the gantry and the camera right over it.
    runner().object().setPosition(gantry->position() - Vec3(0, 0, behind.z));
    play("wait 1");
    EXPECT_LT(beam.tint.a, 0.5f);
    // Three units short of the gantry the beam hides nothing, so it must be fully opaque again.
    runner().object().setPosition(gantry->position() - Vec3(0, 0, 3));
    play("wait 1");
    EXPECT_EQ(beam.tint.a, 1);

    // Just under it, the runner is hidden by the beam from the camera behind: the beam, not what swings from it.
    runner().object().setPosition(gantry->position() + Vec3(0, 0, 0.5f));
    play("wait 1");
    EXPECT_LT(beam.tint.a, 0.5f);
    const Ref<Object> swinging = gantry->parent()->findBelow("Bob");
    ASSERT_TRUE(swinging) << "the first gantry holds a pendulum";
    EXPECT_EQ(swinging->get<MeshRenderer>()->tint.a, 1);
}

class EachLevel : public RoadRunnerTest, public testing::WithParamInterface<int> {};

TEST_P(EachLevel, RunsItsOwnCourseOrAfterTheLastAnyOfThem) {
    const int level = GetParam();
    open(level);
    std::vector<Vec3> finishes;
    // A course is recognised by where it finishes. The finishes are gathered in template order, so
    // that level 1 matches entry 0.
    for (const Template& course : CourseMaker::instance->courseTemplates) {
        examine(course, [&](Object& made) { finishes.push_back(made.get<Route>()->waypoints.back()->position()); });
    }
    ASSERT_EQ(finishes.size(), 5);
    const Vec3 finish = waypoint(std::ssize(CourseMaker::instance->waypoints) - 1);
    if (level <= 5) {
        EXPECT_EQ(finish, finishes[level - 1]);
    } else {
        EXPECT_THAT(finishes, testing::Contains(finish));
    }
}

// The first course, the last, and one level beyond them.
INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::Values(1, 5, 6));

TEST_F(RoadRunnerTest, ASideLegMovesTheCameraAsideAndTheNextForwardOneBringsItBack) {
    open();
    play("start");
    const Vec3 original = RunnerCamera::instance->originalOffset;
    standBefore(0, 0.3f);
    // The press is long enough to cover the 0.3 left to the waypoint, and the wait lets the camera
    // finish its move aside.
    play("press 0 540 900; wait 0.1; release 0; wait 1.2");
    ASSERT_EQ(runner().nextWaypoint, 1);
    EXPECT_NEAR(RunnerCamera::instance->offset.x, original.x + 5, 0.01f) << "the first side leg is to the right";
    play("press 0 540 900; wait 0.5");
    // Viewport coordinates run from 0 to 1 across the screen, so the bounds below keep the runner
    // in the middle three fifths.
    const Vec3 onScreen = Camera::main()->worldToViewport(at());
    EXPECT_GT(onScreen.x, 0.2f) << "standing aside, the camera still shows the runner";
    EXPECT_LT(onScreen.x, 0.8f);
    play("release 0");
    standBefore(1, 0.3f);
    play("press 0 540 900; wait 0.1; release 0; wait 1.2");
    EXPECT_NEAR(glm::distance(RunnerCamera::instance->offset, original), 0, 0.01f);
}

TEST_F(RoadRunnerTest, ReachingTheLastWaypointWinsAtOnceAndTheDanceComesASecondLater) {
    open();
    play("start");
    const int last = std::ssize(CourseMaker::instance->waypoints) - 1;
    standBefore(last, 0.6f);
    // Kept short so that the checks come right after the arrival, when the win is reported but the
    // dance has not begun.
    play("press 0 540 900; wait 0.1; release 0");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
    EXPECT_NE(runner().state, Runner::State::Dance);
    play("wait 1");
    EXPECT_EQ(runner().state, Runner::State::Dance);
}

TEST_F(RoadRunnerTest, TheBarFillsWithTheWayRunAndIsFullAtTheFinish) {
    open();
    play("start; release 0; wait 0.1");
    EXPECT_NEAR(runner().progressFill->fillAmount, 0, 0.02f);
    play("press 0 540 900; wait 1; release 0; wait 0.1");
    const float early = runner().progressFill->fillAmount;
    EXPECT_GT(early, 0.02f);
    play("wait 1");
    // Compared exactly, since the bar must follow the distance run and not the time passed.
    EXPECT_EQ(runner().progressFill->fillAmount, early) << "standing still, it stays";
    const int last = std::ssize(CourseMaker::instance->waypoints) - 1;
    standBefore(last, 2);
    // At about 5 units a second this covers half a unit of the 2 left, so the bar is nearly full
    // but not quite. The finger stays down, and the next second finishes the course.
    play("press 0 540 900; wait 0.1");
    EXPECT_GT(runner().progress(), 0.9f);
    EXPECT_LT(runner().progress(), 1);
    play("wait 1; release 0");
    EXPECT_EQ(runner().progress(), 1);
}

TEST_F(RoadRunnerTest, AfterTheWinNeitherAHazardNorThePlayButtonReportsAgain) {
    open();
    play("start");
    standBefore(std::ssize(CourseMaker::instance->waypoints) - 1, 0.6f);
    play("press 0 540 900; wait 0.1; release 0");
    const Vec3 finish = at();
    hazardOnTheRunner();
    play("wait 0.5");
    // Called directly, as a late press of the play button would.
    runner().onStart();
    play("wait 2");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
    EXPECT_EQ(runner().state, Runner::State::Dance);
    EXPECT_EQ(at(), finish);
}

TEST_F(RoadRunnerTest, AHazardKnocksTheRunnerDownOnceAndItLies) {
    open();
    play("start");
    hazardOnTheRunner();
    play("wait 0.5");
    // A second touch on a runner already down must not add another report; the list below has to
    // hold exactly one.
    hazardOnTheRunner();
    play("press 0 540 900; wait 1; release 0; wait 1");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    EXPECT_EQ(runner().state, Runner::State::Die);
    EXPECT_FALSE(runner().capsule->isEnabled());
    EXPECT_LT(at().z, 0.5f) << "it runs no further";
    const Vec3 onScreen = Camera::main()->worldToViewport(at());
    EXPECT_LT(onScreen.y, 0.1f) << "low, under the panel that the loss brings up";
}

TEST_F(RoadRunnerTest, ASpringboardThrowsTheRunnerOverTheSpikesToItsLanding) {
    open(2);
    play("start");
    const JumpPath& pad = *scenes::find<JumpPath>();
    runner().nextWaypoint = 2;
    runner().object().setPosition(pad.object().position() - pad.object().forward() * 1.2f);
    // The finger stays down through the flight, so the runner may run on a little after landing,
    // which the 1.2 allowed below takes in.
    play("press 0 540 900; wait 0.6");
    EXPECT_GT(at().y, 3) << "high over the spikes";
    play("wait 0.7; release 0");
    EXPECT_NEAR(at().y, 0, 0.01f);
    EXPECT_NEAR(maths::flatDistance(at(), pad.landing->position()), 0, 1.2f);
    EXPECT_TRUE(reports(kGameId).empty());
}

// One place to stand on one level. The reason is compared only when over is true, for a runner
// behind the line never sees the lose panel.
struct StrikeCase {
    int level;
    bool over;
    std::string reason;
};

class RoadRunnerStrikeLines : public RoadRunnerTest, public testing::WithParamInterface<StrikeCase> {};

// The lines painted across the walkway bound where a swing strikes: a runner waiting behind the near one through
// whole swings is never struck, one that stands over it is, and the lose panel says what struck it.
TEST_P(RoadRunnerStrikeLines, BoundWhereTheSwingStrikes) {
    const StrikeCase& each = GetParam();
    open(each.level);
    play("start; wait 0.2");
    // The first piece of each of these courses is a swing on a leg that runs along +z.
    const Ref<Object> lines = scenes::findByName("StrikeLines");
    ASSERT_TRUE(lines);
    // The leg runs along +z, so the smallest z of these bounds is the edge the runner meets first.
    const Bounds painted = lines->getInChildren<MeshRenderer>()->bounds();
    const Vec3 piece = lines->parent()->position();
    // Behind: the runner's middle on the near line's near edge. Over: half a unit past that.
    runner().object().setPosition({piece.x, 0, painted.min.z + (each.over ? 0.5f : 0)});
    play("wait 5");
    if (!each.over) {
        EXPECT_TRUE(reports(kGameId).empty()) << "struck behind the line";
        return;
    }
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    // Gives the lose panel time to come up before its texts are read.
    play("wait 2");
    EXPECT_THAT(texts(), testing::Contains(each.reason));
}

INSTANTIATE_TEST_SUITE_P(Swings, RoadRunnerStrikeLines,
                         testing::Values(StrikeCase{1, false, ""},
                                         StrikeCase{1, true, "The pendulum hit you!\nRun just after it swings by."},
                                         StrikeCase{2, false, ""},
                                         StrikeCase{2, true, "The hammer hit you!\nRun just after it swings by."}));

class RoadRunnerHammers : public RoadRunnerTest, public testing::WithParamInterface<int> {};

// Level 2 is where hammers come first. Seen in steps, as a person reacts, a hammer that has swung clear has often been
// out for a while already: a runner waiting at the near line must still get across when it starts that late.
TEST_P(RoadRunnerHammers, LeaveTimeToCrossAfterTheySwingClear) {
    constexpr float kReaction = 0.6f;
    constexpr float kSwungClear = 25;
    open(2);
    play("start; wait 0.2");
    const auto hammers = scenes::findAll<Hammer>();
    // The suite's parameters 0 to 2 index this list, so the count is checked before any is used.
    ASSERT_EQ(hammers.size(), 3U);
    // The hammer sits on its pivot, and the pivot's parent is the whole piece, which also holds
    // the painted lines.
    const Object& piece = *hammers.at(GetParam())->object().parent();
    const Bounds painted = piece.findBelow("StrikeLines")->getInChildren<MeshRenderer>()->bounds();
    const auto& waypoints = CourseMaker::instance->waypoints;
    // Finds the end of the leg the hammer stands on: the first waypoint beyond it in z and within
    // 1 of it in x, which passes over those off to the side.
    const auto ahead = std::ranges::find_if(waypoints, [&](const Ref<Object>& waypoint) {
        return waypoint->position().z > piece.position().z && std::abs(waypoint->position().x - piece.position().x) < 1;
    });
    ASSERT_NE(ahead, waypoints.end());
    runner().nextWaypoint = static_cast<int>(ahead - waypoints.begin());
    runner().object().setPosition({piece.position().x, 0, painted.min.z});
    const Object& pivot = hammers.at(GetParam())->object();
    // Folds the angle into the shortest turn from hanging straight, so 350 degrees counts as 10.
    const auto swing = [&] { return std::abs(maths::deltaAngle(0, pivot.euler().z)); };
    // The hammer must first be seen within 5 degrees of straight down. Without this, one already
    // far out and on its way back would count as having just swung clear.
    bool wasDown = false;
    ASSERT_TRUE(simulation().stepUntil(400, [&] {
        wasDown = wasDown || swing() < 5;
        return wasDown && swing() > kSwungClear;
    }));
    // The finger goes down only after the reaction time, so the runner starts 0.6 seconds after
    // the hammer passed 25 degrees.
    play(fmt::format("wait {}; press 0 540 900; wait 1; release 0", kReaction));
    EXPECT_TRUE(reports(kGameId).empty()) << "struck";
    EXPECT_GT(glm::distance(at(), piece.position()), 1.5f) << "not across";
}

INSTANTIATE_TEST_SUITE_P(Level2, RoadRunnerHammers, testing::Values(0, 1, 2));

}  // namespace
}  // namespace funfair::road_runner
