#include <set>

#include "ads/ingame/billboards/base_ad_canvas_object.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings.h"
#include "games/stealth/redlight/content/parts.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/keys.h"
#include "games/stealth/redlight/level_manager.h"
#include "games/stealth/redlight/race_camera.h"
#include "games/stealth/redlight/screens.h"
#include "journey_support/journey.h"
#include "kit/places/spans.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/keep_clear.h"
#include "shell/root/shell_ui.h"
#include "shell/util/clear_sight.h"

namespace funfair::redlight {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

constexpr const char* kMovedOnRed = "YOU MOVED ON RED!";

class RedLight : public Journey {
protected:
    void open(int level = 1) { play(fmt::format("level redlight {}; boot; open redlight", level)); }

    void openHolding(BoosterId id, int level = 1) {
        play(fmt::format(R"(set my_skill_hideseek text {{"id":{}}})", static_cast<int>(id)));
        open(level);
        play("wait 1.5");
    }

    /// The first red light comes 3 s after the start, and the guns open fire half a second later.
    void runFor(float seconds) { play(fmt::format("press 0 540 500; wait {}; release 0", seconds)); }

    static Player& player() { return *GameManager::instance->player; }
    static LevelManager& level() { return *LevelManager::instance; }
    static float timeLeft() { return Screens::instance->timer->totalTime; }
    /// Where the obstacles stand, which tells the layouts apart.
    static std::string obstaclesSeen() {
        std::string seen;
        level().currentLevel->findBelow("Obstacles")->walk(Search::ActiveOnly, [&](Object& thing) {
            seen += fmt::format("{:.1f} {:.1f}; ", thing.position().x, thing.position().z);
        });
        return seen;
    }
    /// How far the marker's arrow stands over the top of the player's head.
    static float arrowOverHead() { return player().marker->find("Arrow")->position().y - player().crown->position().y; }
    /// For a second and a half, the arrow stays as far over the head as it stood at the start, and the ring on the
    /// ground.
    void expectTheMarkerOnTheRunner(float standing, std::string_view when) {
        for (int i = 0; i < 30; ++i) {
            play("wait 0.05");
            ASSERT_NEAR(arrowOverHead(), standing, 0.25f) << when << ", at step " << i;
            ASSERT_NEAR(player().markerRing->position().y, 0, 0.05f) << "the ring, " << when;
        }
    }
    /// Level 2's crate straight ahead of the start would be met as the doll begins to turn, when no word asks the
    /// runner to move: it stops short, stands through the red and runs into the crate as the next green begins, in
    /// time for its bump and the hint to steer.
    void pressIntoTheCrateOnTheNextGreen() { play("press 0 540 500; wait 2.5; release 0; wait 3.4; press 0 540 500"); }
    static int runnersOnTheField() {
        return std::ranges::count_if(level().rivals, [](auto& r) { return r->isOnTheField(); });
    }
};

TEST_F(RedLight, ForgivesALateStopButNotAnEarlyStart) {
    open();
    play("start");
    runFor(3.35f);
    EXPECT_THAT(texts(), Contains("RED LIGHT"));
    play("wait 2.2");
    EXPECT_FALSE(player().isDown);

    EXPECT_THAT(texts(), Not(Contains(kMovedOnRed)));
    runFor(0.1f);
    EXPECT_TRUE(player().isDown);
    EXPECT_THAT(texts(), Contains(kMovedOnRed)) << "before the end panel";
    runFor(0.5f);
    EXPECT_THAT(texts(), Contains(testing::StartsWith(std::string(kMovedOnRed) + "\n"))) << "and on it";
}

TEST_F(RedLight, APlayerCaughtOnRedIsSeenHitBeforeTheLosePanel) {
    open();
    play("start");
    runFor(3.35f);
    play("wait 2.2");
    EXPECT_FALSE(player().hitFx->isPlaying()) << "stopping in time is no hit";
    play("press 0 540 500");
    for (int i = 0; i < 10 && !player().isDown; ++i) play("wait 0.025");
    ASSERT_TRUE(player().isDown);
    EXPECT_TRUE(player().hitFx->isPlaying());
    // From the frame of the shot, the doll's reason is over the player's own runner, and its gaze on it.
    EXPECT_TRUE(player().caughtWord->isActive());
    ASSERT_TRUE(player().gaze->object().isActive());
    ASSERT_EQ(player().gaze->points.size(), 2u);
    EXPECT_LT(glm::distance(player().gaze->points.front(), level().doll->eyes->position()), 0.01f);
    EXPECT_LT(glm::distance(player().gaze->points.back() * Vec3(1, 0, 1), player().object().position() * Vec3(1, 0, 1)),
              0.01f);
    const float standing = player().crown->position().y;
    const auto shown = std::ranges::find_if(player().characters, [](auto& model) { return model->isActive(); });
    float jolt = 0;
    for (int i = 0; i < 8; ++i) {
        play("wait 0.025");
        jolt = std::max(jolt, std::abs((*shown)->localScale().x - 1));
    }
    EXPECT_GT(jolt, 0.2f) << "the runner jolts";
    EXPECT_LT(player().crown->position().y, 0.5f * standing) << "and is down before the panel comes";
    EXPECT_THAT(texts(), Not(Contains("RETRY"))) << "the panel is still to come";
    play("wait 0.5");
    EXPECT_THAT(texts(), Contains("RETRY"));
}

TEST_F(RedLight, TheBarUnderTheLightFillsAndReddensUpToTheRedLight) {
    open();
    play("start; wait 0.6");
    const ui::Image& bar = *Screens::instance->timer->bar;
    const float earlyFill = bar.fillAmount;
    const float earlyRedness = bar.colour.r - bar.colour.g;
    play("wait 2.1");
    EXPECT_THAT(texts(), Contains("GREEN LIGHT"));
    EXPECT_LT(earlyFill, 0.5f);
    EXPECT_GT(bar.fillAmount, 0.85f) << "just before the red light";
    EXPECT_GT(bar.colour.r - bar.colour.g, earlyRedness + 0.3f);
    EXPECT_THAT(texts(), Contains("DOLL TURNS")) << "what the full bar stands for";
}

TEST_F(RedLight, EveryGreensBarIsLowWhenThePlateSaysGo) {
    // However long the green, its bar has at most begun when the plate turns green, where the shorter greens' bars
    // stood half full or more at the first look and read as half their time gone.
    open();
    play("start");
    const Timer& timer = *Screens::instance->timer;
    int greens = 0;
    bool wasGo = true;
    while (timeLeft() > 6 && greens < 8) {
        play("wait 0.02");
        const bool isGo = timer.isGoShown();
        if (isGo && !wasGo) {
            ++greens;
            EXPECT_LT(timer.bar->fillAmount, 0.35f) << "green " << greens;
        }
        wasGo = isGo;
    }
    EXPECT_GE(greens, 5);
}

TEST_F(RedLight, TheWordsAtTheBarsEndsStandWellInsideTheScreen) {
    open();
    // Green, where DOLL TURNS stands at the right end of the bar, and red, where WAIT stands at the left.
    for (const char* when : {"start; wait 1", "wait 2.5"}) {
        play(when);
        int seen = 0;
        for (const auto& label : Screens::instance->timer->face->getAllInChildren<ui::Label>()) {
            if (label->text != "DOLL TURNS" && label->text != "WAIT") continue;
            ++seen;
            // Its tab, which holds the word.
            const Rect tab = label->object().parent()->get<ui::Box>()->screenRect();
            const float margin = 0.03f * Screen::size().x;
            EXPECT_GT(tab.min.x, margin) << label->text;
            EXPECT_LT(tab.max.x, Screen::size().x - margin) << label->text;
        }
        EXPECT_EQ(seen, 1) << when;
    }
}

TEST_F(RedLight, TheLightsPlateStaysWholeAndTurnsRedInOneStep) {
    open();
    play("start; wait 2.5");
    const Timer& timer = *Screens::instance->timer;
    int changes = 0;
    std::string was = timer.lightLabel->text;
    for (int i = 0; i < 16; ++i) {
        play("wait 0.025");
        // Never thinned, and the word on it as tall as the plate's: it only jumps, as a whole, as it turns red.
        EXPECT_GT(timer.lightSlab->worldScale().y, 0.9f) << "at step " << i;
        EXPECT_NEAR(timer.lightSlab->localScale().y, 1, 1e-4f) << "at step " << i;
        EXPECT_EQ(timer.lightLabel->object().worldScale().y, timer.lightSlab->worldScale().y) << "at step " << i;
        EXPECT_EQ(timer.lightSlab->get<ui::Image>()->colour.a, 1) << "opaque, at step " << i;
        changes += std::exchange(was, timer.lightLabel->text) != timer.lightLabel->text;
    }
    EXPECT_EQ(changes, 1) << "one step from GREEN LIGHT to RED LIGHT";
    EXPECT_EQ(was, "RED LIGHT");
}

TEST_F(RedLight, TheClockAndTheLightComeAtTheirSizeWithTheRace) {
    open();
    const Object& face = *Screens::instance->timer->face;
    play("start");
    for (int i = 0; i < 20; ++i) {
        play("wait 0.025");
        EXPECT_TRUE(!face.isActiveInTree() || face.worldScale().y == 1) << "at step " << i;
    }
    EXPECT_TRUE(face.isActiveInTree());
}

TEST_F(RedLight, TheWarningRingKeepsClearOfTheCountOfRunners) {
    open();
    play("start");
    const Object& ring = *Screens::instance->timer->warningRing;
    const Object& count = *Screens::instance->playerCounter->object().parent();
    std::vector<Ref<ui::Box>> boxes{count.get<ui::Box>()};
    for (const auto& part : count.children()) boxes.push_back(part->get<ui::Box>());
    int seen = 0;
    for (int i = 0; i < 400; ++i) {
        play("wait 0.025");
        if (!ring.isActiveInTree()) continue;
        ++seen;
        const Rect warning = ring.get<ui::Box>()->screenRect();
        for (const Rect& other : kit::shownRects(boxes)) ASSERT_FALSE(kit::overlaps(warning, other)) << "at step " << i;
    }
    EXPECT_GT(seen, 10) << "the ring beats through the doll's turn";
}

TEST_F(RedLight, ThePlateAndTheLampsAgreeAndNothingSaysGoUntilTheLightThatJudgesMovementIsGreen) {
    open();
    play("start");
    const Timer& timer = *Screens::instance->timer;
    // Counted by what is shown: go; stop while the light is red; and stop with the lamps before the light.
    int goes = 0;
    int stops = 0;
    int earlyReds = 0;
    int warnings = 0;
    float lastRedFill = 2;
    // A whole cycle, green and red, and into the next green.
    for (int i = 0; i < 300; ++i) {
        play("wait 0.025");
        const Colour plate = timer.lightSlab->get<ui::Image>()->colour;
        const bool isRed = level().isLooking;
        const bool isGoWord = timer.lightLabel->text == "GREEN LIGHT";
        ASSERT_TRUE(isGoWord || timer.lightLabel->text == "RED LIGHT") << "at step " << i;
        // The word and the plate change together, and while moving loses nothing green and no GREEN LIGHT shows.
        ASSERT_EQ(plate, isGoWord ? timer.greenPlate : timer.redPlate) << "at step " << i;
        ASSERT_FALSE(isRed && isGoWord) << "at step " << i;
        EXPECT_EQ(timer.lightLabel->colour, colours::white) << "the word is drawn, at step " << i;
        for (const auto& hand : timer.lightLabel->object().children()) {
            EXPECT_EQ(hand->isActive(), !isGoWord) << "the stop hands beside RED LIGHT, at step " << i;
        }
        // The lamps say what the plate says, and so does the bar's word: green and DOLL TURNS under GREEN LIGHT,
        // even while the ring round the plate warns that the doll turns to look; red and WAIT under RED LIGHT.
        const bool isWarning = timer.warningRing->isActiveInTree();
        ASSERT_EQ(level().line->colour, isGoWord ? colours::green : colours::red) << "at step " << i;
        EXPECT_FALSE(isWarning && !isGoWord) << "the ring warns only round a plate that says go, at step " << i;
        warnings += isWarning;
        earlyReds += !isGoWord && !isRed;
        ASSERT_EQ(timer.bar->object().isActiveInTree(), isGoWord) << "at step " << i;
        ASSERT_EQ(timer.redBar->object().isActiveInTree(), !isGoWord) << "at step " << i;
        ASSERT_THAT(texts(),
                    AllOf(Contains(isGoWord ? "DOLL TURNS" : "WAIT"), Not(Contains(isGoWord ? "WAIT" : "DOLL TURNS"))))
            << "at step " << i;
        if (!isGoWord) {
            EXPECT_LE(timer.redBar->fillAmount, lastRedFill) << "red's own time runs out, at step " << i;
            lastRedFill = timer.redBar->fillAmount;
        } else if (lastRedFill < 2) {
            EXPECT_LT(lastRedFill, 0.1f) << "red's bar is empty as the light turns green";
            lastRedFill = 2;
        }
        goes += isGoWord;
        stops += isRed;
    }
    EXPECT_GT(goes, 2);
    EXPECT_GT(stops, 2);
    // The doll turns 0.6 s before the light, and the word and the lamps a little over 0.1 s before it.
    EXPECT_GT(warnings, 12);
    EXPECT_GT(earlyReds, 2);
    EXPECT_LT(earlyReds, 8);
}

// Under GREEN LIGHT the doll faced the runners at a green's start, still turning away, and long before its end, already
// turned round.
TEST_F(RedLight, TheDollFacesTheRunnersOnlyWhileThePlateSaysRed) {
    open();
    play("start");
    const Timer& timer = *Screens::instance->timer;
    const Object& doll = *level().doll->body;
    // The runners are down the track from the doll, towards -z.
    const auto facesTheRunners = [&] { return (doll.rotation() * axis::forward).z < 0; };
    int goSteps = 0, redSteps = 0, facingOnGo = 0, awayOnRed = 0;
    float goFor = 0, redFor = 0;
    while (timeLeft() > 12) {
        play("wait 0.02");
        const bool isGo = timer.isGoShown();
        goFor = isGo ? goFor + 0.02f : 0;
        redFor = isGo ? 0 : redFor + 0.02f;
        // A frame or two for the turn.
        if (goFor > 0.05f) {
            ++goSteps;
            facingOnGo += facesTheRunners();
        }
        if (redFor > 0.05f) {
            ++redSteps;
            awayOnRed += !facesTheRunners();
        }
    }
    EXPECT_GT(goSteps, 200);
    EXPECT_GT(redSteps, 200);
    EXPECT_EQ(facingOnGo, 0) << "of " << goSteps << " steps under GREEN LIGHT";
    EXPECT_EQ(awayOnRed, 0) << "of " << redSteps << " steps under RED LIGHT";
}

TEST_F(RedLight, APlayerHeldUpByACrateIsShownHowToSteerRoundIt) {
    constexpr const char* kSteer = "BLOCKED! DRAG SIDEWAYS TO GET ROUND";
    open(2);  // A crate stands straight ahead of the start.
    play("start");
    play("press 0 540 500; wait 1.5");
    EXPECT_THAT(texts(), Not(Contains(kSteer))) << "still on its way to the crate";
    play("wait 1.2");
    EXPECT_THAT(texts(), Contains("BUMP!")) << "at the crate";
    EXPECT_THAT(texts(), Not(Contains(kSteer))) << "as the doll begins to turn";
    play("release 0; wait 3.3; press 0 540 500; wait 0.5");
    EXPECT_THAT(texts(), Contains(kSteer)) << "on the next green";
    // The bump's burst stands on what blocks, at the height of the runner's brow, rather than in the air before it.
    const Vec3 burst = player().bumpFx->object().position();
    EXPECT_GT(burst.z, player().object().position().z + 0.3f) << "out at the crate";
    EXPECT_FALSE(physics::overlapSphere({burst.x, 0.5f, burst.z}, 0.1f, Layer(kObstacleLayer)).empty())
        << "on the crate";
    play("release 0");
    play("press 0 540 500; move 0 840 500; wait 0.2; release 0");
    EXPECT_THAT(texts(), Not(Contains(kSteer)));
}

// Held up by a crate as the light went red, the runner was told to drag sideways: to move on red. Let go before the
// red, as a player does, it stayed up through the red with its dragging hand. It came too as the doll began to turn,
// and under the plate's RED LIGHT before the doll had quite turned.
class RedLightHeldUp : public RedLight, public testing::WithParamInterface<bool> {};

TEST_P(RedLightHeldUp, TheSteeringHintNeverAsksToMoveOnRed) {
    constexpr const char* kSteer = "BLOCKED! DRAG SIDEWAYS TO GET ROUND";
    open(2);
    play("start");
    pressIntoTheCrateOnTheNextGreen();
    play("wait 0.5");
    ASSERT_THAT(texts(), Contains(kSteer)) << "held up on green";
    if (GetParam()) play("release 0");
    int redSteps = 0, turningSteps = 0;
    for (int step = 0; step < 40 && !player().isDown; ++step) {
        play("wait 0.05");
        const bool isTurning = Screens::instance->timer->warningRing->isActive();
        const bool isRed = level().isLooking || testing::Value(texts(), Contains("RED LIGHT"));
        if (!isTurning && !isRed) continue;
        ++(isRed ? redSteps : turningSteps);
        EXPECT_THAT(texts(), Not(Contains(kSteer))) << "at step " << step;
    }
    EXPECT_GT(redSteps, 2);
    EXPECT_GT(turningSteps, 2);
}

INSTANTIATE_TEST_SUITE_P(HeldOrLetGo, RedLightHeldUp, testing::Bool());

TEST_F(RedLight, ARunnerHeldUpByACrateBumpsIntoIt) {
    open(2);  // A crate stands straight ahead of the start.
    play("start; press 0 540 500");
    const auto squashed = [] {
        for (const auto& model : player().characters) {
            if (model->isActive() && std::abs(model->localScale().y - 1) > 0.03f) return true;
        }
        return false;
    };
    const auto puffed = [] { return player().bumpFx->isPlaying(); };
    // The legs keep running while the finger is down: a word says that the run gets nowhere.
    const auto said = [this] { return testing::Value(texts(), Contains("BUMP!")); };
    for (int i = 0; i < 30; ++i) {
        play("wait 0.05");
        ASSERT_FALSE(squashed() || puffed() || said()) << "running free, at step " << i;
    }
    int squashes = 0, puffs = 0, words = 0;
    for (int i = 0; i < 30; ++i) {
        play("wait 0.05");
        squashes += squashed();
        puffs += puffed();
        words += said();
    }
    EXPECT_GT(squashes, 0);
    EXPECT_GT(puffs, 0);
    EXPECT_GT(words, 5) << "from the first bump on, while it pushes";
    play("release 0; wait 0.7");
    EXPECT_FALSE(said()) << "let go";
}

// A thumb that drifts a little to the side eased the runner along a barrel at a crawl for a whole green, with no word:
// only a dead stop without steering counted as held up.
TEST_F(RedLight, ARunnerEasedSlowlyAlongACrateIsToldToo) {
    open(2);  // A crate stands straight ahead of the start.
    // Up to the crate on the first green, and into it on the next with the thumb a little aside.
    play("start");
    pressIntoTheCrateOnTheNextGreen();
    play("move 0 560 500; wait 0.2");
    const float steering = player().joystick->horizontal();
    ASSERT_GT(steering, 0.05f) << "the thumb drifts";
    ASSERT_LT(steering, 0.3f) << "a little";
    const float x = player().object().position().x;
    play("wait 0.3");
    ASSERT_GT(player().object().position().x, x + 0.1f) << "it slides along the crate";
    ASSERT_FALSE(level().isLooking);
    EXPECT_THAT(texts(), Contains("BUMP!"));
    EXPECT_THAT(texts(), Contains("BLOCKED! DRAG SIDEWAYS TO GET ROUND"));
    play("release 0");
}

// Squeezed by the crowd, a runner bumped into a crate met by its side with nothing to say that the crate was the cause.
TEST_F(RedLight, EachBumpLightsUpTheObstacleThatBlocksAndNoOther) {
    open(2);  // A crate stands straight ahead of the start.
    play("start; press 0 540 500; wait 2.9");
    const auto whiteness = [](const Object& thing) {
        float most = 0;
        for (const auto& mesh : thing.getAllInChildren<MeshRenderer>()) {
            most = std::max(most, mesh->shownMaterial().flash);
        }
        return most;
    };
    const Vec3 burst = player().bumpFx->object().position();
    const auto met = physics::overlapSphere({burst.x, 0.5f, burst.z}, 0.1f, Layer(kObstacleLayer));
    ASSERT_FALSE(met.empty()) << "bumped into a crate";
    const Object& blocker = met.front()->object();
    EXPECT_GT(whiteness(blocker), 0.3f);
    for (const auto& obstacle : level().currentLevel->findBelow("Obstacles")->child(0).children()) {
        if (obstacle.get() != &blocker) {
            EXPECT_EQ(whiteness(*obstacle), 0) << obstacle->name;
        }
    }
    play("release 0; wait 0.8");
    EXPECT_EQ(whiteness(blocker), 0) << "let go";
}

// Seen low from behind, an obstacle beside the runner looked already passed, and a runner steered aside into it.
TEST_F(RedLight, TheRingOfAnObstacleLightsWhileItStandsLevelWithTheRunnerAndNearBeside) {
    open(2);
    play("start");
    const Object& footprints = *level().currentLevel->findBelow("Footprints");
    const Object& obstacle = *level().currentLevel->findBelow("Obstacles")->child(0).children().front();
    Bounds box;
    for (const auto& mesh : obstacle.getAllInChildren<MeshRenderer>()) box.include(mesh->bounds());
    const auto litRings = [&] {
        std::vector<Vec3> lit;
        for (const auto& footprint : footprints.children()) {
            if (footprint->find("Level")->isActive()) lit.push_back(footprint->position());
        }
        return lit;
    };
    const auto isLitAt = [&](Vec3 at) {
        player().object().setPosition(at);
        player().body->setVelocity({});
        play("wait 0.05");
        const std::vector<Vec3> lit = litRings();
        const Vec3 runner = player().object().position();
        for (const Vec3& ring : lit) EXPECT_LT(std::abs(ring.x - runner.x), kLevelReach + 2) << "only near beside";
        return std::ranges::any_of(lit, [&](Vec3 ring) {
            return std::abs(ring.x - box.centre().x) < 0.1f && std::abs(ring.z - box.centre().z) < 0.1f;
        });
    };
    const float beside = box.max.x + 1;
    EXPECT_TRUE(isLitAt({beside, 0, box.centre().z})) << "level, beside it";
    EXPECT_FALSE(isLitAt({beside, 0, box.min.z - 2.5f})) << "still before it";
    EXPECT_FALSE(isLitAt({beside, 0, box.max.z + 2.5f})) << "past it";
    EXPECT_FALSE(isLitAt({box.max.x + kLevelReach + 1.5f, 0, box.centre().z})) << "level, but far aside";
    EXPECT_TRUE(isLitAt({beside, 0, box.centre().z})) << "level again";
    play("release 0");
}

// BESIDE YOU: KEEP CLEAR left a newcomer asking what was beside them, and why: the words name the obstacle whose ring
// lit, say on which side it stands and what bumping it does.
TEST_F(RedLight, SaysOnceWhatTheFirstLitRingMeans) {
    open(2);
    play("start");
    const Object& obstacle = *level().currentLevel->findBelow("Obstacles")->child(0).children().front();
    const std::string kLevel = strings::upper(obstacle.name) + " ON YOUR LEFT\nBUMP IT AND YOU STOP";
    ASSERT_THAT(kLevel, testing::StartsWith("CRATE ")) << "the first obstacle of the second layout";
    Bounds box;
    for (const auto& mesh : obstacle.getAllInChildren<MeshRenderer>()) box.include(mesh->bounds());
    const auto standAt = [&](Vec3 at, float seconds) {
        player().object().setPosition(at);
        player().body->setVelocity({});
        play(fmt::format("wait {}", seconds));
    };
    const Vec3 beside(box.max.x + 1, 0, box.centre().z);
    standAt(beside - Vec3(0, 0, 4), 0.1f);
    EXPECT_THAT(texts(), Not(Contains(kLevel))) << "before any ring lights";
    standAt(beside, 0.1f);
    EXPECT_THAT(texts(), Contains(kLevel)) << "as the first ring lights";
    standAt(beside, 3);
    EXPECT_THAT(texts(), Not(Contains(kLevel))) << "said for a moment";
    standAt(beside - Vec3(0, 0, 4), 0.1f);
    standAt(beside, 0.1f);
    EXPECT_THAT(texts(), Not(Contains(kLevel))) << "and not again";
}

// Over a ring just beside the runner, drawn in towards the middle of the view, it lay over the runner's head.
TEST_F(RedLight, LevelWithYouStandsClearOfThePlayersRunner) {
    open(2);
    play("start");
    // Beside the first obstacle of the row and beside its last, out at the track's sides, where the words were cut
    // by the screen's side.
    const std::vector<Ref<Object>>& row = level().currentLevel->findBelow("Obstacles")->child(0).children();
    for (const bool isFirst : {true, false}) {
        SCOPED_TRACE(isFirst ? "beside the first" : "beside the last");
        Bounds box;
        for (const auto& mesh : (isFirst ? row.front() : row.back())->getAllInChildren<MeshRenderer>())
            box.include(mesh->bounds());
        player().object().setPosition({isFirst ? box.max.x + 0.5f : box.min.x - 0.5f, 0, box.centre().z});
        player().body->setVelocity({});
        play("wait 0.3");
        const Camera& camera = *Camera::main();
        std::optional<Rect> said;
        level().currentLevel->walk(Search::ActiveOnly, [&](Object& thing) {
            const Ref<ui::Label> label = thing.get<ui::Label>();
            if (label && label->text.ends_with("\nBUMP IT AND YOU STOP")) {
                said = fieldWordShownAt(camera, thing);
                // The runner stands right of the first obstacle of the row, and left of the last.
                EXPECT_THAT(label->text, testing::HasSubstr(isFirst ? " ON YOUR LEFT" : " ON YOUR RIGHT"));
            }
        });
        ASSERT_TRUE(said);
        Bounds body;
        for (const auto& mesh : player().object().getAllInChildren<MeshRenderer>()) {
            if (!mesh->object().isWithin(*player().levelLine)) body.include(mesh->bounds());
        }
        EXPECT_FALSE(said->overlaps(*camera.screenRectOf(body)));
        const Rect view = camera.pixelRect();
        EXPECT_LE(said->max.y, view.max.y) << "and inside the view";
        EXPECT_GE(said->min.x, view.min.x) << "whole, not cut by the screen's left side";
        EXPECT_LE(said->max.x, view.max.x) << "whole, not cut by the screen's right side";
    }
}

/// The least light of their own that the runners carry, the player's among them, once the race is on.
float leastOwnLight() {
    float least = 1;
    std::vector<const Character*> runners{GameManager::instance->player.get()};
    for (const auto& rival : LevelManager::instance->rivals) runners.push_back(rival.get());
    for (const Character* runner : runners) {
        for (const auto& variant : runner->characters) {
            for (const auto& mesh : variant->getAllInChildren<MeshRenderer>()) {
                least = std::min(least, mesh->shownMaterial().flash);
            }
        }
    }
    return least;
}

// A shot that fell further off showed a spark too small to see among the crowd; beside the player's runner it stays
// small, so that a neighbour's hit is not taken for the player's own.
TEST_F(RedLight, AShotWellAwayFromThePlayerBurstsLargerThanOneBesideIt) {
    open();
    play("start");
    const Vec3 me = player().object().position();
    Rival& beside = *level().rivals[0];
    Rival& away = *level().rivals[1];
    beside.object().setPosition(me + Vec3(1.2f, 0, 0.5f));
    away.object().setPosition(me + Vec3(-4, 0, 6));
    beside.die();
    away.die();
    play("wait 0.05");
    EXPECT_TRUE(beside.deathFx->isPlaying());
    EXPECT_FALSE(beside.farDeathFx->isPlaying()) << "small beside the player's runner";
    EXPECT_TRUE(away.farDeathFx->isPlaying());
    EXPECT_FALSE(away.deathFx->isPlaying());
    EXPECT_GT(away.farDeathFx->object().worldScale().x, 2 * beside.deathFx->object().worldScale().x);
    const auto shown = std::ranges::find_if(away.characters, [](const Ref<Object>& v) { return v->isActive(); });
    ASSERT_NE(shown, away.characters.end());
    EXPECT_GT((*shown)->localScale().x, 1.05f) << "jolted as it falls";
}

// By night the runners, the player's too, read dim and muddy beside the bright field.
TEST_F(RedLight, TheRunnersCarryALightOfTheirOwnByNight) {
    open(5);  // The night's level.
    play("start; wait 0.1");
    EXPECT_GT(leastOwnLight(), 0.1f);
}

TEST_F(RedLight, TheRunnersCarryNoLightOfTheirOwnByDay) {
    open(1);
    play("start; wait 0.1");
    EXPECT_EQ(leastOwnLight(), 0);
}

TEST_F(RedLight, NoShadowIsCastIntoTheViewByARunnerOrAnObstacleOutOfIt) {
    open();
    play("start");
    int outOfView = 0;
    int inView = 0;
    int obstaclesOutOfView = 0;
    std::vector<Ref<Object>> casters;
    for (const auto& runner : level().rivals) casters.emplace_back(runner->object());
    const std::size_t runners = casters.size();
    for (const auto& obstacle : level().currentLevel->findBelow("Obstacles")->child(0).children()) {
        casters.push_back(obstacle);
    }
    // Through the race and on to the line, where the camera holds over the obstacles nearest the finish.
    for (int i = 0; i < 60 && !player().isComplete; ++i) {
        play("pilot 0.5");
        const Camera& camera = *Camera::main();
        for (std::size_t c = 0; c < casters.size(); ++c) {
            const Ref<Object>& caster = casters[c];
            if (!caster || !caster->isActiveInTree()) continue;
            const auto meshes = caster->getAllInChildren<MeshRenderer>();
            Bounds box;
            for (const auto& mesh : meshes) box.include(mesh->bounds());
            // Left out: one at the foot of the view, which it may have crossed since the frame's end.
            const std::optional<Rect> drawn = camera.screenRectOf(box);
            const bool isSeen = drawn && drawn->max.y > 40;
            if (drawn && std::abs(drawn->max.y) <= 40) continue;
            (isSeen ? inView : outOfView) += 1;
            obstaclesOutOfView += !isSeen && c >= runners;
            for (const auto& mesh : meshes) {
                // One in view casts its shadow as ever.
                ASSERT_EQ(mesh->castsShadow, isSeen) << caster->name << ", at step " << i;
            }
        }
    }
    EXPECT_GT(outOfView, 10) << "runners fall behind the camera";
    EXPECT_GT(obstaclesOutOfView, 2) << "and it passes over obstacles";
    EXPECT_GT(inView, 100);
}

// On the third layout the crowd runs through the player's runner between the barrels.
TEST_F(RedLight, NoRunnerVeilsMuchOfThePlayersRunner) {
    open(3);
    play("start");
    // Where a runner's figure shows, without the player's marker and the effects it wears.
    const auto drawnBox = [](const Object& runner) {
        Bounds box;
        const Ref<Object> marker = runner.findBelow("Marker");
        for (const auto& mesh : runner.getAllInChildren<MeshRenderer>()) {
            if (!marker || !mesh->object().isWithin(*marker)) box.include(mesh->bounds());
        }
        return Camera::main()->screenRectOf(box);
    };
    const auto area = [](const Rect& rect) { return rect.isEmpty() ? 0 : rect.size().x * rect.size().y; };
    int covers = 0;
    int faintCovers = 0;
    for (int i = 0; i < 120 && !player().isComplete; ++i) {
        play("pilot 0.1");
        const std::optional<Rect> own = drawnBox(player().object());
        ASSERT_TRUE(own);
        const Vec3 eye = Camera::main()->object().position();
        const float ownDistance = glm::distance(eye, player().object().position());
        for (const auto& runner : level().rivals) {
            // One that the player's runner runs through stands partly in front of it, though a little further off.
            const Vec3 apart = (runner->object().position() - player().object().position()) * Vec3(1, 0, 1);
            const bool isRunThrough = glm::length(apart) < 0.6f;
            if (!runner->isOnTheField() ||
                (glm::distance(eye, runner->object().position()) > ownDistance && !isRunThrough)) {
                continue;
            }
            const std::optional<Rect> other = drawnBox(runner->object());
            if (!other) continue;
            const float covered = area(own->intersection(*other)) / area(*own);
            if (covered < 0.5f) continue;
            ++covers;
            EXPECT_TRUE(runner->object().get<SeeThrough>()->isFaded()) << "half covered, at step " << i;
            float shown = 0;
            for (const auto& mesh : runner->object().getAllInChildren<MeshRenderer>()) {
                shown = std::max(shown, mesh->tint.a);
            }
            // Not even the trace of a runner in the way, drawn after the player's runner, veils it.
            faintCovers += shown < 0.06f;
        }
    }
    EXPECT_GT(covers, 0) << "the crowd comes between the camera and the runner";
    EXPECT_GT(faintCovers, covers * 3 / 4) << "of " << covers;
}

TEST_F(RedLight, ACaughtNeighboursBurstStaysOnItAndIsSmallerThanThePlayersOwnHit) {
    // How far from a figure its bursts' particles fly across the ground, at the most, and how large the largest is,
    // over the next half second.
    const auto burstReach = [&](const Character& figure, const std::vector<Ref<ParticleSystem>>& bursts) {
        float reach = 0;
        float size = 0;
        const Vec3 at = figure.object().position();
        for (int i = 0; i < 20; ++i) {
            for (const auto& burst : bursts) {
                for (const auto& layer : burst->object().getAllInChildren<ParticleSystem>()) {
                    layer->forEachParticle({}, [&](const Particle& p) {
                        const Vec3 where(p.matrix[3]);
                        reach = std::max(reach, glm::length(Vec2(where.x - at.x, where.z - at.z)));
                        size = std::max(size, glm::length(Vec3(p.matrix[0])));
                    });
                }
            }
            play("wait 0.025");
        }
        return std::pair(reach, size);
    };
    open();
    play("start");
    const Rival* caught = nullptr;
    for (int i = 0; i < 300 && !caught; ++i) {
        play("wait 0.025");
        const auto down = std::ranges::find_if(level().rivals, [](auto& r) { return r->isDown; });
        if (down != level().rivals.end()) caught = &**down;
    }
    ASSERT_TRUE(caught);
    const auto [theirReach, theirSize] = burstReach(*caught, {caught->deathFx});
    // Then the player's runner is caught moving under the same red light, or the next.
    for (int i = 0; i < 400 && !level().isLooking; ++i) play("wait 0.025");
    for (int i = 0; i < 20 && !player().isDown; ++i) play("press 0 540 500; wait 0.025");
    ASSERT_TRUE(player().isDown);
    const auto [ownReach, ownSize] = burstReach(player(), {player().hitFx, player().deathFx});
    EXPECT_LT(theirReach, 0.6f) << "clear of a runner beside it";
    EXPECT_LT(theirReach, ownReach / 2);
    EXPECT_LT(theirSize, ownSize / 2);
}

// The count dropped with nothing to say why, as most shots fall on the crowd behind the camera.
TEST_F(RedLight, ARunnerShotOutOfSightGetsABurstAtTheEdgeForAMoment) {
    open();
    play("start; press 0 540 500; wait 2.4; release 0");
    const Ref<kit::EdgeMarkers> found = Screens::instance->object().getInChildren<kit::EdgeMarkers>();
    ASSERT_TRUE(found);
    const kit::EdgeMarkers& marks = *found;
    // Wholly out of the picture: one at its edge shows a part of its figure.
    const auto isSeen = [](const Rival& runner) {
        const Vec3 at = Camera::main()->worldToViewport(runner.object().position());
        return at.z > 0 && at.x > -0.1f && at.x < 1.1f && at.y > -0.1f && at.y < 1.1f;
    };
    int outOfSight = 0, marked = 0;
    std::set<const Rival*> down;
    for (int step = 0; step < 200; ++step) {
        play("wait 0.02");
        bool shotOutOfSight = false;
        for (const auto& runner : level().rivals) {
            if (runner->isDown && down.insert(runner.get()).second) shotOutOfSight |= !isSeen(*runner);
        }
        if (!shotOutOfSight) continue;
        ++outOfSight;
        // The shots of a red light come at the end of a frame, and the marks follow in the next.
        play("wait 0.02");
        marked += marks.isPointing();
    }
    ASSERT_FALSE(player().isDown);
    EXPECT_GT(outOfSight, 0) << "runners fall behind the camera";
    EXPECT_EQ(marked, outOfSight);
    play("wait 1");
    EXPECT_FALSE(marks.isPointing()) << "a moment after the last shot";
}

TEST_F(RedLight, ShootsExactlyTheDoomedRunners) {
    open();
    play("start");
    const int doomed = std::ranges::count_if(level().rivals, [](auto& runner) { return runner->isDead; });
    EXPECT_GE(doomed, 9);
    play("wait 5.3");
    EXPECT_EQ(runnersOnTheField(), 49 - doomed);
    EXPECT_THAT(texts(), AllOf(Contains(std::to_string(100 - 2 * doomed)), Contains("ALIVE")))
        << "the count and its caption";
}

TEST_F(RedLight, EachRunnerCaughtIsMarkedMovedWithTheDollsGazeFromTheRedLightUntilJustAfterItFalls) {
    open();
    play("start");
    std::set<const Rival*> doomed;
    for (const auto& runner : level().rivals) {
        if (runner->isDead) doomed.insert(runner.get());
    }
    ASSERT_FALSE(doomed.empty());
    const auto marked = [] {
        std::set<const Rival*> seen;
        for (const auto& runner : level().rivals) {
            if (runner->isMarkedCaught()) seen.insert(runner.get());
        }
        return seen;
    };
    for (int i = 0; i < 80 && !level().isLooking; ++i) {
        EXPECT_THAT(marked(), testing::IsEmpty()) << "nobody is caught on green, at step " << i;
        play("wait 0.05");
    }
    ASSERT_TRUE(level().isLooking);
    EXPECT_EQ(marked(), doomed) << "those to be shot are marked from the red light, before the first shot";
    const Vec3 eyes = level().doll->eyes->position();
    // How far the gaze has reached from the doll's eyes towards the runner's chest, from 0 to 1.
    const auto reach = [&](const Rival& runner) {
        const Vec3 chest = runner.object().position() + axis::up * 0.5f;
        return glm::distance(runner.gaze->points.back(), eyes) / glm::distance(chest, eyes);
    };
    std::map<const Rival*, float> reached;
    for (const Rival* runner : doomed) {
        ASSERT_TRUE(runner->gaze->object().isActive());
        EXPECT_LT(glm::distance(runner->gaze->points.front(), eyes), 0.01f) << "the gaze starts at the doll";
        EXPECT_LT(reach(*runner), 0.1f) << "and sets out from there";
        reached[runner] = reach(*runner);
    }
    for (int i = 0; i < 40; ++i) {
        play("wait 0.05");
        for (const Rival* runner : doomed) {
            const bool isMarked = runner->isMarkedCaught(), isGazedAt = runner->gaze->object().isActive();
            EXPECT_TRUE(runner->isDown || isMarked) << "standing, at step " << i;
            EXPECT_TRUE(!runner->isDown || !isGazedAt) << "the gaze goes with the shot, at step " << i;
            if (runner->isDown) continue;
            EXPECT_GE(reach(*runner), reached[runner] - 0.01f) << "it only reaches further, at step " << i;
            reached[runner] = reach(*runner);
        }
    }
    for (const Rival* runner : doomed) {
        EXPECT_TRUE(runner->isDown);
        EXPECT_GT(reached[runner], 0.8f) << "the gaze had all but met the runner when the shot came";
    }
    EXPECT_FALSE(marked().empty()) << "the last to fall keep their word a moment";
    play(fmt::format("wait {}", Rival::kCaughtWordAfterFall));
    EXPECT_THAT(marked(), testing::IsEmpty());
}

// MOVED! over a runner behind stood on the player's runner, under its STILL: SAFE, and read as the player's; others
// piled up over each other, or were cut at the screen's edge.
TEST_F(RedLight, NoMovedWordStandsOverThePlayersRunnerOrItsWordsOrAnotherOrOffTheScreen) {
    open();
    play("start");
    const Camera& camera = *Camera::main();
    const Rect screen = camera.pixelRect();
    const Player& runner = player();
    int wordsSeen = 0, reds = 0;
    bool wasLooking = false;
    for (int step = 0; step < 300 && reds < 3 && !runner.isDown; ++step) {
        // Runs on green, stands still on red, among the crowd.
        play(level().isLooking || Screens::instance->timer->isWarning() ? "wait 0.05"
                                                                        : "press 0 540 500; wait 0.05; release 0");
        reds += level().isLooking && !wasLooking;
        wasLooking = level().isLooking;
        Bounds body;
        for (const auto& mesh : runner.object().getAllInChildren<MeshRenderer>()) {
            if (!mesh->object().isWithin(*runner.levelLine)) body.include(mesh->bounds());
        }
        std::vector<Rect> players{*camera.screenRectOf(body)};
        for (const Ref<Object>& word : {runner.nameTag, runner.stillWord, runner.lastStepWord, runner.bumpWord}) {
            if (const auto at = fieldWordShownAt(camera, *word)) players.push_back(*at);
        }
        std::vector<Rect> words;
        for (const auto& rival : level().rivals) {
            if (rival->gaze->object().isActiveInTree() && rival->gaze->points.size() == 2) {
                const Vec2 from(camera.worldToScreen(rival->gaze->points[0]));
                const Vec2 to(camera.worldToScreen(rival->gaze->points[1]));
                for (float f = 0; f <= 1; f += 0.05f) {
                    ASSERT_FALSE(players[0].contains(glm::mix(from, to, f))) << "a gaze over the runner, step " << step;
                }
            }
            const std::optional<Rect> at = fieldWordShownAt(camera, *rival->caughtWord);
            if (!at) continue;
            ++wordsSeen;
            EXPECT_TRUE(at->min.x >= screen.min.x && at->max.x <= screen.max.x) << "cut at the edge, step " << step;
            for (const Rect& other : players) EXPECT_FALSE(at->overlaps(other)) << "over the player's, step " << step;
            for (const Rect& other : words) EXPECT_FALSE(at->overlaps(other)) << "over another, step " << step;
            words.push_back(*at);
        }
    }
    EXPECT_EQ(reds, 3);
    EXPECT_GT(wordsSeen, 20) << "the words still show where they are clear";
}

// A MOVED! over a caught runner beside the stick read as said of the player's steering: it keeps off the stick. The
// invisible runner is never shot, so it may steer on through the reds among the crowd.
TEST_F(RedLight, NoMovedWordStandsOverTheStick) {
    openHolding(BoosterId::Invisible);
    play("tap skill; start; press 0 540 500; move 0 620 500");
    const Camera& camera = *Camera::main();
    const Joystick& stick = *player().joystick;
    int wordsSeen = 0, besideTheStick = 0;
    for (int step = 0; step < 400 && !player().isComplete; ++step) {
        // Weaving from side to side, so that the crowd's words come over the stick from either side.
        if (step % 40 == 0) play(fmt::format("move 0 {} 500", step % 80 == 0 ? 460 : 620));
        play("wait 0.05");
        if (!stick.background->object().isActiveInTree()) continue;
        const Rect ring = stick.background->screenRect();
        for (const auto& rival : level().rivals) {
            const std::optional<Rect> at = fieldWordShownAt(camera, *rival->caughtWord);
            if (!at) continue;
            ++wordsSeen;
            besideTheStick += at->overlaps(ring.grown(100));
            EXPECT_FALSE(at->overlaps(ring)) << "at step " << step;
        }
    }
    play("release 0");
    EXPECT_GT(wordsSeen, 10);
    EXPECT_GT(besideTheStick, 0) << "some came near it";
}

TEST_F(RedLight, EachRunnerOnTheFieldHasANameOfItsOwnThatGoesDownWithIt) {
    open();
    play("start");
    std::set<std::string> names;
    for (const auto& runner : level().rivals) names.insert(runner->nameText->text);
    EXPECT_EQ(std::ssize(names), std::ssize(level().rivals));

    int tagsSeen = 0, fallenSeen = 0;
    const auto look = [&](int step) {
        for (const auto& runner : level().rivals) {
            if (!runner->object().isActive()) continue;
            const bool isTagged = runner->nameText->object().parent()->isActive();
            tagsSeen += isTagged;
            if (!runner->isDown) continue;
            // Where its name would show if it stood.
            const Vec3 from = runner->object().position() - player().object().position();
            fallenSeen += from.z > 0 && from.z < 6 && std::abs(from.x) < 5;
            EXPECT_FALSE(isTagged) << runner->nameText->text << " fell, at step " << step;
        }
    };
    // Along with the crowd, whose names show a little ahead of the player, stopping for two red lights and watching
    // their volleys: the first red light comes at 3 s, and the next no sooner than 2 s after the light turns green.
    const auto watch = [&](float seconds) {
        for (int i = 0; i < seconds * 20; ++i) {
            play("wait 0.05");
            look(i);
        }
    };
    for (const auto& [run, stand] : {std::pair(2.6f, 3.3f), std::pair(1.4f, 3.5f)}) {
        play("press 0 540 500");
        watch(run);
        play("release 0");
        watch(stand);
    }
    ASSERT_FALSE(player().isDown);
    EXPECT_GT(tagsSeen, 0);
    EXPECT_GT(fallenSeen, 0);
}

TEST_F(RedLight, TheGunsGlowReadyFromTheRedLightBeforeTheFirstShotUntilTheGreen) {
    // A volley came from nowhere: the guns were seen only once they fired, and runners went down all at once.
    open();
    play("start");
    const auto glowing = [] {
        return std::ranges::count_if(level().gun, [](auto& gun) { return gun->glow->isActiveInTree(); });
    };
    EXPECT_EQ(glowing(), 0) << "on green";
    while (!level().isLooking) play("wait 0.02");
    play("wait 0.1");
    EXPECT_EQ(glowing(), std::ssize(level().gun)) << "on red, before any shot";
    EXPECT_EQ(runnersOnTheField(), std::ssize(level().rivals)) << "nobody is shot yet";
    while (level().isLooking) play("wait 0.02");
    EXPECT_EQ(glowing(), 0) << "on green again";
}

TEST_F(RedLight, CorksLobHighOverTheFieldOntoTheRunnersTheyAreFiredAt) {
    open();
    play("start; wait 3.4");
    float highest = 0;
    int seen = 0;
    // The foot of the clock and the light, at the top of the screen.
    const float hudFoot = Screens::instance->timer->redBar->object().parent()->get<ui::Box>()->screenRect().min.y;
    // Through the volley of the first red light.
    for (int i = 0; i < 60; ++i) {
        play("wait 0.02");
        for (const auto& gun : level().gun) {
            for (const auto& shot : gun->bullet) {
                if (!shot->object().isActive()) continue;
                ++seen;
                highest = std::max(highest, shot->object().position().y);
                const Vec3 onScreen = Camera::main()->worldToScreen(shot->object().position());
                EXPECT_TRUE(onScreen.z < 0 || onScreen.y < hudFoot) << "under the clock, at step " << i;
            }
        }
    }
    ASSERT_GT(seen, 0);
    // The guns stand on towers 4 high: a straight shot at a runner comes down from there.
    EXPECT_GT(highest, 8) << "well over the heads of the runners in between";
}

TEST_F(RedLight, RevivesOnceWhereThePlayerFell) {
    open();
    play("start");
    runFor(4);
    const float fellAt = player().object().position().z;
    const float timeThen = timeLeft();
    play("wait 2; tap second_chance; wait 4");
    ASSERT_FALSE(player().isDown);
    EXPECT_EQ(player().object().position().z, fellAt);
    EXPECT_NEAR(timeLeft(), timeThen - 1, 1);

    runFor(7);
    play("wait 2");
    EXPECT_THAT(controls(), AllOf(Contains("retry"), Not(Contains("second_chance"))));
}

TEST_F(RedLight, TheStickShowsOnlyOnceItSteersEvenUnderAFingerAlreadyDown) {
    open();
    play("wait 1");
    EXPECT_THAT(controls(), Not(Contains("stick"))) << "on the start screen";
    play("tap play; press 0 540 500; wait 0.5");
    EXPECT_THAT(controls(), Not(Contains("stick"))) << "while the camera comes down to the player";
    play("wait 1");
    EXPECT_THAT(controls(), Contains("stick"));
    play("move 0 700 500; wait 0.1");
    EXPECT_GT(player().joystick->horizontal(), 0.3f);
    EXPECT_TRUE(player().joystick->knob->object().isActiveInTree());
    EXPECT_GT(player().joystick->knob->anchoredPosition().x, 0) << "the knob follows the finger";
}

TEST_F(RedLight, AFingerOnTheRunnerGetsTheStickBelowItsFeet) {
    open();
    play("start; wait 2.5");
    // On the runner standing still, as it stands when a finger comes down.
    const Vec3 feet = Camera::main()->worldToScreen(player().object().position());
    play(fmt::format("press 0 {} {}; wait 0.1", feet.x, feet.y + 60));
    const ui::Box& ring = *player().joystick->background;
    ASSERT_TRUE(ring.object().isActiveInTree());
    EXPECT_LT(ring.screenRect().max.y, feet.y - 10) << "clear of the runner";
    EXPECT_NEAR(ring.screenRect().centre().x, feet.x, 5) << "straight below the finger";
    play("move 0 300 900; wait 0.1");
    EXPECT_LT(player().joystick->horizontal(), -0.5f) << "and steers as before";
    play("release 0");
}

TEST_F(RedLight, TheStickGoesTheMomentItIsLetGo) {
    open();
    const Object& ring = player().joystick->background->object();
    const auto isAnyOfTheStickShown = [&] {
        bool isShown = false;
        Screens::instance->stick->walk(Search::ActiveOnly,
                                       [&](Object& part) { isShown |= static_cast<bool>(part.get<ui::Image>()); });
        return isShown;
    };
    // A finger already down as the stick appears, then one that comes down on it.
    for (const char* press : {"tap play; press 0 540 500; wait 1.5", "wait 0.5; press 0 540 500; wait 0.3"}) {
        SCOPED_TRACE(press);
        play(press);
        // Held straight, as a first run is.
        play("wait 0.3");
        ASSERT_TRUE(ring.isActiveInTree()) << "under the finger";
        play("release 0");
        EXPECT_FALSE(isAnyOfTheStickShown()) << "in the frame the finger lifts";
        play("wait 0.3");
        EXPECT_FALSE(isAnyOfTheStickShown()) << "nor does a mark of it come back";
    }
}

TEST_F(RedLight, NoTwoNamesTouchOnTheScreenNorStandUnderThePlayersArrow) {
    open();
    play("start");
    int namesSeen = 0;
    for (int step = 0; step < 40; ++step) {
        play("pilot 0.3");
        // Where each shown tag stands on the screen, from its flag to the end of its name.
        std::vector<Rect> shown;
        for (const Ref<Rival>& rival : level().rivals) {
            if (!rival->nameText->object().isActiveInTree()) continue;
            const Rect flag = rival->flag->box().screenRect();
            const Rect name = rival->nameText->box().screenRect();
            shown.push_back({glm::min(flag.min, name.min), glm::max(flag.max, name.max)});
        }
        namesSeen += std::ssize(shown);
        // Nor under the player's arrow, which is drawn over them.
        const Bounds arrow = player().marker->find("Arrow")->get<MeshRenderer>()->bounds();
        const Vec3 point = Camera::main()->worldToScreen({arrow.centre().x, arrow.min.y, arrow.centre().z});
        const Vec3 top = Camera::main()->worldToScreen({arrow.centre().x, arrow.max.y, arrow.centre().z});
        for (const Rect& name : shown) {
            ASSERT_FALSE(name.contains(Vec2(point)) || name.contains(Vec2(top)) ||
                         name.contains((Vec2(point) + Vec2(top)) / 2.0f))
                << "a name under the player's arrow, at step " << step;
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // With a gap between them, as two signs side by side would keep.
                ASSERT_FALSE(shown[i].grown(8).overlaps(shown[j].grown(8))) << "two names touch, at step " << step;
            }
        }
    }
    EXPECT_GT(namesSeen, 40) << "names still show";
}

