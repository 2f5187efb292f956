// The bridge runner's own rules: the growing bridge, the name form, the board and the record.

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/storage/record.h"
#include "games/party/bridge_runner/game_manager.h"
#include "games/party/bridge_runner/keys.h"
#include "journey_support/journey.h"
#include "playtest/hands.h"
#include "shell/panels/game_lose.h"
#include "shell/root/shell_ui.h"

namespace funfair::bridge_runner {
namespace {

constexpr int kGameId = 23;

// Opens the game with a prepared record and plays it by hand, frame by frame. A bridge is made by
// `hands.hold`, some `frames` and `hands.lift`: the frames between the two decide its length, and
// the frames after them let the runner cross.
class BridgeRunner : public Journey {
protected:
    /// A returning player, who starts on the roof at once.
    void openAsReturning(int best = 0, const std::string& name = "Ann") {
        // One earlier opening and a name are what make the player a returning one, so no name form
        // stands in the way. The record must be stored before the game opens, as it is read from
        // there. A best of 0 stands for no best yet.
        const GameData record{.maxTotal = best, .timesOpened = 1, .playerName = name};
        play(fmt::format("set is_show_rate int 1; set {} text {}; boot; open bridge_runner; wait 1", recordKey.key,
                         toJson(record).dump()));
    }
    static GameManager& game() { return *GameManager::instance; }
    static GrowingBridge& bridge() { return game().runner->currentBridge(); }
    static float firstCentre() { return game().rooftops->live.front()->object().localPosition().x; }
    // The condition is never met, so exactly `count` frames pass.
    void frames(int count) {
        simulation().stepUntil(count, [] { return false; });
    }
    /// Somewhere over the rooftops, clear of every button.
    static Vec2 ground() { return Vec2(Screen::size()) * Vec2(0.5f, 0.45f); }
    /// As a returning player, past the first rooftop, whose bridge stops at its middle, onto the second.
    void crossFirstRooftop() {
        // The hold may be longer than needed, because the first bridge stops growing by itself at
        // the rooftop's middle. A failed assertion returns from this helper alone, so a test that
        // must stop with it wraps the call in ASSERT_NO_FATAL_FAILURE.
        openAsReturning();
        hands.hold(ground());
        frames(120);
        hands.lift();
        frames(5 * 60);
        ASSERT_EQ(game().rooftops->reachedCount, 1);
    }

