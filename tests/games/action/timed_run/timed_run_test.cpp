/*
 * Runs courses by scripted touches and checks the runner, the clock, the finish, the hazards, the
 * sky and the moving parts. A test opens a course, usually passes the start screen with
 * startRunning, and then moves the runner, the sliders or the clock directly to reach the moment
 * it is about. The helpers read the live scene through the static instances, so they hold good
 * only while a course is open. Wins and losses are read from the reports, and progress from the
 * stored The_Map.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "games/action/timed_run/clock.h"
#include "games/action/timed_run/content/parts.h"
#include "games/action/timed_run/game_manager.h"
#include "games/action/timed_run/obstacles.h"
#include "games/action/timed_run/runner.h"
#include "games/action/timed_run/runner_camera.h"
#include "games/action/timed_run/sky_controller.h"
#include "journey_support/journey.h"
#include "kit/places/sky.h"
#include "shell/shell.h"

namespace funfair::timed_run {
namespace {

using testing::ElementsAre;

constexpr int kGameId = 28;

class TimedRunTest : public Journey {
protected:
    // Boots the shell each time, so a test calls it once; a test that needs a further course goes
    // back through the menu instead. Courses count from 0.
    void open(int course = 0) {
        play(fmt::format("set is_show_rate int 1; set The_Map int {}; boot; open timed_run", course));
    }

    /// Past the start screen, with the camera in its pose of play.
    void startRunning() { play("start; wait 1.1"); }

    static Runner& runner() { return *Runner::instance; }
    static Vec3 at() { return runner().object().position(); }
    static float clock() { return Clock::instance->time; }

    /// A hazard's touch, wherever the runner is.
    static void obstacleOnTheRunner() {
        // The hazard is added beside the runner, not under it, so it stays where it was put if the
        // runner moves on. As a trigger it reports a touch without pushing the runner.
        Object& hazard = runner().object().parent()->addChild("Hazard", {.at = at()});
        hazard.setLayer(kObstacleLayer);
        hazard.add<BoxCollider>({.size = Vec3(2), .trigger = true});
    }

    /// Stands the runner just before the finish, clear of the course.
    void runToTheFinish() {
        // A slider in the way would lose the run, so all are moved far to the side first.
        for (const Ref<Slider>& slider : scenes::findAll<Slider>()) slider->object().setPosition({-50, 0, 0});
        runner().object().setPosition({at().x, 0, 56});
        // Holding the touch is what makes the runner run; half a second carries it from here over
        // the finish.
        play("press 0 540 900; wait 0.5; release 0");
    }
};

TEST_F(TimedRunTest, TheRunnerTurnsAwayFromTheCameraAndRunsDownTheCourse) {
    open();
    EXPECT_NEAR(runner().object().forward().z, -1, 1e-3f) << "it waits facing the camera";
    startRunning();
    const float from = at().z;
    play("press 0 540 900; wait 1; release 0");
    // One second of holding covers one second's worth of speed, with 0.2 allowed for the frames at
    // either end.
    EXPECT_NEAR(at().z - from, runner().speed, 0.2f);
    EXPECT_LT(RunnerCamera::instance->object().position().z, at().z);
}

TEST_F(TimedRunTest, TheClockStartsOnceTheRunnerHasTurnedAndStopsAtTheFinish) {
    open();
    play("wait 2");
    EXPECT_EQ(clock(), 60) << "it waits for the start";
    // Does not use startRunning, whose 1.1 seconds would skip the moment under test: at 0.4 the
    // runner is still turning, and by 0.7 it may move and the clock runs.
    play("start; wait 0.4");
    EXPECT_EQ(clock(), 60);
    EXPECT_FALSE(runner().allowMove);
    play("wait 0.3");
    EXPECT_TRUE(runner().allowMove) << "while the camera is still on its way";
    EXPECT_LT(clock(), 60);
    runToTheFinish();
    const float stopped = clock();
    play("wait 2");
    EXPECT_EQ(clock(), stopped);
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
    EXPECT_NEAR(runner().object().forward().z, -1, 1e-3f) << "it dances facing the camera";
}

TEST_F(TimedRunTest, AfterTheWinAnObstacleThatTouchesTheRunnerReportsNothing) {
    open();
    startRunning();
    runToTheFinish();
    obstacleOnTheRunner();
    play("wait 3");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
    // A loss disables the capsule, so an enabled one shows that the runner was not knocked down
    // after its win.
    EXPECT_TRUE(runner().capsule->isEnabled());
}

TEST_F(TimedRunTest, RunningOutOfTimeLosesOnceAndKnocksTheRunnerDown) {
    open();
    startRunning();
    // Leaves less time than the wait below, so the clock runs out during it.
    Clock::instance->time = 0.3f;
    play("wait 0.5");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    EXPECT_FALSE(runner().capsule->isEnabled());
    EXPECT_FALSE(runner().isTimeOutDeathDue);
    // The runner is already down: neither a hazard nor a held touch may add a second report.
    obstacleOnTheRunner();
    play("press 0 540 900; wait 2; release 0");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
}

TEST_F(TimedRunTest, AnObstacleLosesAtOnceAndStopsTheClock) {
    open();
    startRunning();
    obstacleOnTheRunner();
    // Gives the touch time to be noticed before the clock is read, so that the two readings both
    // fall after the loss.
    play("wait 0.2");
    const float stopped = clock();
    play("wait 1");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    EXPECT_EQ(clock(), stopped);
    EXPECT_EQ(setting("The_Map").asInt(), 0);
}

TEST_F(TimedRunTest, EachCourseHasItsGroundAndItsGroupsSkyAndPastTheLastAnyCourseRuns) {
    struct Case {
        int course;
        kit::Mood sky;
        bool hasOwnGround;
    };
    // One course from each sky group, then 10, which lies just past the last, 9, and so has no
    // ground colour of its own.
    for (const Case& each : {Case{0, kit::Mood::Day, true}, Case{4, kit::Mood::Sunset, true},
                             Case{7, kit::Mood::Night, true}, Case{10, kit::Mood::Night, false}}) {
        SCOPED_TRACE(each.course);
        // From the second case on a course is already open, so it is left through the menu with
        // the new number stored before the next opening.
        if (Runner::instance) {
            ShellUi::instance->backToMenu();
            play(fmt::format("set The_Map int {}; wait 7; open timed_run", each.course));
        } else {
            open(each.course);
        }
        const SkyController& skies = *SkyController::instance;
        EXPECT_EQ(skies.environment->sky, kit::atmosphere(each.sky).sky);
        const Colour ground = skies.groundMaterial->tint;
        if (each.hasOwnGround) {
            EXPECT_EQ(ground, skies.groundColours.at(each.course));
        } else {
            EXPECT_EQ(ground, skies.groundColours.front()) << "it keeps the colour it was built with";
            // Which course is built past the last is left open; only that there is exactly one.
            EXPECT_EQ(GameManager::instance->courseHolder->childCount(), 1);
        }
    }
}

TEST_F(TimedRunTest, PlayStandsInTheLowerHalfWhereTheThumbIs) {
    open();
    const Json screen = play("ui");
    // Without this flag the test would pass if no control were named play, as the loop would then
    // check nothing.
    bool found = false;
    for (const Json& control : screen["controls"].items()) {
        if (control["name"].asText() != "play") continue;
        found = true;
        // Heights count from the bottom of the 1920 high screen, so the lower half is below 960.
        EXPECT_LT(control["y"].asInt(), 1920 / 2) << "as on the other games' start screens";
    }
    EXPECT_TRUE(found);
}

TEST_F(TimedRunTest, StandingOnTheNearEdgeOfTheChequeredBandFinishes) {
    open();
    startRunning();
    for (const Ref<Slider>& slider : scenes::findAll<Slider>()) slider->object().setPosition({-50, 0, 0});
    // The band reaches a unit before the line: the runner stands just inside its near edge.
    runner().object().setPosition({at().x, 0, kFinishZ - 0.9f});
    // No touch is held, so standing in the band has to be enough. The runner is 0.1 past the near
    // edge, which lies 1 before the line.
    play("wait 0.3");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
}

TEST_F(TimedRunTest, AWinMovesOnToTheNextCourse) {
    open();
    startRunning();
    runToTheFinish();
    EXPECT_EQ(setting("The_Map").asInt(), 1);
}

TEST_F(TimedRunTest, SlidersTurnBackAtTheWallsAndTheElevatorOpensForTheRunner) {
    open();
    // Sliders already move on the start screen, so their turns are watched before the run begins.
    // The looks come at about 0.1, 1.6 and 4.6 seconds: leftwards, rightwards, then leftwards
    // again.
    Slider& slider = *scenes::find<Slider>();
    play("wait 0.1");
    EXPECT_LT(slider.rb->velocity().x, 0);
    play("wait 1.5");
    EXPECT_GT(slider.rb->velocity().x, 0) << "it has turned at the left wall";
    play("wait 3");
    EXPECT_LT(slider.rb->velocity().x, 0) << "and at the right one";

    startRunning();
    const Elevator& elevator = *Elevator::instance;
    for (const Ref<Slider>& each : scenes::findAll<Slider>()) each->object().setPosition({-50, 0, 0});
    // Five units short of the elevator, a short run brings the runner near enough to open it; the
    // 1.2 seconds after the release let the doors finish sliding to 5 units either side.
    runner().object().setPosition({at().x, 0, elevator.object().position().z - 5});
    play("press 0 540 900; wait 0.3; release 0; wait 1.2");
    EXPECT_NEAR(elevator.rightDoor->localPosition().x, 5, 1e-3f);
    EXPECT_NEAR(elevator.leftDoor->localPosition().x, -5, 1e-3f);
}

}  // namespace
}  // namespace funfair::timed_run
