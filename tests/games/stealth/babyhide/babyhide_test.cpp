#include <functional>
#include <set>

#include "engine/core/screen.h"
#include "engine/core/segment_entry.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/typeset.h"
#include "games/stealth/babyhide/baby.h"
#include "games/stealth/babyhide/game.h"
#include "games/stealth/babyhide/keys.h"
#include "games/stealth/babyhide/runner.h"
#include "games/stealth/babyhide/screens.h"
#include "journey_support/journey.h"
#include "kit/effects/bits.h"
#include "kit/figures/figure.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/gives_way.h"
#include "kit/widgets/screen_tag.h"
#include "shell/level/level_life.h"
#include "shell/root/in_game_ui.h"
#include "shell/shell.h"
#include "shell/util/clear_sight.h"

namespace funfair::babyhide {
namespace {

constexpr int kId = 19;
/// The side of a cell of the maps.
constexpr float kCellSide = 2;

/// What the meshes of an object and its children take of the screen, as boxes at rest, clipped to the screen: none
/// behind the eye.
Rect drawnRect(const Object& object) {
    return screenRectOf(object, *Camera::main()).value_or(Rect{}).intersection(Rect{Vec2(0), Screen::size()});
}

/// The box round what an object and its children draw.
Bounds drawnBounds(const Object& object) {
    Bounds box;
    for (const Ref<MeshRenderer>& piece : object.getAllInChildren<MeshRenderer>()) box.include(piece->bounds());
    return box;
}

/// The share of the screen's height that a toy's drawn figure takes.
float drawnShare(const Runner& runner) {
    const Rect drawn = drawnRect(runner.object());
    return drawn.isEmpty() ? 0 : drawn.size().y / Screen::size().y;
}

class BabyHide : public Journey {
protected:
    /// The level loaded, its runners wandering for `seconds`, before the play button.
    void open(int level = 1, bool tutorialSeen = true, float seconds = 0.5f) {
        play(fmt::format("set is_show_rate int 1; set {} int {}; level babyhide {}; boot; open babyhide; wait {}",
                         Keys::showTutorial.key, tutorialSeen ? 1 : 0, level, seconds));
    }
    void playButton() { play("tap play; wait 0.2"); }
    /// The level open and PLAY pressed.
    void openInPlay(int level = 1, bool tutorialSeen = true, float seconds = 0.5f) {
        open(level, tutorialSeen, seconds);
        playButton();
    }

    static GameController& game() { return *GameController::instance; }
    static MapController& map() { return *game().mapManager->currentMap; }
    static Object& baby() { return game().playerManager->object(); }
    /// The signs at the screen's edge to the toys.
    static Ref<kit::EdgeMarkers> signs() { return game().uiManager->object().getInChildren<kit::EdgeMarkers>(); }
    /// The volume that the swipe carries into a runner.
    static bool isHandOn() {
        for (const Ref<Collider>& collider : baby().getAllInChildren<Collider>(Search::IncludeInactive)) {
            if (collider->hasTag("HandAtk")) return collider->isActiveAndEnabled();
        }
        ADD_FAILURE() << "the baby has no hand";
        return false;
    }
    static std::vector<Runner*> runners() {
        std::vector<Runner*> free;
        for (const Ref<Runner>& runner : map().runners) {
            if (runner && !runner->isDead) free.push_back(runner.get());
        }
        return free;
    }
    /// At the nursery's start, facing its long wall, four cells ahead, rather than the room and the toy that it
    /// starts facing.
    static void faceTheLongWall() {
        baby().setPosition(map().startPoint->position());
        baby().setEuler(Vec3(0));
        game().playerManager->playerMovement->lookAngles = {0, 0, 0};
        game().playerManager->playerMovement->rotateView(Vec3(0));
    }
    /// The nursery in play, the baby facing its long wall with its three toys about: gives the signs to the toys.
    Ref<kit::EdgeMarkers> playFacingTheLongWall() {
        openInPlay();
        faceTheLongWall();
        return signs();
    }
    /// At the map's start point with the view turned back to straight down the map, a moment on.
    void faceDownTheMap() {
        baby().setPosition(map().startPoint->position());
        game().playerManager->playerMovement->lookAngles = {0, 0, 0};
        game().playerManager->playerMovement->rotateView(Vec3(0));
        play("wait 0.05");
    }
    /// Calls `measure` at every frame from now on while a game is open, with it: for what a test follows frame by
    /// frame.
    void eachFrame(std::function<void(GameController&)> measure) {
        simulation().onFrame.add(Callback<>::unowned([measure = std::move(measure)] {
            if (GameController* playing = GameController::instance.get()) measure(*playing);
        }));
    }
    /// Another level loaded in place of the one in play, a moment on: gives where its stick rests.
    Vec2 loadInPlay(int level) {
        GameHost::instance->curGameLevel = level;
        game().mapManager->loadMap();
        play("wait 0.1");
        return game().uiManager->joystick->restMark->screenRect().centre();
    }
    /// Where a thumb holds the stick that rests at `rest`, pushed all the way this many degrees off straight up.
    static Vec2 stickPushed(Vec2 rest, float degrees) {
        return rest + 150.0f * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    }
    /// A place this far ahead of the baby and this far to its right.
    static Vec3 beforeTheBaby(float ahead, float across = 0) {
        return baby().position() + baby().forward() * ahead + baby().right() * across;
    }
    /// Holds the first toy where it stands and puts the others behind the baby, out of the view: gives the toy.
    static Runner& oneToyStandingStill() {
        Runner& toy = *runners().front();
        toy.speed = 0;
        for (Runner* other : runners()) {
            if (other != &toy) other->object().setPosition(baby().position() - baby().forward() * 6.0f);
        }
        return toy;
    }
    /// Puts a runner just in front of the baby, where the baby's reach takes it in a step.
    static void bringToBaby(Runner& runner) { runner.object().setPosition(beforeTheBaby(0.8f)); }
    /// Catches toys of the level in play, one a second, until this many are left.
    void catchDownTo(std::size_t left) {
        while (runners().size() > left) {
            bringToBaby(*runners().front());
            play("wait 1");
        }
        EXPECT_EQ(runners().size(), left);
    }
    /// The meadow in play with all but two of its toys caught.
    void playTheMeadowDownToTwoToys() {
        openInPlay(2);
        catchDownTo(2);
    }
    /// The level in play with all its toys but one caught, and that one held where it stands: gives it.
    Runner& inPlayDownToTheLastToy(int level) {
        openInPlay(level);
        catchDownTo(1);
        Runner& toy = *runners().front();
        toy.speed = 0;
        return toy;
    }
    /// Starts level 1 and catches the first of its three toys, then lets this long pass.
    void catchTheFirstOfThree(std::string_view wait) {
        openInPlay();
        bringToBaby(*runners().front());
        play(fmt::format("wait {}", wait));
    }
    /// Starts level 1 and catches one of its three toys, for the arrows to the last two: gives the arrows, or none
    /// (a failure) if the arrows or the two toys left are not there.
    Ref<kit::EdgeMarkers> catchOneOfThree() {
        catchTheFirstOfThree("1");
        Ref<kit::EdgeMarkers> arrows = signs();
        if (!arrows || runners().size() != 2) {
            ADD_FAILURE() << "no arrows, or " << runners().size() << " toys left rather than two";
            return {};
        }
        return arrows;
    }
    /// The nursery with one of its three toys caught, the other two standing still, the baby where it starts facing
    /// the long wall; the signs, or none if the toys did not come to two.
    Ref<kit::EdgeMarkers> twoToysStandingStillBeforeTheLongWall() {
        Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
        if (!arrows) return arrows;
        faceTheLongWall();
        for (Runner* runner : runners()) runner->speed = 0;
        return arrows;
    }
    /// As `twoToysStandingStillBeforeTheLongWall`, the second toy then far behind the long wall, out of the way of
    /// the first, which a test moves round, and the baby three metres out from its start; the signs, or none.
    Ref<kit::EdgeMarkers> oneToyToMoveRoundTheBabyOutFromTheLongWall() {
        Ref<kit::EdgeMarkers> arrows = twoToysStandingStillBeforeTheLongWall();
        if (!arrows) return arrows;
        runners()[1]->object().setPosition(baby().position() + baby().forward() * 14.0f);
        baby().setPosition(baby().position() + baby().forward() * 3.0f);
        return arrows;
    }
    /// The baby this far south of a toy turned to face it, looking north at it, and the toy watching it this long: the
    /// toy freezes under its fright mark.
    void frightenFrom(Runner& runner, float off, float seconds) {
        baby().setPosition(runner.object().position() - Vec3(0, 0, off));
        game().playerManager->playerMovement->lookAngles = {0, 0, 0};
        game().playerManager->playerMovement->rotateView(Vec3(0));
        runner.watchBaby();
        play(fmt::format("wait {}", seconds));
    }
    /// The baby stood here, on the floor, looking level along this yaw.
    static void standFacing(Vec2 at, float yaw) {
        baby().setPosition({at.x, 0, at.y});
        game().playerManager->playerMovement->lookAngles = {0, yaw, 0};
        game().playerManager->playerMovement->rotateView(Vec3(0));
    }
    /// Stands the toy this far before the baby, slid to the left until its middle shows this far from the screen's
    /// left edge, in virtual pixels.
    static void standAtTheLeftEdge(Runner& runner, float ahead, float fromTheEdge) {
        const Camera& eye = *Camera::main();
        const Vec3 front = baby().position() + baby().forward() * ahead, right = baby().right();
        float across = 0;
        while (eye.worldToScreen(front - right * across + Vec3(0, 0.8f, 0)).x > fromTheEdge && across < 10) {
            across += 0.05f;
        }
        runner.object().setPosition(front - right * across);
    }
    /// Where in `arrows` the signs stand that show.
    static std::vector<std::size_t> shownSigns(const kit::EdgeMarkers& arrows) {
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < arrows.arrows.size(); ++i) {
            if (arrows.arrows[i] && arrows.arrows[i]->object().isActiveInTree()) shown.push_back(i);
        }
        return shown;
    }
    /// Waits for the runner to be caught, then for `frames` frames more: the largest its figure swelled meanwhile.
    float largestSwellOnceCaught(Runner& runner, int frames) {
        for (int frame = 0; frame < 30 && !runner.isDead; ++frame) play("wait 0.02");
        EXPECT_TRUE(runner.isDead);
        float largest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            play("wait 0.02");
            largest = std::max(largest, runner.animator->object().localScale().y);
        }
        return largest;
    }
};

// The game is played on its side, with too little height for the rating prompt to stand as high as it does over an
// upright win panel: the whole prompt, its cross included, stays on the screen.
TEST_F(BabyHide, TheFirstWinsRatingPromptStandsWholeOnTheScreen) {
    play("boot; open babyhide; pilot 90; wait 1.5");
    ASSERT_THAT(texts(), testing::Contains("HAVING FUN?"));
    EXPECT_THAT(controls(), testing::IsSupersetOf({"close", "rate"}));
}

TEST_F(BabyHide, TheClockShowsMinutesAndSecondsWithTwoDigitsEach) {
    const std::pair<int, std::string_view> cases[] = {{90, "01:30"}, {65, "01:05"},  {60, "01:00"}, {9, "00:09"},
                                                      {0, "00:00"},  {600, "10:00"}, {754, "12:34"}};
    for (const auto& [time, shown] : cases) EXPECT_EQ(Screens::timeOf(time), shown) << time;
}

TEST_F(BabyHide, ALevelPastTheLastMapPlaysOneFromTheFifthOn) {
    open(3);
    EXPECT_EQ(map().object().name, "Map3");
    const int count = static_cast<int>(game().mapManager->maps.size());
    ASSERT_GE(count, 5);
    std::set<std::string> seen;
    for (const int level : {count, count + 1, count + 2, count + 5, count + 9, 40, 41, 42}) {
        GameHost::instance->curGameLevel = level;
        game().mapManager->loadMap();
        play("wait 0");
        if (level == count) {
            EXPECT_EQ(map().object().name, fmt::format("Map{}", count));
        } else {
            seen.insert(map().object().name);
        }
    }
    for (const std::string& name : seen) {
        const int number = std::stoi(name.substr(3));
        EXPECT_TRUE(number >= 5 && number <= count) << name;
    }
}

TEST_F(BabyHide, ARunnerTouchedOutOfPlayIsNeitherStruckNorCaught) {
    open();
    Runner& runner = *runners().front();
    const int free = map().runnersLeft;
    bringToBaby(runner);
    play("wait 1");
    EXPECT_FALSE(isHandOn());
    EXPECT_FALSE(runner.isDead);
    EXPECT_EQ(map().runnersLeft, free);
    EXPECT_THAT(journalNames("sound"), testing::Not(testing::Contains("baby_swipe")));

    // Out of the swing's reach, where it may have frozen in fright, so that the swing is at the next one alone.
    runner.object().setPosition(baby().position() - baby().forward() * 4.0f);
    playButton();
    Runner& next = *runners().back();
    bringToBaby(next);
    play("wait 0.1");
    EXPECT_TRUE(isHandOn());
    play("wait 0.5");
    EXPECT_TRUE(next.isDead);
    EXPECT_EQ(map().runnersLeft, free - 1);
    play("wait 1");
    EXPECT_FALSE(isHandOn());
}

// A toy that stands frozen within the baby's reach before play, as one may at a level's start, never enters the reach
// once play is on: it is caught all the same at the first step towards it.
TEST_F(BabyHide, AToyStandingWithinReachAtPlayIsCaughtAtTheFirstStep) {
    open(5);
    Runner& toy = oneToyStandingStill();
    bringToBaby(toy);
    play("wait 0.5");
    ASSERT_FALSE(toy.isDead);
    playButton();
    engine::input_feed::key("up", true);
    play("wait 0.3");
    engine::input_feed::key("up", false);
    play("wait 0.5");
    EXPECT_TRUE(toy.isDead);
}

TEST_F(BabyHide, ACatchAfterTheTimeRanOutCountsForNothingAndOnlyTheLossIsReported) {
    openInPlay();
    map().secondsLeft = 1;
    play("wait 1.2");
    ASSERT_TRUE(LevelLife::instance->isDecided());
    // In the second before the loss is told, every runner is struck, the last one included.
    for (Runner* runner : runners()) runner->die();
    EXPECT_EQ(map().runnersLeft, static_cast<int>(map().runners.size()));
    play("wait 3");
    EXPECT_THAT(reports(kId), testing::ElementsAre("lose"));
}

// The panel waits a beat after the last catch, so that the toy's tumble and burst are seen, not covered at once.
TEST_F(BabyHide, CatchingTheLastRunnerWinsAndStopsTheClockAndThePanelWaitsForTheCatch) {
    openInPlay();
    // The tutorial has been seen before.
    EXPECT_FALSE(game().uiManager->isTutorialOpen());
    for (Runner* runner : runners()) {
        bringToBaby(*runner);
        play("wait 0.7");
        ASSERT_TRUE(runner->isDead);
    }
    EXPECT_TRUE(LevelLife::instance->isDecided());
    EXPECT_THAT(reports(kId), testing::IsEmpty());
    const int left = map().secondsLeft;
    play("wait 3");
    EXPECT_EQ(map().secondsLeft, left);
    EXPECT_THAT(reports(kId), testing::ElementsAre("win"));
}

TEST_F(BabyHide, TheTutorialIsShownAtTheFirstPlayOnlyAndTheClockWaitsForIt) {
    openInPlay(1, false);
    EXPECT_TRUE(game().uiManager->isTutorialOpen());
    EXPECT_EQ(setting(Keys::showTutorial.key).asInt(), 1);
    const int start = map().secondsLeft;
    play("wait 3");
    EXPECT_EQ(map().secondsLeft, start);

    play("tap tutorial_next; wait 0.2; tap 960 500; wait 0.2");
    EXPECT_FALSE(game().uiManager->isTutorialOpen());
    play("wait 2.1");
    EXPECT_EQ(map().secondsLeft, start - 2);
}

TEST_F(BabyHide, TheViewNeverTiltsPastSeventyFiveDegrees) {
    openInPlay();
    BabyMovement& movement = *game().playerManager->playerMovement;
    for (const float drag : {-5000.0f, 5000.0f}) {
        movement.rotateView({0, drag, 0});
        EXPECT_FLOAT_EQ(std::abs(movement.lookAngles.x), BabyMovement::kMaxPitch);
    }
}

TEST_F(BabyHide, ARunnerFacingTheBabyUpCloseFreezesAndOneFacingAwayRunsOn) {
    open();
    Runner& runner = *runners().front();
    const Vec3 at = runner.object().position();
    // Facing the baby, a step away: frozen.
    runner.object().setEuler({0, 0, 0});
    baby().setPosition(at + Vec3(0, 0, runner.scareReach * 0.6f));
    runner.watchBaby();
    EXPECT_TRUE(runner.isScared);
    // It stays so while the baby is near, even once it faces away.
    runner.object().setEuler({0, 180, 0});
    runner.watchBaby();
    EXPECT_TRUE(runner.isScared);
    baby().setPosition(at + Vec3(0, 0, runner.scareReach + 1));
    runner.watchBaby();
    EXPECT_FALSE(runner.isScared);
    // With its back to the baby it is not frightened.
    baby().setPosition(at + Vec3(0, 0, -runner.scareReach * 0.6f));
    runner.object().setEuler({0, 0, 0});
    runner.watchBaby();
    EXPECT_FALSE(runner.isScared);
}

// The freeze is the rule that the hunt turns on: a frozen toy shows a fright mark, and a free one none.
TEST_F(BabyHide, AFrozenToyShowsItsFrightMarkAndAFreeOneNone) {
    openInPlay();
    Runner& runner = *runners().front();
    ASSERT_TRUE(runner.frightMark);
    EXPECT_FALSE(runner.frightMark->isActiveInTree());
    runner.object().setEuler({0, 0, 0});
    baby().setPosition(runner.object().position() + Vec3(0, 0, runner.scareReach * 0.6f));
    runner.watchBaby();
    play("wait 0.1");
    ASSERT_TRUE(runner.isScared);
    EXPECT_TRUE(runner.frightMark->isActiveInTree());
    baby().setPosition(runner.object().position() + Vec3(0, 0, runner.scareReach + 2));
    play("wait 0.1");
    EXPECT_FALSE(runner.isScared);
    // Free again after a moment, it keeps its mark up a little while, so that it is read rather than glimpsed.
    EXPECT_TRUE(runner.frightMark->isActiveInTree());
    play("wait 1.2");
    EXPECT_FALSE(runner.frightMark->isActiveInTree());
    // Frozen a good while, it shows none once free.
    runner.speed = 0;
    runner.object().setEuler({0, 0, 0});
    baby().setPosition(runner.object().position() + Vec3(0, 0, runner.scareReach * 0.6f));
    runner.watchBaby();
    play("wait 1.5");
    ASSERT_TRUE(runner.isScared);
    baby().setPosition(runner.object().position() + Vec3(0, 0, runner.scareReach + 2));
    play("wait 0.1");
    EXPECT_FALSE(runner.frightMark->isActiveInTree());
}

// A newcomer with a mouse walks or looks, seldom both: on the first map a toy that sees the baby coming freezes from
// further off than it would turn away, and the last map's toys keep their nerve.
// Walked up to, a frozen toy's fright mark stays plainly over its head, smaller, so that its top is never cut off by
// the top of the view; from further off it stands over the cap at its full size.
TEST_F(BabyHide, AFrightMarkStaysOverTheHeadAndWithinTheViewAsTheBabyComesClose) {
    open();
    // One of the two that play beyond the wall ahead, with the baby between it and the wall.
    Runner& runner = *runners().front();
    runner.object().setEuler({0, 180, 0});
    const Ref<Camera> eye = Camera::main();
    ASSERT_TRUE(eye);
    for (const float near : {1.2f, 1.8f, 3.0f, 4.5f}) {
        SCOPED_TRACE(fmt::format("{} m off", near));
        frightenFrom(runner, near, 0.1f);
        ASSERT_TRUE(runner.frightMark->isActiveInTree());
        const std::optional<Rect> drawn = screenRectOf(*runner.frightMark, *eye);
        ASSERT_TRUE(drawn.has_value());
        EXPECT_LT(drawn->max.y, Screen::size().y);
        EXPECT_GT(drawn->min.x, 0);
        EXPECT_LT(drawn->max.x, Screen::size().x);
        EXPECT_LT(maths::flatDistance(runner.frightMark->position(), runner.object().position()), 0.05f)
            << "over the head, not beside it";
        EXPECT_GE(runner.frightMark->localPosition().y, Runner::kMarkLowest);
    }
    EXPECT_GE(runner.frightMark->localPosition().y, 1.55f - 0.01f) << "from far off, over the cap";
}

// Walked up to, a frozen toy's fright mark comes down beside its head, near the top of the view: on the left or the
// right it stays clear of the clock, the counter and the way home.
TEST_F(BabyHide, AFrightMarkNeverStandsUnderTheClockOrTheCounterOrTheLevelsTitle) {
    open();
    Runner& runner = *runners().front();
    const Screens& screens = *game().uiManager;
    const Ref<ui::Box> title = ShellUi::instance->inGameUi->levelText->get<ui::Box>();
    ASSERT_TRUE(title && title->object().isActiveInTree());
    // Before play, with the level's title over the view, and in play.
    for (const bool isInPlay : {false, true}) {
        SCOPED_TRACE(isInPlay ? "in play" : "before play");
        if (isInPlay) playButton();
        int shown = 0;
        // In play, a toy nearer than these would be within the baby's reach and caught.
        for (const float near : isInPlay ? std::array{2.2f, 2.5f, 2.8f} : std::array{1.4f, 2.0f, 2.8f}) {
            for (const float across : {-1.2f, -0.9f, -0.6f, 0.0f, 0.6f, 0.9f, 1.2f}) {
                SCOPED_TRACE(fmt::format("{} m off, {} m across", near, across));
                baby().setPosition(map().startPoint->position());
                game().playerManager->playerMovement->lookAngles = {0, 0, 0};
                game().playerManager->playerMovement->rotateView(Vec3(0));
                const Vec3 at = beforeTheBaby(near, across);
                runner.object().setPosition(at);
                const Vec3 toBaby = baby().position() - at;
                runner.object().setEuler({0, glm::degrees(std::atan2(toBaby.x, toBaby.z)), 0});
                runner.watchBaby();
                play("wait 0.05");
                if (!runner.isScared || !runner.frightMark->isActiveInTree()) continue;
                ++shown;
                const Rect mark = drawnRect(*runner.frightMark);
                if (mark.isEmpty()) continue;
                for (const Ref<ui::Box>& part : screens.keptClearOfMarks) {
                    EXPECT_TRUE(part == title || !mark.overlaps(part->screenRect())) << part->object().name;
                }
                EXPECT_TRUE(isInPlay || !mark.overlaps(title->screenRect())) << "under the level's title";
            }
        }
        EXPECT_GE(shown, isInPlay ? 12 : 3);
    }
}

TEST_F(BabyHide, TheFirstMapsToysFreezeWhenTheBabyComesAtThemAndTheLastMapsDoNot) {
    constexpr float kApproach = 4.5f;
    open(1);
    const int last = static_cast<int>(game().mapManager->maps.size());
    for (const auto& [level, isFrozen] : {std::pair{1, true}, std::pair{last, false}}) {
        if (level != 1) {
            GameHost::instance->curGameLevel = level;
            game().mapManager->loadMap();
            play("wait 0.1");
        }
        Runner& runner = *runners().front();
        runner.object().setEuler({0, 0, 0});
        baby().setPosition(runner.object().position() + Vec3(0, 0, kApproach));
        runner.watchBaby();
        EXPECT_EQ(runner.isScared, isFrozen) << "level " << level;
    }
}

// The first two levels are searched, not won by walking straight on: every toy starts a good way from the baby and from
// the others. The nursery's baby starts facing the room and one toy far across it, so that the first look shows what
// to catch; the others, and all of the meadow's, start out of sight ahead of the baby's eye.
TEST_F(BabyHide, TheFirstLevelsToysStartSpreadOutWithOnlyTheNurserysFirstInSightAheadFarOff) {
    constexpr float kFarFromBaby = 6;
    constexpr float kApart = 5;
    constexpr float kAhead = 50;
    /// The nursery's baby faces the room and one toy across it, too far off to be caught by walking straight on.
    constexpr float kFirstInSight = 8;
    const auto flat = [](Vec3 v) { return Vec3(v.x, 0, v.z); };
    // Where they start, before they have wandered towards one another.
    open(1, true, 0);
    for (const int level : {1, 2}) {
        if (level != 1) {
            GameHost::instance->curGameLevel = level;
            game().mapManager->loadMap();
            play("wait 0");
        }
        const Object& look = *game().playerManager->playerMovement->lookRig;
        const Vec3 eye = look.position();
        const std::vector<Ref<Runner>>& all = map().runners;
        ASSERT_GE(all.size(), 3u);
        int inSight = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(fmt::format("level {} runner {}", level, i));
            const Vec3 at = all[i]->object().position();
            const Vec3 to = flat(at - eye);
            EXPECT_GT(glm::length(to), kFarFromBaby);
            const float angle =
                glm::degrees(std::acos(glm::dot(glm::normalize(to), glm::normalize(flat(look.forward())))));
            const bool isBlocked = physics::linecast(eye, at + Vec3(0, 0.5f, 0), QueryFilter().solidOnly()).has_value();
            if (!isBlocked && angle < kAhead) {
                ++inSight;
                EXPECT_GT(glm::length(to), kFirstInSight);
            }
            for (std::size_t j = 0; j < i; ++j) EXPECT_GT(glm::length(flat(at - all[j]->object().position())), kApart);
        }
        EXPECT_EQ(inSight, level == 1 ? 1 : 0);
    }
}