    // Shared by the whole test, so a hold lasts over any number of `frames` calls until it is
    // lifted.
    playtest::Hands hands;
};

TEST_F(BridgeRunner, TheFirstBridgeIsNeverLaidShortAndStopsAtTheFirstRooftopsMiddle) {
    openAsReturning();
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    hands.hold(ground());
    frames(3);
    hands.lift();
    frames(2);
    // Refused: it waits, as long as it was, with the hint to hold on.
    EXPECT_EQ(bridge().state, GrowingBridge::Idle);
    // Longer than the shortest shows that the refused bridge kept what it had grown, and the next
    // hold goes on from there.
    EXPECT_GT(bridge().scale, GrowingBridge::kShortest);
    EXPECT_TRUE(game().screens->hints->holdHint->isActive());

    hands.hold(ground());
    frames(120);
    EXPECT_EQ(bridge().scaleDirection, 0) << "it stops growing at the middle";
    // The tip may pass the middle by what one step of growth adds, but must stay within
    // `kPerfectAbove` to count as a perfect hit.
    EXPECT_GE(bridge().tipX(), firstCentre());
    EXPECT_LE(bridge().tipX(), firstCentre() + Runner::kPerfectAbove);
    EXPECT_TRUE(game().screens->hints->releaseHint->isActive());
    // Read before the runner sets off, since the list of live rooftops is limited and drops old
    // ones as new ones come. The first is worth 1, so the perfect hit brings the total to 2.
    const int points = game().rooftops->live.front()->point;
    hands.lift();
    frames(5 * 60);
    EXPECT_EQ(game().rooftops->reachedCount, 1);
    EXPECT_EQ(game().total, points * 2) << "a perfect hit doubles the rooftop's points";
    EXPECT_EQ(game().record().maxTotal, points * 2);
}

TEST_F(BridgeRunner, APressOnAButtonGrowsNothing) {
    openAsReturning();
    hands.tap("rank");
    frames(3);
    EXPECT_EQ(bridge().state, GrowingBridge::Idle);
    // Exactly the shortest: not even one frame of growth may come from a press that a button took.
    EXPECT_FLOAT_EQ(bridge().scale, GrowingBridge::kShortest);
}

TEST_F(BridgeRunner, TheHintTakesNoTouches) {
    openAsReturning();
    ASSERT_TRUE(game().screens->hints->holdHint->isActive());
    // Where the hint's words and hand are.
    hands.hold({Screen::size().x / 2, 330});
    frames(3);
    EXPECT_EQ(bridge().state, GrowingBridge::Growing);
}

TEST_F(BridgeRunner, OnlyTheWideRooftopsComeUpUntilTheTotalPasses25) {
    openAsReturning();
    Rooftops& level = *game().rooftops;
    // Sets the total and makes 60 rooftops, then gives the smallest size among them. The new one
    // is at the back of the list, and the list must stay within `kMostLive` at each step.
    const auto narrowest = [&](int total) {
        game().total = total;
        float least = 10;
        for (int spawn = 0; spawn < 60; ++spawn) {
            level.spawnRooftop();
            const Rooftop& made = *level.live.back();
            least = std::min(least, made.size);
            EXPECT_LE(std::ssize(level.live), Rooftops::kMostLive);
        }
        return least;
    };
    // Both sides of the limit: at exactly `kEasyTotal` all 60 are still wide, and one point more
    // lets narrow ones in. Sizes are drawn by chance, so it takes many to be sure of meeting a
    // narrow one.
    EXPECT_GE(narrowest(Rooftops::kEasyTotal), 1.4f);
    EXPECT_LT(narrowest(Rooftops::kEasyTotal + 1), 1);
}

TEST_F(BridgeRunner, HeldOnItSwingsBetweenItsShortestAndLongest) {
    // The first bridge stops at the middle, so the swing can only be seen from the second on.
    ASSERT_NO_FATAL_FAILURE(crossFirstRooftop());
    hands.hold(ground());
    float longest = 0, shortest = GrowingBridge::kLongest;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        frames(1);
        longest = std::max(longest, bridge().scale);
        // A bridge starts near its shortest, so the minimum counts only once the longest was
        // reached; otherwise the start alone would pass for a swing back. If the longest is never
        // reached, `shortest` keeps its first value and the check below fails.
        if (longest >= GrowingBridge::kLongest) shortest = std::min(shortest, bridge().scale);
    }
    EXPECT_NEAR(longest, GrowingBridge::kLongest, 0.07f);
    EXPECT_NEAR(shortest, GrowingBridge::kShortest, 0.07f);
    EXPECT_EQ(bridge().state, GrowingBridge::Growing);
}

TEST_F(BridgeRunner, TheNameTagFallsWithTheRunner) {
    ASSERT_NO_FATAL_FAILURE(crossFirstRooftop());
    const Object& tag = game().screens->nameText->object();
    const Object& trunk = game().runner->ragdoll->bodies.front()->object();
    // Taken while the runner stands, to compare with after the fall.
    const Vec3 above = tag.position() - trunk.position();
    EXPECT_GT(above.y, 0.4f) << "over the head";

    // Far too short: it steps off into the void.
    hands.hold(ground());
    frames(2);
    hands.lift();
    frames(2 * 60);
    // Makes sure that the runner did fall, without which the checks on the tag would prove
    // nothing.
    ASSERT_LT(trunk.position().y, -2);
    EXPECT_TRUE(tag.isActiveInTree());
    // Only the distance is compared, not the direction, as the body may tumble on its way down.
    EXPECT_LT(glm::distance(tag.position(), trunk.position()), glm::length(above) + 0.1f);
}

TEST_F(BridgeRunner, ClosingTheBoardEndsTheLevelOnce) {
    openAsReturning();
    hands.tap("rank");
    frames(40);
    hands.tap("back");
    frames(2);
    // Closing and opening again after the end must change nothing: one report, and no board on the
    // screen.
    game().screens->board->close();
    game().screens->openBoard();
    frames(2);
    // Closing the board ended the level: play is over and nothing grows.
    EXPECT_TRUE(LevelLife::instance->isReported());
    EXPECT_FALSE(game().screens->board->object().isActive()) << "nothing opens once the level is over";
    EXPECT_THAT(reports(kGameId), testing::ElementsAre("lose"));
    hands.hold(ground());
    frames(30);
    EXPECT_EQ(bridge().state, GrowingBridge::Idle);
}

// A new best is good news: the panel's toy cheers for it, though the run ended on the lose panel.
TEST_F(BridgeRunner, TheLosePanelSaysWhatTheRunCameToAgainstTheBestAndCheersANewBest) {
    struct Case {
        int best;
        bool crossesARoof;
        std::string saying;
        bool cheers;
    };
    // The first case scores nothing. The others score 2 on the first rooftop, which passes a best
    // of 1 but not one of 50.
    for (const Case& each :
         {Case{50, false, "Hold longer to reach the next roof!", false},
          Case{1, true, "New best: 2! Can you beat it?", true}, Case{50, true, "This run: 2. Your best: 50.", false}}) {
        SCOPED_TRACE(each.saying);
        // Only the first case boots. For the later ones the app is already running, so the new
        // record is stored and the game is opened again over it.
        if (GameManager::instance) {
            const GameData record{.maxTotal = each.best, .timesOpened = 1, .playerName = "Ann"};
            play(fmt::format("set {} text {}; open bridge_runner; wait 1", recordKey.key, toJson(record).dump()));
        } else {
            openAsReturning(each.best);
        }
        if (each.crossesARoof) {
            hands.hold(ground());
            frames(120);
            hands.lift();
            simulation().stepUntil(5 * 60, [] { return game().total > 0; });
            ASSERT_EQ(game().total, 2) << "the first rooftop's middle is always hit";
        }
        // Closing the board ends the level as a loss, which brings up the lose panel at a known
        // total.
        play("tap rank; wait 1; tap back; wait 1");
        EXPECT_THAT(texts(), testing::Contains(each.saying));
        EXPECT_THAT(texts(), testing::Not(testing::Contains("So close! Have another go.")));
        EXPECT_EQ(ShellUi::instance->gameLose->cheerfulPicture->isActiveInTree(), each.cheers);
        EXPECT_NE(ShellUi::instance->gameLose->sadPicture->isActiveInTree(), each.cheers);
    }
}

TEST_F(BridgeRunner, TheNameFormTakesOneToElevenCharacters) {
    // No record is stored, so this is a first visit and the name form is up.
    play("set is_show_rate int 1; boot; open bridge_runner; wait 1");
    NameForm& form = *game().screens->nameForm;
    // Before a name there is no board, and its button opens nothing.
    hands.tap("rank");
    frames(2);
    EXPECT_FALSE(game().screens->board->object().isActive());

    // Eleven characters are taken and twelve refused, accented letters counting as one each: the
    // third name has 12 characters, though 14 bytes in UTF-8. The accepted name comes last because
    // it closes the form.
    const struct {
        std::string typed;
        std::string warning;
    } cases[] = {{"", "Please enter your name"},
                 {"Abcdefghijkl", "Need to be less than 12 characters"},
                 {"Élodie-Ça-va", "Need to be less than 12 characters"},
                 {"Abcdefghijk", ""}};
    for (const auto& [typed, warning] : cases) {
        SCOPED_TRACE(typed);
        form.nameField->setText(typed);
        form.submit();
        if (warning.empty()) {
            EXPECT_FALSE(form.object().isActive());
            EXPECT_EQ(game().record().playerName, typed);
            EXPECT_TRUE(game().screens->board->isBuilt());
        } else {
            EXPECT_TRUE(form.warning->object().isActive());
            EXPECT_EQ(form.warning->warningText->text, warning);
        }
    }
}

TEST_F(BridgeRunner, TheRecordIsKeptApartFromOtherGamesAndTheBoardIsMadeOnce) {
    // `start` gets past the name form by itself and leaves the name "Pilot" in the record.
    play("set is_show_rate int 1; set game_data text {\"lv\":3}; boot; open bridge_runner; start");
    EXPECT_EQ(setting("game_data").asText(), "{\"lv\":3}") << "another game's record is left alone";
    const auto saved = parseRecord<GameData>(setting(recordKey.key).asText());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->playerName, "Pilot");
    const Board& board = *game().screens->board;
    // The made-up players alone; the board's list has one entry more, for the player.
    const int entries = static_cast<int>(std::ssize(board.madeUp.names));
    EXPECT_EQ(saved->place, entries + 1) << "a new player starts last";
    EXPECT_EQ(board.placeOfYou(), entries + 1);
    const Json firstPoints = setting("mem_point1");

