// What every game must do. The cases come from the catalogue and the pilots, so a new game adds nothing here.

#include <filesystem>

#include "app/app.h"
#include "app/catalogue.h"
#include "engine/storage/files.h"
#include "journey_support/damaged.h"
#include "playtest/pilot.h"
#include "shell/shell.h"

namespace funfair {
namespace {

/// The longest that a level may take.
constexpr int kLevelSeconds = 300;

struct GameCase {
    std::string name;
    int id = 0;
    /// 0 for a case that is about the whole game.
    int level = 0;

    friend std::ostream& operator<<(std::ostream& out, const GameCase& game) { return out << game.name; }
};

std::vector<GameCase> everyGame() {
    std::vector<GameCase> cases;
    for (const CatalogueEntry& game : catalogue()) cases.push_back({std::string(game.name), game.id});
    return cases;
}

std::vector<GameCase> everyLevel() {
    std::vector<GameCase> cases;
    for (GameCase game : everyGame()) {
        for (game.level = 1; game.level <= playtest::pilotOf(game.name).levels; ++game.level) cases.push_back(game);
    }
    return cases;
}

std::string nameOf(const testing::TestParamInfo<GameCase>& info) {
    return info.param.level == 0 ? info.param.name : fmt::format("{}_level{}", info.param.name, info.param.level);
}

class EveryGame : public Damaged<Journey>, public testing::WithParamInterface<GameCase> {
protected:
    /// As a player who is not asked for a rating, since that popup would stay over the next level.
    void boot(int level = 1) { play(fmt::format("set is_show_rate int 1; level {} {}; boot", GetParam().name, level)); }
    void open() { play("open " + GetParam().name); }
    std::string fly(int seconds) { return play(fmt::format("pilot {}", seconds))["result"].asText(); }

    /// As the home button does, even while something covers it.
    void goHome() {
        ShellUi::instance->backToMenu();
        play("wait 7");
    }

    std::vector<std::string> reports() { return Journey::reports(GetParam().id); }

    std::map<std::string, int> census() {
        const Json stats = play("stats");
        std::map<std::string, int> counts;
        for (const char* kind : {"objects", "tweens", "routines", "bodies", "sounds"})
            counts[kind] = stats[kind].asInt();
        return counts;
    }