TEST_F(RedLight, SaysHowToRunFromThePlayTapAndTakesAnEarlyPressUntilTheFirstRun) {
    constexpr const char* kHold = "HOLD TO RUN, DRAG TO STEER";
    open();
    play("wait 1");
    EXPECT_THAT(texts(), Not(Contains(kHold))) << "on the start screen";
    play("tap play; wait 0.2");
    EXPECT_THAT(texts(), Contains(kHold)) << "while the camera comes down to the player";
    const Object& hint = *Screens::instance->hint;
    EXPECT_FLOAT_EQ(hint.localScale().x, 1);
    play("press 0 540 500; wait 0.2");
    EXPECT_THAT(texts(), Contains(kHold));
    EXPECT_LT(hint.localScale().x, 0.95f) << "the press shows as taken";
    play("wait 1.5");
    EXPECT_THAT(texts(), Not(Contains(kHold))) << "gone with the first run";
}

TEST_F(RedLight, SaysYouOnlyUntilTheFirstRunAndTakesTheStickAwayForTheEndPanel) {
    open();
    play("start");
    EXPECT_THAT(texts(), Contains("YOU"));
    runFor(1);
    EXPECT_THAT(texts(), Not(Contains("YOU")));

    const Object& stick = *Screens::instance->stick;
    runFor(4);
    play("wait 1");
    ASSERT_THAT(controls(), Contains("second_chance"));
    EXPECT_FALSE(stick.isActiveInTree());
    play("tap second_chance; wait 4");
    EXPECT_TRUE(stick.isActiveInTree());
}