TEST_F(BabyHide, ACaughtToyIsKnockedBackAwayFromTheBaby) {
    openInPlay();
    Runner& runner = *runners().front();
    bringToBaby(runner);
    play("wait 1");
    ASSERT_TRUE(runner.isDead);
    const Vec3 apart = runner.object().position() - baby().position();
    EXPECT_GT(glm::length(Vec2(apart.x, apart.z)), 2.0f);
}

// A caught toy falls where it is seen, then shrinks away well before it is removed, so that it does not lie across the
// view of a baby who walks on.
// Its fall is seen beside the middle of the view, not over it, and clear of the stick in the lower left: knocked back
// and off to the right, wherever it was struck. One struck on the left and knocked off to its own side fell under the
// stick.
TEST_F(BabyHide, ACaughtToyFallsOffToTheRightOfTheViewClearOfTheStick) {
    openInPlay();
    const Rect stick = game().uiManager->joystick->restMark->screenRect();
    for (const float across : {0.5f, -0.5f, -0.9f}) {
        SCOPED_TRACE(fmt::format("across {}", across));
        ASSERT_FALSE(runners().empty());
        Runner& runner = *runners().front();
        runner.object().setPosition(beforeTheBaby(0.8f, across));
        play("wait 0.6");
        ASSERT_TRUE(runner.isDead);
        const Vec3 apart = runner.object().position() - baby().position();
        EXPECT_GT(glm::dot(apart, baby().right()), 0.8f);
        EXPECT_GT(glm::dot(apart, baby().forward()), 1.5f);
        const Rect fallen = drawnRect(runner.object());
        EXPECT_FALSE(fallen.isEmpty());
        EXPECT_GT(fallen.min.x, stick.max.x);
        play("wait 0.5");
    }
}

TEST_F(BabyHide, ACaughtToyShrinksAwayOnceItHasFallen) {
    openInPlay();
    Runner& runner = *runners().front();
    bringToBaby(runner);
    // Caught in the first step or two of the wait; at once it is as big as it was.
    play("wait 0.1");
    ASSERT_TRUE(runner.isDead);
    EXPECT_GT(runner.object().localScale().x, 0.9f);
    // Landed, it lies smaller, but still plain to see, until it shrinks away.
    play(fmt::format("wait {}", Runner::kKnockBackSeconds + Runner::kFallenShrinkSeconds + 0.1f));
    EXPECT_NEAR(runner.object().localScale().x, Runner::kFallenShare, 0.05f);
    play(fmt::format("wait {}", Runner::kGoneSeconds + Runner::kShrinkSeconds));
    ASSERT_TRUE(runner.object().isActiveInTree());
    EXPECT_LT(runner.object().localScale().x, 0.05f);
    static_assert(Runner::kGoneSeconds + Runner::kShrinkSeconds < Runner::kRemoveSeconds / 2);
}

// A toy caught with a wall at its back is not knocked over or into the wall: it lands short of it, and shrinks away at
// once, lying too near the baby's eye to be seen whole.
TEST_F(BabyHide, AToyCaughtWithAWallAtItsBackLandsShortOfItAndShrinksAway) {
    openInPlay();
    // The nursery's long wall stands four cells ahead: the toy is caught a stride short of it.
    faceTheLongWall();
    baby().setPosition(map().startPoint->position() + baby().forward() * 3.0f * kCellSide);
    Runner& runner = *runners().front();
    bringToBaby(runner);
    const Vec3 wallFace = map().startPoint->position() + baby().forward() * 3.5f * kCellSide;
    ASSERT_TRUE(runner.deathEffect);
    const float burst = runner.deathEffect->object().localScale().x;
    play(fmt::format("wait {}", Runner::kKnockBackSeconds + 0.15f));
    ASSERT_TRUE(runner.isDead);
    // Its burst plays, smaller, so near the eye.
    EXPECT_TRUE(runner.deathEffect->isPlaying());
    EXPECT_LT(runner.deathEffect->object().localScale().x, burst * 0.5f);
    play(fmt::format("wait {}", Runner::kNearShrinkSeconds + 0.05f));
    EXPECT_LT(glm::dot(runner.object().position() - wallFace, baby().forward()), 0);
    EXPECT_LT(runner.object().localScale().x, 0.05f);
}

// The catch shows on the toy at once, before it has fallen: struck, it swells for a moment.
TEST_F(BabyHide, ACaughtToySwellsAtOnceAsItIsStruck) {
    openInPlay();
    Runner& runner = *runners().front();
    bringToBaby(runner);
    EXPECT_GT(largestSwellOnceCaught(runner, 8), 1.1f);
}

// Caught at arm's length, straight ahead or to one side, a toy swells and tumbles back, yet never stands over a third
// of the height of the view, where it would hide the toys and the signs beyond it.
TEST_F(BabyHide, ACaughtToyNeverTakesOverAThirdOfTheView) {
    openInPlay();
    for (const float across : {0.0f, -0.4f, 0.4f}) {
        SCOPED_TRACE(fmt::format("across {}", across));
        ASSERT_FALSE(runners().empty());
        Runner& runner = *runners().front();
        runner.object().setPosition(beforeTheBaby(1.0f, across));
        float largest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            play("wait 0.02");
            if (runner.isDead) largest = std::max(largest, drawnShare(runner));
        }
        ASSERT_TRUE(runner.isDead);
        EXPECT_LE(largest, 1.0f / 3);
    }
}

// A caught toy that still stood beside the live ones passed for one of them: at the catch its fur turns grey and a ring
// of stars circles over it, while a toy still in play keeps its colour and shows none.
TEST_F(BabyHide, ACaughtToyTurnsGreyAtOnceUnderARingOfStars) {
    openInPlay();
    const std::vector<Runner*> all = runners();
    ASSERT_GE(all.size(), 2u);
    Runner& caught = *all[0];
    const Runner& free = *all[1];
    const auto fur = [](const Runner& runner) { return runner.animator->object().get<MeshRenderer>()->tint; };
    const Colour own = fur(caught);
    const Colour freeOwn = fur(free);
    bringToBaby(caught);
    for (int frame = 0; frame < 30 && !caught.isDead; ++frame) play("wait 0.02");
    ASSERT_TRUE(caught.isDead);
    const Colour now = fur(caught);
    // Grey: its channels close together, whatever its own colour was.
    const auto spread = [](Colour c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
    EXPECT_LT(spread(now), spread(own) * 0.4f + 0.04f);
    ASSERT_TRUE(caught.dazedStars);
    EXPECT_TRUE(caught.dazedStars->isPlaying());
    EXPECT_EQ(fur(free).r, freeOwn.r);
    EXPECT_FALSE(free.dazedStars->isPlaying());
}

// The swipe's red sleeve swept across most of the view at each catch: all through it the arm stays low, under the
// middle of the view, and its fist well on the right half.
TEST_F(BabyHide, TheSwipingArmStaysLowOnItsOwnSideOfTheView) {
    openInPlay();
    const Ref<Object> arm = baby().find("Look/Back/Camera/Arms/RightArm");
    ASSERT_TRUE(arm);
    const Camera& eye = *Camera::main();
    Runner& runner = *runners().front();
    bringToBaby(runner);
    for (int frame = 0; frame < 30 && !runner.isDead; ++frame) play("wait 0.02");
    ASSERT_TRUE(runner.isDead);
    float highest = 0;
    float leftmostFist = 1;
    for (int frame = 0; frame < 25; ++frame) {
        // The fist, the cuff and the sleeve as far back as the eye sees it.
        for (const float along : {0.02f, -0.1f, -0.3f}) {
            highest = std::max(highest, eye.worldToViewport(arm->toWorld({0, 0.08f, along})).y);
        }
        leftmostFist = std::min(leftmostFist, eye.worldToViewport(arm->toWorld({-0.1f, 0, 0.02f})).x);
        play("wait 0.02");
    }
    EXPECT_LT(highest, 0.3f);
    // Well to the right of the middle: a fist that reached in to the middle stretched its sleeve across the view.
    EXPECT_GT(leftmostFist, 0.58f);
}

// Pressed against a wall, the hands stay whole in the view: they are drawn after the world, over it, by a camera of
// their own that stands where the eye does and sees as it sees, and draws nothing else; the eye's camera leaves them
// out, so that a wall or a see-through wall before them neither cuts nor dims them.
TEST_F(BabyHide, TheHandsAreDrawnOverWhatStandsBeforeThem) {
    openInPlay(5);
    const Camera& eye = *Camera::main();
    const Ref<Object> arms = baby().find("Look/Back/Camera/Arms");
    ASSERT_TRUE(arms);
    const std::vector<Ref<MeshRenderer>> pieces = arms->getAllInChildren<MeshRenderer>();
    ASSERT_FALSE(pieces.empty());
    const std::vector<Ref<Camera>> cameras = Camera::all();
    const auto eyeAt = std::ranges::find_if(cameras, [&](const Ref<Camera>& camera) { return camera.get() == &eye; });
    ASSERT_NE(eyeAt, cameras.end());
    std::vector<Ref<Camera>> drawsArms;
    for (const Ref<MeshRenderer>& piece : pieces) {
        EXPECT_FALSE(eye.cullingMask.contains(piece->object().layer())) << piece->object().name;
    }
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        if (!(*camera)->cullingMask.contains(pieces.front()->object().layer())) continue;
        EXPECT_GT(camera - cameras.begin(), eyeAt - cameras.begin()) << "drawn before the world";
        EXPECT_EQ((*camera)->backdrop, Backdrop::None);
        EXPECT_FLOAT_EQ((*camera)->fieldOfView, eye.fieldOfView);
        EXPECT_LT(glm::distance((*camera)->object().position(), eye.object().position()), 1e-4f);
        drawsArms.push_back(*camera);
    }
    ASSERT_EQ(drawsArms.size(), 1u);
    // Nothing of the walls near the baby is drawn with them.
    int walls = 0;
    for (const Ref<Collider>& collider : physics::overlapSphere(baby().position(), 30)) {
        if (collider->isTrigger() || collider->object().isWithin(baby())) continue;
        ++walls;
        EXPECT_FALSE(drawsArms.front()->cullingMask.contains(collider->object().layer())) << collider->object().name;
    }
    EXPECT_GT(walls, 0);
}

// A caught toy, lying dazed until it shrinks away, has the counter's green tick over it, and a free one none: grey
// and dizzy alone, a caught toy was taken for one still to catch.
TEST_F(BabyHide, ACaughtToyShowsATickOverItAndAFreeOneNone) {
    openInPlay();
    Runner& caught = *runners().front();
    Runner& free = *runners().back();
    ASSERT_NE(&caught, &free);
    ASSERT_TRUE(caught.caughtTick && free.caughtTick);
    EXPECT_FALSE(caught.caughtTick->isActiveInTree());
    bringToBaby(caught);
    for (int frame = 0; frame < 30 && !caught.isDead; ++frame) play("wait 0.02");
    ASSERT_TRUE(caught.isDead);
    play("wait 1");
    EXPECT_TRUE(caught.caughtTick->isActiveInTree());
    EXPECT_FALSE(free.caughtTick->isActiveInTree());
}