    // A second visit must find the stored players and not draw new ones, nor add them to the list
    // twice.
    play("tap home; wait 7; open bridge_runner; wait 1");
    EXPECT_EQ(setting("mem_point1"), firstPoints) << "the made-up players keep their points";
    EXPECT_EQ(std::ssize(game().screens->board->entries), entries + 1);
}

TEST_F(BridgeRunner, MovingUpRenumbersEveryRowThatMoved) {
    openAsReturning();
    Board& board = *game().screens->board;
    const int rows = static_cast<int>(std::ssize(board.rows));
    // Level with the second made-up player: placed below it, third.
    const int second = board.entries[1]->point;
    EXPECT_EQ(board.placePlayer(second), 3);
    EXPECT_EQ(board.entries[2], board.you);
    for (int index = 0; index < rows; ++index) {
        SCOPED_TRACE(index);
        const BoardRow& row = *board.rows[index];
        EXPECT_EQ(row.placeText->text, std::to_string(index + 1));
        EXPECT_EQ(row.placeText->object().isActive(), index >= 3) << "medals stand for the first three";
        // Indices 0, 1 and 2 have a medal each, and all rows from 3 on share the fourth sprite.
        EXPECT_EQ(row.medal->sprite, row.medals[std::min(index, 3)]);
        EXPECT_EQ(row.nameText->text, board.entries[index]->name);
        // The order among siblings must follow the places too, not just the texts.
        EXPECT_EQ(row.object().siblingIndex(), index);
    }
}