// On the third layout a beach ball just behind the player's runner hid it from the camera.
TEST_F(RedLight, AnObstacleBetweenTheCameraAndThePlayersRunnerFadesAndOthersDoNot) {
    open(3);
    play("start");
    const Object& obstacles = level().currentLevel->findBelow("Obstacles")->child(0);
    // The first ball on the way, nearest the start, with the runner standing just beyond it.
    Ref<Object> behind;
    for (const auto& obstacle : obstacles.children()) {
        if (!behind || obstacle->position().z < behind->position().z) behind = obstacle;
    }
    ASSERT_TRUE(behind);
    player().object().setPosition(behind->position() + Vec3(0, 0, 1.5f));
    play("wait 1.5");
    int faded = 0;
    for (const auto& obstacle : obstacles.children()) {
        const Ref<SeeThrough> seeThrough = obstacle->get<SeeThrough>();
        ASSERT_TRUE(seeThrough) << obstacle->name;
        faded += seeThrough->isFaded();
        if (obstacle == behind) {
            EXPECT_TRUE(seeThrough->isFaded()) << "the one that hides the runner";
        }
    }
    EXPECT_EQ(faded, 1) << "the rest, ahead of the runner or aside, stay solid";
}

// The clock's face came a frame before its digits, showing only their colon.
TEST_F(RedLight, TheClocksDigitsComeWithItsFace) {
    open();
    const Timer& timer = *Screens::instance->timer;
    play("tap play");
    for (int frame = 0; frame < 200 && !timer.face->isActiveInTree(); ++frame) play("wait 0.0167");
    ASSERT_TRUE(timer.face->isActiveInTree());
    EXPECT_FALSE(timer.wholeSeconds->text.empty()) << "at the first frame of the face";
    EXPECT_FALSE(timer.fraction->text.empty());
}