// The ring of stars over a caught toy is a small mark beside the middle of the view, not a burst that fills it: from
// the catch on, struck at arm's length as the baby walks on at it, it stands no taller or wider than a fifth of the
// view; the tick over it no taller than a twelfth.
TEST_F(BabyHide, ACaughtToysRingOfStarsAndTickStaySmallInTheView) {
    openInPlay();
    const Camera& eye = *Camera::main();
    Runner& runner = *runners().front();
    bringToBaby(runner);
    for (int frame = 0; frame < 30 && !runner.isDead; ++frame) play("wait 0.02");
    ASSERT_TRUE(runner.isDead);
    ASSERT_TRUE(runner.dazedStars);
    const Object& tick = *runner.caughtTick;
    float largest = 0, tallestTick = 0;
    int seen = 0;
    for (int frame = 0; frame < 50; ++frame) {
        // Walking on after it for a while, up to where it lies.
        if (frame < 25) baby().setPosition(baby().position() + maths::flat(eye.object().forward()) * 0.06f);
        play("wait 0.02");
        if (tick.isActiveInTree()) {
            // A picture that faces the eye, as tall as its side.
            const Vec3 half = eye.object().up() * (runner.caughtTickSize * tick.worldScale().y / 2);
            const Vec3 top = eye.worldToScreen(tick.position() + half),
                       foot = eye.worldToScreen(tick.position() - half);
            if (top.z > 0 && foot.z > 0)
                tallestTick = std::max(tallestTick, std::abs(top.y - foot.y) / Screen::size().y);
        }
        for (const Ref<ParticleSystem>& layer : runner.dazedStars->object().getAllInChildren<ParticleSystem>()) {
            const Bounds shape = layer->mesh ? layer->mesh->bounds() : Bounds{Vec3(-0.5f), Vec3(0.5f)};
            layer->forEachParticle(eye.object().rotation(), [&](const Particle& particle) {
                Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 at{corner & 1 ? shape.max.x : shape.min.x, corner & 2 ? shape.max.y : shape.min.y,
                                  corner & 4 ? shape.max.z : shape.min.z};
                    const Vec3 seenAt = eye.worldToScreen(Vec3(particle.matrix * Vec4(at, 1)));
                    if (seenAt.z <= 0) return;
                    drawn.min = glm::min(drawn.min, Vec2(seenAt));
                    drawn.max = glm::max(drawn.max, Vec2(seenAt));
                }
                ++seen;
                largest = std::max(largest, std::max(drawn.size().x, drawn.size().y) / Screen::size().y);
            });
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_LT(largest, 0.2f);
    // At its own size, over a toy caught at arm's length, the tick filled a quarter of the view.
    EXPECT_GT(tallestTick, 0.02f) << "the tick never showed";
    EXPECT_LT(tallestTick, 0.08f);
}

// The nursery is furnished, yet nothing new is cover: whatever stands taller than the cover stands with its back to a
// wall, where no toy can stop behind it, and is solid, so that neither the baby nor a toy walks into it; the toys on
// the floor and the rugs are not.
// The playroom's ceiling stars glow in one pale colour of their own: in the party colours of the win's confetti, as
// small specks scattered over the ceiling, they were taken for that confetti still falling over the next level.
TEST_F(BabyHide, ThePlayroomsCeilingStarsShareNoColourWithTheConfetti) {
    open(4);
    const Ref<Object> stars = map().object().findBelow("Ceiling stars");
    ASSERT_TRUE(stars);
    std::set<std::array<int, 3>> colours;
    for (const Vertex& vertex : stars->get<MeshRenderer>()->mesh->data().vertices) {
        colours.insert(
            {int(vertex.colour.r * 255 + 0.5f), int(vertex.colour.g * 255 + 0.5f), int(vertex.colour.b * 255 + 0.5f)});
        for (const Colour& paper : kit::bits::partyColours()) {
            EXPECT_GT(
                glm::length(Vec3(vertex.colour.r - paper.r, vertex.colour.g - paper.g, vertex.colour.b - paper.b)),
                0.1f);
        }
    }
    // The stars' glow and the round light's.
    EXPECT_LE(colours.size(), 2u);
}

TEST_F(BabyHide, TheNurserysFurnitureHidesNoToy) {
    constexpr float kCoverHeight = 0.9f;
    constexpr float kToWall = 0.2f;
    open(1);
    const Ref<Object> dressing = map().object().find("Dressing");
    ASSERT_TRUE(dressing);
    std::vector<Bounds> walls;
    for (const Ref<Collider>& collider : map().object().find("Walls")->getAllInChildren<Collider>()) {
        if (collider->bounds().size().y > 1.5f) walls.push_back(collider->bounds());
    }
    int tall = 0;
    for (const Ref<MeshRenderer>& piece : dressing->getAllInChildren<MeshRenderer>()) {
        const Bounds box = piece->bounds();
        if (box.size().y <= kCoverHeight) continue;
        ++tall;
        const bool isAgainstWall = std::ranges::any_of(walls, [&](const Bounds& wall) {
            return glm::all(glm::lessThanEqual(box.min - kToWall, wall.max)) &&
                   glm::all(glm::greaterThanEqual(box.max + kToWall, wall.min));
        });
        EXPECT_TRUE(isAgainstWall) << piece->object().name << " at " << box.centre().x << "," << box.centre().z;
        const Ref<Collider> body = piece->object().getInParents<Collider>();
        EXPECT_TRUE(body && !body->isTrigger()) << piece->object().name;
    }
    EXPECT_GT(tall, 0);
    for (const Ref<Collider>& body : dressing->getAllInChildren<Collider>(Search::IncludeInactive)) {
        EXPECT_GT(body->bounds().size().y, kCoverHeight) << body->object().name << " is low, and stops nobody";
    }
}

// The toys on the nursery's floor and the lamps, balloons and flowers on the meadow's lawn stop nobody, so that the
// baby walks through them: each fades as the eye comes into it, rather than fill the view with one flat colour, and
// stands whole again a step off, to be known by.
struct WalkedThrough {
    int level;
    const char* holder;
};
class BabyHideWalkedThrough : public BabyHide, public testing::WithParamInterface<WalkedThrough> {};

TEST_P(BabyHideWalkedThrough, APropThatTheBabyWalksIntoFadesAndStandsWholeFromAStepOff) {
    open(GetParam().level);
    const Ref<Object> props = map().object().find(GetParam().holder);
    ASSERT_TRUE(props);
    const Object& eye = baby().getInChildren<Camera>()->object();
    const auto mostShown = [](const Object& prop) {
        float alpha = 0;
        for (const Ref<MeshRenderer>& piece : prop.getAllInChildren<MeshRenderer>()) {
            alpha = std::max(alpha, piece->tint.a);
        }
        return alpha;
    };
    int walkedInto = 0, stepOff = 0;
    for (const Ref<Object>& prop : props->children()) {
        // Not a rug, which lies flat under the baby's feet, nor what the baby is stopped at.
        if (prop->getInChildren<Collider>(Search::IncludeInactive) || drawnBounds(*prop).size().y < 0.2f) continue;
        ++walkedInto;
        // The eye over the middle of the prop, at its own height, walked in from whichever side lets it come there:
        // from some, the eye draws back off a toy box or a wall ahead.
        const Vec3 middle = maths::flat(drawnBounds(*prop).centre());
        bool isIn = false;
        for (float heading = 0; heading < 360 && !isIn; heading += 45) {
            game().playerManager->playerMovement->lookAngles = {0, heading, 0};
            game().playerManager->playerMovement->rotateView(Vec3(0));
            baby().setPosition(middle);
            play("wait 0.05");
            baby().setPosition(middle + maths::flat(baby().position() - eye.position()));
            play("wait 0.05");
            isIn = maths::flatDistance(eye.position(), middle) < 0.2f;
        }
        ASSERT_TRUE(isIn) << prop->name;
        play("wait 0.3");
        EXPECT_LT(mostShown(*prop), 0.3f) << prop->name << " with the eye in it";
        const Vec3 ahead = maths::flat(eye.forward());
        baby().setPosition(middle - ahead * 3.5f);
        play("wait 0.4");
        EXPECT_FLOAT_EQ(mostShown(*prop), 1) << prop->name << " a few steps off";
        // Walked back towards it until the eye is a step from what it draws: still whole, as the baby walks by it.
        const Bounds drawn = drawnBounds(*prop);
        const auto eyeOff = [&] {
            return glm::distance(glm::clamp(eye.position(), drawn.min, drawn.max), eye.position());
        };
        for (float off = 3.5f; eyeOff() > 1.1f && off > 0; off -= 0.1f) {
            baby().setPosition(middle - ahead * off);
            play("wait 0.3");
        }
        // Not where the eye, drawing back off a wall or a toy box ahead, jumped from further off to nearer.
        if (eyeOff() < 0.9f) continue;
        ++stepOff;
        play("wait 0.1");
        EXPECT_FLOAT_EQ(mostShown(*prop), 1) << prop->name << " a step off";
    }
    EXPECT_GT(walkedInto, 3);
    EXPECT_GT(stepOff, 3);
}

// The nursery's shelves, drawers and bed stop the baby, yet the baby sliding along the wall past one had it fill the
// side of the view: beside the eye, it fades, enough to see the room past it; a step or two off it stands whole.
TEST_F(BabyHide, FurnitureBesideTheEyeFadesAndStandsWholeFromAcrossTheRoom) {
    openInPlay(1);
    const Ref<Object> dressing = map().object().find("Dressing");
    ASSERT_TRUE(dressing);
    const auto mostShown = [](const Object& prop) {
        float alpha = 0;
        for (const Ref<MeshRenderer>& piece : prop.getAllInChildren<MeshRenderer>()) {
            alpha = std::max(alpha, piece->tint.a);
        }
        return alpha;
    };
    for (Runner* runner : runners()) runner->object().setPosition(map().startPoint->position());
    int passed = 0;
    for (const Ref<Object>& prop : dressing->children()) {
        const Ref<Collider> body = prop->getInChildren<Collider>();
        if (!body || body->isTrigger()) continue;
        // On the room's side of it, as near as the body lets it come, facing along the wall.
        const Bounds box = drawnBounds(*prop);
        const Vec3 middle = maths::flat(box.centre());
        const Vec3 inward = maths::normalised(maths::flat(prop->forward()));
        const float depth = std::abs(glm::dot(box.size(), glm::abs(inward)));
        baby().setPosition(middle + inward * (depth / 2 + 0.6f));
        game().playerManager->playerMovement->lookAngles = {0, glm::degrees(std::atan2(inward.z, -inward.x)), 0};
        game().playerManager->playerMovement->rotateView(Vec3(0));
        play("wait 0.4");
        // Not one that stands mostly within the wall, which the baby cannot come beside.
        const Vec3 eye = Camera::main()->object().position();
        if (glm::distance(glm::clamp(eye, box.min, box.max), eye) > 1) continue;
        ++passed;
        EXPECT_LT(mostShown(*prop), 0.6f) << prop->name;
        // A step or two out into the room, it stands whole: one that stayed half see-through there read as a ghost.
        baby().setPosition(middle + inward * (depth / 2 + 2.2f));
        play("wait 0.4");
        EXPECT_FLOAT_EQ(mostShown(*prop), 1) << prop->name << " a step or two off";
        baby().setPosition(middle + inward * (depth / 2 + 5.0f));
        play("wait 0.4");
        EXPECT_FLOAT_EQ(mostShown(*prop), 1) << prop->name << " from across the room";
    }
    EXPECT_GE(passed, 4);
}

INSTANTIATE_TEST_SUITE_P(NurseryAndMeadow, BabyHideWalkedThrough,
                         testing::Values(WalkedThrough{1, "Dressing"}, WalkedThrough{2, "Landmarks"}));

// One swipe took two toys and the line said it got one while the count dropped by two; and a line that counted the
// catches in a row said GOT 1! at a second toy caught. It tells how many are caught in all, in digits, as it tells the
// toys left and as the ticked faces show.
TEST_F(BabyHide, TheCatchLineTellsHowManyAreCaughtInAll) {
    openInPlay(2);
    const std::vector<Runner*> free = runners();
    ASSERT_GE(free.size(), 3u);
    bringToBaby(*free[0]);
    bringToBaby(*free[1]);
    for (int frame = 0; frame < 40 && !(free[0]->isDead && free[1]->isDead); ++frame) play("wait 0.02");
    ASSERT_TRUE(free[0]->isDead && free[1]->isDead);
    EXPECT_EQ(game().uiManager->catchLine->text, fmt::format("GOT 2! {} TOYS LEFT", free.size() - 2));
    play(fmt::format("wait {}", Screens::kCatchLineSeconds + 0.5f));
    bringToBaby(*runners().front());
    play("wait 0.8");
    EXPECT_THAT(game().uiManager->catchLine->text, testing::StartsWith("GOT 3!")) << "a later catch adds to the count";
}

// The line that tells a catch shows at one size at every moment that it shows: one that swelled in from smaller was
// seen, a moment after a catch, as a smaller line than the one before.
TEST_F(BabyHide, TheCatchLineShowsAtOneSizeThroughout) {
    openInPlay(2);
    Runner& toy = *runners().front();
    bringToBaby(toy);
    const ui::Label& line = *game().uiManager->catchLine;
    std::vector<float> heights;
    for (int frame = 0; frame < 100; ++frame) {
        play("wait 0.02");
        if (line.object().isActiveInTree()) {
            // As drawn: the strip that holds it, and its scale.
            const Object& strip = *line.object().parent();
            heights.push_back(strip.get<ui::Box>()->screenRect().size().y * strip.worldScale().y);
        }
    }
    ASSERT_TRUE(toy.isDead);
    ASSERT_FALSE(heights.empty());
    EXPECT_NEAR(std::ranges::min(heights), std::ranges::max(heights), 0.5f);
}

// The line that tells a catch stood over the lesson's strip, which stays all the while the clock runs, and hid its
// words. They keep apart.
TEST_F(BabyHide, TheCatchLineKeepsOffTheLessonsStrip) {
    openInPlay(2);
    const Ref<Object> hint = game().uiManager->hint;
    ASSERT_TRUE(hint && hint->isActiveInTree());
    bringToBaby(*runners().front());
    const ui::Label& line = *game().uiManager->catchLine;
    for (int frame = 0; frame < 40 && !line.object().isActiveInTree(); ++frame) play("wait 0.02");
    ASSERT_TRUE(line.object().isActiveInTree());
    play("wait 0.3");
    const Rect caught = line.object().parent()->get<ui::Box>()->screenRect();
    // The lesson's words and the strip under them; the hand that shows the stick stands apart, low on the left.
    for (const Ref<Object>& piece : hint->children()) {
        if (piece->name == "Hand" || !piece->get<ui::Box>()) continue;
        const Rect lesson = piece->get<ui::Box>()->screenRect();
        EXPECT_FALSE(lesson.overlaps(caught))
            << "the catch line from " << caught.min.x << "," << caught.min.y << " meets the lesson's strip from "
            << lesson.min.x << "," << lesson.min.y << " to " << lesson.max.x << "," << lesson.max.y;
    }
}

// A baby who walks into a toy catches it at its eye, where its swell and fall would cover the view: such a toy
// neither swells nor stays, while one caught at arm's length does both.
TEST_F(BabyHide, AToyCaughtAtTheEyeIsGoneAtOnceWithoutSwelling) {
    openInPlay();
    Runner& runner = *runners().front();
    const Object& eye = Camera::main()->object();
    runner.object().setPosition(maths::flat(eye.position()) + maths::flat(eye.forward()) * 0.4f +
                                Vec3(0, baby().position().y, 0));
    EXPECT_LT(largestSwellOnceCaught(runner, 12), 1.02f);
    EXPECT_LT(runner.object().localScale().x, 0.05f);
}

// A toy a step or less before the eye, where it fills the view, is still drawn whole, plainly a toy: only with the eye
// all but in it does it fade. One faded to a ghost from a step off read as a blob that was then gone. Before play, so
// that nothing is caught.
TEST_F(BabyHide, AToyAStepFromTheEyeStaysWholeAndFadesOnlyWithTheEyeInIt) {
    open();
    faceTheLongWall();
    Runner& toy = oneToyStandingStill();
    for (const auto& [ahead, isFaded] : {std::pair{1.1f, false}, {0.8f, false}, {0.3f, true}}) {
        SCOPED_TRACE(fmt::format("{} before the eye", ahead));
        const Object& eye = Camera::main()->object();
        toy.object().setPosition(maths::flat(eye.position() + eye.forward() * ahead) + Vec3(0, baby().position().y, 0));
        toy.object().setEuler({0, 180, 0});
        play("wait 0.5");
        EXPECT_GT(drawnShare(toy), 0.9f) << "filling the view";
        EXPECT_EQ(toy.object().get<SeeThrough>()->isFaded(), isFaded);
    }
}

// The counter shows the faces of the toys to catch, not one picture for all: each is the face of a toy on the map, and
// a catch turns the first free one red and ticks it with the face of the toy caught, while the rest still show theirs.
TEST_F(BabyHide, TheCounterShowsTheToysOwnFacesAndTicksTheCaughtOnes) {
    openInPlay(2);
    Screens& screens = *game().uiManager;
    const auto faceAt = [&](std::size_t slot) {
        return screens.skulls[slot]->object().parent()->find("Face")->get<ui::Image>()->sprite;
    };
    const auto isTicked = [&](std::size_t slot) {
        return screens.skulls[slot]->object().parent()->find("Tick")->isActiveInTree();
    };
    const auto faceOf = [&](const Runner& runner) { return screens.faces[runner.variant()]; };
    std::vector<Runner*> free = runners();
    ASSERT_EQ(screens.skulls.size(), free.size());
    std::multiset<Texture*> shown, onTheMap;
    for (std::size_t slot = 0; slot < free.size(); ++slot) {
        shown.insert(faceAt(slot).get());
        onTheMap.insert(faceOf(*free[slot]).get());
        EXPECT_FALSE(isTicked(slot));
    }
    EXPECT_EQ(shown, onTheMap);
    Runner& caught = *free.back();
    const Sprite caughtFace = faceOf(caught);
    bringToBaby(caught);
    for (int frame = 0; frame < 40 && !caught.isDead; ++frame) play("wait 0.02");
    ASSERT_TRUE(caught.isDead);
    play("wait 0.1");
    EXPECT_EQ(faceAt(0), caughtFace);
    EXPECT_TRUE(isTicked(0));
    EXPECT_EQ(screens.skulls[0]->colour, Colour(1, 0, 0, 1));
    // The caught one's face keeps its own colours, untinted, on a cream backing that stays cream inside the red ring,
    // so that it still plainly tells which toy it was rather than sink into the red ground.
    const auto inSlot = [&](std::size_t slot, std::string_view name) {
        return screens.skulls[slot]->object().parent()->find(name)->get<ui::Image>();
    };
    for (std::size_t slot = 0; slot < free.size(); ++slot) {
        EXPECT_EQ(inSlot(slot, "Face")->colour, colours::white) << slot;
        EXPECT_EQ(inSlot(slot, "Backing")->colour, inSlot(free.size() - 1, "Ground")->colour) << slot;
    }
    // The caught one traded places with the one that stood first; every other keeps its place, where all of them used
    // to move along at each catch.
    for (std::size_t slot = 1; slot < free.size(); ++slot) {
        EXPECT_FALSE(isTicked(slot)) << slot;
        EXPECT_EQ(faceAt(slot), faceOf(*free[slot + 1 < free.size() ? slot : 0])) << slot;
        EXPECT_NE(screens.skulls[slot]->colour, Colour(1, 0, 0, 1)) << slot;
    }
}

// A baby who walks on into a toy still tumbling back from the catch does not have it across the whole view: it is gone
// at once, before it has landed.
TEST_F(BabyHide, AToyThatTheBabyWalksIntoAsItTumblesBackIsGoneAtOnce) {
    openInPlay();
    Runner& runner = *runners().front();
    bringToBaby(runner);
    for (int frame = 0; frame < 30 && !runner.isDead; ++frame) play("wait 0.02");
    ASSERT_TRUE(runner.isDead);
    baby().setPosition(runner.object().position() - baby().forward() * 0.5f);
    play("wait 0.2");
    EXPECT_LT(runner.object().localScale().x, 0.1f);
    static_assert(0.2f < Runner::kKnockBackSeconds);
}

// A baby who walks on over a toy that it has just caught does not have the fallen toy across its view: it shrinks away
// at once, well before those further off do.
TEST_F(BabyHide, AFallenToyThatTheBabyWalksUpToShrinksAwayAtOnce) {
    openInPlay();
    Runner& runner = *runners().front();
    bringToBaby(runner);
    play("wait 0.6");
    ASSERT_TRUE(runner.isDead);
    EXPECT_GT(runner.object().localScale().x, Runner::kFallenShare - 0.05f) << "lying fallen, not shrinking away";
    baby().setPosition(runner.object().position() - baby().forward() * 0.8f);
    play(fmt::format("wait {}", Runner::kShrinkSeconds + 0.1f));
    ASSERT_TRUE(runner.object().isActiveInTree());
    EXPECT_LT(runner.object().localScale().x, 0.05f);
}

// Walked up to a wall, the baby's eye draws back and sees over it, so that the wall does not fill the screen with one
// colour.
// A hedge stands below the baby's eye, so that the view passes over it; walked up to, the eye still keeps off it,
// rather than having its top fill the lower half of the view.
TEST_F(BabyHide, TheEyeKeepsOffALowHedgeThatTheBabyWalksUpTo) {
    open(2);
    const Object& eye = baby().getInChildren<Camera>()->object();
    const Vec3 ahead = baby().forward();
    const QueryFilter pastTheBaby = QueryFilter(~LayerMask{baby().layer()}).solidOnly();
    const Vec3 low(0, 0.4f, 0);
    // The meadow's pen stands ahead of where the baby starts.
    const auto hedge = physics::raycast({baby().position() + low, ahead}, 30, pastTheBaby);
    ASSERT_TRUE(hedge.has_value());
    ASSERT_FALSE(physics::raycast({eye.position(), ahead}, hedge->distance + 1, pastTheBaby).has_value())
        << "the view passes over it";
    baby().setPosition(baby().position() + ahead * (hedge->distance - 0.6f));
    play("wait 0.6");
    const Vec3 eyeLow(eye.position().x, baby().position().y + low.y, eye.position().z);
    const auto near = physics::raycast({eyeLow, ahead}, 30, pastTheBaby);
    ASSERT_TRUE(near.has_value());
    EXPECT_GT(near->distance, 1.2f) << near->object().name;
}

TEST_F(BabyHide, TheEyeKeepsOffAWallThatTheBabyWalksUpTo) {
    open();
    const Object& eye = baby().getInChildren<Camera>()->object();
    const Vec3 ahead = baby().forward();
    const QueryFilter pastTheBaby = QueryFilter(~LayerMask{baby().layer()}).solidOnly();
    const auto wall = physics::raycast({eye.position(), ahead}, 30, pastTheBaby);
    ASSERT_TRUE(wall.has_value());
    // Up against it, as near as the body lets it come.
    baby().setPosition(baby().position() + ahead * (wall->distance - 0.6f));
    play("wait 0.6");
    const auto near = physics::raycast({eye.position(), eye.forward()}, 30, pastTheBaby);
    ASSERT_TRUE(near.has_value());
    EXPECT_GT(near->distance, 1.2f) << near->object().name;
    // The top of the view passes over it, to the room beyond.
    const Ray top = baby().getInChildren<Camera>()->viewportPointToRay({0.5f, 0.95f});
    EXPECT_FALSE(physics::raycast(top, 2 * near->distance, pastTheBaby).has_value());
}

// A player back for another level is told the rule again in a line that reads at a glance: over the far side of the
// view, clear of the clock, the row of toys, the baby's hands and the stick, in letters taller than the clock's.
TEST_F(BabyHide, TheOpeningHintStandsClearOfTheHudTheHandsAndTheStick) {
    openInPlay(2);
    const Screens& screens = *game().uiManager;
    ASSERT_TRUE(screens.hint->isActiveInTree());
    const ui::Label& line = *screens.hint->getInChildren<ui::Label>();
    const Rect place = line.box().screenRect();
    EXPECT_GT(place.min.y, Screen::size().y / 2);
    EXPECT_LT(place.max.y, Screen::size().y);
    // The stick as it shows, its ring and the mark where it rests; the touches that it takes reach over the left half.
    const Ref<Object> others[] = {screens.timeText->object().parent(), screens.skullRow,
                                  screens.joystick->background->object(), screens.joystick->restMark->object()};
    for (const Ref<Object>& other : others) {
        EXPECT_TRUE(place.intersection(other->get<ui::Box>()->screenRect()).isEmpty()) << other->name;
    }
    const auto lineHeight = [](const ui::Label& label) { return label.block().size.y / label.block().lines; };
    EXPECT_GT(lineHeight(line), lineHeight(*screens.timeText));
}

// A toy a stride ahead on the baby's left, just out of its reach, shows clear of the stick while the baby walks at it
// with the stick pushed forward from where it rests.
TEST_F(BabyHide, AToyNearTheBabysLeftShowsClearOfTheStickWalkedForward) {
    openInPlay();
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    play(fmt::format("press 0 {} {}; move 0 {} {}; wait 0.1", rest.x, rest.y, rest.x, rest.y + 150));
    ASSERT_GT(stick.vertical(), 0.9f);
    const Object& look = *game().playerManager->playerMovement->lookRig;
    const Vec3 ahead = glm::normalize(Vec3(look.forward().x, 0, look.forward().z));
    const Vec3 left{-ahead.z, 0, ahead.x};
    const Vec3 feet = Vec3(look.position().x, 0, look.position().z) + ahead * 1.7f + left * 1.35f;
    const Camera& eye = *Camera::main();
    const Rect covered[] = {stick.background->screenRect(), stick.knob->screenRect()};
    for (const float height : {0.3f, 0.6f, 0.9f, 1.2f}) {
        const Vec3 shown = eye.worldToScreen(feet + Vec3(0, height, 0));
        ASSERT_GT(shown.z, 0);
        for (const Rect& rect : covered) EXPECT_FALSE(rect.contains(Vec2(shown))) << height;
    }
}

// Walked into, nothing but a room's wall fills the view: on every map the cover, and on the open maps the hedges too,
// stand below the baby's eye, so that a toy that stops behind them shows its head over them.
TEST_F(BabyHide, CoverAndHedgesStandBelowTheBabysEye) {
    // The nursery, the playroom and the snowy yard are walled rooms.
    const std::pair<int, bool> kMaps[] = {{1, true}, {2, false}, {3, false}, {4, true}, {5, true}, {6, false}};
    open(1);
    const float eye = game().playerManager->playerMovement->lookRig->position().y;
    for (const auto& [level, hasRoomWalls] : kMaps) {
        SCOPED_TRACE(fmt::format("level {}", level));
        GameHost::instance->curGameLevel = level;
        game().mapManager->loadMap();
        play("wait 0");
        int cover = 0;
        int walls = 0;
        for (const Ref<Collider>& collider : map().object().find("Walls")->getAllInChildren<Collider>()) {
            if (collider->isTrigger()) continue;
            const Bounds bounds = collider->bounds();
            // A wall takes whole cells; a piece of cover stands inside one.
            const bool isCover = std::min(bounds.size().x, bounds.size().z) < 0.95f * kCellSide;
            (isCover ? cover : walls) += 1;
            if (isCover || !hasRoomWalls) {
                EXPECT_LT(bounds.max.y, eye) << collider->object().name;
            }
        }
        EXPECT_GT(cover, 0);
        EXPECT_GT(walls, 0);
    }
}

// The stick pushed straight up walks the baby straight along its view, whichever way it looks, and fast enough to close
// on the fastest toy from behind.
TEST_F(BabyHide, TheStickPushedStraightUpWalksAlongTheViewFasterThanAnyToy) {
    constexpr float kFastestToy = 3.5f;
    constexpr float kSeconds = 0.5f;
    openInPlay(2);
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    BabyMovement& movement = *game().playerManager->playerMovement;
    // Into the open from where the baby starts, clear of the bales.
    for (const float yaw : {0.0f, 90.0f, -90.0f, 25.0f}) {
        SCOPED_TRACE(fmt::format("yaw {}", yaw));
        baby().setPosition(map().startPoint->position());
        movement.lookAngles = {0, yaw, 0};
        movement.rotateView(Vec3(0));
        const Vec3 ahead = glm::normalize(Vec3(movement.lookRig->forward().x, 0, movement.lookRig->forward().z));
        const Vec3 from = baby().position();
        play(fmt::format("press 0 {} {}; move 0 {} {}; wait {}", rest.x, rest.y, rest.x, rest.y + 150, kSeconds));
        const Vec3 walked = baby().position() - from;
        play("release 0; wait 0.1");
        EXPECT_GT(glm::dot(walked, ahead) / kSeconds, kFastestToy * 1.5f);
        EXPECT_LT(std::abs(glm::dot(walked, Vec3(-ahead.z, 0, ahead.x))), 0.05f * glm::length(walked));
    }
}

// Pushed any of eight ways, the stick walks the baby that way, to the side that its sideways part points, and never
// turns the view; dragged any of eight ways, the right thumb turns the view to the side that its sideways part points,
// and a drag across half the screen turns it about round, so that a toy behind is faced in one stroke.
TEST_F(BabyHide, TheStickWalksTheWayItIsPushedAndADragTurnsTheWayItGoes) {
    openInPlay(2);
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    BabyMovement& movement = *game().playerManager->playerMovement;
    const Vec2 pad(1350, 600);
    for (int step = 0; step < 8; ++step) {
        const Vec2 way(std::cos(glm::radians(45.0f * step)), std::sin(glm::radians(45.0f * step)));
        SCOPED_TRACE(fmt::format("{} degrees", 45 * step));
        const float sideways = std::abs(way.x) < 0.1f ? 0.0f : way.x;
        faceDownTheMap();
        const Vec3 from = baby().position(), right = maths::flat(movement.lookRig->right());
        const Vec2 push = rest + way * 120.0f;
        play(fmt::format("press 0 {} {}; move 0 {} {}; wait 0.3", rest.x, rest.y, push.x, push.y));
        EXPECT_NEAR(movement.lookAngles.y, 0, 0.01f) << "the stick turned the view";
        const float walkedAside = glm::dot(baby().position() - from, right);
        play("release 0; wait 0.1");
        if (sideways == 0) {
            EXPECT_LT(std::abs(walkedAside), 0.05f);
        } else {
            EXPECT_GT(walkedAside * sideways, 0.3f) << walkedAside;
        }
        faceDownTheMap();
        std::string drag = fmt::format("press 1 {} {}", pad.x, pad.y);
        for (int part = 1; part <= 5; ++part) {
            const Vec2 at = pad + way * (40.0f * part);
            drag += fmt::format("; move 1 {} {}", at.x, at.y);
        }
        play(drag + "; release 1; wait 0.05");
        const float turned = std::remainder(movement.lookAngles.y, 360.0f);
        if (sideways == 0) {
            EXPECT_NEAR(turned, 0, 0.01f);
        } else {
            EXPECT_GT(turned * sideways, 0) << turned;
        }
    }
    // Across half the screen, above the stick, in strokes as a thumb makes them.
    faceDownTheMap();
    for (float x = Screen::size().x / 2; x < Screen::size().x; x += 40)
        play(fmt::format("{} {} 750", x == Screen::size().x / 2 ? "press 1" : "move 1", x));
    play("release 1; wait 0.05");
    const float across = movement.lookAngles.y;
    EXPECT_GT(across, 150);
    EXPECT_LT(across, 210);
}

// The last toys are the hardest to find: once two are left, an arrow at the edge of the view points to each that is out
// of sight, and before then none does.
// Walked into a wall at a slant, the baby slides along it at nearly its full pace, rather than crawling along with the
// share of its pace that lies along the wall; walked straight into, the wall still stops it.
TEST_F(BabyHide, TheBabySlidesAlongAWallThatItWalksIntoAtASlant) {
    constexpr float kSeconds = 0.6f;
    openInPlay();
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    BabyMovement& movement = *game().playerManager->playerMovement;
    // The back wall stands a step behind where the baby starts, facing +z; the row runs clear to the right.
    const auto walk = [&](Vec2 push) {
        baby().setPosition(map().startPoint->position());
        movement.lookAngles = {0, 0, 0};
        movement.rotateView(Vec3(0));
        const Vec3 from = baby().position();
        play(fmt::format("press 0 {} {}; move 0 {} {}; wait {}", rest.x, rest.y, rest.x + push.x, rest.y + push.y,
                         kSeconds));
        const Vec3 walked = baby().position() - from;
        play("release 0; wait 0.1");
        return walked;
    };
    // Sixty degrees into the wall, towards the right.
    const Vec3 slid = walk(Vec2(0.5f, -0.866f) * 150.0f);
    EXPECT_GT(slid.x, 0.8f * movement.walkSpeed * kSeconds);
    EXPECT_GT(slid.z, -1.0f) << "it never passes the wall";
    const Vec3 stopped = walk({0, -150});
    EXPECT_LT(std::abs(stopped.x), 0.1f);
    EXPECT_LT(glm::length(stopped), 1.0f);
}

// Only a drag turns the view: walked into a hedge at a slant with the stick pushed straight up, the baby slides along
// it and still looks the way it did.
TEST_F(BabyHide, WalkingIntoAHedgeAtASlantLeavesTheViewsHeading) {
    openInPlay(2);
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    BabyMovement& movement = *game().playerManager->playerMovement;
    const Object& eye = Camera::main()->object();
    const auto heading = [&] { return glm::degrees(std::atan2(eye.forward().x, eye.forward().z)); };
    // Up the map: the meadow's pen stands that way from where the baby starts, and the baby walks at it from a stride
    // short of it.
    const Vec3 start = map().startPoint->position(), ahead(0, 0, 1);
    const QueryFilter pastTheBaby = QueryFilter(~LayerMask{baby().layer()}).solidOnly();
    const auto hedge = physics::raycast({start + Vec3(0, 0.4f, 0), ahead}, 30, pastTheBaby);
    ASSERT_TRUE(hedge.has_value());
    for (const float yaw : {40.0f, -40.0f}) {
        SCOPED_TRACE(fmt::format("yaw {}", yaw));
        baby().setPosition(start + ahead * (hedge->distance - 1.5f));
        movement.lookAngles = {0, glm::degrees(std::atan2(ahead.x, ahead.z)) + yaw, 0};
        movement.rotateView(Vec3(0));
        play("wait 0.1");
        const float before = heading();
        const Vec3 from = baby().position();
        play(fmt::format("press 0 {} {}; move 0 {} {}; wait 1", rest.x, rest.y, rest.x, rest.y + 150));
        const Vec3 walked = baby().position() - from;
        play("release 0; wait 0.1");
        const Vec3 looked = glm::normalize(Vec3(eye.forward().x, 0, eye.forward().z));
        ASSERT_GT(glm::length(walked), 3.0f);
        ASSERT_LT(glm::dot(glm::normalize(walked), looked), std::cos(glm::radians(20.0f))) << "it slid along the hedge";
        EXPECT_NEAR(std::remainder(heading() - before, 360.0f), 0, 1.0f);
    }
}

// Slid along a shelf, a hedge or a wall, the eye stays out of it: nothing solid comes nearer than a step to the view's
// middle and its edges, and the hands in the view are in the open.
TEST_F(BabyHide, TheEyeAndTheHandsStayOutOfShelvesAndHedgesThatTheBabySlidesAlong) {
    struct Stand {
        int level;
        Vec3 at;
        float yaw;
    };
    // Along the nursery's left wall into its bookcase, and along its right wall into the other; into the hedge ahead of
    // where the baby starts on the meadow, the orchard and the sweet shop's garden, at a slant and nearly along it.
    const Stand kStands[] = {{1, {-10.3f, 0, 5.5f}, 180}, {1, {10.3f, 0, 5.5f}, 180}, {2, {0, 0, 0}, 40},
                             {2, {0, 0, 0}, -40},         {3, {0, 0, 0}, 40},         {2, {0, 0, 0}, 75},
                             {2, {0, 0, 0}, -75},         {3, {0, 0, 0}, 75},         {3, {0, 0, 0}, -75},
                             {6, {0, 0, 0}, 75},          {6, {0, 0, 0}, -75}};
    openInPlay();
    const QueryFilter pastTheBaby = QueryFilter(~LayerMask{baby().layer()}).solidOnly();
    // Nothing solid comes near the view's middle and edges, and the eye and the hands are outside every piece of the
    // walls and the dressing as drawn.
    const auto lookOver = [&] {
        const Camera& eye = *Camera::main();
        float nearest = 30;
        for (const float x : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
            for (const float y : {0.02f, 0.25f, 0.5f}) {
                if (const auto hit = physics::raycast(eye.viewportPointToRay({x, y}), 30, pastTheBaby)) {
                    nearest = std::min(nearest, hit->distance);
                }
            }
        }
        EXPECT_GT(nearest, 0.5f);
        // Drawn, not only solid: the eye and the hands are outside every piece of the walls and the dressing.
        std::vector<std::pair<std::string, Vec3>> points{{"eye", eye.object().position()}};
        for (const char* name : {"RightArm", "LeftArm"}) {
            const Ref<Object> arm = baby().findBelow(name);
            ASSERT_TRUE(arm) << name;
            points.emplace_back(name, arm->position());
        }
        for (const char* part : {"Walls", "Dressing"}) {
            const Ref<Object> pieces = map().object().find(part);
            if (!pieces) continue;
            for (const Ref<MeshRenderer>& piece : pieces->getAllInChildren<MeshRenderer>()) {
                const Bounds box = piece->bounds();
                for (const auto& [name, point] : points) {
                    const bool isInside =
                        glm::all(glm::greaterThan(point, box.min)) && glm::all(glm::lessThan(point, box.max));
                    EXPECT_FALSE(isInside) << name << " in " << piece->object().name;
                }
            }
        }
    };
    for (const Stand& stand : kStands) {
        SCOPED_TRACE(fmt::format("level {} at {},{} yaw {}", stand.level, stand.at.x, stand.at.z, stand.yaw));
        const Vec2 rest = loadInPlay(stand.level);
        BabyMovement& movement = *game().playerManager->playerMovement;
        Vec3 from = stand.at;
        float yaw = stand.yaw;
        if (stand.level > 1) {
            // A stride short of what stands ahead of the start.
            const Vec3 start = map().startPoint->position(), ahead = map().startPoint->forward();
            const auto hedge = physics::raycast({start + Vec3(0, 0.4f, 0), ahead}, 30, pastTheBaby);
            ASSERT_TRUE(hedge.has_value());
            from = start + ahead * (hedge->distance - 1.5f);
            yaw += glm::degrees(std::atan2(ahead.x, ahead.z));
        } else {
            from.y = baby().position().y;
        }
        baby().setPosition(from);
        movement.lookAngles = {0, yaw, 0};
        movement.rotateView(Vec3(0));
        play(fmt::format("press 0 {} {}; move 0 {} {}", rest.x, rest.y, rest.x, rest.y + 150));
        for (int step = 0; step < 12; ++step) {
            SCOPED_TRACE(fmt::format("step {}", step));
            play("wait 0.1");
            lookOver();
        }
        play("release 0; wait 0.1");
    }
}

// Brushed along a wall or a hedge at a slant, the eye glides to where it stands off it, never springing there: a
// jump of the eye aside or back across a frame, with a wall a step off, swept the wall's lines across the view and read
// as the view turning on its own.
TEST_F(BabyHide, TheEyeGlidesOffAWallOrAHedgeThatTheBabyBrushesAlong) {
    // Back and aside together, in a frame: a walk's step is a tenth of a unit.
    constexpr float kMostStep = 0.09f;
    struct Stand {
        int level;
        float yaw;
        /// The stick's push, off straight up, in degrees.
        float push;
    };
    const Stand kStands[] = {{1, 20, 0}, {1, -35, 30}, {2, 20, 0},  {2, -35, 0}, {2, 50, -30},
                             {3, 35, 0}, {3, -50, 0},  {3, 20, 30}, {6, 35, 0},  {6, -20, -30}};
    openInPlay();
    const QueryFilter pastTheBaby = QueryFilter(~LayerMask{baby().layer()}).solidOnly();
    struct Steps {
        std::optional<Vec3> at;
        float most = 0;
    };
    const auto steps = std::make_shared<Steps>();
    eachFrame([steps](GameController& playing) {
        const Object& rig = *playing.playerManager->playerMovement->lookRig;
        const Object& eye = Camera::main()->object();
        // Where the eye stands from the rig, as the view sees it.
        const Vec3 at = glm::inverse(rig.rotation()) * (eye.position() - rig.position());
        if (steps->at) steps->most = std::max(steps->most, glm::length(at - *steps->at));
        steps->at = at;
    });
    for (const Stand& stand : kStands) {
        SCOPED_TRACE(fmt::format("level {} yaw {} push {}", stand.level, stand.yaw, stand.push));
        const Vec2 rest = loadInPlay(stand.level);
        BabyMovement& movement = *game().playerManager->playerMovement;
        // Two strides short of what stands ahead of the start.
        const Vec3 start = map().startPoint->position(), ahead = map().startPoint->forward();
        const auto wall = physics::raycast({start + Vec3(0, 0.4f, 0), ahead}, 30, pastTheBaby);
        ASSERT_TRUE(wall.has_value());
        baby().setPosition(start + ahead * (wall->distance - 2.0f));
        movement.lookAngles = {0, stand.yaw + glm::degrees(std::atan2(ahead.x, ahead.z)), 0};
        movement.rotateView(Vec3(0));
        play("wait 0.5");
        const Vec3 from = baby().position();
        steps->at.reset();
        steps->most = 0;
        const Vec2 push = stickPushed(rest, stand.push);
        play(fmt::format("press 0 {} {}; move 0 {} {}; wait 1.5", rest.x, rest.y, push.x, push.y));
        const float walked = glm::length(baby().position() - from);
        play("release 0; wait 0.3");
        ASSERT_GT(walked, 3.0f) << "it walked up to it and along it";
        EXPECT_LT(steps->most, kMostStep);
    }
    simulation().onFrame.clear();
}

// Walked at the narrow end of a bookcase, or along a wall into one, at a slant, the baby rounds it: its way of walking
// turns by no more than a few degrees from one frame to the next and it gets past. Turned to full pace round the end's
// corner in a single step, the body whipped sideways, which read as the view turning on its own.
TEST_F(BabyHide, TheBabyRoundsTheEndOfABookcaseRatherThanWhippingRoundIt) {
    constexpr float kMostTurn = 12;
    struct Stand {
        Vec3 at;
        float yaw;
        /// The stick's push, off straight up, in degrees.
        float push;
    };
    // Down the nursery's left wall at the end of the bookcase that stands against it, and up its long wall at the end
    // of the one there, each at several slants, pushed straight up and a little aside.
    const Stand kStands[] = {{{-9.9f, 0, 6.5f}, 180, 0},  {{-9.3f, 0, 6.5f}, 190, 0},  {{-9.6f, 0, 6.5f}, 180, -20},
                             {{-9.0f, 0, 6.5f}, 195, 0},  {{-5.0f, 0, -6.5f}, 225, 0}, {{-9.0f, 0, -6.5f}, 150, 0},
                             {{-9.6f, 0, 6.5f}, 175, 15}, {{-8.5f, 0, -6.5f}, 140, 20}};
    openInPlay();
    for (Runner* toy : runners()) toy->object().setPosition(baby().position() + Vec3(12, 0, 0));
    struct Walk {
        std::optional<Vec3> at;
        std::optional<float> heading;
        float most = 0;
    };
    const auto walk = std::make_shared<Walk>();
    eachFrame([walk](GameController& playing) {
        if (!walk->at) {
            walk->at = playing.playerManager->object().position();
            return;
        }
        const Vec3 at = playing.playerManager->object().position();
        // A frame without a physics step moves nothing; a slow one, pressed against cover, has no way to speak of.
        const float stepped = walk->at ? glm::length(maths::flat(at - *walk->at)) : 0.0f;
        if (stepped < 0.01f) return;
        if (stepped > 0.06f) {
            const Vec3 step = at - *walk->at;
            const float heading = glm::degrees(std::atan2(step.x, step.z));
            if (walk->heading) {
                walk->most = std::max(walk->most, std::abs(std::remainder(heading - *walk->heading, 360.0f)));
            }
            walk->heading = heading;
        } else {
            walk->heading.reset();
        }
        walk->at = at;
    });
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    BabyMovement& movement = *game().playerManager->playerMovement;
    for (const Stand& stand : kStands) {
        SCOPED_TRACE(fmt::format("at {},{} yaw {} push {}", stand.at.x, stand.at.z, stand.yaw, stand.push));
        baby().setPosition({stand.at.x, baby().position().y, stand.at.z});
        movement.lookAngles = {0, stand.yaw, 0};
        movement.rotateView(Vec3(0));
        play("wait 0.2");
        const Vec3 from = baby().position();
        const Vec2 push = stickPushed(rest, stand.push);
        play(fmt::format("press 0 {} {}; move 0 {} {}; wait 0.05", rest.x, rest.y, push.x, push.y));
        *walk = {};
        play("wait 1.2");
        const float walked = glm::length(maths::flat(baby().position() - from));
        play("release 0; wait 0.2");
        EXPECT_GT(walked, 3.5f) << "it got past";
        EXPECT_LT(walk->most, kMostTurn);
    }
    simulation().onFrame.clear();
}

// A toy that stands high in the view under the clock shows through: the clock fades while it stands there, and comes
// back once it has gone. The stick's ring stays on top and whole over a toy: faded, the toy read as drawn over it.
TEST_F(BabyHide, TheClockFadesWhileAToyStandsUnderItAndTheSticksRingStaysWhole) {
    openInPlay();
    Runner& toy = oneToyStandingStill();
    const Screens& screens = *game().uiManager;
    BabyMovement& movement = *game().playerManager->playerMovement;
    const std::vector<std::pair<std::string, Object*>> covers{{"ring", &screens.joystick->object()},
                                                              {"clock", screens.timeText->object().parent().get()}};
    for (const auto& [name, cover] : covers) {
        SCOPED_TRACE(name);
        const Rect under =
            name == "ring" ? screens.joystick->restMark->screenRect() : cover->get<ui::Box>()->screenRect();
        // Facing the room from where the baby starts, with the view tilted as far as it takes for the toy to stand
        // under the cover.
        std::optional<std::pair<float, Vec3>> spot;
        for (const float pitch : {0.0f, -15.0f, -30.0f, 15.0f, 30.0f, 45.0f, 60.0f}) {
            baby().setPosition(map().startPoint->position());
            movement.lookAngles = {pitch, 0, 0};
            movement.rotateView(Vec3(0));
            play("wait 0.05");
            const Camera& eye = *Camera::main();
            float nearest = std::min(under.size().x, under.size().y) / 4;
            for (float ahead = 1.5f; ahead < 6; ahead += 0.25f) {
                for (float across = -4; across < 4; across += 0.1f) {
                    const Vec3 at = beforeTheBaby(ahead, across);
                    const Vec3 seen = eye.worldToScreen(at + Vec3(0, 0.8f, 0));
                    const float off = glm::distance(Vec2(seen), under.centre());
                    if (seen.z > 0 && off < nearest) {
                        nearest = off;
                        spot = std::pair{pitch, at};
                    }
                }
            }
            if (spot) break;
        }
        ASSERT_TRUE(spot.has_value()) << "a spot under it";
        movement.lookAngles = {spot->first, 0, 0};
        movement.rotateView(Vec3(0));
        toy.object().setPosition(spot->second);
        play("wait 0.4");
        ASSERT_FALSE(toy.isDead);
        if (name == "ring") {
            EXPECT_GT(cover->get<ui::Group>()->alpha, 0.9f);
        } else {
            EXPECT_LT(cover->get<ui::Group>()->alpha, 0.5f);
        }
        toy.object().setPosition(baby().position() - baby().forward() * 6.0f);
        play("wait 0.6");
        EXPECT_GT(cover->get<ui::Group>()->alpha, 0.9f);
    }
}

// Close by on the left, a toy stands taller on the screen than the stick's ring: with its feet below the ring and its
// middle above it, its legs pass under the ring, and the ring stays whole over them.
TEST_F(BabyHide, TheSticksRingStaysWholeWhileTheLegsOfAToyCloseByPassUnderIt) {
    openInPlay();
    Runner& toy = oneToyStandingStill();
    const Screens& screens = *game().uiManager;
    faceTheLongWall();
    play("wait 0.05");
    const Camera& eye = *Camera::main();
    const Rect ring = screens.joystick->restMark->screenRect();
    std::optional<Vec3> spot;
    float nearest = ring.size().y / 6;
    for (float ahead = 1.2f; ahead < 2.5f; ahead += 0.05f) {
        for (float across = -3; across < 0; across += 0.05f) {
            const Vec3 at = beforeTheBaby(ahead, across);
            const Vec3 legs = eye.worldToScreen(at + Vec3(0, 0.4f, 0));
            // Its feet, its middle and its head all clear of the ring.
            const bool isLineClear = std::ranges::none_of(std::array{0.2f, 0.8f, 1.45f}, [&](float up) {
                const Vec2 seen(eye.worldToScreen(at + Vec3(0, up, 0)));
                return ring.contains(seen) || screens.joystick->background->screenRect().contains(seen);
            });
            const float off = glm::distance(Vec2(legs), ring.centre());
            if (legs.z > 0 && isLineClear && off < nearest) {
                nearest = off;
                spot = at;
            }
        }
    }
    ASSERT_TRUE(spot.has_value()) << "a spot with only the legs under the ring";
    // So near, the toy is within the baby's reach: the touch is held off, so that it stays there to be looked at.
    for (const Ref<Collider>& touch : baby().getAllInChildren<Collider>()) {
        if (touch->isTrigger()) touch->setEnabled(false);
    }
    toy.object().setPosition(*spot);
    play("wait 0.4");
    ASSERT_FALSE(toy.isDead);
    EXPECT_GT(screens.joystick->object().get<ui::Group>()->alpha, 0.9f);
}

// Walked straight into one of the nursery's toy boxes, the baby slides round it by an end and goes on, rather than
// stand stuck against it; walked straight into a wall, it still stops.
TEST_F(BabyHide, TheBabyWalkedStraightIntoAToyBoxGoesRoundIt) {
    openInPlay();
    for (Runner* toy : runners()) toy->object().setPosition(baby().position() + Vec3(12, 0, 0));
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    BabyMovement& movement = *game().playerManager->playerMovement;
    // The box in the third column of the nursery's eighth row, and the baby two and a half metres before it.
    const Vec3 box(-4 * kCellSide, 0, -2 * kCellSide);
    ASSERT_FALSE(physics::overlapSphere(box + Vec3(0, 0.4f, 0), 0.2f, QueryFilter().solidOnly()).empty()) << "a box";
    baby().setPosition(box - Vec3(0, 0, 2.5f));
    movement.lookAngles = {0, 0, 0};
    movement.rotateView(Vec3(0));
    play(fmt::format("press 0 {} {}; move 0 {} {}; wait 1.5", rest.x, rest.y, rest.x, rest.y + 150));
    const Vec3 at = baby().position();
    play("release 0; wait 0.1");
    EXPECT_GT(at.z, box.z) << "past the box";
}

// Let go, the stick leaves a faint ring where it rests, every time and not only before it is first worked, so that the
// thumb finds it again.
TEST_F(BabyHide, TheSticksRestMarkShowsWheneverItIsLetGo) {
    openInPlay();
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    EXPECT_TRUE(stick.restMark->object().isActiveInTree());
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(fmt::format("time {}", time));
        play(fmt::format("press 0 {} {}; move 0 {} {}; wait 0.3", rest.x, rest.y, rest.x + 40, rest.y + 150));
        EXPECT_FALSE(stick.restMark->object().isActiveInTree());
        play("release 0; wait 0.2");
        EXPECT_FALSE(stick.background->object().isActiveInTree());
        EXPECT_TRUE(stick.restMark->object().isActiveInTree());
    }
}