TEST_F(BridgeRunner, PassingAnEarlierBestIsSaidOnceAndOnTheBoard) {
    openAsReturning(1);
    const Screens& screens = *game().screens;
    EXPECT_EQ(screens.bestText->text, "Best: 1");
    hands.hold(ground());
    frames(120);
    hands.lift();
    // Stops at the very frame that scores, because the banner is soon gone: two seconds later it
    // must be hidden.
    simulation().stepUntil(5 * 60, [] { return game().total > 1; });
    ASSERT_GT(game().total, 1) << "the first rooftop's middle is always hit, for 2";
    EXPECT_EQ(screens.bestText->text, fmt::format("Best: {}", game().total));
    EXPECT_TRUE(screens.newBestBanner->isActive());
    play("wait 2");
    EXPECT_FALSE(screens.newBestBanner->isActive());
    play("tap rank; wait 1");
    EXPECT_EQ(screens.runText->text, fmt::format("NEW BEST: {}!", game().total));
}

TEST_F(BridgeRunner, AFirstRunHasNoBestToPass) {
    // This player's best is 0, so the 2 points scored here pass no earlier best.
    crossFirstRooftop();
    EXPECT_FALSE(game().screens->newBestBanner->isActive());
}

TEST_F(BridgeRunner, ABestNotPassedIsShownBesideTheRun) {
    openAsReturning(50);
    EXPECT_EQ(game().screens->bestText->text, "Best: 50");
    // The board is opened before any crossing, hence a run of 0.
    play("tap rank; wait 1");
    EXPECT_EQ(game().screens->runText->text, "This run: 0   Best: 50");
}

TEST_F(BridgeRunner, NoMadeUpPlayerShowsThePlayersName) {
    // Taken from the made-up names, in another case and with spaces around it.
    openAsReturning(0, " bea ");
    const Board& board = *game().screens->board;
    int rowsNamedBea = 0;
    for (const Ref<BoardRow>& row : board.rows) {
        // Counts the player's own row, with or without the spaces, and a made-up "Bea" as well, so
        // a clash left on the board would give 2.
        if (engine::strings::trimmed(row->nameText->text) == "bea" || row->nameText->text == "Bea") ++rowsNamedBea;
    }
    EXPECT_EQ(rowsNamedBea, 1) << "the player's own row alone";
    // The clash is settled only in what is shown.
    EXPECT_EQ(setting("mem_name5").asText(), "Bea") << "what is stored keeps the made-up name";
}

TEST_F(BridgeRunner, ThePlayersSummaryStandsInOnlyWhileTheirRowIsOutOfSight) {
    openAsReturning();
    Board& board = *game().screens->board;
    play("tap rank; wait 1");
    EXPECT_FALSE(board.playerRow->object().isActive()) << "the board opens on the player's row";
    // Far more than the board's length, so it ends at the top wherever it began. With a best of 0
    // the player's row is at the other end.
    board.scroll->scrollBy(-1e6f);
    frames(2);
    EXPECT_TRUE(board.playerRow->object().isActive()) << "scrolled to the top, far from the last place";
}

}  // namespace
}  // namespace funfair::bridge_runner