// The chequered band alone was not read as the finish, and over the last stretch the view stood still far back, so
// that the runner ran away up the screen: the band's name lies on the ground beyond it, facing up and read from
// behind, and the runner keeps its place on the screen until just short of the line.
TEST_F(RedLight, TheFinishIsNamedOnTheGroundAndTheRunnerKeepsItsPlaceOnTheScreenUpToIt) {
    open();
    int named = 0;
    level().object().walk(Search::ActiveOnly, [&](Object& thing) {
        const Ref<ui::Label> label = thing.get<ui::Label>();
        if (!label || label->text != "FINISH") return;
        ++named;
        EXPECT_GT(thing.position().z, kFinishZ + kit::kFinishLineWidth) << "beyond the band";
        EXPECT_LT(thing.position().z, kFinishZ + kit::kFinishLineWidth + 3) << "just beyond it";
        EXPECT_NEAR(thing.position().y, 0, 0.1f) << "on the ground";
        // Read from behind and above: its face looks up, and its tops point on towards the doll.
        EXPECT_GT((thing.up() * thing.worldScale().y).z, 0.9f) << "tops towards the doll";
    });
    EXPECT_EQ(named, 2);
    play("start");
    const Camera& camera = *Camera::main();
    std::optional<float> alongTheRace;
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 300 && !player().isComplete; ++i) {
        play("pilot 0.1");
        const float z = player().object().position().z;
        const float height = camera.worldToViewport(player().object().position()).y;
        if (!alongTheRace && z > -30) alongTheRace = height;
        if (z > kFinishZ - 3) {
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
        }
    }
    ASSERT_TRUE(player().isComplete);
    ASSERT_TRUE(alongTheRace);
    EXPECT_LT(highest - *alongTheRace, 0.08f) << "the last steps to the line, seen from as near as along the race";
    EXPECT_GT(lowest, *alongTheRace - 0.08f);
}