// The stick's ring never stands over the band halfway up the view where the toys being chased run: a thumb pressed high
// on the left gets it low, or the view rather than the stick; and once let go, the arrow keys work the ring in its
// corner, where they came down wherever the last thumb had been.
TEST_F(BabyHide, TheSticksRingKeepsBelowTheMiddleOfTheViewAndTheKeysWorkItInItsCorner) {
    openInPlay();
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    const float middleBand = Screen::size().y * 0.45f;
    for (const Vec2& thumb : {Vec2(600, 470), Vec2(600, 560), Vec2(300, 640), rest + Vec2(60, 40)}) {
        SCOPED_TRACE(fmt::format("thumb at {} {}", thumb.x, thumb.y));
        play(fmt::format("press 0 {} {}; move 0 {} {}; wait 0.2", thumb.x, thumb.y, thumb.x + 10, thumb.y + 30));
        if (stick.background->object().isActiveInTree()) {
            EXPECT_LT(stick.background->screenRect().max.y, middleBand);
        }
        play("release 0; wait 0.2");
        const Vec3 from = baby().position();
        engine::input_feed::key("up", true);
        play("wait 0.3");
        ASSERT_TRUE(stick.background->object().isActiveInTree());
        EXPECT_LT(glm::distance(stick.background->screenRect().centre(), rest), 2.0f);
        EXPECT_GT(stick.vertical(), 0.9f);
        engine::input_feed::key("up", false);
        play("wait 0.2");
        EXPECT_GT(glm::distance(baby().position(), from), 1.0f) << "the keys walked the baby";
    }
}

// A drag that turns the view, begun on the right and ended on the left over where the stick takes touches, turns the
// view alone: the stick neither walks the baby nor comes up under it, and once it is let go, the keys work the ring in
// its corner. The ring came up under such a drag in the middle of the view, and stood there over the toy being chased.
TEST_F(BabyHide, ADragThatTurnsTheViewOntoTheSticksSideLeavesTheStickAtRest) {
    openInPlay();
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    const BabyMovement& movement = *game().playerManager->playerMovement;
    const Vec3 from = baby().position();
    std::string drag = "press 1 1500 560";
    for (float x = 1450; x >= 500; x -= 50) drag += fmt::format("; move 1 {} {}", x, 560 - (1500 - x) / 10);
    play(drag + "; wait 0.3");
    EXPECT_FALSE(stick.background->object().isActiveInTree());
    EXPECT_EQ(stick.direction(), Vec2(0));
    EXPECT_GT(std::abs(std::remainder(movement.lookAngles.y, 360.0f)), 30) << "the drag turned the view";
    EXPECT_LT(glm::distance(baby().position(), from), 0.05f) << "the stick walked the baby";
    play("release 1; wait 0.2");
    EXPECT_FALSE(stick.background->object().isActiveInTree());
    EXPECT_TRUE(stick.restMark->object().isActiveInTree());
    engine::input_feed::key("up", true);
    play("wait 0.3");
    ASSERT_TRUE(stick.background->object().isActiveInTree());
    EXPECT_LT(glm::distance(stick.background->screenRect().centre(), rest), 2.0f);
    engine::input_feed::key("up", false);
    play("wait 0.2");
    EXPECT_FALSE(stick.background->object().isActiveInTree());
}

// A sign at the edge of the view by a toy that shows there, half out of the view or whole, near or far, on the left or
// the right, keeps off it where it can, and where it cannot it stays readable, its words too: one faded to a ghost over
// a busy fair could not be read.
/// A sign shown is drawn at least this strongly, its words too.
constexpr float kSignLeastStrength = 0.95f;

TEST_F(BabyHide, ASignOverAToyThatShowsAtTheEdgeOfTheViewKeepsItsStrength) {
    const Ref<kit::EdgeMarkers> arrows = twoToysStandingStillBeforeTheLongWall();
    ASSERT_TRUE(arrows);
    const Camera& eye = *Camera::main();
    // How strongly a part of a sign is drawn: the product of the groups' alphas over it.
    const auto strength = [](const Object& part) {
        float alpha = 1;
        for (Ref<Object> at(const_cast<Object&>(part)); at; at = at->parent()) {
            if (const Ref<ui::Group> group = at->get<ui::Group>()) alpha *= group->alpha;
        }
        return alpha;
    };
    Runner& atTheEdge = *runners()[0];
    Runner& elsewhere = *runners()[1];
    int over = 0;
    for (const float ahead : {2.0f, 2.5f, 3.5f, 5.0f}) {
        for (const float middleAt : {-80.0f, -40.0f, 0.0f, 60.0f, 1860.0f, 1920.0f, 1960.0f, 2000.0f}) {
            SCOPED_TRACE(fmt::format("{} ahead, its middle at {}", ahead, middleAt));
            faceTheLongWall();
            const bool isRight = middleAt > Screen::size().x / 2;
            // The other out of the view on the same side, so that a sign stands on that edge.
            elsewhere.object().setPosition(beforeTheBaby(isRight ? -3 : 1, isRight ? 6 : -6));
            const Vec3 front = beforeTheBaby(ahead), side = baby().right() * (isRight ? 1.0f : -1.0f);
            float across = 0;
            const auto beyond = [&] {
                const float x = eye.worldToScreen(front + side * across + Vec3(0, 0.8f, 0)).x;
                return isRight ? x >= middleAt : x <= middleAt;
            };
            while (!beyond() && across < 10) across += 0.05f;
            atTheEdge.object().setPosition(front + side * across);
            play("wait 0.6");
            const Rect toy = drawnRect(atTheEdge.object());
            for (const Ref<Object>& part : arrows->object().children()) {
                if (!part->isActiveInTree() || part->get<ui::Box>()->screenRect().intersection(toy).isEmpty()) continue;
                ++over;
                EXPECT_GE(strength(*part), kSignLeastStrength) << part->name << " faded over the toy";
            }
            for (const Ref<ui::Label>& words : arrows->captions()) {
                if (!words || !words->object().isActiveInTree()) continue;
                EXPECT_GE(strength(words->object()) * words->colour.a, kSignLeastStrength) << "its words faded";
            }
        }
    }
    EXPECT_GT(over, 10) << "a sign stood by a toy at the edge";
}

// No two toys of a map look alike, so that each face in the counter is one toy's: on every map, and again each time it
// is played.
TEST_F(BabyHide, NoTwoToysOfAMapLookAlike) {
    open(1);
    for (const int level : {1, 1, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        GameHost::instance->curGameLevel = level;
        game().mapManager->loadMap();
        play("wait 0.05");
        std::set<int> looks;
        for (const Ref<Runner>& runner : map().runners) looks.insert(runner->variant());
        ASSERT_FALSE(map().runners.empty());
        EXPECT_EQ(looks.size(), map().runners.size());
        // Nor of one fur: their colours tell them apart at a glance, as their faces do.
        std::set<std::tuple<float, float, float>> furs;
        for (const Ref<Runner>& runner : map().runners) {
            const Colour fur = runner->animator->object().get<kit::Figure>()->renderer().tint;
            furs.insert({fur.r, fur.g, fur.b});
        }
        EXPECT_EQ(furs.size(), map().runners.size());
    }
}

// The tutorial's page of toys to catch shows the level's own, as many and the same as the counter, not every look.
TEST_F(BabyHide, TheTutorialShowsTheLevelsOwnToys) {
    openInPlay(1, false);
    play("tap tutorial_next; wait 0.2");
    Screens& screens = *game().uiManager;
    std::multiset<Texture*> shown, onTheMap;
    for (const Ref<ui::Image>& face : screens.tutorialFaces) {
        if (face && face->object().isActiveInTree()) shown.insert(face->sprite.get());
    }
    for (const Runner* runner : runners()) onTheMap.insert(screens.faces[runner->variant()].get());
    ASSERT_EQ(onTheMap.size(), map().runners.size());
    EXPECT_EQ(shown, onTheMap);
}

TEST_F(BabyHide, ArrowsPointToTheLastTwoToysOutOfSight) {
    openInPlay();
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows);
    const auto shown = [&] {
        return std::ranges::count_if(
            arrows->arrows, [](const Ref<ui::Box>& arrow) { return arrow && arrow->object().isActiveInTree(); });
    };
    // Along the back row of the nursery, square to the baby's right, well out of its view.
    const auto putOutOfSight = [] {
        for (Runner* runner : runners()) runner->object().setPosition(baby().position() + baby().right() * 6.0f);
    };
    ASSERT_EQ(runners().size(), 3u);
    putOutOfSight();
    play("wait 0.1");
    EXPECT_EQ(shown(), 0);
    bringToBaby(*runners().front());
    play("wait 1");
    ASSERT_EQ(runners().size(), 2u);
    putOutOfSight();
    play("wait 0.1");
    EXPECT_GE(shown(), 1);
    // One to each side: still one sign at a time, to the nearer; two at once were not trusted.
    runners()[1]->object().setPosition(baby().position() - baby().right() * 6.0f);
    play("wait 0.1");
    EXPECT_EQ(shown(), 1);
}

// Signs speak one language: for the first seconds of a level each says what it means, and of two toys behind only the
// nearer has a sign, which says so in the same words as at first, on the side the shorter turn takes, rather than one
// on each edge; the other has its own once the first is turned to. None stands in from the edge in the middle of the
// view.
TEST_F(BabyHide, ASignSaysWhatItMeansAndTwoToysBehindShareOneBehindSign) {
    const Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
    ASSERT_TRUE(arrows);
    faceTheLongWall();
    const Vec3 at = baby().position();
    const auto words = [&](std::size_t i) {
        const Ref<ui::Label>& caption = arrows->captions()[i];
        return caption && caption->object().isActiveInTree() ? caption->text : std::string();
    };
    for (Runner* runner : runners()) runner->speed = 0;
    runners()[0]->object().setPosition(at + baby().forward() * 1.5f + baby().right() * 6.0f);
    runners()[1]->object().setPosition(at + baby().forward() * 1.5f - baby().right() * 6.0f);
    play("wait 0.1");
    std::vector<std::size_t> shown = shownSigns(*arrows);
    ASSERT_EQ(shown.size(), 1u);
    for (const std::size_t i : shown) EXPECT_EQ(words(i), "A TOY IS THIS WAY");
    play("wait 6");
    shown = shownSigns(*arrows);
    ASSERT_EQ(shown.size(), 1u);
    for (const std::size_t i : shown) EXPECT_EQ(words(i), "");
    // Both behind, one a little to each side of straight behind, the right one nearer: in the room, out of the baby's
    // reach, with the baby a few steps out from the wall behind it.
    const Vec3 out = at + baby().forward() * 3.0f;
    baby().setPosition(out);
    runners()[0]->object().setPosition(out - baby().forward() * 2.5f + baby().right() * 1.5f);
    runners()[1]->object().setPosition(out - baby().forward() * 3.5f - baby().right() * 1.5f);
    play("wait 0.1");
    shown = shownSigns(*arrows);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(words(shown[0]), "A TOY IS BEHIND YOU");
    EXPECT_GT(arrows->arrows[shown[0]]->screenRect().centre().x, Screen::size().x * 0.8f);
    for (const std::size_t i : shown) {
        const float x = arrows->arrows[i]->screenRect().centre().x;
        EXPECT_TRUE(x < Screen::size().x * 0.2f || x > Screen::size().x * 0.8f) << x;
    }
}

// A sign to a toy behind says to turn round: its head is a hooked arrow that bends back, upright, bending back on the
// side that the sign stands on, not an arrow pointing out to that side, which read as pointing at something there. A
// sign to a toy ahead to one side keeps its arrow pointing that way.
TEST_F(BabyHide, ASignToAToyBehindShowsAnArrowThatBendsBackOnItsOwnSide) {
    const Ref<kit::EdgeMarkers> arrows = oneToyToMoveRoundTheBabyOutFromTheLongWall();
    ASSERT_TRUE(arrows);
    Runner& near = *runners()[0];
    const Vec3 out = baby().position();
    const auto headOf = [&]() -> const ui::Image* {
        for (std::size_t i = 0; i < arrows->arrows.size(); ++i) {
            const Ref<ui::Label>& words = arrows->captions()[i];
            if (arrows->arrows[i]->object().isActiveInTree() && words && words->object().isActiveInTree() &&
                words->text == "A TOY IS BEHIND YOU")
                return arrows->heads()[i].get();
        }
        return nullptr;
    };
    near.object().setPosition(out + baby().forward() * 1.5f + baby().right() * 6.0f);
    play("wait 0.1");
    std::vector<std::size_t> shown = shownSigns(*arrows);
    ASSERT_FALSE(shown.empty());
    const Sprite aside = arrows->heads()[shown[0]]->sprite;
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        near.object().setPosition(out - baby().forward() * 2.0f + baby().right() * (3.0f * side));
        // Past the moment for which a sign keeps what it last said, as the toy comes round behind.
        play("wait 1.1");
        const ui::Image* head = headOf();
        ASSERT_TRUE(head);
        EXPECT_NE(head->sprite, aside);
        EXPECT_NEAR(head->object().localEuler().z, 0, 0.01f);
        const float x = head->box().screenRect().centre().x;
        EXPECT_EQ(x > Screen::size().x / 2, side > 0);
        // Drawn bending back to the left; on the right edge, mirrored.
        EXPECT_EQ(head->object().localScale().x<0, side> 0);
    }
    // Brought round ahead to the side, it points that way again.
    near.object().setPosition(out + baby().forward() * 1.5f + baby().right() * 6.0f);
    play("wait 0.1");
    shown = shownSigns(*arrows);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(arrows->heads()[shown[0]]->sprite, aside);
    EXPECT_NEAR(std::abs(std::sin(glm::radians(arrows->heads()[shown[0]]->object().localEuler().z))), 1, 0.01f);
}