    /// Plays for a while, and tells what was heard and where everything ended up.
    std::string traceOfARun() {
        boot();
        open();
        fly(10);
        std::string trace = Json::array(journal("sound")).dump();
        GameHost::instance->gameHolder->walk(Search::ActiveOnly, [&](Object& object) {
            const Vec3 at = object.position();
            trace += fmt::format("\n{} {} {} {}", object.name, at.x, at.y, at.z);
        });
        return trace;
    }
};

class EveryLevel : public EveryGame {};

// The shell drops a second report of a level with an error in the log, which fails the journey: `reports()` shows
// what it took.
TEST_P(EveryLevel, IsWonWithinThreeTriesAndReportedOnce) {
    boot(GetParam().level);
    const playtest::PilotEntry& entry = playtest::pilotOf(GetParam().name);
    if (entry.endlessScore > 0) {
        // A game that is never won: the pilot scores what it must, then ends the run, which is reported as a loss.
        open();
        const auto pilot = entry.make();
        playtest::Hands hands;
        bool began = false;
        simulation().stepUntil(kLevelSeconds * Time::kFramesPerSecond, [&] {
            if (!reports().empty()) return true;
            began = began || pilot->start(hands);
            if (began) pilot->play(hands);
            return false;
        });
        hands.letGo();
        play("wait 4");
        EXPECT_GE(pilot->score(), entry.endlessScore);
        EXPECT_THAT(reports(), testing::ElementsAre("lose"));
        return;
    }
    std::vector<std::string> results;
    do {
        open();
        results.push_back(fly(kLevelSeconds));
        play("wait 4");
    } while (results.back() == "lose" && results.size() < 3);

    EXPECT_EQ(results.back(), "win");
    EXPECT_EQ(reports(), results);
}

// A pilot proves that a person can win, and a person pauses: resumed after each second, it plays on from where it is.
TEST_P(EveryLevel, IsWonByItsPilotResumedEverySecond) {
    const playtest::PilotEntry& entry = playtest::pilotOf(GetParam().name);
    if (entry.endlessScore > 0) GTEST_SKIP() << "a game that is never won";
    boot(GetParam().level);
    std::vector<std::string> results;
    do {
        open();
        std::string result = "timeout";
        for (int second = 0; second < kLevelSeconds && result == "timeout"; ++second) result = fly(1);
        results.push_back(result);
        play("wait 4");
    } while (results.back() == "lose" && results.size() < 3);
    EXPECT_EQ(results.back(), "win") << testing::PrintToString(results);
}

TEST_P(EveryGame, CanBeLostAndIsReportedOnce) {
    // The last level, since a first one may be too kind to lose.
    const playtest::PilotEntry& entry = playtest::pilotOf(GetParam().name);
    boot(entry.levels);
    open();
    play("start");

    const auto pilot = entry.make();
    playtest::Hands hands;
    for (int second = 0; second < kLevelSeconds && reports().empty(); ++second) {
        simulation().stepUntil(Time::kFramesPerSecond, [&] {
            pilot->lose(hands);
            return false;
        });
    }
    hands.letGo();
    play("wait 4");
    EXPECT_THAT(reports(), testing::ElementsAre("lose"));
}

TEST_P(EveryGame, RunsTheSameFromTheSameSeed) {
    const TemporaryFolder notes;
    const std::string file = notes.path() + "/trace";
    inEarlierRun([&] { files::write(file, traceOfARun()); });
    for (const auto& saved : std::filesystem::directory_iterator(dataFolder())) std::filesystem::remove_all(saved);

    EXPECT_EQ(traceOfARun(), files::read(file));
}

TEST_P(EveryGame, SurvivesTheMonkey) {
    boot(2);
    // The monkey soon finds the home button, so it is brought back several times, and to different moments.
    for (const char* leadIn : {"wait 0", "start", "pilot 4"}) {
        open();
        play(leadIn);
        play("monkey 8; wait 4");
        goHome();
    }
}

TEST_P(EveryGame, SurvivesTheMonkeyInTheGameAndIsStillOpenAfter) {
    boot(2);
    for (const char* leadIn : {"wait 0", "start", "pilot 4"}) {
        open();
        play(leadIn);
        // Long enough for a retry that it began at the end to have loaded the level again.
        play("monkey 30 game; wait 8");
        const CatalogueEntry* running = app::runningGame();
        ASSERT_TRUE(running) << "after " << leadIn;
        EXPECT_EQ(running->id, GetParam().id) << "after " << leadIn;
        goHome();
    }
}

TEST_P(EveryGame, LeavesNothingBehindWheneverItIsLeft) {
    play(fmt::format("set {} int {}", ShellUi::skinTutorial.key, static_cast<int>(ShellUi::Shown)));
    boot();
    // A first visit fills the services' own pools, which stay, and start-up has timers to run out.
    open();
    fly(kLevelSeconds);
    goHome();
    play("wait 60");
    const auto atHome = census();

    for (const int seconds : {0, 1, 6, kLevelSeconds}) {
        open();
        const std::string result = fly(seconds);
        EXPECT_TRUE(seconds < kLevelSeconds || result != "timeout") << "a later visit could not be played";
        goHome();
        // An advertisement that the visit began halts game time while it shows, so the menu's own timers may not have
        // run out yet: only what stays after them is left behind.
        play("wait 10");
        for (const auto& [kind, count] : census()) {
            EXPECT_LE(count, atHome.at(kind)) << kind << " after leaving at " << seconds << " s";
        }
    }
}

TEST_P(EveryGame, PlaysOnDamagedSettings) {
    // A level played to its end leaves the game's records behind, to be damaged.
    inEarlierRun([this] {
        boot();
        open();
        fly(kLevelSeconds);
    });
    // Then to the level's end and its panels, hands loose in the game, and the game's other screens: each reads what a
    // level's start does not.
    const std::string_view tour = playtest::pilotOf(GetParam().name).tour;
    withEachDamage([this, tour] {
        play("boot");
        open();
        play("start; pilot 5");
        fly(kLevelSeconds);
        play("monkey 20 game");
        if (tour.empty()) return;
        open();
        play(tour);
    });
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGame, testing::ValuesIn(everyGame()), nameOf);
INSTANTIATE_TEST_SUITE_P(Games, EveryLevel, testing::ValuesIn(everyLevel()), nameOf);

}  // namespace
}  // namespace funfair