TEST_F(RedLight, TheChequeredBandIsWhereTheRunnerHasFinished) {
    open();
    const Object& band = *level().object().findBelow("Finish line");
    const float nearEdge = band.position().z - kit::kFinishLineWidth / 2;
    // Anywhere on the band the runner is across, and it is across from the moment its feet reach the band.
    EXPECT_NEAR(nearEdge, kFinishZ, 0.05f) << "the band begins where the finish counts";
    EXPECT_GT(band.position().z, kFinishZ);
}

TEST_F(RedLight, SaysOneMoreStepOnlyJustShortOfTheLineAndOnGreen) {
    constexpr const char* kLastStep = "ONE MORE STEP!";
    open();
    play("start; wait 1");
    struct Case {
        float shortOfTheLine;
        bool isLooking, isSaid;
    };
    for (const Case& c : {Case{6, false, false}, Case{2, false, true}, Case{0.2f, false, true}, Case{1, true, false}}) {
        Vec3 at = player().object().position();
        at.z = kFinishZ - c.shortOfTheLine;
        player().object().setPosition(at);
        level().isLooking = c.isLooking;
        play("wait 0.05");
        EXPECT_EQ(testing::Value(texts(), Contains(kLastStep)), c.isSaid)
            << c.shortOfTheLine << " short of the line, the doll looking: " << c.isLooking;
    }
    level().isLooking = false;
    for (int i = 0; i < 100 && !player().isComplete; ++i) runFor(0.05f);
    ASSERT_TRUE(player().isComplete);
    play("wait 0.05");
    EXPECT_THAT(texts(), Not(Contains(kLastStep))) << "gone once across";
}

// ONE MORE STEP! stood under the plate's warning that the doll was turning, and asked for the step that got the
// runner shot: it is said only while moving is safe.
TEST_F(RedLight, OneMoreStepWaitsWhileThePlateWarns) {
    constexpr const char* kLastStep = "ONE MORE STEP!";
    open();
    play("start");
    const Timer& timer = *Screens::instance->timer;
    int warned = 0, said = 0;
    for (int step = 0; step < 160; ++step) {
        Vec3 at = player().object().position();
        at.z = kFinishZ - 1.5f;
        player().object().setPosition(at);
        play("wait 0.05");
        const bool isSaid = testing::Value(texts(), Contains(kLastStep));
        said += isSaid;
        if (timer.isSafeToMove()) continue;
        warned += timer.warningRing->isActive();
        EXPECT_FALSE(isSaid) << "at step " << step;
    }
    EXPECT_GT(warned, 0);
    EXPECT_GT(said, 0);
}

// Only a finger held on is caught, whether the runner gets anywhere or stands against a crate: let go, it is told at
// once, and all through the red, that it is safe; held on, it is told nothing of the kind, and is caught.
class RedLightStill : public RedLight, public testing::WithParamInterface<bool> {};

TEST_P(RedLightStill, SaysStillSafeOnRedOnlyWithNoFingerDown) {
    constexpr const char* kSafe = "STILL: SAFE";
    const bool isLetGo = GetParam();
    open(2);  // A crate stands straight ahead of the start, met before the first red.
    play("start; press 0 540 500; wait 2.9");
    EXPECT_THAT(texts(), Not(Contains(kSafe))) << "on green";
    if (isLetGo) play("release 0");
    int redSteps = 0;
    for (int step = 0; step < 60 && !player().isDown && redSteps < 40; ++step) {
        play("wait 0.05");
        if (!level().isLooking) continue;
        ++redSteps;
        EXPECT_EQ(testing::Value(texts(), Contains(kSafe)), isLetGo) << "at step " << step;
    }
    EXPECT_EQ(player().isDown, !isLetGo) << "held against the crate, it is caught";
    if (!isLetGo) return;
    EXPECT_GT(redSteps, 30);
    for (int i = 0; i < 40 && level().isLooking; ++i) play("wait 0.05");
    play("wait 0.05");
    EXPECT_THAT(texts(), Not(Contains(kSafe))) << "back on green";
}

INSTANTIATE_TEST_SUITE_P(LetGoOrHeld, RedLightStill, testing::Bool());

// It stood on a frame or two under GREEN LIGHT, in the frames after the light turned green that had no physics step.
TEST_F(RedLight, StillSafeGoesInTheFrameTheLightTurnsGreen) {
    open();
    play("start; wait 3.5");
    ASSERT_TRUE(level().isLooking);
    ASSERT_THAT(texts(), Contains("STILL: SAFE"));
    for (int frame = 0; frame < 400 && level().isLooking; ++frame) play("wait 0.01");
    ASSERT_FALSE(level().isLooking);
    EXPECT_THAT(texts(), Not(Contains("STILL: SAFE"))) << "in the first frame of green";
}

TEST_F(RedLight, SaysFinishedTheMomentTheLineIsCrossedAndTheClockNoLongerHurries) {
    constexpr const char* kFinished = "FINISHED!";
    open();
    play("start");
    for (int i = 0; i < 300 && !player().isComplete; ++i) {
        ASSERT_THAT(texts(), Not(Contains(kFinished))) << "before the line";
        play("pilot 0.1");
    }
    ASSERT_TRUE(player().isComplete);
    EXPECT_THAT(texts(), Contains(kFinished)) << "at once, before the dance and the fireworks";
    EXPECT_GT(Screens::instance->finishedNotice->worldScale().x, 0.85f) << "at its full size from the first";
    EXPECT_THAT(texts(), AllOf(Not(Contains("GREEN LIGHT")), Not(Contains("RED LIGHT"))))
        << "the light, frozen at the finish, no longer concerns the runner";
    EXPECT_THAT(texts(), Not(Contains("DOLL TURNS"))) << "nor does its bar";

    Screens::instance->timer->totalTime = 5;
    play("wait 0.1");
    EXPECT_EQ(Screens::instance->timer->wholeSeconds->colour, colours::white) << "no red digits once across";
    play("wait 3");
    EXPECT_THAT(texts(), Not(Contains(kFinished))) << "gone for the end panel";
}

/// On a phone held upright, and on its side, where the game stands letterboxed.
class RedLightOnScreen : public RedLight, public testing::WithParamInterface<std::string_view> {
protected:
    /// Opens a layout on this shape and starts it: gives the layout's one word over its way through the obstacles.
    const Object& startAtTheGapWord(int layout) {
        play(fmt::format("device {}", GetParam()));
        open(layout);
        play("start");
        const auto words =
            level().currentLevel->findBelow("Ways through")->getAllInChildren<ui::Label>(Search::IncludeInactive);
        EXPECT_EQ(words.size(), 1u);
        return words.front()->object();
    }
    /// A twentieth of a second run straight on while the light is safely green, the runner standing otherwise;
    /// `isHeld` says whether the press is down, before and after.
    void stepOnGreenOnly(bool& isHeld) {
        const Timer& timer = *Screens::instance->timer;
        const bool isSafe = timer.isGoShown() && !timer.isWarning();
        if (isSafe != isHeld) play(isSafe ? "press 0 540 500" : "release 0");
        isHeld = isSafe;
        play("wait 0.05");
    }
    /// Runs to the line holding a booster, or with a shield taken, and checks FINISHED! against every control and the
    /// shield's words.
    void expectFinishedClear(BoosterId held, bool isTaken) {
        play(fmt::format("device {}", GetParam()));
        openHolding(held);
        if (isTaken) play("tap skill");
        play("start");
        for (int i = 0; i < 300 && !player().isComplete; ++i) play("pilot 0.1");
        ASSERT_TRUE(player().isComplete);
        const Rect finished = Screens::instance->finishedNotice->get<ui::Box>()->screenRect();
        const Object& skill = GameManager::instance->booster->skillButton->object();
        std::vector<Ref<ui::Box>> others{ShellUi::instance->homeButton->box(), skill.get<ui::Box>(),
                                         Screens::instance->shieldOnNotice->get<ui::Box>(),
                                         Screens::instance->shieldUsedNotice->get<ui::Box>(),
                                         Screens::instance->playerCounter->object().parent()->get<ui::Box>()};
        for (const auto& label : skill.getAllInChildren<ui::Label>()) others.push_back(label->object().get<ui::Box>());
        const std::vector<Rect> shown = kit::shownRects(others);
        // A booster held unused makes way for the banner; the shield's words stay.
        EXPECT_GE(shown.size(), isTaken ? 3u : 2u) << "the home button, the count and the shield's words";
        for (const Rect& other : shown) EXPECT_FALSE(kit::overlaps(finished, other));
    }
};

INSTANTIATE_TEST_SUITE_P(Shapes, RedLightOnScreen,
                         testing::Values(R"({"screen": [1080, 1920]})", R"({"screen": [1920, 1080]})"));

TEST_P(RedLightOnScreen, FinishedKeepsClearOfAHeldBooster) {
    expectFinishedClear(BoosterId::Speed, false);
}

TEST_P(RedLightOnScreen, FinishedKeepsClearOfTheShieldsWords) {
    expectFinishedClear(BoosterId::Shield, true);
}

// The held booster's button stood over the runners at the line and over the end of FINISHED!.
TEST_F(RedLight, AHeldBoosterMakesWayForFinishedAndIsKeptForTheNextRace) {
    openHolding(BoosterId::Invisible);
    const Object& skill = GameManager::instance->booster->skillButton->object();
    ASSERT_TRUE(skill.isActiveInTree()) << "held";
    play("start");
    for (int i = 0; i < 300 && !player().isComplete; ++i) {
        ASSERT_TRUE(skill.isActiveInTree()) << "racing";
        play("pilot 0.1");
    }
    ASSERT_TRUE(player().isComplete);
    ASSERT_THAT(texts(), Contains("FINISHED!"));
    EXPECT_FALSE(skill.isActiveInTree()) << "gone while FINISHED! shows";
    EXPECT_THAT(Settings::getString(kBoosterKey), testing::HasSubstr("4")) << "still held";
}

// At the foot of the screen the hint to steer went unread: the eyes are on the runner, held up.
// SHIELD USED! beats larger and smaller as the bubble blinks out, and at its largest its plate reached past the side
// of the screen: on both shapes it stays whole inside it.
TEST_P(RedLightOnScreen, ShieldUsedStaysWholeInsideTheScreen) {
    play(fmt::format("device {}", GetParam()));
    openHolding(BoosterId::Shield);
    play("tap skill; start; press 0 540 500");
    const Object& notice = *Screens::instance->shieldUsedNotice;
    const Rect screen = Camera::main()->pixelRect();
    int shown = 0;
    for (int i = 0; i < 200 && shown < 40; ++i) {
        play("wait 0.025");
        if (!notice.isActiveInTree()) continue;
        ++shown;
        const Rect at = notice.get<ui::Box>()->screenRect();
        EXPECT_GE(at.min.x, screen.min.x) << "at step " << i;
        EXPECT_LE(at.max.x, screen.max.x) << "at step " << i;
        EXPECT_GE(at.min.y, screen.min.y) << "at step " << i;
    }
    play("release 0");
    EXPECT_GE(shown, 40);
}

TEST_P(RedLightOnScreen, TheHintToSteerStandsJustOverTheRunnerAndItsBump) {
    play(fmt::format("device {}", GetParam()));
    open(2);  // A crate stands straight ahead of the start.
    play("start");
    pressIntoTheCrateOnTheNextGreen();
    for (int i = 0; i < 60 && !Screens::instance->steerHint->isActive(); ++i) play("wait 0.05");
    ASSERT_TRUE(Screens::instance->steerHint->isActive());
    const Camera& camera = *Camera::main();
    for (int step = 0; step < 4; ++step) {
        play("wait 0.05");
        const Rect line =
            Screens::instance->steerHint->getInChildren<ui::Label>()->object().get<ui::Box>()->screenRect();
        Bounds body;
        for (const auto& mesh : player().object().getAllInChildren<MeshRenderer>()) body.include(mesh->bounds());
        const Rect runner = *camera.screenRectOf(body);
        const std::optional<Rect> bump = fieldWordShownAt(camera, *player().bumpWord);
        ASSERT_TRUE(bump) << "bumped, at step " << step;
        const float top = std::max(runner.max.y, bump->max.y);
        EXPECT_GT(line.min.y, top) << "over the runner and its word, at step " << step;
        EXPECT_LT(line.min.y, top + 0.05f * Screen::height()) << "just over them, at step " << step;
        EXPECT_TRUE(line.min.x <= runner.centre().x && runner.centre().x <= line.max.x) << "at step " << step;
        for (const Ref<Rival>& rival : level().rivals) {
            if (!rival->nameText->object().isActiveInTree()) continue;
            EXPECT_FALSE(rival->nameText->object().get<ui::Box>()->screenRect().overlaps(line))
                << rival->nameText->text << ", at step " << step;
        }
    }
    play("release 0");
}

// STILL: SAFE, a neighbour's MOVED! and GAP: RUN THROUGH stood at one height and ran together into one line, or over
// each other: no two words over the field meet, nor a runner's name and such a word, on either shape.
class RedLightWords : public RedLight, public testing::WithParamInterface<std::tuple<std::string_view, int>> {
protected:
    /// The race begun on the shape and layout given.
    void startOnTheShapeGiven() {
        const auto [shape, layout] = GetParam();
        play(fmt::format("device {}", shape));
        open(layout);
        play("start");
    }
};