// A sign whose way is straight on stands ahead, low in the middle of the view over the floor between the hands and
// clear above them, rather than at the side, where it was read as one to turn that way; a sign whose way is behind
// stays on the edge of the side to turn by, its arrow turned back and its words saying it is behind.
TEST_F(BabyHide, ASignForTheWayAheadStandsLowInTheMiddleAndOneForBehindAtItsSide) {
    const Ref<kit::EdgeMarkers> arrows = oneToyToMoveRoundTheBabyOutFromTheLongWall();
    ASSERT_TRUE(arrows);
    Runner& near = *runners()[0];
    const Vec3 out = baby().position();
    // Looking up at the ceiling, the toy on the floor ahead is out of the picture: its sign goes by its way alone.
    BabyMovement& look = *game().playerManager->playerMovement;
    look.lookAngles = {-70, look.lookAngles.y, 0};
    look.rotateView(Vec3(0));
    const Vec2 size = Screen::size();
    const auto signWithWords = [&](const std::string& said) -> std::optional<std::size_t> {
        const std::vector<std::size_t> shown = shownSigns(*arrows);
        if (shown.size() != 1) return std::nullopt;
        const Ref<ui::Label>& words = arrows->captions()[shown[0]];
        const std::string text = words && words->object().isActiveInTree() ? words->text : std::string();
        if (text != said) return std::nullopt;
        return shown[0];
    };
    near.object().setPosition(out + baby().forward() * 3.5f + baby().right() * 0.2f);
    // Within the first seconds of signs, when a sign ahead says what it means.
    play("wait 0.3");
    std::optional<std::size_t> ahead = signWithWords("A TOY IS THIS WAY");
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(std::remainder(arrows->heads()[*ahead]->object().localEuler().z, 360.0f), 0, 0.5f) << "straight on";
    const Rect sign = arrows->arrows[*ahead]->screenRect();
    EXPECT_NEAR(sign.centre().x, size.x / 2, size.x * 0.08f);
    EXPECT_LT(sign.centre().y, size.y * 0.45f);
    // It, its words and the toy's face beside it stand clear of the hands.
    const Rect words = arrows->captions()[*ahead]->box().screenRect();
    const Rect face = arrows->pictures()[*ahead]->box().screenRect();
    for (const char* hand : {"LeftHand", "RightHand"}) {
        const Ref<Object> shown = game().uiManager->object().find(hand);
        ASSERT_TRUE(shown) << hand;
        for (const Rect& part : {sign, words, face}) EXPECT_FALSE(part.overlaps(shown->get<ui::Box>()->screenRect()));
    }
    const Sprite aheadHead = arrows->heads()[*ahead]->sprite;
    // Round behind, a little to the right.
    near.object().setPosition(out - baby().forward() * 3.0f + baby().right() * 0.6f);
    play("wait 1.1");
    const std::optional<std::size_t> behind = signWithWords("A TOY IS BEHIND YOU");
    ASSERT_TRUE(behind);
    EXPECT_GT(arrows->arrows[*behind]->screenRect().centre().x, size.x * 0.8f);
    EXPECT_NE(arrows->heads()[*behind]->sprite.get(), aheadHead.get());
}

// A view that sways about the line between beside and behind a toy leaves the toy's sign saying one thing for a second
// or more at a time: one that swapped "THIS WAY" for "BEHIND YOU" and its side as the view swayed could not be
// followed.
TEST_F(BabyHide, ASignKeepsWhatItSaysASecondAsTheViewSwaysAboutBehind) {
    const Ref<kit::EdgeMarkers> arrows = oneToyToMoveRoundTheBabyOutFromTheLongWall();
    ASSERT_TRUE(arrows);
    Runner& near = *runners()[0];
    const Vec3 out = baby().position();
    const float off = glm::radians(100.0f);
    near.object().setPosition(out + (baby().forward() * std::cos(off) + baby().right() * std::sin(off)) * 4.0f);
    BabyMovement& look = *game().playerManager->playerMovement;
    const Sprite face = game().uiManager->faces[near.variant()];
    // Its side, or 0 for behind, and whether it points straight on, as the sign to the near toy shows.
    const auto reading = [&]() -> std::optional<std::pair<int, bool>> {
        for (const std::size_t i : shownSigns(*arrows)) {
            if (!arrows->pictures()[i] || arrows->pictures()[i]->sprite.get() != face.get()) continue;
            const Ref<ui::Label>& words = arrows->captions()[i];
            const bool isBehind = words && words->object().isActiveInTree() && words->text == "A TOY IS BEHIND YOU";
            const bool isLeft = arrows->arrows[i]->screenRect().centre().x < Screen::size().x / 2;
            return std::pair{isBehind ? 0 : isLeft ? -1 : 1, arrows->heads()[i]->object().localEuler().z == 0};
        }
        return std::nullopt;
    };
    std::optional<std::pair<int, bool>> was;
    std::vector<float> changes;
    for (float time = 0; time < 4; time += 0.05f) {
        look.lookAngles = {0, 22 * std::sin(time * 2 * std::numbers::pi_v<float> / 0.7f), 0};
        look.rotateView(Vec3(0));
        play("wait 0.05");
        const auto now = reading();
        ASSERT_TRUE(now) << "the near toy's sign at " << time;
        if (was && *now != *was) changes.push_back(time);
        was = now;
    }
    ASSERT_FALSE(changes.empty()) << "the sign never changed as the toy came round behind and back";
    for (std::size_t i = 1; i < changes.size(); ++i)
        EXPECT_GE(changes[i] - changes[i - 1], 0.95f) << "changed at " << changes[i - 1] << " and " << changes[i];
}

// Walked after the last toy, round the hedges and the walls towards it while the view sways from side to side, its
// sign goes over to the other edge no more often than the way to the toy comes round through a wide band ahead from
// one side to the other, and its words and its side never change within half a second of each other unless the way
// has come round through that band meanwhile, save that the words to go round come at once with the toy on the
// screen: a sign that came
// back on the other edge after it had gone for a moment, or whose words changed just after its side, went between four
// readings in two seconds.
class LastToyWalk : public BabyHide, public testing::WithParamInterface<int> {};

TEST_P(LastToyWalk, ASignToTheLastToyHoldsItsWordsAndSideAsTheBabyWalksAndTurns) {
    Runner& toy = inPlayDownToTheLastToy(GetParam());
    faceDownTheMap();
    // The toy as far by the walk from the baby as the map's wander points go.
    float farthest = 0;
    for (const Ref<Object>& point : map().wanderPoints) {
        const float walk =
            navigation::findPath(maths::flat(baby().position()), maths::flat(point->position())).length();
        if (walk > farthest) {
            farthest = walk;
            toy.object().setPosition(point->position());
        }
    }
    play("wait 0.1");
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows && arrows->wayTowards);
    BabyMovement& look = *game().playerManager->playerMovement;
    const Object& eye = Camera::main()->object();
    // The sign's words and its side, -1 or 1, or none.
    const auto reading = [&]() -> std::optional<std::pair<std::string, int>> {
        const std::vector<std::size_t> shown = shownSigns(*arrows);
        if (shown.empty()) return std::nullopt;
        const Ref<ui::Label>& words = arrows->captions()[shown[0]];
        const bool isLeft = arrows->arrows[shown[0]]->screenRect().centre().x < Screen::size().x / 2;
        return std::pair{words && words->object().isActiveInTree() ? words->text : std::string(), isLeft ? -1 : 1};
    };
    // The bearing of the way to the toy, from straight ahead, in degrees, positive to the right.
    const auto bearing = [&] {
        const Vec3 towards =
            maths::flat(arrows->wayTowards(toy.object().position() + Vec3(0, 0.8f, 0)) - eye.position());
        return glm::degrees(std::atan2(glm::dot(towards, maths::normalised(maths::flat(eye.right()))),
                                       glm::dot(towards, maths::normalised(maths::flat(eye.forward())))));
    };
    constexpr float kBand = 25;
    std::optional<std::pair<std::string, int>> was;
    int sideChanges = 0, crossings = 0, crossingsBefore = 0, bandSide = 0, readings = 0;
    int lastChange = -100;
    bool isShown = false;
    float yaw = look.lookAngles.y;
    for (int step = 0; step < 240 && !toy.isDead; ++step) {
        const float time = static_cast<float>(step) * 0.05f;
        // Along the way, the view turning towards its next corner at 60 degrees a second and swaying by 12.
        const Vec3 from = maths::flat(baby().position());
        const navigation::Path way = navigation::findPath(from, maths::flat(toy.object().position()));
        if (way.corners.size() >= 2) {
            const Vec3 to = way.corners[1] - from;
            yaw += std::clamp(std::remainder(glm::degrees(std::atan2(to.x, to.z)) - yaw, 360.0f), -3.0f, 3.0f);
            if (glm::length(to) > 0.05f)
                baby().setPosition(baby().position() + maths::normalised(to) * std::min(0.15f, glm::length(to)));
        }
        look.lookAngles = {0, yaw + 12 * std::sin(time * 4), 0};
        look.rotateView(Vec3(0));
        play("wait 0.05");
        const float now = bearing();
        const int side = now > kBand ? 1 : now < -kBand ? -1 : 0;
        if (side != 0 && bandSide != 0 && side != bandSide) ++crossings;
        if (side != 0) bandSide = side;
        const auto read = reading();
        const bool isBack = read && !isShown;
        isShown = read.has_value();
        if (!read) continue;
        ++readings;
        // Come back as it was, it reads so a while from then.
        if (isBack && was && *read == *was) lastChange = step;
        if (was && *read != *was) {
            // Soon after another change only where the way has come round through the band since.
            if (crossings == crossingsBefore && read->first != "GO ROUND THIS WAY") {
                EXPECT_GE(step - lastChange, 10)
                    << "from \"" << was->first << "\" to \"" << read->first << "\" at " << time;
            }
            lastChange = step;
            crossingsBefore = crossings;
            if (read->second != was->second) ++sideChanges;
        }
        was = read;
    }
    // Seen far off over the yard's presents for the last part of the walk, the toy has no sign there.
    EXPECT_GT(readings, 12);
    EXPECT_LE(sideChanges, crossings);
}

INSTANTIATE_TEST_SUITE_P(BabyHide, LastToyWalk, testing::Values(2, 5));

// No sign, its arrow, its toy's face or its words, ever meets the stick, resting or held, wherever round the baby the
// toy is: words over the stick's knob were hard to read and hid where the thumb goes.
TEST_F(BabyHide, NoSignMeetsTheStickWhereverItsToyIs) {
    const Ref<kit::EdgeMarkers> arrows = twoToysStandingStillBeforeTheLongWall();
    ASSERT_TRUE(arrows);
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    const Vec3 out = baby().position() + baby().forward() * 3.0f;
    baby().setPosition(out);
    Runner& near = *runners()[0];
    runners()[1]->object().setPosition(baby().position() + baby().forward() * 14.0f);
    int seen = 0;
    for (const bool isHeld : {false, true}) {
        if (isHeld) play(fmt::format("press 0 {} {}; move 0 {} {}", rest.x, rest.y, rest.x, rest.y + 200));
        // Held, the stick walks the baby up to the long wall: the toy stays on the left, the stick's side, out of
        // the baby's way.
        for (float bearing = -175; bearing <= (isHeld ? -20.0f : 175.0f); bearing += 5) {
            const float off = glm::radians(bearing);
            near.object().setPosition(out + (baby().forward() * std::cos(off) + baby().right() * std::sin(off)) * 5.0f);
            play("wait 0.05");
            ASSERT_FALSE(near.isDead);
            const std::vector<Rect> stickRects{stick.restMark->screenRect(), stick.background->screenRect(),
                                               stick.knob->screenRect()};
            for (const std::size_t i : shownSigns(*arrows)) {
                std::vector<Rect> parts{arrows->arrows[i]->screenRect()};
                if (const Ref<ui::Label>& words = arrows->captions()[i]; words && words->object().isActiveInTree())
                    parts.push_back({words->box().screenRect().centre() - words->preferredSize() / 2.0f,
                                     words->box().screenRect().centre() + words->preferredSize() / 2.0f});
                if (const Ref<ui::Image>& face = arrows->pictures()[i]; face && face->object().isActiveInTree())
                    parts.push_back(face->object().parent()->get<ui::Box>()->screenRect());
                for (std::size_t part = 0; part < parts.size(); ++part) {
                    for (std::size_t r = 0; r < stickRects.size(); ++r) {
                        const bool isShown = r == 0 ? stick.restMark->object().isActiveInTree()
                                                    : stick.background->object().isActiveInTree();
                        if (!isShown) continue;
                        ++seen;
                        EXPECT_FALSE(parts[part].overlaps(stickRects[r])) << fmt::format(
                            "held {}, bearing {}, part {} of the sign on stick part {}", isHeld, bearing, part, r);
                    }
                }
            }
        }
        if (isHeld) play("release 0");
    }
    EXPECT_GT(seen, 0);
}

// However many toys are left, one a few strides off beside or behind the baby, out of the view, gets its sign at once,
// on its side, or saying that it is behind, where one that ran past the baby's side had none for seconds.
TEST_F(BabyHide, AToyCloseByBesideOrBehindGetsItsSignAtOnce) {
    const Ref<kit::EdgeMarkers> arrows = playFacingTheLongWall();
    ASSERT_TRUE(arrows);
    ASSERT_EQ(runners().size(), 3u);
    const Vec3 out = baby().position() + baby().forward() * 3.0f;
    baby().setPosition(out);
    for (Runner* runner : runners()) runner->speed = 0;
    struct Case {
        const char* where;
        float ahead, across;
    };
    for (const Case& near : {Case{"beside, on the right", 0.3f, 3.0f}, Case{"beside, on the left", 0.3f, -3.0f},
                             Case{"behind", -2.5f, 0.6f}}) {
        SCOPED_TRACE(near.where);
        const float away = near.across > 0 ? -1.0f : 1.0f;
        // Seen ahead a moment first, so that its sign comes afresh, rather than keep a moment what it said before.
        runners()[0]->object().setPosition(out + baby().forward() * 3.0f);
        play("wait 0.1");
        runners()[0]->object().setPosition(out + baby().forward() * near.ahead + baby().right() * near.across);
        runners()[1]->object().setPosition(out + baby().right() * (8.0f * away));
        runners()[2]->object().setPosition(out + baby().right() * (7.0f * away) - baby().forward() * 2.0f);
        play("wait 0.1");
        const std::vector<std::size_t> shown = shownSigns(*arrows);
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_TRUE(arrows->pictures()[shown[0]]);
        EXPECT_EQ(arrows->pictures()[shown[0]]->sprite.get(), game().uiManager->faces[runners()[0]->variant()].get());
        const Ref<ui::Label>& words = arrows->captions()[shown[0]];
        const bool isBehind = words && words->text == "A TOY IS BEHIND YOU";
        EXPECT_EQ(isBehind, near.ahead < 0);
        // Straight behind, it may stand on either side.
        if (!isBehind) {
            EXPECT_EQ(arrows->arrows[shown[0]]->screenRect().centre().x > Screen::size().x / 2, near.across > 0);
        }
    }
}

// With three toys left, a baby that has had none in plain sight for a few seconds gets one sign, to the nearest, with
// its face; one toy come into sight takes it away, and the wait starts again.
TEST_F(BabyHide, WithManyToysLeftTheNearestGetsASignOnceNoneHasShownForAWhile) {
    const Ref<kit::EdgeMarkers> arrows = playFacingTheLongWall();
    ASSERT_TRUE(arrows);
    ASSERT_EQ(runners().size(), 3u);
    // Square to the baby's right, the nearest, and further off on its right and on its left; all in the room, the
    // back wall being a step behind the baby.
    const auto putOutOfSight = [] {
        const std::vector<Runner*> free = runners();
        free[0]->object().setPosition(baby().position() + baby().right() * 7.5f);
        free[1]->object().setPosition(baby().position() + baby().right() * 5.0f);
        free[2]->object().setPosition(baby().position() - baby().right() * 8.0f);
    };
    const auto waitOutOfSight = [&](float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            putOutOfSight();
            play("wait 0.1");
        }
    };
    waitOutOfSight(2.0f);
    EXPECT_TRUE(shownSigns(*arrows).empty()) << "too soon";
    waitOutOfSight(1.5f);
    const std::vector<std::size_t> shown = shownSigns(*arrows);
    ASSERT_EQ(shown.size(), 1u);
    const Sprite nearest = game().uiManager->faces[runners()[1]->variant()];
    ASSERT_TRUE(arrows->pictures()[shown.front()]);
    EXPECT_EQ(arrows->pictures()[shown.front()]->sprite.get(), nearest.get());
    EXPECT_GT(arrows->arrows[shown.front()]->screenRect().centre().x, Screen::size().x / 2) << "on the right";
    // One ahead in the open, short of the wall.
    runners()[2]->object().setPosition(baby().position() + baby().forward() * 2.5f * kCellSide);
    play("wait 0.1");
    EXPECT_TRUE(shownSigns(*arrows).empty());
    waitOutOfSight(1.0f);
    EXPECT_TRUE(shownSigns(*arrows).empty()) << "the wait starts again";
}

// A toy goes only where the baby can follow: on every map, the way from where each toy starts to every point that the
// toys wander to, and between those points, keeps to the floor and never passes through a wall, a hedge or cover.
TEST_F(BabyHide, NoToysWayCrossesAWallAHedgeOrCover) {
    const auto where = [](Vec3 at) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z); };
    constexpr float kSampleStep = 0.1f;
    constexpr float kFloorReach = 0.1f;
    open(1);
    const int count = static_cast<int>(game().mapManager->maps.size());
    for (int level = 1; level <= count; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        GameHost::instance->curGameLevel = level;
        game().mapManager->loadMap();
        play("wait 0");
        std::vector<Bounds> solids;
        for (const Ref<Collider>& collider : map().object().find("Walls")->getAllInChildren<Collider>()) {
            if (!collider->isTrigger()) solids.push_back(collider->bounds());
        }
        ASSERT_FALSE(solids.empty());
        std::vector<Vec3> starts;
        for (const Ref<Runner>& runner : map().runners) starts.push_back(runner->object().position());
        for (const Ref<Object>& point : map().wanderPoints) starts.push_back(point->position());
        int crossings = 0;
        for (const Vec3& from : starts) {
            for (const Ref<Object>& goal : map().wanderPoints) {
                const navigation::Path path = navigation::findPath(from, goal->position());
                ASSERT_TRUE(path.complete) << where(from) << " to " << where(goal->position());
                for (std::size_t i = 1; i < path.corners.size(); ++i) {
                    const Vec3 a = path.corners[i - 1];
                    const Vec3 b = path.corners[i];
                    const int samples = 1 + static_cast<int>(glm::distance(a, b) / kSampleStep);
                    for (int s = 0; s <= samples; ++s) {
                        const Vec3 at = glm::mix(a, b, static_cast<float>(s) / samples);
                        const bool isInside = std::ranges::any_of(solids, [&](const Bounds& solid) {
                            return at.x > solid.min.x && at.x < solid.max.x && at.z > solid.min.z && at.z < solid.max.z;
                        });
                        if (isInside || at.y > kFloorReach) {
                            ++crossings;
                            ADD_FAILURE() << "at " << where(at) << " on the way from " << where(from) << " to "
                                          << where(goal->position());
                            break;
                        }
                    }
                }
            }
        }
        EXPECT_EQ(crossings, 0);
    }
}

// One of the last toys that stands in the view but behind a wall, where the way to it goes round the wall's end, gets
// a sign pointing along that way, and no mark over the wall, which gave no hint of the way round. Two beyond it side
// by side get a sign each, neither over the other. One in plain sight gets none.
TEST_F(BabyHide, ALastToyInViewBehindAWallGetsASignAlongTheWayRoundAndNoMark) {
    const Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
    ASSERT_TRUE(arrows);
    const auto shownMarks = [&] {
        return std::ranges::count_if(
            game().uiManager->object().getAllInChildren<kit::ScreenTag>(),
            [](const Ref<kit::ScreenTag>& tag) { return tag->tag->object().isActiveInTree(); });
    };
    // Beyond the nursery's long wall, and square to the baby's right.
    faceTheLongWall();
    for (Runner* toy : runners()) toy->speed = 0;
    const Vec3 ahead = baby().forward();
    const auto place = [&](Vec3 first, Vec3 second) {
        runners()[0]->object().setPosition(first);
        runners()[1]->object().setPosition(second);
        play("wait 0.1");
    };
    place(baby().position() + ahead * 5.5f * kCellSide, baby().position() + baby().right() * 6.0f);
    EXPECT_EQ(shownMarks(), 0);
    EXPECT_EQ(shownSigns(*arrows).size(), 1u);
    // Both beyond it, side by side: the way to both turns at the same end, where one sign stands for them, as the
    // first already points that way; never one over another, and no mark.
    place(baby().position() + ahead * 5.5f * kCellSide,
          baby().position() + ahead * 5.5f * kCellSide + baby().right() * 0.6f);
    EXPECT_EQ(shownMarks(), 0);
    const std::vector<std::size_t> shown = shownSigns(*arrows);
    ASSERT_FALSE(shown.empty());
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_FALSE(arrows->arrows[shown[0]]->screenRect().overlaps(arrows->arrows[shown[i]]->screenRect()));
    }
    // Both in the open ahead, short of the wall.
    place(baby().position() + ahead * 2.5f * kCellSide, baby().position() + ahead * 2.5f * kCellSide + baby().right());
    EXPECT_EQ(shownMarks(), 0);
    EXPECT_EQ(shownSigns(*arrows).size(), 0u);
}

// A last toy beyond the nursery's long wall whose middle and head are behind it, but whose side shows past the wall's
// end, is mostly hidden: it gets a sign, and no mark over it, which would sit on the side that shows.
TEST_F(BabyHide, ALastToyWhoseSideAloneShowsPastAWallsEndGetsASignAndNoMark) {
    openInPlay();
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows);
    bringToBaby(*runners().front());
    play("wait 1");
    ASSERT_EQ(runners().size(), 2u);
    faceTheLongWall();
    play("wait 0.1");
    const Ref<Camera> eye = Camera::main();
    const Vec3 from = eye->object().position();
    const Vec3 ahead = baby().forward(), right = baby().right();
    const QueryFilter pastTheBaby = QueryFilter(~LayerMask{baby().layer()}).solidOnly();
    // By the map's walls: what stands against them, a shelf or a lamp, hides no toy.
    const Object& walls = *map().object().find("Walls");
    const auto isBlocked = [&](Vec3 point) {
        const float length = glm::distance(from, point);
        return std::ranges::any_of(physics::raycastAll({from, (point - from) / length}, length, pastTheBaby),
                                   [&](const RayHit& hit) {
                                       for (Ref<Object> at(hit.object()); at; at = at->parent()) {
                                           if (at.get() == &walls) return true;
                                       }
                                       return false;
                                   });
    };
    const auto isInPicture = [&](Vec3 point) {
        const Vec3 seen = eye->worldToScreen(point);
        return seen.z > 0 && Rect{Vec2(60), Screen::size() - 60.0f}.contains(Vec2(seen));
    };
    const auto hit = physics::raycast({from, ahead}, 30, pastTheBaby);
    ASSERT_TRUE(hit.has_value());
    // Along the far side of the wall, on the floor, the first spot where the toy's middle and head are hidden and a
    // side is not.
    std::optional<Vec3> spot;
    for (float across = -10; across <= 10 && !spot; across += 0.05f) {
        const Vec3 middle = from + ahead * (hit->distance + 2.6f) + right * across - Vec3(0, 0.15f, 0);
        const bool isSideShown = std::ranges::any_of(std::array{middle + right * 0.3f, middle - right * 0.3f},
                                                     [&](Vec3 side) { return !isBlocked(side) && isInPicture(side); });
        if (isBlocked(middle) && isBlocked(middle + Vec3(0, 0.65f, 0)) && isSideShown && isInPicture(middle))
            spot = middle;
    }
    ASSERT_TRUE(spot.has_value()) << "a spot past the end of the wall";
    runners()[0]->object().setPosition(*spot - Vec3(0, 0.8f, 0));
    // The other in the far corner beyond the wall on the other side, further by the walk, out of the view: a toy in
    // the open would take every sign away.
    const float otherSide = glm::dot(*spot - baby().position(), right) > 0 ? -1.0f : 1.0f;
    runners()[1]->object().setPosition(baby().position() + ahead * 8.5f * kCellSide +
                                       right * otherSide * 5.0f * kCellSide);
    play("wait 0.02");
    EXPECT_EQ(std::ranges::count_if(game().uiManager->object().getAllInChildren<kit::ScreenTag>(),
                                    [](const Ref<kit::ScreenTag>& tag) { return tag->tag->object().isActiveInTree(); }),
              0);
    EXPECT_EQ(std::ranges::count_if(
                  arrows->arrows, [](const Ref<ui::Box>& arrow) { return arrow && arrow->object().isActiveInTree(); }),
              1);
}

