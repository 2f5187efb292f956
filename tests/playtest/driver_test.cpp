/*
 * Drives the app through the playtest's text commands and checks their answers, the stored
 * settings, the clocks and the simulated touches. In these tests play() runs commands that should
 * succeed, several at a time when parted by semicolons, while attempt() returns the answer of one
 * that may fail. Most commands that need the running app come after "boot", and tests that need a
 * known target lay their own canvas over the screen.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/ui/build.h"
#include "journey_support/journey.h"

namespace funfair {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using Commands = Journey;

TEST_F(Commands, AMistakeIsAnsweredWithWhatIsWrongAndTheRunGoesOn) {
    const auto expectErrors = [this](std::vector<std::pair<const char*, const char*>> cases) {
        for (const auto& [command, error] : cases) EXPECT_THAT(attempt(command)["error"].asText(), HasSubstr(error));
    };
    // These run before the boot: wait is refused for that reason, while the others are refused for
    // their own arguments.
    expectErrors({
        {"dance", "dance: there is no such command"},
        {"wait 1", "boot the app first"},
        {"set key int 1.5", "not \"1.5\""},
        {"set key colour red", "int|float|text"},
        {"device {\"country\":", "column"},
        {"device {\"planet\":1}", "planet"},
        {"level chess 1", "no game \"chess\""},
    });
    play("boot");
    expectErrors({
        {"boot", "already"},
        {"wait", "SECONDS is missing"},
        {"wait -1", "0 or more"},
        {"wait 1 2", "the end of the line"},
        {"press 0 10", "Y is missing"},
        {"tap nothing", "\"nothing\""},
        {"until never 0.5", "not logged in time"},
        {"message nobody Hello", "\"nobody\""},
        {"pilot 1", "no game is open"},
        {"shot /dev/null/x.png", "/dev/null"},
    });
    EXPECT_TRUE(attempt("  # only a comment").isNull());
    // Refused waits add no time, but the failed until did wait its half second: 0.5 + 1 and about
    // one frame, 0.017, make 1.517.
    EXPECT_NEAR(play("wait 1 # a comment")["t"].asDouble(), 1.517, 1e-6);
}

TEST_F(Commands, SettingsKeepTheirTypeAndTextAcrossARestart) {
    // A text value runs to the semicolon, so its double space and its # are kept, and a text with
    // nothing after it is stored as empty, unlike the key e, which was not set.
    inEarlierRun([&] { play("set a int -7; set b float 0.1; set c text two  words # and a hash; set d text"); });
    EXPECT_EQ(setting("a"), -7);
    EXPECT_EQ(setting("b").dump(), "0.1");
    EXPECT_EQ(setting("c"), "two  words # and a hash");
    EXPECT_EQ(setting("d"), "");
    EXPECT_TRUE(setting("e").isNull());
}

TEST_F(Commands, ATapByNameIsARealTouchThatACoverStops) {
    play("boot");
    int clicks = 0;
    auto& canvas = ui::canvas(Object::create("test"), "canvas", {.order = 1'000'000});
    auto& button = ui::button(canvas, "target", ui::centre({}, {200, 200}));
    button.onClick.add(&button, [&] { ++clicks; });
    play("wait 0.1; tap target; tap 540 960; tap 10 10");
    // The tap by name and the one at 540 960 land on the centred button; 10 10 is outside it, so
    // three taps make two clicks.
    EXPECT_EQ(clicks, 2);

    // A covered button is no longer listed as a control, and tapping it by name fails instead of
    // landing on the cover.
    ui::box(canvas, "cover").blocksTouches = true;
    EXPECT_THAT(controls(), Not(Contains("target")));
    EXPECT_FALSE(attempt("tap target")["ok"].asBool());
}

TEST_F(Commands, WhilePausedOnlyTheWallClockMoves) {
    play(R"(device {"now":"2030-01-01T23:59:00Z"}; boot; pause)");
    const double gameTime = Time::now();
    // 61 seconds from 23:59:00 pass midnight, so the day becomes 2 although the game's clock
    // stands still.
    play("wait 61; resume");
    EXPECT_EQ(Time::now(), gameTime);
    EXPECT_EQ(Time::local().day, 2);
}

TEST_F(Commands, TheMonkeyLeavesNoFingerDownAndAShotIsAPicture) {
    play("boot; monkey 3");
    EXPECT_FALSE(Input::isHeld());
    const std::string file = dataFolder() + "/shot.png";
    play("shot " + file + " low");
    // A shot that was not written reads as empty text and fails the comparison.
    EXPECT_THAT(files::read(file).value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(Commands, TheMonkeyInTheGameNeverTouchesAWayOutAndStaysInTheOpenGame) {
    play("boot");
    EXPECT_THAT(attempt("monkey 1 game")["error"].asText(), HasSubstr("no game is open"));
    play("open memory_light");
    // The ways out take all of the screen but a strip in the middle, at the front.
    auto& canvas = ui::canvas(Object::create("test"), "canvas", {.order = 1'000'000});
    std::map<std::string, int> clicks;
    int onTheStrip = 0;
    // Two such heights take 0.9 of the screen, which leaves the strip the middle tenth at full
    // width. Each pivot is its button's own corner, so that it grows inwards.
    const Vec2 quarter = Screen::size() * Vec2(0.5f, 0.45f);
    for (const auto& [name, at] : std::initializer_list<std::pair<const char*, ui::Place>>{
             {"home", ui::topLeft({}, quarter).pivoted({0, 1})},
             {"back", ui::topRight({}, quarter).pivoted({1, 1})},
             {"close", ui::bottomLeft({}, quarter).pivoted({0, 0})},
             {"shop", ui::bottomRight({}, quarter).pivoted({1, 0})}}) {
        // The name is copied because the list it comes from is gone when the click arrives; clicks
        // is shared by reference.
        ui::button(canvas, name, at).onClick.add(&canvas, [&clicks, name] { ++clicks[name]; });
    }
    ui::button(canvas, "strip", ui::centre({}, Screen::size() * Vec2(1, 0.1f))).onClick.add(&canvas, [&] {
        ++onTheStrip;
    });

    play("monkey 60 game");
    EXPECT_TRUE(clicks.empty()) << clicks.begin()->first;
    EXPECT_GT(onTheStrip, 0);
    EXPECT_FALSE(Input::isHeld());
    // The same four buttons must be hit without "game", which shows that they were within reach
    // and that their empty count above means something.
    play("monkey 60");
    EXPECT_EQ(clicks.size(), 4u) << "the monkey anywhere is as it was";
}

TEST(Driver, ALoggedErrorIsJournalledAndFailsTheRun) {
    playtest::Driver driver;
    // No app is booted here: the logged error alone has to reach the journal and make finish()
    // return false.
    Log::error("planted");
    EXPECT_THAT(driver.execute("journal")->dump(), HasSubstr(R"("kind":"error","text":"planted")"));
    EXPECT_FALSE(driver.finish());
}

}  // namespace
}  // namespace funfair