TEST_P(RedLightWords, NoTwoWordsOverTheFieldMeet) {
    startOnTheShapeGiven();
    const Camera& camera = *Camera::main();
    // Half the room kept between two words, so that side by side they still read as two.
    const float apart = 0.005f * camera.pixelRect().size().y;
    int wordsSeen = 0, stepsWithSeveral = 0;
    for (int step = 0; step < 500 && !player().isComplete && !player().isDown; ++step) {
        play("pilot 0.05");
        std::vector<std::pair<std::string, Rect>> shown;
        std::vector<Ref<Object>> words = GameManager::instance->fieldWords;
        for (const Ref<Rival>& rival : level().rivals) words.push_back(rival->caughtWord);
        for (const Ref<Object>& word : words) {
            if (const auto at = word ? fieldWordShownAt(camera, *word) : std::nullopt) {
                shown.emplace_back(word->get<ui::Label>()->text, at->grown(apart));
            }
        }
        wordsSeen += std::ssize(shown);
        stepsWithSeveral += shown.size() > 1;
        // GAP: RUN THROUGH asks to run: it waits while the plate says red or the doll begins to turn.
        if (Screens::instance->timer->warningRing->isActive() || testing::Value(texts(), Contains("RED LIGHT"))) {
            EXPECT_THAT(texts(), Not(Contains("GAP: RUN THROUGH"))) << "at step " << step;
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i].second.overlaps(shown[j].second))
                    << shown[i].first << " meets " << shown[j].first << ", at step " << step;
            }
        }
        for (const Ref<Rival>& rival : level().rivals) {
            if (!rival->nameText->object().isActiveInTree()) continue;
            const Rect name = rival->nameText->box().screenRect();
            for (const auto& [text, at] : shown) {
                EXPECT_FALSE(name.overlaps(at)) << rival->nameText->text << " under " << text << ", at step " << step;
            }
        }
    }
    EXPECT_GT(wordsSeen, 40) << "the words still show";
    EXPECT_GT(stepsWithSeveral, 5) << "several at once";
}

// Drawn in towards the middle of the view by a fixed part of it, GAP: RUN THROUGH stood over another gap of the row
// than the one nearest the runner, where the view is wider than tall. On both shapes it stands over the gap of the
// nearest row ahead that is nearest the runner's way: on the screen, nearer that gap than any other of its row.
TEST_P(RedLightWords, GapRunThroughNamesTheGapNearestTheRunnersWay) {
    startOnTheShapeGiven();
    const Camera& camera = *Camera::main();
    const Object& mats = *level().currentLevel->findBelow("Ways through")->findBelow("Map");
    const Ref<ui::Label> word =
        level().currentLevel->findBelow("Ways through")->getAllInChildren<ui::Label>(Search::IncludeInactive).front();
    float row = 1e9f;
    for (const auto& mat : mats.children()) row = std::min(row, mat->position().z);
    int shown = 0;
    // Before the first row, from one side of the track to the other.
    for (const float x : {-15.0f, -10.0f, -5.0f, 0.0f, 5.0f, 10.0f, 15.0f}) {
        player().object().setPosition({x, 0, row - 4});
        player().body->setVelocity({});
        play("wait 0.3");
        const std::optional<Rect> at = fieldWordShownAt(camera, word->object());
        if (!at) continue;
        ++shown;
        const Object* named = nullptr;
        const Object* under = nullptr;
        for (const auto& mat : mats.children()) {
            if (std::abs(mat->position().z - row) > 0.5f) continue;
            if (!named || std::abs(mat->position().x - x) < std::abs(named->position().x - x)) named = mat.get();
            const auto fromTheWord = [&](const Object* m) {
                return std::abs(camera.worldToScreen(m->position()).x - at->centre().x);
            };
            if (!under || fromTheWord(mat.get()) < fromTheWord(under)) under = mat.get();
        }
        ASSERT_TRUE(named);
        EXPECT_EQ(under, named) << "the runner at " << x << ", the gap under the words at " << under->position().x
                                << ", the nearest at " << named->position().x;
        // Over it, unless held inside the screen's side.
        Bounds gap;
        for (const auto& mesh : named->getAllInChildren<MeshRenderer>()) gap.include(mesh->bounds());
        const Rect over = *camera.screenRectOf(gap);
        const Rect view = camera.pixelRect();
        const bool isAtTheSide =
            at->min.x < view.min.x + 0.03f * view.size().x || at->max.x > view.max.x - 0.03f * view.size().x;
        EXPECT_TRUE(isAtTheSide || (at->centre().x > over.min.x && at->centre().x < over.max.x))
            << "the runner at " << x << ", the words at " << at->centre().x << ", the gap from " << over.min.x << " to "
            << over.max.x;
    }
    EXPECT_GT(shown, 4);
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLayouts, RedLightWords,
                         testing::Combine(testing::Values(R"({"screen": [1080, 1920]})", R"({"screen": [1920, 1080]})"),
                                          testing::Values(3, 4)));

TEST_F(RedLight, TheMarkerStaysOnThePlayersRunnerAsItHopsAndDancesAcrossTheLine) {
    open();
    play("start");
    const float standing = arrowOverHead();
    for (int i = 0; i < 300 && !player().isComplete; ++i) play("pilot 0.1");
    ASSERT_TRUE(player().isComplete);
    expectTheMarkerOnTheRunner(standing, "hopping across the line");
    play("wait 0.5");
    expectTheMarkerOnTheRunner(standing, "dancing");
}

TEST_F(RedLight, TheMarkerStaysOnThePlayersRunnerWhenItFalls) {
    open();
    play("start");
    const float standing = arrowOverHead();
    runFor(5.8f);
    ASSERT_TRUE(player().isDown);
    expectTheMarkerOnTheRunner(standing, "fallen");
}

TEST_F(RedLight, SteeredToTheSideTheDollAndTheRunnerStayInView) {
    open(2);
    play("start; press 0 540 500; move 0 1040 500; wait 2.6; release 0; wait 0.4");
    ASSERT_FALSE(player().isDown);
    const Vec3 at = player().object().position();
    ASSERT_GT(at.x, 6) << "steered well aside";
    const Camera& camera = *RaceCamera::instance->object().get<Camera>();
    const float doll = camera.worldToViewport({0, 6, kDollZ}).x;
    const float runner = camera.worldToViewport(at).x;
    EXPECT_GT(doll, 0.15f) << "the doll drifted to the edge";
    EXPECT_LT(runner, 0.85f) << "the runner left the view, at " << at.x << ", the doll at " << doll;
}

// Near the line the camera holds close, and a runner far to one side took the doll to the edge of the narrow view.
TEST_F(RedLight, NearTheLineFarAsideTheDollAndTheRunnerStayInView) {
    openHolding(BoosterId::Invisible);  // Never shot, so it may run through the reds.
    play("tap skill; start; press 0 540 500; move 0 1040 500");
    const Camera& camera = *RaceCamera::instance->object().get<Camera>();
    int near = 0;
    for (int i = 0; i < 200 && !player().isComplete; ++i) {
        play("wait 0.05");
        const Vec3 at = player().object().position();
        if (at.z < kFinishZ - RaceCamera::kHoldShortOfLine) continue;
        ++near;
        const float doll = camera.worldToViewport({0, 6, kDollZ}).x;
        const float runner = camera.worldToViewport(at).x;
        ASSERT_GT(at.x, 10) << "steered far aside";
        EXPECT_GT(doll, 0.1f) << "the doll at the edge, the runner at " << at.x << ", " << at.z;
        EXPECT_LT(doll, 0.9f) << "the doll at the edge, the runner at " << at.x << ", " << at.z;
        EXPECT_LT(runner, 0.9f) << "the runner at the edge, at " << at.x << ", " << at.z;
        EXPECT_GT(runner, 0.1f) << "the runner at the edge, at " << at.x << ", " << at.z;
    }
    EXPECT_TRUE(player().isComplete);
    EXPECT_GT(near, 10);
}

TEST_F(RedLight, TheCameraHoldsStillShortOfTheLineAndTheDoll) {
    open();
    play("start");
    const Object& camera = RaceCamera::instance->object();
    const float nearest = kFinishZ - RaceCamera::kHoldShortOfLine + RaceCamera::instance->offset.z;
    float farthest = camera.position().z;
    for (int i = 0; i < 300 && !player().isComplete; ++i) {
        play("pilot 0.1");
        farthest = std::max(farthest, camera.position().z);
    }
    ASSERT_TRUE(player().isComplete);
    const Vec3 atTheLine = camera.position();
    for (int i = 0; i < 20 && LevelLife::instance->isPlaying(); ++i) {
        play("wait 0.05");
        EXPECT_NEAR(camera.position().x, atTheLine.x, 0.3f) << "no drift aside after the line, at step " << i;
        farthest = std::max(farthest, camera.position().z);
    }
    EXPECT_LT(farthest, nearest + 0.05f) << "no nearer to the doll";
    EXPECT_GT(farthest, nearest - 1) << "it followed the runner up to where it holds";
}

// The camera tilts up as the runner nears the line, to keep the doll's crown clear of the light's bar: all of it over
// the last stretch, as the camera stopped, tipped the view up late in the race.
TEST_F(RedLight, TheCameraTiltsUpGentlyAsTheRunnerNearsTheLine) {
    open(2);
    play("start");
    const Object& camera = RaceCamera::instance->object();
    const float playing = RaceCamera::instance->playAngles.x;
    float steepest = 0;
    Vec2 last(player().object().position().z, camera.euler().x);
    for (int i = 0; i < 400 && !player().isComplete; ++i) {
        play("pilot 0.1");
        const Vec2 now(player().object().position().z, camera.euler().x);
        if (now.x > last.x + 0.05f) steepest = std::max(steepest, std::abs(now.y - last.y) / (now.x - last.x));
        last = now;
    }
    ASSERT_TRUE(player().isComplete);
    EXPECT_LT(steepest, 0.45f) << "degrees of tilt for each unit of the runner's way";
    EXPECT_NEAR(camera.euler().x, playing - 5, 0.2f) << "and as far up at the line as before";
}

TEST_F(RedLight, OnlyTheFewNearestRunnersAheadShowTheirNames) {
    open();
    play("start; press 0 540 500");
    const std::vector<std::string>& names = GameManager::instance->names;
    int most = 0, steps = 0;
    for (int i = 0; i < 12; ++i) {
        play("wait 0.1");
        const int shown = std::ranges::count_if(
            texts(), [&](const std::string& text) { return std::ranges::find(names, text) != names.end(); });
        most = std::max(most, shown);
        steps += shown > 0;
    }
    play("release 0");
    EXPECT_LE(most, 8) << "a crowd of names is unreadable";
    EXPECT_GT(steps, 6) << "in the crowd, the nearest ahead are named";
}

TEST_F(RedLight, RunningOutOfTimeEndsEveryoneWithNoSecondChance) {
    openHolding(BoosterId::Invisible);
    play("tap skill; start; wait 44.5");
    EXPECT_FALSE(player().isDown);
    play("until play_game_1_lose 1; wait 3");
    EXPECT_THAT(controls(), AllOf(Contains("retry"), Not(Contains("second_chance"))));
    EXPECT_EQ(runnersOnTheField(), 0);
    EXPECT_THAT(texts(), Contains(testing::StartsWith("TIME'S UP!"))) << "the panel says why";
}

TEST_F(RedLight, ThePlateSaysTimesUpAsTheRunnerGoesDownForTheTime) {
    // It said GREEN LIGHT over a runner that burst as if shot.
    open();
    play("start; wait 44.5");
    for (int i = 0; i < 100 && !player().isDown; ++i) play("wait 0.02");
    ASSERT_TRUE(player().isDown);
    EXPECT_EQ(Screens::instance->timer->lightLabel->text, "TIME'S UP!");
    EXPECT_THAT(texts(), AllOf(Not(Contains("GREEN LIGHT")), Not(Contains("RED LIGHT")), Not(Contains("WAIT"))));
}

TEST_F(RedLight, MoreTimeCountsEvenBeforeTheStart) {
    openHolding(BoosterId::MoreTime);
    play("tap skill; start");
    EXPECT_NEAR(timeLeft(), 60, 0.1f);
    EXPECT_EQ(setting("my_skill_hideseek"), "");
}

TEST_F(RedLight, MoreTimeShowsTheSecondsGivenRisingWhereTheClockStands) {
    openHolding(BoosterId::MoreTime);
    play("tap skill; wait 0.1");
    ASSERT_THAT(texts(), Contains("+15")) << "at once, before the race shows the clock";
    const Object& bonus = Screens::instance->timer->bonusWord->object();
    const float from = bonus.position().y;
    play("wait 0.5");
    EXPECT_GT(bonus.position().y, from + 10) << "it rises";
    play("wait 1");
    EXPECT_THAT(texts(), Not(Contains("+15"))) << "and goes";
}

TEST_F(RedLight, TheBoostersButtonSaysWhatItIsForUntilABoosterIsHeld) {
    open();
    play("wait 1.5");
    EXPECT_THAT(texts(), AllOf(Contains("SPIN TO WIN"), Contains("⏱️⚡🛡️👻")));
    play("start");
    EXPECT_THAT(texts(), Not(Contains("SPIN TO WIN"))) << "once the race is on";
}

// "Tap it to run twice as fast", under the wheel, did not say what to tap: the won booster's button, low on the right.
TEST_F(RedLight, TheWonBoostersWordsSayWhatToTap) {
    open(2);
    play("wait 1; tap spin_ad; wait 8");
    const Booster& booster = *GameManager::instance->booster;
    ASSERT_TRUE(booster.wonUse->object().isActiveInTree());
    const std::map<int, std::string> icons{{static_cast<int>(BoosterId::MoreTime), "⏱️"},
                                           {static_cast<int>(BoosterId::Speed), "⚡"},
                                           {static_cast<int>(BoosterId::Shield), "🛡️"},
                                           {static_cast<int>(BoosterId::Invisible), "👻"}};
    ASSERT_TRUE(icons.contains(booster.skill.id));
    EXPECT_THAT(booster.wonUse->text, testing::HasSubstr("Tap " + icons.at(booster.skill.id) + " on the right"));
    play("wait 4");
    const Rect button = booster.skillButton->object().get<ui::Box>()->screenRect();
    EXPECT_GT(button.centre().x, Screen::width() * 0.6f) << "on the right, as they say";
}

TEST_F(RedLight, TheBoostersButtonSaysNothingOfAWheelWhileABoosterIsHeld) {
    openHolding(BoosterId::Shield);
    EXPECT_THAT(texts(), Not(Contains("SPIN TO WIN")));
}