// A last toy in the meadow's pen, behind the baby where it starts with the pen's hedge between: its sign points the
// way round the hedge that the baby can walk, to the side where that way first turns, not straight through the hedge.
TEST_F(BabyHide, ATurnSignToAToyBeyondAHedgePointsTheWayRoundIt) {
    ASSERT_NO_FATAL_FAILURE(playTheMeadowDownToTwoToys());
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows && arrows->wayTowards);
    // At the start, facing down the map, away from the pen; one toy in the pen's middle, the other in view ahead.
    baby().setPosition(map().startPoint->position());
    game().playerManager->playerMovement->lookAngles = {0, 180, 0};
    game().playerManager->playerMovement->rotateView(Vec3(0));
    play("wait 0.05");
    const Vec3 pen(0, 0, -kCellSide / 2);
    runners()[0]->object().setPosition(pen);
    runners()[0]->speed = 0;
    // The other in the pen beside it: a toy in view ahead would take every sign away.
    runners()[1]->object().setPosition(pen + Vec3(0.7f, 0, 0));
    runners()[1]->speed = 0;
    play("wait 0.05");
    const Vec3 place = runners()[0]->object().position() + Vec3(0, 0.8f, 0);
    const Vec3 from = baby().position() + Vec3(0, 0.3f, 0);
    const QueryFilter pastTheBaby = QueryFilter(~LayerMask{baby().layer()}).solidOnly();
    ASSERT_TRUE(physics::linecast(from, Vec3(place.x, 0.3f, place.z), pastTheBaby).has_value()) << "the hedge between";
    const Vec3 aim = arrows->wayTowards(place);
    EXPECT_GT(maths::flatDistance(aim, place), 1.0f) << "a turn of the way, not the toy";
    EXPECT_FALSE(physics::linecast(from, Vec3(aim.x, 0.3f, aim.z), pastTheBaby).has_value()) << "walkable straight";
    const std::vector<std::size_t> shown = shownSigns(*arrows);
    ASSERT_EQ(shown.size(), 1u);
    const Object& eye = Camera::main()->object();
    const float aimSide = glm::dot(maths::flat(aim - baby().position()), maths::flat(eye.right()));
    const float signSide = arrows->arrows[shown[0]]->screenRect().centre().x - Screen::size().x / 2;
    EXPECT_GT(aimSide * signSide, 0) << "the sign stands on the side where the way turns";
    // Stepping from side to side straight below the pen, where either way round is about as long, the sign keeps to
    // the side that it stood on.
    const Vec3 start = map().startPoint->position();
    for (const float step : {-0.4f, 0.4f, -0.4f, 0.4f}) {
        SCOPED_TRACE(step);
        baby().setPosition(start + Vec3(step, 0, 0));
        play("wait 0.05");
        const std::vector<std::size_t> now = shownSigns(*arrows);
        ASSERT_EQ(now.size(), 1u);
        EXPECT_GT((arrows->arrows[now[0]]->screenRect().centre().x - Screen::size().x / 2) * signSide, 0);
    }
}

// A last toy just beyond the meadow's pen at the edge of the view, whose only part in the picture is behind the hedge
// or a bale, is not seen: it gets an arrow.
TEST_F(BabyHide, ALastToyHiddenBehindAHedgeAtTheEdgeOfTheViewGetsAnArrow) {
    ASSERT_NO_FATAL_FAILURE(playTheMeadowDownToTwoToys());
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows);
    // Where the baby starts, facing up the map, where the meadow's pen stands; the toy stands just beyond it.
    faceTheLongWall();
    game().playerManager->playerMovement->lookAngles = {0, 0, 0};
    game().playerManager->playerMovement->rotateView(Vec3(0));
    play("wait 0.1");
    const Ref<Camera> eye = Camera::main();
    const Vec3 ahead = baby().forward(), right = baby().right();
    const QueryFilter pastTheBaby = QueryFilter(~LayerMask{baby().layer()}).solidOnly();
    const auto hedge = physics::raycast({baby().position() + Vec3(0, 0.4f, 0), ahead}, 30, pastTheBaby);
    ASSERT_TRUE(hedge.has_value());
    const Vec3 beyond = baby().position() + ahead * (hedge->distance + 0.5f);
    // Its middle just past the right edge of the picture, its left side within it.
    float across = 0;
    const auto middleAt = [&] { return beyond + right * across + Vec3(0, 0.8f, 0); };
    while (eye->worldToScreen(middleAt()).x < Screen::size().x && across < 30) across += 0.05f;
    across += 0.15f;
    const Vec3 middle = middleAt();
    const Vec3 side = middle - right * 0.5f;
    ASSERT_LT(eye->worldToScreen(side).x, Screen::size().x - 40) << "a part of it is in the picture";
    ASSERT_TRUE(physics::linecast(eye->object().position(), side, pastTheBaby).has_value()) << "behind the pen";
    runners()[0]->object().setPosition(middle - Vec3(0, 0.8f, 0));
    // The other beside it, further out of the picture.
    runners()[1]->object().setPosition(middle - Vec3(0, 0.8f, 0) + right * 0.7f);
    // A frame, before the toy runs off.
    play("wait 0.02");
    EXPECT_EQ(shownSigns(*arrows).size(), 1u) << "one sign at a time";
}

/// Whether the segment between two points passes through a box.
bool crosses(Vec3 from, Vec3 to, const Bounds& box) {
    return whereSegmentEnters(box, from, to).has_value();
}

struct HidingPlace {
    int level;
    /// The cells of the wall or hedge round which the baby stands and the toy hides, and the map's size.
    int fromColumn, toColumn, fromRow, toRow, columns, rows;
};

class BabyHideLastToy : public BabyHide, public testing::WithParamInterface<HidingPlace> {};

// The last toy, just beyond the nursery's inner wall or the meadow's pen, seen from all round it and every way: while
// none of it shows on the screen, as the walls and hedges are drawn, a turn sign or a mark over its place shows.
TEST_P(BabyHideLastToy, ThatDoesNotShowAlwaysGetsASignOrAMark) {
    {
        const HidingPlace& at = GetParam();
        Runner& toy = inPlayDownToTheLastToy(at.level);
        const Ref<kit::EdgeMarkers> arrows = signs();
        ASSERT_TRUE(arrows);
        const auto isSignedOrMarked = [&] {
            const auto shows = [](const Ref<ui::Box>& box) { return box && box->object().isActiveInTree(); };
            if (arrows->isPointing()) return true;
            return std::ranges::any_of(game().uiManager->object().getAllInChildren<kit::ScreenTag>(),
                                       [&](const Ref<kit::ScreenTag>& tag) { return shows(tag->tag); });
        };
        std::vector<Bounds> drawnWalls;
        for (const Ref<MeshRenderer>& drawn : map().object().find("Walls")->getAllInChildren<MeshRenderer>())
            drawnWalls.push_back(drawn->bounds());
        // Whether some of the toy's figure, a little inside what is drawn of it, is on the screen with no wall as drawn
        // before it.
        const auto doesToyShow = [&](const Camera& eye) {
            Bounds figure;
            for (const Ref<MeshRenderer>& part : toy.animator->object().getAllInChildren<MeshRenderer>())
                figure.include(part->bounds());
            const Vec3 from = eye.object().position();
            constexpr int kSteps = 6;
            for (int i = 0; i <= kSteps; ++i) {
                for (int j = 0; j <= kSteps; ++j) {
                    for (int k = 0; k <= kSteps; ++k) {
                        const Vec3 share = Vec3(i, j, k) / static_cast<float>(kSteps) * 0.7f + 0.15f;
                        const Vec3 point = glm::mix(figure.min, figure.max, share);
                        const Vec3 seen = eye.worldToScreen(point);
                        if (seen.z <= 0 || !Rect{Vec2(0), Screen::size()}.contains(Vec2(seen))) continue;
                        if (std::ranges::none_of(drawnWalls,
                                                 [&](const Bounds& wall) { return crosses(from, point, wall); }))
                            return true;
                    }
                }
            }
            return false;
        };
        const auto cell = [&](int column, int row) {
            return Vec3((column - (at.columns - 1) / 2.0f) * kCellSide, 0, ((at.rows - 1) / 2.0f - row) * kCellSide);
        };
        const auto isFloor = [&](int column, int row) {
            const Vec3 middle = cell(column, row) + Vec3(0, 0.5f, 0);
            return column > 0 && row > 0 && column < at.columns - 1 && row < at.rows - 1 &&
                   physics::overlapSphere(middle, 0.3f, QueryFilter().solidOnly()).empty();
        };
        int hidden = 0, missed = 0;
        for (int toyColumn = at.fromColumn - 1; toyColumn <= at.toColumn + 1; ++toyColumn) {
            for (int toyRow = at.fromRow - 1; toyRow <= at.toRow + 1; ++toyRow) {
                if (!isFloor(toyColumn, toyRow)) continue;
                for (int column = at.fromColumn - 2; column <= at.toColumn + 2; column += 2) {
                    for (int row = at.fromRow - 2; row <= at.toRow + 2; ++row) {
                        // Not so near that the baby walks into it and catches it.
                        if (!isFloor(column, row) || glm::distance(cell(column, row), cell(toyColumn, toyRow)) < 3)
                            continue;
                        for (float yaw = 0; yaw < 360; yaw += 45) {
                            baby().setPosition(cell(column, row));
                            toy.object().setPosition(cell(toyColumn, toyRow));
                            game().playerManager->playerMovement->lookAngles = {0, yaw, 0};
                            game().playerManager->playerMovement->rotateView(Vec3(0));
                            // The look round takes longer than the clock gives.
                            map().secondsLeft = 60;
                            play("wait 0.02");
                            ASSERT_TRUE(LevelLife::instance->isPlaying());
                            if (doesToyShow(*Camera::main())) continue;
                            ++hidden;
                            if (isSignedOrMarked()) continue;
                            if (++missed <= 5)
                                ADD_FAILURE()
                                    << "no sign nor mark, the baby at cell " << column << "," << row << " facing "
                                    << yaw << ", the toy at cell " << toyColumn << "," << toyRow;
                        }
                    }
                }
            }
        }
        EXPECT_GT(hidden, 0);
        EXPECT_EQ(missed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(InnerWallAndPen, BabyHideLastToy,
                         testing::Values(HidingPlace{1, 3, 9, 5, 5, 13, 11}, HidingPlace{2, 3, 9, 4, 7, 13, 12}));

// With two toys left on the meadow, the baby standing all over it and facing every way, and the toys about it: each toy
// that is not plainly in sight, being off the screen, a speck far off, or mostly behind a hedge or a bale with its head
// hidden, as drawn, has a sign or a mark of its own; and none whose head or ears show has a mark over it.
TEST_F(BabyHide, WithTwoLeftEachToyNotPlainlyInSightHasItsSignAndNoneWhoseHeadShowsAMark) {
    ASSERT_NO_FATAL_FAILURE(playTheMeadowDownToTwoToys());
    for (Runner* toy : runners()) toy->speed = 0;
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows);
    std::vector<Bounds> drawnWalls;
    for (const Ref<MeshRenderer>& drawn : map().object().find("Walls")->getAllInChildren<MeshRenderer>())
        drawnWalls.push_back(drawn->bounds());
    // As drawn: whether a toy is too small on the screen to be made out, or shows only a little of itself with its
    // head hidden; and whether some of its head or ears shows.
    struct Sight {
        bool isHardlySeen = false, isHeadShown = false;
    };
    const auto sightOf = [&](const Runner& toy, const Camera& eye) {
        Bounds figure;
        for (const Ref<MeshRenderer>& part : toy.animator->object().getAllInChildren<MeshRenderer>())
            figure.include(part->bounds());
        const Vec3 from = eye.object().position();
        constexpr int kSteps = 6;
        int points = 0, shown = 0;
        bool isHeadShown = false;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                for (int k = 0; k <= kSteps; ++k) {
                    const Vec3 share = Vec3(i, j, k) / static_cast<float>(kSteps) * 0.7f + 0.15f;
                    const Vec3 point = glm::mix(figure.min, figure.max, share);
                    ++points;
                    const Vec3 seen = eye.worldToScreen(point);
                    if (seen.z <= 0 || !Rect{Vec2(0), Screen::size()}.contains(Vec2(seen))) continue;
                    if (std::ranges::any_of(drawnWalls, [&](const Bounds& wall) { return crosses(from, point, wall); }))
                        continue;
                    ++shown;
                    isHeadShown = isHeadShown || share.y > 0.6f;
                }
            }
        }
        const bool isSpeck = drawnRect(toy.object()).size().y < 60;
        return Sight{isSpeck || (!isHeadShown && shown * 3 < points), isHeadShown};
    };
    const auto signsAndMarks = [&] {
        const auto shows = [](const Ref<ui::Box>& box) { return box && box->object().isActiveInTree(); };
        return std::ranges::count_if(arrows->arrows, shows) +
               std::ranges::count_if(game().uiManager->object().getAllInChildren<kit::ScreenTag>(),
                                     [&](const Ref<kit::ScreenTag>& tag) { return shows(tag->tag); });
    };
    constexpr int kColumns = 13, kRows = 12;
    const auto cell = [&](int column, int row) {
        return Vec3((column - (kColumns - 1) / 2.0f) * kCellSide, 0, ((kRows - 1) / 2.0f - row) * kCellSide);
    };
    std::vector<Vec3> floor;
    for (int column = 1; column < kColumns - 1; ++column) {
        for (int row = 1; row < kRows - 1; ++row) {
            if (physics::overlapSphere(cell(column, row) + Vec3(0, 0.5f, 0), 0.3f, QueryFilter().solidOnly()).empty())
                floor.push_back(cell(column, row));
        }
    }
    ASSERT_GT(floor.size(), 20u);
    // Past the first seconds, when each sign says what it means and takes more of its edge.
    for (Runner* toy : runners()) toy->object().setPosition(baby().position() - baby().forward() * 6.0f);
    play("wait 6");
    int unseen = 0, missed = 0, marked = 0, covered = 0;
    for (std::size_t at = 0; at < floor.size(); at += 3) {
        // The two toys at cells spread over the map, not so near that the baby walks into one.
        const Vec3 first = floor[(at * 7 + 5) % floor.size()], second = floor[(at * 13 + 11) % floor.size()];
        if (glm::distance(first, floor[at]) < 3 || glm::distance(second, floor[at]) < 3) continue;
        for (float yaw = 0; yaw < 360; yaw += 45) {
            baby().setPosition(floor[at]);
            runners()[0]->object().setPosition(first);
            runners()[1]->object().setPosition(second);
            game().playerManager->playerMovement->lookAngles = {0, yaw, 0};
            game().playerManager->playerMovement->rotateView(Vec3(0));
            map().secondsLeft = 60;
            play("wait 0.02");
            ASSERT_TRUE(LevelLife::instance->isPlaying());
            ASSERT_EQ(runners().size(), 2u);
            const std::vector<Ref<kit::ScreenTag>> marks =
                game().uiManager->object().getAllInChildren<kit::ScreenTag>();
            ASSERT_EQ(marks.size(), 2u);
            long hardlySeen = 0;
            for (std::size_t i = 0; i < 2; ++i) {
                const Sight sight = sightOf(*runners()[i], *Camera::main());
                hardlySeen += sight.isHardlySeen ? 1 : 0;
                // A mark stands for the toy whose face it shows.
                const Sprite face = game().uiManager->faces[runners()[i]->variant()];
                const bool isMarked = std::ranges::any_of(marks, [&](const Ref<kit::ScreenTag>& mark) {
                    if (!mark->tag->object().isActiveInTree()) return false;
                    return std::ranges::any_of(mark->tag->object().getAllInChildren<ui::Image>(),
                                               [&](const Ref<ui::Image>& image) { return image->sprite == face; });
                });
                if (sight.isHeadShown && isMarked && ++marked <= 5)
                    ADD_FAILURE() << "a mark over a toy whose head shows, the baby at " << floor[at].x << ","
                                  << floor[at].z << " facing " << yaw;
            }
            // No sign, nor the words under it, stands on a mark.
            for (const Ref<kit::ScreenTag>& tag : marks) {
                if (!tag->tag->object().isActiveInTree()) continue;
                const Rect mark = tag->tag->screenRect();
                for (const std::size_t i : shownSigns(*arrows)) {
                    const Ref<ui::Label>& words = arrows->captions()[i];
                    const bool isOnIt = mark.overlaps(arrows->arrows[i]->screenRect()) ||
                                        (words && words->object().isActiveInTree() &&
                                         mark.overlaps(words->object().get<ui::Box>()->screenRect()));
                    if (isOnIt && ++covered <= 5)
                        ADD_FAILURE() << "a sign on a mark, the baby at " << floor[at].x << "," << floor[at].z
                                      << " facing " << yaw;
                }
            }
            unseen += static_cast<int>(hardlySeen);
            // One sign or mark at a time, and one whenever neither toy is plainly seen; while one is, it may take the
            // sign away.
            if (signsAndMarks() <= 1 && signsAndMarks() >= (hardlySeen == 2 ? 1 : 0)) continue;
            if (++missed <= 5)
                ADD_FAILURE() << hardlySeen << " toys hardly seen but " << signsAndMarks() << " signs, the baby at "
                              << floor[at].x << "," << floor[at].z << " facing " << yaw;
        }
    }
    EXPECT_GT(unseen, 20);
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(marked, 0);
    EXPECT_EQ(covered, 0);
}

// In the meadow, a toy in the hedged pen ahead shows its head over the pen's hedge and no more; the others are off to
// the sides behind. A head that peeks over a hedge is no toy to walk at: the guide still comes, to the toy in the pen,
// the nearest, and its sign stays while the head peeks.
TEST_F(BabyHide, WithManyToysLeftAToyPeekingOverAHedgeStillBringsTheSignToTheNearest) {
    openInPlay(2);
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows);
    ASSERT_GE(runners().size(), 3u);
    for (Runner* toy : runners()) toy->speed = 0;
    constexpr int kColumns = 13, kRows = 12;
    const auto cell = [&](int column, int row) {
        return Vec3((column - (kColumns - 1) / 2.0f) * kCellSide, 0, ((kRows - 1) / 2.0f - row) * kCellSide);
    };
    const auto place = [&] {
        baby().setPosition(cell(6, 8));
        baby().setEuler(Vec3(0));
        game().playerManager->playerMovement->lookAngles = {0, 0, 0};
        game().playerManager->playerMovement->rotateView(Vec3(0));
        const std::vector<Runner*> free = runners();
        free[0]->object().setPosition(cell(6, 5));
        for (std::size_t i = 1; i < free.size(); ++i) free[i]->object().setPosition(cell(i % 2 ? 1 : 11, 10));
    };
    place();
    play("wait 0.02");
    // The fixture holds: the toy's head shows over the pen's hedge, and its middle stands behind it.
    const Camera& eye = *Camera::main();
    const Vec3 toy = runners()[0]->object().position();
    std::vector<Bounds> drawnWalls;
    for (const Ref<MeshRenderer>& drawn : map().object().find("Walls")->getAllInChildren<MeshRenderer>())
        drawnWalls.push_back(drawn->bounds());
    const auto isBlocked = [&](Vec3 point) {
        return std::ranges::any_of(drawnWalls,
                                   [&](const Bounds& wall) { return crosses(eye.object().position(), point, wall); });
    };
    ASSERT_TRUE(isBlocked(toy + Vec3(0, 0.8f, 0))) << "its middle behind the hedge";
    ASSERT_FALSE(isBlocked(toy + Vec3(0, 1.5f, 0))) << "its head over it";
    for (float waited = 0; waited < 3.5f; waited += 0.1f) {
        place();
        play("wait 0.1");
    }
    const std::vector<std::size_t> shown = shownSigns(*arrows);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(arrows->pictures()[shown.front()]);
    // The nearest by the walk, round the pen's hedge, not as the crow flies.
    const auto walk = [](const Runner* toy) {
        return navigation::findPath(maths::flat(baby().position()), maths::flat(toy->object().position())).length();
    };
    const std::vector<Runner*> free = runners();
    const Runner* nearest = *std::ranges::min_element(free, {}, walk);
    EXPECT_NE(nearest, runners()[0]) << "the fixture: the toy in the pen is not the nearest by the walk";
    EXPECT_EQ(arrows->pictures()[shown.front()]->sprite.get(), game().uiManager->faces[nearest->variant()].get());
}

// Ten seconds left do not look like a minute left: from ten seconds down the clock is red all over and swells
// at each second, light under its red digits in the last five, and before then it looks as it always did.
TEST_F(BabyHide, TheClockLooksUrgentInTheLastTenSeconds) {
    openInPlay();
    Object& clock = *game().uiManager->timeText->object().parent();
    const ui::Image& ground = *clock.get<ui::Image>();
    const ui::Shape calm = ground.shape;
    // The clock stands still while the tutorial is open.
    game().uiManager->tutorialPanel->setActive(true);
    map().secondsLeft = 11;
    play("wait 0.5");
    EXPECT_EQ(ground.shape.outlineColour, calm.outlineColour);
    EXPECT_FLOAT_EQ(clock.localScale().x, 1);
    map().secondsLeft = 10;
    play("wait 0.05");
    EXPECT_NE(ground.shape.outlineColour, calm.outlineColour);
    EXPECT_GT(ground.shape.outline, calm.outline);
    EXPECT_GT(clock.localScale().x, 1.05f);
    play("wait 0.4");
    EXPECT_NEAR(clock.localScale().x, 1, 0.01f) << "a swell at each second, not a lasting size";
    EXPECT_NE(ground.shape.outlineColour, calm.outlineColour);
    // Its whole ground turns red, not only a rim; in the last seconds, with red digits, it turns light under them.
    const Colour dark = ground.colour;
    EXPECT_GT(dark.r, 0.8f);
    EXPECT_LT(dark.g, 0.6f);
    map().secondsLeft = 5;
    play("wait 0.05");
    EXPECT_GT(std::min({ground.colour.r, ground.colour.g, ground.colour.b}), 0.8f);
    EXPECT_EQ(ground.colour.a, 1);
}

// The last seconds blink, yet the time always reads: in each second the digits stand red on a light pill, then light on
// a red one, never gone, and the time run out stays shown as 00:00 until the loss is told, not a blank pill.
TEST_F(BabyHide, TheLastSecondsBlinkAndTheTimeAlwaysReads) {
    // Apart in lightness, as the weighted sum of the channels: red on white and white on red, not red on red.
    constexpr float kLeastContrast = 0.45f;
    openInPlay();
    const ui::Label& time = *game().uiManager->timeText;
    const ui::Image& ground = *time.object().parent()->get<ui::Image>();
    const auto lightness = [](Colour c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    struct Seen {
        int frames = 0, unread = 0, light = 0, red = 0;
    };
    map().secondsLeft = 6;
    for (int frame = 0; frame < 120 && time.text != "00:05"; ++frame) play("wait 0.0167");
    ASSERT_EQ(time.text, "00:05");
    const auto seen = std::make_shared<Seen>();
    simulation().onFrame.add(Callback<>::unowned([seen, &time, &ground, lightness] {
        ++seen->frames;
        const bool isShown = time.object().isActiveInTree() && !time.text.empty() && time.colour.a > 0.99f;
        if (!isShown || std::abs(lightness(time.colour) - lightness(ground.colour)) < kLeastContrast) ++seen->unread;
        ++(lightness(time.colour) > lightness(ground.colour) ? seen->light : seen->red);
    }));
    play("wait 5.8");
    simulation().onFrame.clear();
    EXPECT_GT(seen->frames, 340);
    EXPECT_EQ(seen->unread, 0);
    // It blinks: about half of each second each way.
    EXPECT_GT(seen->light, 100);
    EXPECT_GT(seen->red, 100);
    EXPECT_EQ(time.text, "00:00");
    EXPECT_EQ(time.colour, (Colour{1, 0, 0, 1})) << "the time run out stands red";
}

// The hint's hand, which points at the stick, goes with the stick once the time has run out, rather than stay pointing
// at where it stood.
TEST_F(BabyHide, TheHandHintGoesWhenTheTimeRunsOut) {
    openInPlay();
    const Ref<Object> hint = game().uiManager->hint;
    ASSERT_TRUE(hint);
    map().secondsLeft = 2;
    play("wait 1.2");
    EXPECT_TRUE(hint->isActiveInTree()) << "untouched, the hint shows while the clock runs";
    play("wait 1");
    ASSERT_EQ(game().uiManager->timeText->text, "00:00");
    EXPECT_FALSE(hint->isActiveInTree());
}

// The lose panel says why: the time ran out, and how many of the toys had been caught.
TEST_F(BabyHide, TheLosePanelSaysTheTimeRanOutAndHowManyToysWereCaught) {
    catchTheFirstOfThree("1");
    ASSERT_EQ(runners().size(), 2u);
    map().secondsLeft = 1;
    play("wait 3");
    EXPECT_THAT(reports(kId), testing::ElementsAre("lose"));
    EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr("TIME'S UP!")));
    EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr("You caught 1 of the 3 toys.")));
}

// An arrow to one of the last toys keeps off the baby's hands, and one to a toy behind the baby stands low, pointing
// down: behind.
TEST_F(BabyHide, AnArrowToALastToyKeepsOffTheBabysHands) {
    const Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
    ASSERT_TRUE(arrows);
    std::vector<Rect> hands;
    for (const char* name : {"LeftHand", "RightHand"}) {
        const Ref<Object> hand = game().uiManager->object().find(name);
        ASSERT_TRUE(hand) << name;
        hands.push_back(hand->get<ui::Box>()->screenRect());
    }
    for (const float across : {-3.0f, -1.0f, 0.0f, 1.0f, 3.0f}) {
        SCOPED_TRACE(fmt::format("across {}", across));
        for (Runner* runner : runners()) {
            runner->object().setPosition(baby().position() - baby().forward() * 6.0f + baby().right() * across);
        }
        play("wait 0.1");
        const auto shown = std::ranges::find_if(
            arrows->arrows, [](const Ref<ui::Box>& arrow) { return arrow && arrow->object().isActiveInTree(); });
        ASSERT_NE(shown, arrows->arrows.end());
        // Its ground, as it stands unturned: turned, its corners swing out a little past the round.
        const Vec2 middle = (*shown)->screenRect().centre();
        const Rect place{middle - arrows->size / 2, middle + arrows->size / 2};
        for (const Rect& hand : hands) EXPECT_TRUE(place.intersection(hand).isEmpty());
        // A plain sign to turn round, on the side that the toy is nearer, never one pointing down at the hands.
        EXPECT_TRUE(place.min.x < Screen::size().x * 0.2f || place.max.x > Screen::size().x * 0.8f);
        const Ref<ui::Label> words = arrows->captions()[shown - arrows->arrows.begin()];
        ASSERT_TRUE(words);
        EXPECT_TRUE(words->object().isActiveInTree());
        EXPECT_THAT(words->text, testing::AnyOf("BEHIND", "A TOY IS BEHIND YOU"));
    }
}

// A sign on the left edge, over the stick's corner, keeps its height while the stick is pressed about its rest mark
// and let go, time and again, and while its words go once their first seconds are past: slid up once to keep its words
// off the ring, it stays there rather than drop back and jump up again.
TEST_F(BabyHide, ASignOnTheSticksEdgeKeepsItsHeightAsTheStickIsPressedAndLetGo) {
    const Ref<kit::EdgeMarkers> arrows = twoToysStandingStillBeforeTheLongWall();
    ASSERT_TRUE(arrows);
    const Joystick& stick = *game().uiManager->joystick;
    const Vec2 rest = stick.restMark->screenRect().centre();
    // One toy off to the left, out of the view; the other far behind on the right, further by the walk.
    runners()[0]->object().setPosition(beforeTheBaby(1, -6));
    runners()[1]->object().setPosition(beforeTheBaby(-4, 8));
    play("wait 0.3");
    std::vector<float> heights;
    bool hadWords = false, hadNone = false;
    const auto sign = [&] {
        const std::vector<std::size_t> shown = shownSigns(*arrows);
        ASSERT_EQ(shown.size(), 1u);
        const Vec2 at = arrows->arrows[shown[0]]->screenRect().centre();
        EXPECT_LT(at.x, Screen::size().x / 2) << "on the left edge";
        if (heights.empty() || std::abs(heights.back() - at.y) > 1) heights.push_back(at.y);
        const Ref<ui::Label>& words = arrows->captions()[shown[0]];
        (words && words->object().isActiveInTree() ? hadWords : hadNone) = true;
    };
    sign();
    for (int touch = 0; touch < 8; ++touch) {
        SCOPED_TRACE(fmt::format("touch {}", touch));
        const Vec2 thumb = rest + Vec2(touch % 2 == 0 ? -30 : 30, touch % 4 < 2 ? 40 : -40);
        play(fmt::format("press 0 {} {}; wait 0.4", thumb.x, thumb.y));
        ASSERT_NO_FATAL_FAILURE(sign());
        play("release 0; wait 0.4");
        ASSERT_NO_FATAL_FAILURE(sign());
    }
    EXPECT_TRUE(hadWords && hadNone) << "its words came and went";
    EXPECT_LE(heights.size(), 2u) << "moved at most once";
}

// A BEHIND sign on the left edge, over the stick's corner, stands with its words clear of the stick's ring, whether the
// stick is let go, its faint rest ring showing, or held.
TEST_F(BabyHide, ABehindSignsWordsKeepOffTheStick) {
    const Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
    ASSERT_TRUE(arrows);
    const Joystick& stick = *game().uiManager->joystick;
    ASSERT_TRUE(stick.restMark);
    faceTheLongWall();
    // One toy behind and to the left; the other nowhere in sight, or standing at the left edge of the view, which
    // the sign slides along its edge to keep off, down towards the stick.
    const auto check = [&] {
        int seen = 0;
        for (const float ahead : {0.0f, 1.6f, 2.4f, 3.2f}) {
            SCOPED_TRACE(fmt::format("the other {} m ahead", ahead));
            for (Runner* runner : runners()) runner->speed = 0;
            runners()[0]->object().setPosition(baby().position() - baby().forward() * 6.0f - baby().right() * 1.5f);
            if (ahead > 0) {
                standAtTheLeftEdge(*runners()[1], ahead, 150);
            } else {
                runners()[1]->object().setPosition(baby().position() - baby().forward() * 7.0f);
            }
            play("wait 0.05");
            for (const std::size_t shown : shownSigns(*arrows)) {
                const Ref<ui::Label> words = arrows->captions()[shown];
                if (!words || !words->object().isActiveInTree()) continue;
                ++seen;
                const Rect line = words->object().get<ui::Box>()->screenRect();
                const Rect drawn{line.centre() - words->preferredSize() / 2.0f,
                                 line.centre() + words->preferredSize() / 2.0f};
                for (const Ref<ui::Box>& ring : {stick.restMark, stick.background}) {
                    if (ring->object().isActiveInTree()) {
                        EXPECT_FALSE(drawn.overlaps(ring->screenRect())) << ring->object().name;
                    }
                }
            }
        }
        EXPECT_GT(seen, 0);
    };
    check();
    // Held where it rests.
    const Vec2 rest = stick.restMark->screenRect().centre();
    play(fmt::format("press 0 {} {}", rest.x, rest.y));
    check();
    play("release 0");
}

// Off to the side, a last toy's arrow points straight to that side and does not say that it is behind.
TEST_F(BabyHide, AnArrowToALastToyPointsToTheSideItIsOn) {
    const Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
    ASSERT_TRUE(arrows);
    faceTheLongWall();
    const Vec3 at = baby().position();
    // Past the first seconds, when each sign says what it means and the two take more room than the edge has.
    for (Runner* runner : runners()) runner->object().setPosition(at + baby().right() * 6.0f);
    play("wait 6");
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(fmt::format("side {}", side));
        for (Runner* runner : runners()) runner->object().setPosition(at + baby().right() * side * 6.0f);
        play("wait 0.1");
        const std::vector<std::size_t> shown = shownSigns(*arrows);
        for (const std::size_t i : shown) {
            const float x = arrows->arrows[i]->screenRect().centre().x;
            EXPECT_TRUE(side < 0 ? x < Screen::size().x * 0.2f : x > Screen::size().x * 0.8f) << x;
            EXPECT_FALSE(arrows->captions()[i]->object().isActiveInTree());
        }
        EXPECT_EQ(shown.size(), 1u);
    }
}

// While a toy stands plainly in view and can be walked at, there is no sign at all, not even one to the other toy out
// of sight behind the baby: a sign that followed one toy while another stood ahead, or said to go round while the toy
// stood ahead over a toy box, was not trusted. Once none shows, the other's sign comes, with that toy's face.
enum class Stand { AtTheLeftEdge, FillingTheLeftEdge, AheadInTheRoom, FarOffBeyondAToyBox };

class BabyHideInTheOpen : public BabyHide, public testing::WithParamInterface<Stand> {
protected:
    static void stand(Runner& toy, Stand where) {
        switch (where) {
            case Stand::AtTheLeftEdge: standAtTheLeftEdge(toy, 3.5f, 110); return;
            case Stand::FillingTheLeftEdge: standAtTheLeftEdge(toy, 1.6f, 150); return;
            case Stand::AheadInTheRoom: toy.object().setPosition(baby().position() + baby().forward() * 3.0f); return;
            case Stand::FarOffBeyondAToyBox: {
                // Far across the room beyond a toy box, its head over the box: walked at, the baby slides round the
                // box.
                const Vec3 box(4 * kCellSide, 0, -2 * kCellSide);
                const Vec3 way = glm::normalize(maths::flat(box - baby().position()));
                toy.object().setPosition(box + way * 1.3f);
                BabyMovement& look = *game().playerManager->playerMovement;
                look.lookAngles = {0, glm::degrees(std::atan2(way.x, way.z)), 0};
                look.rotateView(Vec3(0));
                return;
            }
        }
    }
};

TEST_P(BabyHideInTheOpen, NoSignShowsWhileAToyStandsThere) {
    const Ref<kit::EdgeMarkers> arrows = twoToysStandingStillBeforeTheLongWall();
    ASSERT_TRUE(arrows);
    Runner& inView = *runners()[0];
    Runner& behind = *runners()[1];
    behind.object().setPosition(baby().position() - baby().right() * 6.0f);
    stand(inView, GetParam());
    play("wait 0.3");
    EXPECT_TRUE(shownSigns(*arrows).empty());
    EXPECT_TRUE(
        std::ranges::none_of(game().uiManager->object().getAllInChildren<kit::ScreenTag>(),
                             [](const Ref<kit::ScreenTag>& tag) { return tag->tag->object().isActiveInTree(); }));
    // Gone from the view, behind the long wall: the other's sign.
    inView.object().setPosition(baby().position() + baby().forward() * 5.5f * kCellSide);
    play("wait 0.3");
    const std::vector<std::size_t> shown = shownSigns(*arrows);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(arrows->pictures()[shown[0]]);
    EXPECT_EQ(arrows->pictures()[shown[0]]->sprite, game().uiManager->faces[behind.variant()]);
}

INSTANTIATE_TEST_SUITE_P(Places, BabyHideInTheOpen,
                         testing::Values(Stand::AtTheLeftEdge, Stand::FillingTheLeftEdge, Stand::AheadInTheRoom,
                                         Stand::FarOffBeyondAToyBox));

// A toy close by, half out of the view at its left edge, is plainly there: it gets no sign, which would stand on it.
TEST_F(BabyHide, AToyCloseByHalfOutOfTheViewGetsNoSign) {
    const Ref<kit::EdgeMarkers> arrows = twoToysStandingStillBeforeTheLongWall();
    ASSERT_TRUE(arrows);
    // The other far off behind on the right, with its sign on the right.
    runners()[1]->object().setPosition(baby().position() - baby().forward() * 6.0f + baby().right() * 3.0f);
    for (const float ahead : {2.0f, 2.5f}) {
        SCOPED_TRACE(fmt::format("{} m ahead", ahead));
        standAtTheLeftEdge(*runners()[0], ahead, 0);
        play("wait 0.05");
        ASSERT_GT(drawnRect(runners()[0]->object()).size().y, 300) << "it stands close";
        for (const std::size_t i : shownSigns(*arrows))
            EXPECT_GT(arrows->arrows[i]->screenRect().centre().x, Screen::size().x / 2) << "a sign on the left edge";
    }
}

// Walked about anywhere that the baby can stand, the eye never comes close to a post, a lamp's or a flag's, about the
// fair or on a map: seen from closer, its pole swept across the view as the baby passed it.
TEST_F(BabyHide, NoPostStandsCloseToWhereTheBabyCanGo) {
    constexpr float kLeastOff = 1.2f;
    const QueryFilter solid = QueryFilter(~LayerMask{Layer("Player")}).solidOnly();
    open();
    std::size_t allPosts = 0;
    for (int level = 1; level <= static_cast<int>(game().mapManager->maps.size()); ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        GameHost::instance->curGameLevel = level;
        game().mapManager->loadMap();
        play("wait 0.1");
        std::vector<Vec3> posts;
        Ref<Object> top(map().object());
        while (top->parent()) top = top->parent();
        for (const Ref<MeshRenderer>& drawn : top->getAllInChildren<MeshRenderer>()) {
            const std::string& name = drawn->object().name;
            if (name == "Lamp post" || name == "Flag pole") posts.push_back(maths::flat(drawn->object().position()));
        }
        // Where the baby's body fits, within the map's outer walls: a line along the floor each way meets one.
        const Vec3 low(0, 0.4f, 0);
        int stood = 0;
        for (float x = -16; x <= 16; x += 0.25f) {
            for (float z = -14; z <= 14; z += 0.25f) {
                const Vec3 at(x, 0, z);
                if (!physics::overlapSphere(at + Vec3(0, 0.6f, 0), 0.55f, solid).empty()) continue;
                if (!std::ranges::all_of(std::array{axis::right, -axis::right, axis::forward, -axis::forward},
                                         [&](Vec3 way) {
                                             return physics::raycast({at + low, way}, 40, solid).has_value();
                                         }))
                    continue;
                ++stood;
                for (const Vec3& post : posts) {
                    if (glm::distance(post, at) < kLeastOff)
                        ADD_FAILURE() << "a post at " << post.x << "," << post.z << " near " << x << "," << z;
                }
            }
        }
        EXPECT_GT(stood, 100);
        allPosts += posts.size();
    }
    EXPECT_GT(allPosts, 10u);
}

// A last toy beyond the nursery's long wall has one cue as the view turns about it: a sign standing on the side where
// the way to it turns round the wall's end, never a mark over the wall beside it, nor a sign pointing the other way.
// While the toy's place is on the screen, the sign, pointing away from it, says to go round.
TEST_F(BabyHide, AToyBehindAWallHasOneSignOnTheSideOfTheWayRoundIt) {
    const Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
    ASSERT_TRUE(arrows && arrows->wayTowards);
    faceTheLongWall();
    for (Runner* runner : runners()) runner->speed = 0;
    const Vec3 ahead = baby().forward();
    runners()[0]->object().setPosition(baby().position() + ahead * 5.5f * kCellSide + baby().right() * 2.0f);
    // The other in the far corner beyond the wall on the other side, further by the walk, so that the one sign is to
    // the first.
    runners()[1]->object().setPosition(baby().position() + ahead * 8.5f * kCellSide -
                                       baby().right() * 5.0f * kCellSide);
    const auto saysGoRound = [&] {
        for (std::size_t i : shownSigns(*arrows)) {
            const Ref<ui::Label>& words = arrows->captions()[i];
            if (words && words->object().isActiveInTree() && words->text == "GO ROUND THIS WAY") return true;
        }
        return false;
    };
    int onScreen = 0;
    const std::vector<Ref<kit::ScreenTag>> marks = game().uiManager->object().getAllInChildren<kit::ScreenTag>();
    ASSERT_EQ(marks.size(), 2u);
    const Vec3 walled = runners()[0]->object().position() + Vec3(0, 0.8f, 0);
    int pointed = 0;
    for (float yaw = -50; yaw <= 50; yaw += 2) {
        SCOPED_TRACE(fmt::format("turned {}", yaw));
        game().playerManager->playerMovement->lookAngles = {0, yaw, 0};
        game().playerManager->playerMovement->rotateView(Vec3(0));
        play("wait 0.05");
        for (const Ref<kit::ScreenTag>& mark : marks) EXPECT_FALSE(mark->tag->object().isActiveInTree());
        const auto sign = arrows->markFor(walled);
        if (!sign) continue;
        ++pointed;
        const Vec3 aim = arrows->wayTowards(walled);
        const float aimSide =
            glm::dot(maths::flat(aim - baby().position()), maths::flat(Camera::main()->object().right()));
        EXPECT_GT(aimSide * sign->second.x, 0) << "the sign points the side where the way turns";
        const Vec3 seen = Camera::main()->worldToScreen(walled);
        const bool isOnScreen = seen.z > 0 && Rect{Vec2(40), Screen::size() - 40.0f}.contains(Vec2(seen));
        onScreen += isOnScreen ? 1 : 0;
        EXPECT_EQ(saysGoRound(), isOnScreen);
    }
    EXPECT_GT(pointed, 40);
    EXPECT_GT(onScreen, 10);
}

// A sign whose way round the nursery's long wall runs straight on, as the view turns to it, stays at its edge: in the
// middle of the view it aimed straight at the wall and stood over the way to take. And it keeps that edge as the view
// sways about the way, rather than hop between the middle and an edge.
TEST_F(BabyHide, ASignForAWayRoundAWallAheadStaysAtItsEdge) {
    const Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
    ASSERT_TRUE(arrows && arrows->wayTowards && arrows->straightOnAt);
    faceTheLongWall();
    for (Runner* runner : runners()) runner->speed = 0;
    const Vec3 ahead = baby().forward(), right = baby().right();
    runners()[0]->object().setPosition(baby().position() + ahead * 5.5f * kCellSide + right * 2.0f);
    runners()[1]->object().setPosition(baby().position() + ahead * 8.5f * kCellSide - right * 5.0f * kCellSide);
    const Vec3 walled = runners()[0]->object().position() + Vec3(0, 0.8f, 0);
    const Vec3 aim = arrows->wayTowards(walled);
    ASSERT_GT(maths::flatDistance(aim, walled), 0.5f) << "the way goes round";
    // The yaw that faces the way's first turn.
    const Vec3 towards = maths::flat(aim - baby().position());
    const float facing = glm::degrees(std::atan2(glm::dot(towards, right), glm::dot(towards, ahead)));
    float heldSide = 0;
    for (const float sway : {0.0f, 4.0f, -4.0f, 8.0f, 0.0f, -8.0f, 2.0f}) {
        SCOPED_TRACE(fmt::format("swayed {}", sway));
        game().playerManager->playerMovement->lookAngles = {0, facing + sway, 0};
        game().playerManager->playerMovement->rotateView(Vec3(0));
        play("wait 0.2");
        const std::vector<std::size_t> shown = shownSigns(*arrows);
        ASSERT_EQ(shown.size(), 1u);
        const float x = arrows->arrows[shown[0]]->screenRect().centre().x;
        EXPECT_GT(std::abs(x - Screen::size().x / 2), Screen::size().x * 0.3f) << "at its edge, not in the middle";
        const float side = x < Screen::size().x / 2 ? -1.0f : 1.0f;
        if (heldSide != 0) {
            EXPECT_EQ(side, heldSide) << "on the edge it stood on";
        }
        heldSide = side;
    }
}

// A sign's words and the way it points hold a moment before they change: the words to go round the nursery's long wall,
// just shown, stay for a moment though the toy's place turns off the screen at once, then go; and the way round the
// meadow's pen that the sign first pointed stays for a moment once the baby steps to where the other way is far
// shorter, then changes. A sign that swapped its words and its side within a second was not trusted.
TEST_F(BabyHide, ASignsWordsAndWayHoldAMomentBeforeTheyChange) {
    const Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
    ASSERT_TRUE(arrows && arrows->wayTowards);
    faceTheLongWall();
    for (Runner* runner : runners()) runner->speed = 0;
    const Vec3 ahead = baby().forward(), right = baby().right();
    runners()[0]->object().setPosition(baby().position() + ahead * 5.5f * kCellSide + right * 2.0f);
    runners()[1]->object().setPosition(baby().position() + ahead * 8.5f * kCellSide - right * 5.0f * kCellSide);
    const auto words = [&] {
        const std::vector<std::size_t> shown = shownSigns(*arrows);
        if (shown.size() != 1) return fmt::format("{} signs", shown.size());
        const Ref<ui::Label>& caption = arrows->captions()[shown[0]];
        return caption && caption->object().isActiveInTree() ? caption->text : std::string();
    };
    const auto turn = [](float yaw) {
        game().playerManager->playerMovement->lookAngles = {0, yaw, 0};
        game().playerManager->playerMovement->rotateView(Vec3(0));
    };
    // Past the first seconds, when every sign says what it means, turned away to the left, the toy's place off the
    // screen on the right; then turned to it, when the words say at once to go round, and away again at once.
    turn(-48);
    play("wait 6");
    ASSERT_EQ(words(), "");
    turn(0);
    play("wait 0.1");
    ASSERT_EQ(words(), "GO ROUND THIS WAY");
    turn(-48);
    play("wait 0.4");
    EXPECT_EQ(words(), "GO ROUND THIS WAY") << "held a moment";
    play("wait 1");
    EXPECT_EQ(words(), "");
}

TEST_F(BabyHide, ASignsWayRoundHoldsWhileTheOtherIsHardlyShorterAndTurnsAtOnceWhenItIsMuchShorter) {
    ASSERT_NO_FATAL_FAILURE(playTheMeadowDownToTwoToys());
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows && arrows->wayTowards);
    for (Runner* runner : runners()) runner->speed = 0;
    // Both in the pen's middle, up the map from where the baby starts, facing them over the pen's hedge.
    const Vec3 pen(0, 0, -kCellSide / 2);
    runners()[0]->object().setPosition(pen);
    runners()[1]->object().setPosition(pen + Vec3(0.7f, 0, 0));
    const Vec3 start = map().startPoint->position();
    baby().setPosition(start);
    game().playerManager->playerMovement->lookAngles = {0, 0, 0};
    game().playerManager->playerMovement->rotateView(Vec3(0));
    play("wait 0.3");
    const Vec3 place = runners()[0]->object().position() + Vec3(0, 0.8f, 0);
    const auto side = [&] { return arrows->wayTowards(place).x > 0 ? 1 : -1; };
    const int first = side();
    // A step over to the other side, where the other way round is hardly shorter, the sign keeps its side; far over,
    // where it is much the shorter, it turns at once: held there, it sent the baby the long way round the pen.
    baby().setPosition(start + Vec3(-first * 0.6f, 0, 0));
    play("wait 1.5");
    EXPECT_EQ(side(), first) << "a step over";
    baby().setPosition(start + Vec3(-first * 2.0f * kCellSide, 0, 0));
    play("wait 0.05");
    EXPECT_EQ(side(), -first) << "far over";
}

// A toy seen over the hedge of the meadow's pen keeps its sign to go round on one side while the baby steps from side
// to side before the hedge, where either way round is about as long: a sign that swapped sides under a toy in view was
// not trusted.
TEST_F(BabyHide, ASignToAToySeenOverAHedgeHoldsItsSideAsTheBabyStepsAbout) {
    ASSERT_NO_FATAL_FAILURE(playTheMeadowDownToTwoToys());
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows);
    for (Runner* runner : runners()) runner->speed = 0;
    // Both in the pen's middle, up the map from where the baby starts.
    const Vec3 pen(0, 0, -kCellSide / 2);
    runners()[0]->object().setPosition(pen);
    runners()[1]->object().setPosition(pen + Vec3(0.7f, 0, 0));
    const Vec3 start = map().startPoint->position();
    std::vector<int> sides;
    for (int sweep = 0; sweep < 4; ++sweep) {
        for (int step = 0; step <= 30; ++step) {
            // A step or two to either side, where neither way round is much the shorter.
            const float across = (sweep % 2 == 0 ? -0.8f : 0.8f) * (1 - static_cast<float>(step) / 15);
            baby().setPosition(start + Vec3(across, 0, 0));
            game().playerManager->playerMovement->lookAngles = {0, 0, 0};
            game().playerManager->playerMovement->rotateView(Vec3(0));
            play("wait 0.05");
            SCOPED_TRACE(fmt::format("sweep {}, {:.1f} across", sweep, across));
            const Vec3 seen = Camera::main()->worldToScreen(runners()[0]->object().position() + Vec3(0, 0.8f, 0));
            ASSERT_TRUE((seen.z > 0 && Rect{Vec2(0), Screen::size()}.contains(Vec2(seen)))) << "the toy in view";
            const std::vector<std::size_t> shown = shownSigns(*arrows);
            ASSERT_EQ(shown.size(), 1u);
            sides.push_back(arrows->arrows[shown[0]]->screenRect().centre().x < Screen::size().x / 2 ? -1 : 1);
        }
    }
    EXPECT_EQ(std::ranges::count(sides, sides.front()), std::ssize(sides)) << "the sign kept to one side";
}

// Each map, the baby walking along the middle of every row and every column of its floor with a toy standing at each
// of the map's wander points: at every step the way that the toy's sign points along runs over open floor from the
// baby straight to where it turns, and leads on to the toy by a walk hardly longer than the shortest, round a hedge or
// a wall the short way rather than through it or back the way the baby came.
/// A level opened on each map in turn, its number the test's parameter.
class BabyHideOnEveryMap : public BabyHide, public testing::WithParamInterface<int> {};

TEST_P(BabyHideOnEveryMap, ASignPointsAlongAWalkableWayTowardsItsToy) {
    // Round the long way by more than this is away from the toy.
    constexpr float kLonger = 2.5f;
    // At the baby's walking pace, a step each time the signs are looked at.
    constexpr float kStep = 0.2f;
    constexpr float kCornerOff = 0.6f;
    constexpr float kBodyWidth = 1.1f;
    // The floor as a toy walks it keeps this far from a wall, a hedge or cover; a way that grazes a corner nearer
    // still passes it, sliding by.
    constexpr float kGraze = 0.4f;
    openInPlay(GetParam());
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows && arrows->wayTowards);
    // The toys out of the way: only the places asked about count.
    for (Runner* runner : runners()) runner->object().setActive(false);
    const auto isFloor = [](Vec3 at, float within = 0.05f) {
        // On the ground, not on the top of a wall or a hedge.
        const std::optional<Vec3> near = navigation::nearestPoint(maths::flat(at), 1);
        return near && glm::distance(*near, maths::flat(at)) < within;
    };
    // From the floor nearest the baby, which may stand closer to a wall than a toy would walk, and a body's width past
    // where it stands, at a corner of a hedge, where it slides off the corner as it goes; up to where the toy stands,
    // which may be against a wall.
    const auto isOpenLine = [&](Vec3 baby, Vec3 to) {
        const std::optional<Vec3> from = navigation::nearestPoint(maths::flat(baby), 1);
        if (!from) return false;
        const int steps = std::max(1, static_cast<int>(maths::flatDistance(*from, to) / 0.1f));
        for (int i = 1; i < steps; ++i) {
            const Vec3 at = glm::mix(*from, to, static_cast<float>(i) / steps);
            const bool isByAnEnd =
                maths::flatDistance(at, *from) <= kBodyWidth || maths::flatDistance(at, to) <= kCornerOff;
            if (!isByAnEnd && !isFloor(at, kGraze)) return false;
        }
        return true;
    };
    const auto walk = [](Vec3 from, Vec3 to) {
        const navigation::Path way = navigation::findPath(maths::flat(from), maths::flat(to));
        return way.complete ? way.length() : std::numeric_limits<float>::infinity();
    };
    const Bounds floor = drawnBounds(*map().object().find("Walls"));
    std::vector<std::pair<Vec3, Vec3>> lines;
    for (float z = map().startPoint->position().z; z < floor.max.z; z += kCellSide)
        lines.push_back({{floor.min.x, 0, z}, {floor.max.x, 0, z}});
    for (float z = map().startPoint->position().z - kCellSide; z > floor.min.z; z -= kCellSide)
        lines.push_back({{floor.min.x, 0, z}, {floor.max.x, 0, z}});
    for (float x = map().startPoint->position().x; x < floor.max.x; x += kCellSide)
        lines.push_back({{x, 0, floor.min.z}, {x, 0, floor.max.z}});
    for (float x = map().startPoint->position().x - kCellSide; x > floor.min.x; x -= kCellSide)
        lines.push_back({{x, 0, floor.min.z}, {x, 0, floor.max.z}});
    int asked = 0, wrong = 0;
    for (const Ref<Object>& point : map().wanderPoints) {
        const Vec3 toy = maths::flat(point->position());
        const Vec3 place = toy + Vec3(0, 0.8f, 0);
        for (const auto& [from, to] : lines) {
            bool wasOn = false;
            const int steps = static_cast<int>(maths::flatDistance(from, to) / kStep);
            for (int i = 0; i <= steps; ++i) {
                const Vec3 step = glm::mix(from, to, static_cast<float>(i) / steps);
                if (!isFloor(step) || maths::flatDistance(step, toy) < 1.5f) {
                    wasOn = false;
                    continue;
                }
                baby().setPosition(step);
                if (!wasOn) {
                    // A new walk along the line, past a wall or the toy: the way shown before is forgotten.
                    map().secondsLeft = 60;
                    play("wait 1.1");
                    baby().setPosition(step);
                }
                wasOn = true;
                play("wait 0.04");
                const Vec3 at = maths::flat(baby().position());
                // Put against a wall, the baby may stand a little off where it was put, as it would walking there.
                if (maths::flatDistance(at, step) > 0.3f) continue;
                const Vec3 aim = maths::flat(arrows->wayTowards(place));
                ++asked;
                const float shortest = walk(at, toy);
                if (!std::isfinite(shortest)) continue;
                const bool isOpen = isOpenLine(at, aim);
                const bool isOnTheWay = walk(at, aim) + walk(aim, toy) <= shortest + kLonger;
                if (isOpen && isOnTheWay) continue;
                if (++wrong > 8) continue;
                std::string way;
                for (const Vec3& corner : navigation::findPath(at, toy).corners)
                    way += fmt::format(" ({:.1f}, {:.1f})", corner.x, corner.z);
                ADD_FAILURE() << fmt::format(
                    "the baby at ({:.1f}, {:.1f}), the toy at ({:.1f}, {:.1f}): the sign points at "
                    "({:.1f}, {:.1f}){}{}; the shortest way{}",
                    at.x, at.z, toy.x, toy.z, aim.x, aim.z, isOpen ? "" : ", not straight over open floor",
                    isOnTheWay ? ""
                               : fmt::format(", {:.1f} round where the shortest is {:.1f}",
                                             walk(at, aim) + walk(aim, toy), shortest),
                    way);
            }
        }
    }
    EXPECT_GT(asked, 500);
    EXPECT_EQ(wrong, 0) << "of " << asked;
}