TEST_F(RedLight, AHeldBoosterRestsLowOnTheRightClearOfTheLanesAhead) {
    openHolding(BoosterId::Shield);
    const Json screen = play("start; wait 1; ui");
    const auto skill = std::ranges::find_if(screen["controls"].items(),
                                            [](const Json& control) { return control["name"].asText() == "skill"; });
    ASSERT_NE(skill, screen["controls"].items().end());
    // In virtual pixels, y up, on a screen 1080 by 1920: the lanes ahead fill its middle, and the runner and the
    // crowd about it stand a little over a fifth of the way up, where it covered them for whole races.
    EXPECT_GT((*skill)["x"].asFloat(), 800);
    EXPECT_LT((*skill)["y"].asFloat(), 320);
}

TEST_F(RedLight, AHeldBoosterAndItsWordsLeaveTheStartScreensLineClear) {
    openHolding(BoosterId::Shield);
    play("wait 1");
    const auto boxOf = [](const Object& object) { return object.get<ui::Box>()->screenRect(); };
    const auto labels = Screens::instance->startScreen->object().getAllInChildren<ui::Label>();
    const auto line = std::ranges::find_if(labels, [](const auto& label) { return label->text.starts_with("RUN ON"); });
    ASSERT_NE(line, labels.end());
    const Rect lineBox = boxOf((*line)->object());
    const Object& skill = GameManager::instance->booster->skillButton->object();
    ASSERT_TRUE(skill.isActiveInTree());
    std::vector<Rect> boxes{boxOf(skill)};
    for (const auto& word : skill.getAllInChildren<ui::Label>()) boxes.push_back(boxOf(word->object()));
    for (const Rect& box : boxes) EXPECT_TRUE(box.intersection(lineBox).isEmpty());
}

TEST_F(RedLight, TheBoostersButtonAndItsOfferStandClearOfTheCrowdPlayAndTheLine) {
    // They stood over the crowd at the middle of the right edge.
    open(2);
    play("tap close; wait 1");
    const auto boxOf = [](const Object& object) { return object.get<ui::Box>()->screenRect(); };
    const Object& button = *GameManager::instance->booster->boosterButton;
    ASSERT_TRUE(button.isActiveInTree());
    std::vector<Rect> boosters{boxOf(button)};
    for (const auto& word : button.getAllInChildren<ui::Label>()) boosters.push_back(boxOf(word->object()));
    std::vector<Rect> others;
    for (const auto& label : Screens::instance->startScreen->object().getAllInChildren<ui::Label>()) {
        if (label->text.starts_with("RUN ON") || label->text == "PLAY") others.push_back(boxOf(label->object()));
    }
    ASSERT_EQ(others.size(), 2u);
    const Camera& camera = *Camera::main();
    for (const auto& runner : level().rivals) {
        Bounds body;
        for (const auto& renderer : runner->object().getAllInChildren<MeshRenderer>()) body.include(renderer->bounds());
        if (const auto seen = camera.screenRectOf(body)) others.push_back(*seen);
    }
    ASSERT_GT(others.size(), 20u) << "the crowd is in view";
    for (const Rect& booster : boosters) {
        for (const Rect& other : others) {
            EXPECT_TRUE(booster.intersection(other).isEmpty())
                << "at " << booster.min.x << " " << booster.min.y << " and " << other.min.x << " " << other.min.y << " "
                << other.max.x << " " << other.max.y;
        }
    }
}

TEST_F(RedLight, SpeedDoublesThePace) {
    openHolding(BoosterId::Speed);
    EXPECT_THAT(texts(), Not(Contains("⚡ SPEED ALL RACE")));
    play("start; tap skill; wait 0.1");
    const float from = player().object().position().z;
    runFor(1);
    EXPECT_NEAR(player().object().position().z - from, 14, 0.6f);
    EXPECT_THAT(texts(), Contains("⚡ SPEED ALL RACE")) << "for as long as it lasts";
    runFor(3.9f);
    ASSERT_TRUE(player().isDown);
    play("wait 3");
    EXPECT_THAT(texts(), Not(Contains("⚡ SPEED ALL RACE"))) << "not over the end panel";
}

/// A booster taken on the start screen, before PLAY.
class RedLightTaken : public RedLight, public testing::WithParamInterface<BoosterId> {};

INSTANTIATE_TEST_SUITE_P(Boosters, RedLightTaken,
                         testing::Values(BoosterId::Speed, BoosterId::Shield, BoosterId::Invisible));

TEST_P(RedLightTaken, ItsWordsKeepClearOfPlay) {
    openHolding(GetParam());
    play("tap skill; wait 0.5");
    const Rect playButton = Screens::instance->startScreen->playButton->box().screenRect();
    const std::vector<Ref<ui::Box>> notices{Screens::instance->speedOnNotice->get<ui::Box>(),
                                            Screens::instance->shieldOnNotice->get<ui::Box>(),
                                            Screens::instance->invisibleOnNotice->get<ui::Box>()};
    const std::vector<Rect> shown = kit::shownRects(notices);
    ASSERT_EQ(shown.size(), 1u) << "one word for the booster taken";
    EXPECT_FALSE(kit::overlaps(shown[0], playButton));
}

// SPEED ALL RACE cut the hint's line, HOLD TO RUN, DRAG TO STEER, beside which it sat low on the right.
TEST_P(RedLightTaken, ItsWordsKeepClearOfTheHints) {
    openHolding(GetParam(), 2);  // A crate stands straight ahead of the start.
    const auto expectClear = [](const Object& hint, std::string_view when) {
        const std::vector<Ref<ui::Box>> boxes{Screens::instance->speedOnNotice->get<ui::Box>(),
                                              Screens::instance->shieldOnNotice->get<ui::Box>(),
                                              Screens::instance->invisibleOnNotice->get<ui::Box>()};
        const std::vector<Rect> notices = kit::shownRects(boxes);
        ASSERT_EQ(notices.size(), 1u) << when;
        for (const auto& box : hint.getAllInChildren<ui::Box>()) {
            if (!box->object().isActiveInTree() || !box->object().get<ui::Label>()) continue;
            EXPECT_FALSE(kit::overlaps(notices[0], box->screenRect())) << when;
        }
    };
    play("tap skill; start");
    ASSERT_TRUE(Screens::instance->hint->isActive());
    expectClear(*Screens::instance->hint, "the hint to run");
    // Into the crate, where the hint to steer round it shows in the same place.
    pressIntoTheCrateOnTheNextGreen();
    for (int i = 0; i < 60 && !Screens::instance->steerHint->isActive(); ++i) play("wait 0.05");
    ASSERT_TRUE(Screens::instance->steerHint->isActive());
    expectClear(*Screens::instance->steerHint, "the hint to steer");
    play("release 0");
}

// The words of a booster that lasts stood at the height of the ring round the runner's feet, and over it once the
// runner kept to the right.
TEST_P(RedLightTaken, ItsWordsKeepClearOfTheRingRoundTheRunner) {
    openHolding(GetParam());
    play("tap skill; start; press 0 540 500; move 0 1040 500");
    const Camera& camera = *Camera::main();
    int shown = 0;
    for (int i = 0; i < 160 && !player().isComplete && !player().isDown; ++i) {
        play("wait 0.05");
        const std::vector<Ref<ui::Box>> boxes{Screens::instance->speedOnNotice->get<ui::Box>(),
                                              Screens::instance->shieldOnNotice->get<ui::Box>(),
                                              Screens::instance->invisibleOnNotice->get<ui::Box>()};
        const std::vector<Rect> notices = kit::shownRects(boxes);
        Bounds ring;
        const Vec3 feet = player().markerRing->position();
        ring.include(feet - Vec3(0.7f, 0, 0.7f));
        ring.include(feet + Vec3(0.7f, 0.1f, 0.7f));
        const std::optional<Rect> drawn = camera.screenRectOf(ring);
        if (notices.empty() || !drawn) continue;
        ++shown;
        ASSERT_FALSE(kit::overlaps(notices[0], *drawn)) << "the runner at " << feet.x << ", " << feet.z;
    }
    EXPECT_GT(shown, 20);
}

TEST_F(RedLight, AShieldLastsThroughOneRedLight) {
    openHolding(BoosterId::Shield);
    play("tap skill; start");
    runFor(3.9f);
    EXPECT_FALSE(player().isDown);
    EXPECT_THAT(texts(), Not(Contains(kMovedOnRed))) << "the shield took the shot";
    play("wait 3.5");
    EXPECT_FALSE(player().shield->isActive());
    runFor(2.5f);
    EXPECT_TRUE(player().isDown);
}

TEST_F(RedLight, SaysWhileTheShieldIsOnAndOnceARedMoveUsesItUp) {
    openHolding(BoosterId::Shield);
    play("tap skill; start");
    EXPECT_THAT(texts(), AllOf(Contains("🛡️ SHIELD ON"), Not(Contains("SHIELD USED!"))));
    runFor(3.9f);
    EXPECT_THAT(texts(), AllOf(Contains("SHIELD USED!"), Not(Contains("🛡️ SHIELD ON"))));
    const bool wasShown = player().shield->isActive();
    play("wait 0.15");
    EXPECT_NE(player().shield->isActive(), wasShown) << "the used bubble blinks";
    play("wait 3.5");
    EXPECT_THAT(texts(), AllOf(Not(Contains("SHIELD USED!")), Not(Contains("🛡️ SHIELD ON"))));
}

class RedLightShielded : public RedLight, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Levels, RedLightShielded, testing::Range(1, 6));

/// Held through a red light, on every level's layout, the shield is used at the guns' first moment, and says so then,
/// whatever stands in the runner's way.
TEST_P(RedLightShielded, AMoveOnRedUsesTheShieldAtOnceAndSaysSo) {
    openHolding(BoosterId::Shield, GetParam());
    play("tap skill; start; press 0 540 500");
    float redFor = 0;
    float redFrom = 0;
    for (int i = 0; i < 400 && redFor < 0.6f; ++i) {
        const float before = timeLeft();
        play("wait 0.025");
        if (!level().isLooking) redFrom = before;
        redFor = level().isLooking ? redFrom - timeLeft() : 0;
        ASSERT_FALSE(player().isComplete);
        ASSERT_TRUE(player().isMoving) << "a finger held is a move, at step " << i;
        const bool isUsed = player().playerState == PlayerState::ShieldBreaking;
        // The guns open fire half a second into the red; a frame's grace either side.
        if (redFor < 0.45f || redFor > 0.55f) {
            ASSERT_EQ(isUsed, redFor > 0.55f) << "at step " << i;
        }
        ASSERT_THAT(texts(), Contains(isUsed ? "SHIELD USED!" : "🛡️ SHIELD ON")) << "at step " << i;
    }
    EXPECT_GE(redFor, 0.6f);
    EXPECT_FALSE(player().isDown);
}

TEST_F(RedLight, TheInvisibleAreNeverShot) {
    openHolding(BoosterId::Invisible);
    play("tap skill; start");
    // A ghost, found in the crowd by its marker, which keeps its own look.
    Object& marker = *player().object().findBelow("Marker");
    for (const auto& renderer : player().object().getAllInChildren<MeshRenderer>()) {
        const bool isMarker = renderer->object().isWithin(marker);
        EXPECT_EQ(renderer->shownMaterial().colour.a < 1, !isMarker) << renderer->object().name;
    }
    runFor(12);
    EXPECT_THAT(journalNames(), Contains("play_game_1_win"));
    EXPECT_EQ(setting("StartLevelHS"), 2);
}

// Running on red, a ghost was told nothing, and its player waited for the shot.
TEST_F(RedLight, TheInvisibleAreToldTheyAreSafeAllThroughTheRed) {
    constexpr const char* kInvisibleSafe = "INVISIBLE: SAFE";
    openHolding(BoosterId::Invisible);
    play("tap skill; start; press 0 540 500");
    int redSteps = 0;
    for (int step = 0; step < 160 && !player().isComplete; ++step) {
        play("wait 0.05");
        const bool isRed = level().isLooking;
        redSteps += isRed;
        EXPECT_EQ(testing::Value(texts(), Contains(kInvisibleSafe)), isRed) << "at step " << step;
        EXPECT_THAT(texts(), Not(Contains("STILL: SAFE"))) << "at step " << step;
    }
    EXPECT_GT(redSteps, 20);
    EXPECT_FALSE(player().isDown);
}

TEST_F(RedLight, TheGapsInTheFourthLayoutsRowsOfPresentsAreMarkedOnTheGround) {
    open(4);
    const Object& ways = *level().currentLevel->findBelow("Ways through");
    std::set<float> rows;
    int marks = 0;
    for (const auto& mat : ways.findBelow("Map")->children()) {
        ++marks;
        const Vec3 at = mat->position();
        rows.insert(at.z);
        EXPECT_LT(at.y, 0.2f) << "on the ground";
        // A way through: nothing stands in it at a runner's height.
        EXPECT_TRUE(physics::overlapSphere({at.x, 0.5f, at.z}, 0.8f, Layer(kObstacleLayer)).empty()) << at.x;
        // A newcomer took the mats for a pattern of the floor: arrows on each point on to the finish.
        int arrows = 0;
        for (const auto& arrow : mat->children()) {
            if (!arrow->isActiveInTree() || !arrow->getInChildren<MeshRenderer>()) continue;
            ++arrows;
            EXPECT_GT((arrow->rotation() * axis::forward).z, 0.99f) << "it points to the finish, up the track";
        }
        EXPECT_GE(arrows, 1) << "on the mat at " << at.x << " " << at.z;
    }
    // Three rows of presents, with two, three and two ways through.
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(marks, 7);
}

// The third layout's rows of barrels, one behind the other with their gaps not lined up, overlapped on the screen into
// one wall from the start.
TEST_F(RedLight, TheGapsInTheThirdLayoutsRowsOfBarrelsAreMarkedOnTheGround) {
    open(3);
    const Ref<Object> ways = level().currentLevel->findBelow("Ways through");
    ASSERT_TRUE(ways);
    std::set<float> rows;
    for (const auto& mat : ways->findBelow("Map")->children()) {
        const Vec3 at = mat->position();
        rows.insert(at.z);
        EXPECT_TRUE(physics::overlapSphere({at.x, 0.5f, at.z}, 0.8f, Layer(kObstacleLayer)).empty()) << at.x;
    }
    EXPECT_EQ(rows.size(), 4u) << "every row of barrels";
}