// The baby walking to a toy from the map's start as a player does, on the up key, turning the view a little at a time
// the way the toy's sign points, or at the toy once it shows: the sign never swings back to a side (left, right or
// behind) that it left a moment before. One that went from "this way" left to behind and back within two steps, or
// from left to right and back, sent the baby round in circles.
TEST_P(BabyHideOnEveryMap, ASignsSideHoldsAsTheBabyWalksToTheToyTurningAsItSays) {
    constexpr float kStepSeconds = 0.1f;
    constexpr float kTurn = 12;
    constexpr float kWalkSeconds = 25;
    // A side come back to within this long of leaving it is a swing.
    constexpr float kMoment = 1.5f;
    constexpr float kSameAim = 1;
    openInPlay(GetParam());
    while (runners().size() > 2) {
        bringToBaby(*runners().front());
        play("wait 1");
    }
    ASSERT_EQ(runners().size(), 2u);
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows);
    BabyMovement& movement = *game().playerManager->playerMovement;
    int walks = 0, arrived = 0, swings = 0;
    for (const Ref<Object>& point : map().wanderPoints) {
        const Vec3 toy = maths::flat(point->position());
        const Vec3 start = maths::flat(map().startPoint->position());
        const navigation::Path way = navigation::findPath(start, toy);
        if (!way.complete || way.corners.size() < 3 || runners().size() < 2) continue;
        ++walks;
        // Both toys where the walk goes.
        for (Runner* runner : runners()) {
            runner->speed = 0;
            runner->object().setPosition(toy);
        }
        baby().setPosition(start);
        movement.lookAngles = {0, 0, 0};
        movement.rotateView(Vec3(0));
        map().secondsLeft = 60;
        play("wait 1.1");
        // Each side shown in turn, and the way it pointed along and when, as it was last shown.
        struct Shown {
            int side;
            Vec3 aim;
            float time;
        };
        std::vector<Shown> shownSides;
        engine::input_feed::key("up", true);
        // Short of the toy, which would be caught.
        for (float time = 0; time < kWalkSeconds && maths::flatDistance(baby().position(), toy) > 2.5f;
             time += kStepSeconds) {
            play(fmt::format("wait {}", kStepSeconds));
            map().secondsLeft = 60;
            // Sliding along the walls and round the corners, the view keeps the heading that the player gave it.
            const Vec3 looking = Camera::main()->object().forward();
            ASSERT_NEAR(std::remainder(glm::degrees(std::atan2(looking.x, looking.z)) - movement.lookAngles.y, 360.0f),
                        0, 0.5f);
            const std::vector<std::size_t> shown = shownSigns(*arrows);
            float turn = 0;
            if (shown.empty()) {
                const Vec3 to = toy - maths::flat(baby().position());
                const float bearing = glm::degrees(std::atan2(to.x, to.z));
                turn = std::clamp(std::remainder(bearing - movement.lookAngles.y, 360.0f), -kTurn, kTurn);
            } else {
                const Ref<ui::Label>& words = arrows->captions()[shown[0]];
                const bool isBehind = words && words->text == "A TOY IS BEHIND YOU";
                const bool isLeft = arrows->arrows[shown[0]]->screenRect().centre().x < Screen::size().x / 2;
                // Its arrow pointing up, straight on, the baby walks on.
                const bool isStraightOn =
                    !isBehind &&
                    std::abs(std::remainder(arrows->heads()[shown[0]]->object().localEuler().z, 360.0f)) < 1;
                turn = isStraightOn ? 0 : (isLeft ? -kTurn : kTurn) * (isBehind ? 2.0f : 1.0f);
                // Straight on, the sign stands ahead, on neither edge: it keeps the side that it last stood on, as
                // it did when it pointed up from that edge, so that a swing is one from edge to edge; before it has
                // stood on one, it has no side.
                if (isStraightOn && shownSides.empty()) {
                    movement.lookAngles.y += turn;
                    movement.rotateView(Vec3(0));
                    continue;
                }
                const int side = isBehind ? 0 : isStraightOn ? shownSides.back().side : isLeft ? -1 : 1;
                const Vec3 aim = maths::flat(arrows->wayTowards(runners()[0]->object().position() + Vec3(0, 0.8f, 0)));
                if (shownSides.empty() || shownSides.back().side != side) {
                    // Back to a side left a moment before, pointing along the same way as then.
                    const auto left = std::ranges::find_if(
                        shownSides.rbegin(), shownSides.rend(),
                        [&](const Shown& was) { return was.side == side && glm::distance(was.aim, aim) < kSameAim; });
                    if (left != shownSides.rend() && time - left->time < kMoment && ++swings <= 6) {
                        const Vec3 at = baby().position();
                        ADD_FAILURE() << fmt::format(
                            "to the toy at ({:.1f}, {:.1f}), at ({:.1f}, {:.1f}): the sign "
                            "came back to side {} {:.1f} s after leaving it",
                            toy.x, toy.z, at.x, at.z, side, time - left->time);
                    }
                }
                if (shownSides.empty() || shownSides.back().side != side) shownSides.push_back({side, aim, time});
                shownSides.back().aim = aim;
                shownSides.back().time = time;
            }
            movement.lookAngles.y += turn;
            movement.rotateView(Vec3(0));
        }
        engine::input_feed::key("up", false);
        if (maths::flatDistance(baby().position(), toy) <= 2.5f) ++arrived;
        play("wait 0.1");
    }
    EXPECT_GT(walks, 0);
    EXPECT_EQ(arrived, walks) << "walks that came to the toy";
    EXPECT_EQ(swings, 0) << "of " << walks << " walks";
}

INSTANTIATE_TEST_SUITE_P(EveryMap, BabyHideOnEveryMap, testing::Range(1, 7));

// A toy far off down the nursery's room, small on the screen but in the open in the middle of the view, gets no sign at
// the edge pointing away from it; out of the view, it gets one.
TEST_F(BabyHide, AToyFarOffInTheOpenOnTheScreenGetsNoSign) {
    const Ref<kit::EdgeMarkers> arrows = catchOneOfThree();
    ASSERT_TRUE(arrows);
    for (Runner* runner : runners()) runner->speed = 0;
    // From the room's left end, along it to its right end; the other toy behind the baby.
    baby().setPosition({-10, 0, -2});
    baby().setEuler({0, 90, 0});
    game().playerManager->playerMovement->lookAngles = {0, 90, 0};
    game().playerManager->playerMovement->rotateView(Vec3(0));
    Runner& far = *runners()[0];
    const Vec3 along = maths::flat(Camera::main()->object().forward());
    runners()[1]->object().setPosition({10, 0, 7});
    far.object().setPosition(baby().position() + along * 19.0f);
    play("wait 0.1");
    const Camera& eye = *Camera::main();
    const Vec3 middle = far.object().position() + Vec3(0, 0.8f, 0);
    const Vec3 seen = eye.worldToScreen(middle);
    ASSERT_GT(seen.z, 0);
    ASSERT_NEAR(seen.x, Screen::size().x / 2, Screen::size().x / 4) << "it stands ahead";
    ASSERT_LT(drawnRect(far.object()).size().y, 90) << "it stands small";
    ASSERT_FALSE(physics::raycast({eye.object().position(), glm::normalize(middle - eye.object().position())},
                                  glm::distance(middle, eye.object().position()) - 0.5f,
                                  QueryFilter(~LayerMask{baby().layer()}).solidOnly()))
        << "it stands in the open";
    EXPECT_FALSE(arrows->markFor(middle).has_value());
    // Out of the view off to the side, it has one.
    far.object().setPosition({-9, 0, -6});
    play("wait 0.1");
    EXPECT_TRUE(arrows->markFor(far.object().position() + Vec3(0, 0.8f, 0)).has_value());
}

// Just after a catch, the line that tells it stands over the middle of the view: the "!" of a toy that freezes ahead
// keeps clear of it, rather than rise behind it.
TEST_F(BabyHide, AFrightMarkKeepsClearOfTheCatchLine) {
    catchTheFirstOfThree("0.5");
    ASSERT_EQ(runners().size(), 2u);
    const Ref<ui::Label> line = game().uiManager->catchLine;
    Runner& runner = *runners().front();
    runner.speed = 0;
    runners()[1]->object().setPosition(baby().position() - baby().forward() * 6.0f);
    int shown = 0;
    // From just out of the baby's reach.
    for (const float near : {1.9f, 2.2f, 2.5f, 3.0f, 3.5f}) {
        SCOPED_TRACE(fmt::format("{} m off", near));
        const Vec3 at = beforeTheBaby(near, 0.4f);
        runner.object().setPosition(at);
        const Vec3 toBaby = baby().position() - at;
        runner.object().setEuler({0, glm::degrees(std::atan2(toBaby.x, toBaby.z)), 0});
        runner.watchBaby();
        play("wait 0.05");
        ASSERT_TRUE(line->object().isActiveInTree()) << "the catch is still told";
        if (!runner.isScared || !runner.frightMark->isActiveInTree()) continue;
        ++shown;
        EXPECT_FALSE(drawnRect(*runner.frightMark).overlaps(line->object().parent()->get<ui::Box>()->screenRect()));
    }
    EXPECT_GE(shown, 3);
}

// On the maps with the most toys, whose row of faces takes most of the top, the line that tells a catch stands clear of
// the faces and of the clock.
TEST_F(BabyHide, TheCatchLineKeepsClearOfTheFacesAndTheClock) {
    openInPlay(5);
    ASSERT_GE(runners().size(), 7u);
    bringToBaby(*runners().front());
    play("wait 0.5");
    const Screens& screens = *game().uiManager;
    const Ref<ui::Box> line = screens.catchLine->object().parent()->get<ui::Box>();
    ASSERT_TRUE(line->object().isActiveInTree());
    const Rect at = line->screenRect();
    EXPECT_FALSE(at.overlaps(screens.timeText->object().parent()->get<ui::Box>()->screenRect()));
    for (const Ref<Object>& face : screens.skullRow->children())
        EXPECT_FALSE(at.overlaps(face->get<ui::Box>()->screenRect())) << face->name;
}

// Only a drag turns the view. Held on the arrow key alone, the stick walks the baby from the nursery's start into the
// toy box ahead, round it and along the far wall, sliding two ways that are not the view's, and the view keeps its
// heading throughout.
TEST_F(BabyHide, WalkingOnTheUpKeyAlongAWallAndRoundAToyBoxLeavesTheViewsHeading) {
    openInPlay();
    const Object& eye = Camera::main()->object();
    const auto heading = [&] { return glm::degrees(std::atan2(eye.forward().x, eye.forward().z)); };
    const float before = heading();
    const Vec3 ahead = maths::flat(eye.forward());
    Vec3 last = baby().position();
    float mostAside = 0;
    engine::input_feed::key("up", true);
    for (int frame = 0; frame < 150; ++frame) {
        play("wait 0.02");
        const Vec3 step = baby().position() - last;
        last = baby().position();
        if (glm::length(step) > 0.05f) mostAside = std::max(mostAside, 1 - glm::dot(glm::normalize(step), ahead));
        ASSERT_NEAR(std::remainder(heading() - before, 360.0f), 0, 0.5f) << "frame " << frame;
    }
    engine::input_feed::key("up", false);
    EXPECT_GT(glm::distance(baby().position(), map().startPoint->position()), 8.0f);
    EXPECT_GT(mostAside, 0.5f) << "it never slid off the view's way";
}

// A toy is caught by coming within the baby's arm's length, on any side: one that the baby walks past two strides to
// its side, two thirds of the view's height at its edge, is caught as surely as one walked straight into; one that
// passes smaller, three strides off, is not. One two strides off went free while it stood as tall at the edge as one
// caught.
TEST_F(BabyHide, AToyWalkedPastAtArmsLengthOnEitherSideIsCaught) {
    struct Pass {
        float across;
        bool isCaught;
    };
    openInPlay();
    BabyMovement& movement = *game().playerManager->playerMovement;
    const float startYaw = movement.lookAngles.y;
    // The three toys of the nursery, caught one a pass, the last one past last.
    for (const Pass pass : {Pass{3.2f, false}, Pass{2.6f, false}, Pass{0, true}, Pass{2.0f, true}, Pass{-2.0f, true}}) {
        SCOPED_TRACE(fmt::format("{} to the right", pass.across));
        baby().setPosition(map().startPoint->position());
        movement.lookAngles = {0, startYaw, 0};
        movement.rotateView(Vec3(0));
        play("wait 0.05");
        Runner& toy = oneToyStandingStill();
        toy.viewReach = toy.scareReach = 0;
        toy.object().setPosition(beforeTheBaby(3.5f, pass.across));
        engine::input_feed::key("up", true);
        play("wait 1");
        engine::input_feed::key("up", false);
        play("wait 0.5");
        EXPECT_EQ(toy.isDead, pass.isCaught);
    }
}

// A toy caught out of the view, beside or behind the baby at arm's length, is shown for a moment at the screen's edge
// on the side it stood, with its face and a word: the counter alone ticked one, and the player saw neither which nor
// where. One caught in view shows its own catch and gets no mark.
TEST_F(BabyHide, AToyCaughtOutOfTheViewIsShownAtTheEdgeOnItsSide) {
    struct Catch {
        const char* where;
        float ahead, across;
        /// -1 on the left, 1 on the right, 0 none.
        int side;
    };
    const Catch catches[] = {{"ahead", 3, 0.3f, 0},
                             {"beside on the right", 0.2f, 1.6f, 1},
                             {"beside on the left", 0.2f, -1.6f, -1},
                             {"behind on the right", -1.5f, 0.4f, 1},
                             {"behind on the left", -1.5f, -0.6f, -1}};
    // The snowy yard's seven toys: one is left free after the walk past, since the last catch wins and gets no mark.
    openInPlay(5);
    ASSERT_GT(runners().size(), std::size(catches) + 1);
    Screens& screens = *game().uiManager;
    ASSERT_TRUE(screens.caughtAside);
    for (const Catch& at : catches) {
        SCOPED_TRACE(at.where);
        // The mark of the catch before gone, faded out.
        play(fmt::format("wait {}", Screens::kCaughtAsideSeconds + 0.3f));
        ASSERT_FALSE(screens.caughtAside->object().isActiveInTree());
        Runner& toy = *runners().front();
        toy.speed = 0;
        toy.object().setPosition(beforeTheBaby(at.ahead, at.across));
        toy.die();
        play("wait 0.05");
        EXPECT_EQ(screens.caughtAside->object().isActiveInTree(), at.side != 0);
        if (at.side == 0) continue;
        const Rect mark = screens.caughtAside->screenRect();
        EXPECT_EQ(mark.centre().x > Screen::size().x / 2, at.side > 0);
        EXPECT_LT(std::min(mark.min.x, Screen::size().x - mark.max.x), 150.0f) << "off the edge";
        EXPECT_EQ(screens.caughtAsideFace->sprite.get(), screens.faces[toy.variant()].get());
    }
    // And a toy walked past at arm's length, caught by the swipe, beside the view.
    play(fmt::format("wait {}", Screens::kCaughtAsideSeconds + 0.3f));
    baby().setPosition(map().startPoint->position());
    play("wait 0.05");
    Runner& toy = oneToyStandingStill();
    toy.viewReach = toy.scareReach = 0;
    toy.object().setPosition(beforeTheBaby(3.5f, -2.0f));
    engine::input_feed::key("up", true);
    bool isShown = false;
    for (int step = 0; step < 50 && !isShown; ++step) {
        play("wait 0.02");
        isShown = screens.caughtAside->object().isActiveInTree();
    }
    engine::input_feed::key("up", false);
    EXPECT_TRUE(toy.isDead);
    ASSERT_TRUE(isShown);
    EXPECT_LT(screens.caughtAside->screenRect().centre().x, Screen::size().x / 2);
}

// The last catch wins: its words and the win's panel tell it, and a mark at the edge for it, or still there for the
// catch before, stood over them. A catch out of view before the last still gets its mark.
TEST_F(BabyHide, TheLastCatchOutOfViewGetsNoMarkAndTakesOffTheOneBefore) {
    openInPlay(4);
    ASSERT_GE(runners().size(), 2u);
    Screens& screens = *game().uiManager;
    while (runners().size() > 2) runners().front()->die();
    play(fmt::format("wait {}", Screens::kCaughtAsideSeconds + 0.3f));
    ASSERT_FALSE(screens.caughtAside->object().isActiveInTree());
    // Beside on the left, then beside on the right, a moment apart.
    Runner& last = *runners().back();
    Runner& before = *runners().front();
    before.object().setPosition(beforeTheBaby(0.2f, -1.6f));
    before.die();
    play("wait 0.1");
    ASSERT_TRUE(screens.caughtAside->object().isActiveInTree()) << "the catch before the last has its mark";
    last.object().setPosition(beforeTheBaby(0.2f, 1.6f));
    last.die();
    ASSERT_TRUE(LevelLife::instance->isDecided());
    for (int step = 0; step < 20; ++step) {
        play("wait 0.05");
        ASSERT_FALSE(screens.caughtAside->object().isActiveInTree()) << "step " << step;
    }
    EXPECT_EQ(screens.catchLine->text, "GOT THEM ALL!");
}

// The mark of a catch out of view tells a catch done, not a way: held at its edge after the player turned round, it was
// read as "a toy is this way". It goes once the view turns, while it stays its moment when the view holds still.
TEST_F(BabyHide, TheMarkOfACatchOutOfViewGoesOnceTheViewTurns) {
    openInPlay(4);
    Screens& screens = *game().uiManager;
    BabyMovement& movement = *game().playerManager->playerMovement;
    const float startYaw = movement.lookAngles.y;
    for (const float turn : {0.0f, 35.0f, -35.0f}) {
        SCOPED_TRACE(fmt::format("turned {} degrees", turn));
        movement.lookAngles = {0, startYaw, 0};
        movement.rotateView(Vec3(0));
        play(fmt::format("wait {}", Screens::kCaughtAsideSeconds + 0.3f));
        ASSERT_FALSE(screens.caughtAside->object().isActiveInTree());
        Runner& toy = *runners().front();
        toy.speed = 0;
        toy.object().setPosition(beforeTheBaby(0.2f, 1.6f));
        toy.die();
        play("wait 0.05");
        ASSERT_TRUE(screens.caughtAside->object().isActiveInTree());
        movement.lookAngles.y += turn;
        movement.rotateView(Vec3(0));
        play("wait 0.3");
        EXPECT_EQ(screens.caughtAside->object().isActiveInTree(), turn == 0);
    }
}

// Wherever the left thumb comes down on the left half of the view, high or near the middle, and pushes up to walk, the
// baby walks and the view never turns: a press there above the stick's corner turned the view, which a newcomer took
// for the view turning by itself. And a drag of one length turns the view alike, quick or slow, wherever on the right
// it starts.
TEST_F(BabyHide, ALeftThumbAnywhereOnTheLeftWalksAndADragOfOneLengthTurnsAlike) {
    openInPlay(2);
    BabyMovement& movement = *game().playerManager->playerMovement;
    for (const Vec2& thumb : {Vec2(300, 600), Vec2(850, 300), Vec2(700, 800)}) {
        SCOPED_TRACE(fmt::format("thumb at {} {}", thumb.x, thumb.y));
        faceDownTheMap();
        const Vec3 from = baby().position();
        play(fmt::format("press 0 {} {}", thumb.x, thumb.y));
        for (int step = 1; step <= 10; ++step)
            play(fmt::format("move 0 {} {}; wait 0.05", thumb.x, thumb.y + 15 * step));
        EXPECT_NEAR(movement.lookAngles.x, 0, 0.01f) << "the walk tilted the view";
        EXPECT_NEAR(movement.lookAngles.y, 0, 0.01f) << "the walk turned the view";
        play("release 0; wait 0.1");
        EXPECT_GT(glm::distance(baby().position(), from), 1.0f) << "it did not walk";
    }
    std::vector<float> turns;
    for (const auto& [start, moves] : {std::pair{Vec2(1100, 300), 10}, std::pair{Vec2(1100, 300), 2},
                                       std::pair{Vec2(1500, 800), 10}, std::pair{Vec2(1500, 800), 1}}) {
        faceDownTheMap();
        std::string drag = fmt::format("press 1 {} {}", start.x, start.y);
        for (int move = 1; move <= moves; ++move)
            drag += fmt::format("; move 1 {} {}", start.x + 300.0f * move / moves, start.y);
        play(drag + "; release 1; wait 0.05");
        turns.push_back(movement.lookAngles.y);
    }
    ASSERT_GT(turns.front(), 10);
    for (const float turn : turns) EXPECT_NEAR(turn, turns.front(), 0.5f);
}

// The last toy far across the map, in view ahead with its head over a gift box or a toy box and no wall or hedge
// between: it is seen, and no sign points off round the box, which counts as cover that the baby walks round.
struct SeenOverCover {
    int level;
    Vec2 baby;
    float yaw;
    Vec2 toy;
};

class BabyHideSeenOverCover : public BabyHide, public testing::WithParamInterface<SeenOverCover> {};

TEST_P(BabyHideSeenOverCover, GetsNoSign) {
    const SeenOverCover& at = GetParam();
    Runner& toy = inPlayDownToTheLastToy(at.level);
    toy.object().setPosition({at.toy.x, 0, at.toy.y});
    standFacing(at.baby, at.yaw);
    // Longer than a sign holds what it said.
    play("wait 1.6");
    const Vec3 seen = Camera::main()->worldToScreen(toy.object().position() + Vec3(0, 1.45f, 0));
    const bool isOnScreen = seen.z > 0 && Rect{Vec2(0), Screen::size()}.contains(Vec2(seen));
    ASSERT_TRUE(isOnScreen) << "its head is on the screen";
    const Ref<kit::EdgeMarkers> arrows = signs();
    ASSERT_TRUE(arrows);
    EXPECT_FALSE(arrows->isPointing());
}

INSTANTIATE_TEST_SUITE_P(Spots, BabyHideSeenOverCover,
                         testing::Values(SeenOverCover{1, {10, -6}, 270, {-10, -4}},
                                         SeenOverCover{5, {-12, 8}, 90, {8, 2}},
                                         SeenOverCover{5, {-12, -4}, 90, {8, 8}},
                                         SeenOverCover{5, {-12, -8}, 90, {4, 4}}));

// A frozen toy of every look, seen from a few steps off: its fright mark stands wholly over the top of the toy, its
// tall hat or its ears included, rather than sunk into them.
TEST_F(BabyHide, AFrightMarkStandsOverTheTopOfEveryLook) {
    openInPlay();
    Runner& runner = *runners().front();
    runner.speed = 0;
    runner.object().setEuler({0, 180, 0});
    for (int look = 0; look < static_cast<int>(runner.animators.size()); ++look) {
        SCOPED_TRACE(fmt::format("look {}", look));
        runner.dealtLook = look;
        runner.pickLook();
        for (const float off : {3.5f, 4.5f}) {
            SCOPED_TRACE(fmt::format("{} m off", off));
            frightenFrom(runner, off, 0.3f);
            ASSERT_TRUE(runner.frightMark->isActiveInTree());
            float top = 0;
            for (const Ref<MeshRenderer>& part : runner.animator->object().getAllInChildren<MeshRenderer>())
                top = std::max(top, part->bounds().max.y);
            float foot = std::numeric_limits<float>::max();
            for (const Ref<MeshRenderer>& part : runner.frightMark->getAllInChildren<MeshRenderer>())
                foot = std::min(foot, part->bounds().min.y);
            EXPECT_GT(foot, top) << "the mark's foot against the top of the toy";
        }
    }
}

}  // namespace
}  // namespace funfair::babyhide