TEST_F(RedLight, TheMatsInTheGapsAreSaidToBeTheWayThroughOnlyAsTheRunnerComesUpToTheFirstRow) {
    open(4);
    play("start");
    const Object& mats = *level().currentLevel->findBelow("Ways through")->findBelow("Map");
    float firstRow = 1e9f;
    for (const auto& mat : mats.children()) firstRow = std::min(firstRow, mat->position().z);
    EXPECT_THAT(texts(), Not(Contains("GAP: RUN THROUGH"))) << "far from the mats";
    const Timer& timer = *Screens::instance->timer;
    bool isSaid = false, isSaidPast = false;
    float saidFrom = 0;
    bool isHeld = false;
    for (int i = 0; i < 600 && timeLeft() > 1; ++i) {
        // Run on green until the doll begins to turn, steering for the nearest mat of the next row.
        const bool isSafe = timer.isGoShown() && !timer.isWarning();
        const Vec3 at = player().object().position();
        float nextRow = 1e9f, gap = 1e9f;
        for (const auto& mat : mats.children()) {
            if (mat->position().z > at.z - 1) nextRow = std::min(nextRow, mat->position().z);
        }
        for (const auto& mat : mats.children()) {
            if (std::abs(mat->position().z - nextRow) > 0.5f) continue;
            if (std::abs(mat->position().x - at.x) < std::abs(gap)) gap = mat->position().x - at.x;
        }
        if (isSafe && !isHeld) play("press 0 540 500");
        if (!isSafe && isHeld) play("release 0");
        isHeld = isSafe;
        if (isHeld) play(fmt::format("move 0 {} 500", 540 + std::clamp(60 * gap, -120.0f, 120.0f)));
        play("wait 0.05");
        const float z = player().object().position().z;
        const bool said = std::ranges::count(texts(), "GAP: RUN THROUGH") > 0;
        if (said && !isSaid) saidFrom = firstRow - z;
        isSaid = isSaid || said;
        if (z > firstRow + 4) isSaidPast = isSaidPast || said;
        if (z > firstRow + 12) break;
    }
    play("release 0");
    EXPECT_TRUE(isSaid);
    EXPECT_GT(saidFrom, 2) << "said before the runner reaches the row";
    EXPECT_GT(player().object().position().z, firstRow + 12) << "the runner got through";
    EXPECT_FALSE(isSaidPast) << "and not said again past the first row";
}

// Where the view is wider than tall, the mat ahead stands close over the runner on the screen, and GAP: RUN THROUGH
// sat over the runner and its arrow.
TEST_P(RedLightOnScreen, TheWordsOverTheGapsKeepOffTheRunnerAndItsArrow) {
    play(fmt::format("device {}", GetParam()));
    open(4);
    play("start");
    const Camera& camera = *Camera::main();
    const auto labels =
        level().currentLevel->findBelow("Ways through")->getAllInChildren<ui::Label>(Search::IncludeInactive);
    ASSERT_EQ(labels.size(), 1u);
    const Ref<ui::Label> word = labels.front();
    int shown = 0;
    for (int i = 0; i < 200 && !player().isComplete && !player().isDown && shown < 40; ++i) {
        play("pilot 0.05");
        if (!word->object().isActiveInTree()) continue;
        ++shown;
        const Vec2 half = word->preferredSize() * 0.5f;
        const Vec3 corner = camera.object().right() * half.x + camera.object().up() * half.y;
        const Vec2 start(camera.worldToScreen(word->object().position() - corner));
        const Vec2 end(camera.worldToScreen(word->object().position() + corner));
        const Rect words{glm::min(start, end), glm::max(start, end)};
        Bounds runner;
        for (const auto& mesh : player().object().getAllInChildren<MeshRenderer>()) runner.include(mesh->bounds());
        const std::optional<Rect> drawn = camera.screenRectOf(runner);
        ASSERT_TRUE(drawn);
        ASSERT_FALSE(words.overlaps(*drawn)) << "at step " << i;
    }
    EXPECT_GT(shown, 5);
}

// Run straight into the third layout's first row of barrels, on green only: BLOCKED! DRAG SIDEWAYS TO GET ROUND stood
// over GAP: RUN THROUGH, which both read as neither.
TEST_P(RedLightOnScreen, TheHintToSteerAndTheWordsOverTheFieldKeepOffEachOther) {
    const Object& gap = startAtTheGapWord(3);
    const Camera& camera = *Camera::main();
    const Object& steer = *Screens::instance->steerHint;
    int steersSaid = 0;
    bool isHeld = false;
    for (int i = 0; i < 160 && !player().isDown; ++i) {
        stepOnGreenOnly(isHeld);
        if (!steer.isActive()) continue;
        ++steersSaid;
        const Rect steerAt = steer.getInChildren<ui::Label>()->box().screenRect();
        for (const Object* word : std::initializer_list<const Object*>{&gap, player().bumpWord.get()}) {
            const std::optional<Rect> at = fieldWordShownAt(camera, *word);
            ASSERT_FALSE(at && at->overlaps(steerAt)) << word->get<ui::Label>()->text << ", at step " << i;
        }
    }
    if (isHeld) play("release 0");
    EXPECT_GT(steersSaid, 5);
}

// Run straight into the fourth layout's first row of presents, with the crowd about: GAP: RUN THROUGH lay over the
// runners' names, and BUMP! over both, where the view is a strip in a window on its side.
TEST_P(RedLightOnScreen, TheWordsOverTheFieldKeepOffTheNamesAndEachOther) {
    const Object& gap = startAtTheGapWord(4);
    const Camera& camera = *Camera::main();
    const Object& bump = *player().bumpWord;
    int gapsSaid = 0, bumpsSaid = 0, namesShown = 0;
    bool isHeld = false;
    constexpr int kStraightSteps = 120;
    for (int i = 0; i < 240 && !player().isDown; ++i) {
        // Straight on, on green only, into the presents; then as the pilot plays, through the gap and on.
        if (i < kStraightSteps) {
            stepOnGreenOnly(isHeld);
        } else {
            if (std::exchange(isHeld, false)) play("release 0");
            play("pilot 0.05");
        }
        const std::optional<Rect> gapAt = fieldWordShownAt(camera, gap);
        const std::optional<Rect> bumpAt = fieldWordShownAt(camera, bump);
        gapsSaid += gapAt.has_value();
        bumpsSaid += bumpAt.has_value();
        ASSERT_FALSE(gapAt && bumpAt && gapAt->overlaps(*bumpAt)) << "the two words, at step " << i;
        for (const Ref<Rival>& rival : level().rivals) {
            if (!rival->nameText->object().isActiveInTree()) continue;
            ++namesShown;
            const Rect flag = rival->flag->box().screenRect();
            const Rect name = rival->nameText->box().screenRect();
            const Rect tag{glm::min(flag.min, name.min), glm::max(flag.max, name.max)};
            for (const auto& word : {gapAt, bumpAt}) {
                ASSERT_FALSE(word && word->overlaps(tag)) << rival->nameText->text << " under a word, at step " << i;
            }
        }
    }
    if (isHeld) play("release 0");
    EXPECT_GT(gapsSaid, 5);
    EXPECT_GT(bumpsSaid, 5);
    EXPECT_GT(namesShown, 20);
}

// Seen from behind and above, with the sun's shadows falling aside and beyond, nothing showed where on the ground an
// obstacle stood, and so whether the runner was before it or beside it.
class RedLightLayout : public RedLight, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(DayAndNight, RedLightLayout, testing::Values(1, 5));

TEST_P(RedLightLayout, EachObstacleStandsOnADarkPatchThatShowsInFrontOfIt) {
    open(GetParam());
    std::vector<Bounds> patches;
    const auto footprints = level().currentLevel->findBelow("Footprints");
    ASSERT_TRUE(footprints);
    footprints->walk(Search::ActiveOnly, [&](Object& thing) {
        if (const Ref<MeshRenderer> renderer = thing.get<MeshRenderer>()) patches.push_back(renderer->bounds());
    });
    int obstacles = 0;
    for (const auto& map : level().currentLevel->findBelow("Obstacles")->children()) {
        for (const auto& obstacle : map->children()) {
            Bounds box;
            for (const auto& renderer : obstacle->getAllInChildren<MeshRenderer>()) box.include(renderer->bounds());
            if (box.isEmpty()) continue;
            ++obstacles;
            const auto under = [&](const Bounds& patch) {
                return patch.max.y < 0.2f && patch.contains({box.centre().x, patch.centre().y, box.centre().z}) &&
                       patch.min.z < box.min.z - 0.1f && patch.min.x < box.min.x && patch.max.x > box.max.x;
            };
            EXPECT_TRUE(std::ranges::any_of(patches, under)) << "at " << box.centre().x << ", " << box.centre().z;
        }
    }
    EXPECT_GT(obstacles, 10);
}

TEST_F(RedLight, FromTheMenuEachLevelHasALayoutOfItsOwn) {
    play("boot");
    std::vector<std::string> layouts;
    for (int number = 1; number <= 5; ++number) {
        play(fmt::format("set StartLevelHS int {}; open redlight", number));
        layouts.push_back(obstaclesSeen());
    }
    EXPECT_EQ(std::set(layouts.begin(), layouts.end()).size(), 5u);
    play("set StartLevelHS int 3; open redlight");
    EXPECT_EQ(obstaclesSeen(), layouts[2]);
    // Another game's end screen raises the stored normal level, which moves the round on.
    play("set game_res_lv_normal int 60; open redlight");
    EXPECT_EQ(obstaclesSeen(), layouts[2]);
}

TEST_F(RedLight, AWonBoosterWaitsAcrossARestart) {
    inEarlierRun([&] {
        open(2);
        play("wait 1; tap spin_ad; wait 15");
        EXPECT_THAT(controls(), Contains("skill"));
    });
    play("boot; open redlight; wait 2");
    EXPECT_THAT(controls(), AllOf(Contains("skill"), Contains("play"), Not(Contains("booster"))));
}

TEST_F(RedLight, ARestartGivesEachPlaceARunnerOfItsOwn) {
    open();
    play("start; wait 9");
    GameManager::instance->restart();
    std::set<Rival*> distinct;
    for (const auto& runner : level().rivals) distinct.insert(runner.get());
    EXPECT_EQ(distinct.size(), 49u);
    EXPECT_EQ(runnersOnTheField(), 49);
}

TEST_F(RedLight, BillboardsStandUntilThePlayerGoesHome) {
    play("boot; wait 10; open redlight; wait 3");
    EXPECT_EQ(scenes::findAll<BaseAdCanvasObject>().size(), 2u);
    play("tap home; wait 6");
    EXPECT_THAT(scenes::findAll<BaseAdCanvasObject>(), testing::IsEmpty());
}

class RedLightAhead : public RedLight, public testing::WithParamInterface<int> {
protected:
    /// The patches under the layout's obstacles, the nearest to the start first.
    static std::vector<const Object*> footprintsNearestFirst() {
        std::vector<const Object*> nearest;
        for (const auto& footprint : level().currentLevel->findBelow("Footprints")->children()) {
            nearest.push_back(footprint.get());
        }
        std::ranges::sort(nearest, std::less{}, [](const Object* f) { return f->position().z; });
        return nearest;
    }
};

// The camera looked low over the runner's shoulder, and the runner's head and arrow hid what stood just ahead in its
// lane: newcomers ran into obstacles they never saw. On every layout, the patch under an obstacle straight ahead shows
// beyond the runner's figure on the screen, and all of it as near as the runner comes in the moment it takes to see the
// obstacle and let go.
TEST_P(RedLightAhead, AnObstacleStraightAheadShowsBeyondTheRunnersFigure) {
    open(GetParam());
    play("start; press 0 540 500; wait 0.2; release 0");
    std::vector<const Object*> nearest = footprintsNearestFirst();
    nearest.resize(4);
    for (const Object* footprint : nearest) {
        const Bounds patch = footprint->get<MeshRenderer>()->bounds();
        for (const float ahead : {1.5f, kStopReach}) {
            SCOPED_TRACE(
                fmt::format("{:.1f} before the patch at {:.1f}, {:.1f}", ahead, patch.centre().x, patch.min.z));
            player().object().setPosition({patch.centre().x, 0, patch.min.z - ahead});
            player().body->setVelocity({});
            play("wait 1.2");
            const Camera& camera = *Camera::main();
            Bounds figure;
            for (const auto& mesh : player().object().getAllInChildren<MeshRenderer>()) {
                if (!mesh->object().isWithin(*player().markerRing)) figure.include(mesh->bounds());
            }
            const Rect drawn = *camera.screenRectOf(figure);
            const Rect seen = *camera.screenRectOf(patch);
            EXPECT_GT(seen.max.y, drawn.max.y) << "its far side shows";
            if (ahead == kStopReach) {
                EXPECT_GE(seen.min.y, drawn.max.y) << "all of it shows";
            }
        }
    }
}

// A runner of the crowd in front of an obstacle just ahead in the player's lane hid it, and the player's runner ran
// into it: it fades, as one over the player's runner does, and one over an obstacle out of the lane does not.
TEST_P(RedLightAhead, ARunnerDrawnOverAnObstacleInTheLaneAheadFades) {
    open(GetParam());
    play("start");
    const std::vector<const Object*> nearest = footprintsNearestFirst();
    const Bounds patch = nearest.front()->get<MeshRenderer>()->bounds();
    Rival& inFront = *level().rivals[0];
    Rival& aside = *level().rivals[1];
    const auto standAt = [&](Character& runner, Vec3 at) {
        runner.object().setPosition(at);
        runner.body->setVelocity({});
    };
    const float x = patch.centre().x;
    const float other = x > 0 ? x - 8 : x + 8;
    for (int i = 0; i < 10; ++i) {
        standAt(player(), {x, 0, patch.min.z - kStopReach});
        standAt(inFront, {x, 0, patch.min.z - 0.6f});
        standAt(aside, {other, 0, patch.min.z - 0.6f});
        play("wait 0.1");
    }
    EXPECT_TRUE(inFront.object().get<SeeThrough>()->isFaded()) << "in front of the obstacle in the lane";
    EXPECT_FALSE(aside.object().get<SeeThrough>()->isFaded()) << "out of the lane";
}

INSTANTIATE_TEST_SUITE_P(Layouts, RedLightAhead, testing::Range(1, 6));

}  // namespace
}  // namespace funfair::redlight
