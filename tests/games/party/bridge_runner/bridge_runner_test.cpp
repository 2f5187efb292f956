// The bridge runner's own rules: the growing bridge, the name form, the board and the record.

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/storage/record.h"
#include "games/party/bridge_runner/billy_master.h"
#include "games/party/bridge_runner/keys.h"
#include "journey_support/journey.h"
#include "playtest/hands.h"

namespace funfair::BM {
namespace {

constexpr int kGameId = 23;

class BridgeRunner : public Journey {
protected:
    /// A returning player, who starts on the roof at once.
    void openAsReturning(int best = 0, const std::string& name = "Ann") {
        const GameData record{.maxTotal = best, .countPlay = 1, .namePl = name};
        play(fmt::format("set is_show_rate int 1; set {} text {}; boot; open bridge_runner; wait 1", billyData.key,
                         toJson(record).dump()));
    }
    static BillyMaster& game() { return *BillyMaster::instance; }
    static BillyBridge& bridge() { return game().billy->currentBridge(); }
    static float firstCentre() { return game().levelManager->billyCubes.front()->object().localPosition().x; }
    void frames(int count) {
        simulation().stepUntil(count, [] { return false; });
    }
    /// Somewhere over the rooftops, clear of every button.
    static Vec2 ground() { return Vec2(Screen::size()) * Vec2(0.5f, 0.45f); }
    /// As a returning player, past the first rooftop, whose bridge stops at its middle, onto the second.
    void crossFirstRooftop() {
        openAsReturning();
        hands.hold(ground());
        frames(120);
        hands.lift();
        frames(5 * 60);
        ASSERT_EQ(game().levelManager->indexCube, 1);
    }

    playtest::Hands hands;
};

TEST_F(BridgeRunner, TheFirstBridgeIsNeverLaidShortAndStopsAtTheFirstRooftopsMiddle) {
    openAsReturning();
    ASSERT_EQ(game().stateGame, StateGame::play);
    hands.hold(ground());
    frames(3);
    hands.lift();
    frames(2);
    // Refused: it waits, as long as it was, with the hint to hold on.
    EXPECT_EQ(bridge().state, BillyBridge::Idle);
    EXPECT_GT(bridge().scale, BillyBridge::kShortest);
    EXPECT_TRUE(game().bM_UIManager->tut->tut1->isActive());

    hands.hold(ground());
    frames(120);
    EXPECT_EQ(bridge().scaleDirection, 0) << "it stops growing at the middle";
    EXPECT_GE(bridge().tipX(), firstCentre());
    EXPECT_LE(bridge().tipX(), firstCentre() + TheBilly::kPerfectAbove);
    EXPECT_TRUE(game().bM_UIManager->tut->tut2->isActive());
    const int points = game().levelManager->billyCubes.front()->point;
    hands.lift();
    frames(5 * 60);
    EXPECT_EQ(game().levelManager->indexCube, 1);
    EXPECT_EQ(game().total, points * 2) << "a perfect hit doubles the rooftop's points";
    EXPECT_EQ(game().record().maxTotal, points * 2);
}

TEST_F(BridgeRunner, APressOnAButtonGrowsNothing) {
    openAsReturning();
    hands.tap("rank");
    frames(3);
    EXPECT_EQ(bridge().state, BillyBridge::Idle);
    EXPECT_FLOAT_EQ(bridge().scale, BillyBridge::kShortest);
}

TEST_F(BridgeRunner, TheHintTakesNoTouches) {
    openAsReturning();
    ASSERT_TRUE(game().bM_UIManager->tut->tut1->isActive());
    // Where the hint's words and hand are.
    hands.hold({Screen::size().x / 2, 330});
    frames(3);
    EXPECT_EQ(bridge().state, BillyBridge::Growing);
}

TEST_F(BridgeRunner, OnlyTheWideRooftopsComeUpUntilTheTotalPasses25) {
    openAsReturning();
    BillyLevel& level = *game().levelManager;
    const auto narrowest = [&](int total) {
        game().total = total;
        float least = 10;
        for (int spawn = 0; spawn < 60; ++spawn) {
            level.SpwanCube();
            const BillyCube& made = *level.billyCubes.back();
            least = std::min(least, made.size);
            EXPECT_LE(std::ssize(level.billyCubes), BillyLevel::kMostLive);
        }
        return least;
    };
    EXPECT_GE(narrowest(BillyLevel::kEasyTotal), 1.4f);
    EXPECT_LT(narrowest(BillyLevel::kEasyTotal + 1), 1);
}

TEST_F(BridgeRunner, HeldOnItSwingsBetweenItsShortestAndLongest) {
    ASSERT_NO_FATAL_FAILURE(crossFirstRooftop());
    hands.hold(ground());
    float longest = 0, shortest = BillyBridge::kLongest;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        frames(1);
        longest = std::max(longest, bridge().scale);
        if (longest >= BillyBridge::kLongest) shortest = std::min(shortest, bridge().scale);
    }
    EXPECT_NEAR(longest, BillyBridge::kLongest, 0.07f);
    EXPECT_NEAR(shortest, BillyBridge::kShortest, 0.07f);
    EXPECT_EQ(bridge().state, BillyBridge::Growing);
}

TEST_F(BridgeRunner, TheNameTagFallsWithTheRunner) {
    ASSERT_NO_FATAL_FAILURE(crossFirstRooftop());
    const Object& tag = game().bM_UIManager->nameTxt->object();
    const Object& trunk = game().billy->ragdoll->bodies.front()->object();
    const Vec3 above = tag.position() - trunk.position();
    EXPECT_GT(above.y, 0.4f) << "over the head";

    // Far too short: it steps off into the void.
    hands.hold(ground());
    frames(2);
    hands.lift();
    frames(2 * 60);
    ASSERT_LT(trunk.position().y, -2);
    EXPECT_TRUE(tag.isActiveInTree());
    EXPECT_LT(glm::distance(tag.position(), trunk.position()), glm::length(above) + 0.1f);
}

TEST_F(BridgeRunner, ClosingTheBoardEndsTheLevelOnce) {
    openAsReturning();
    hands.tap("rank");
    frames(40);
    hands.tap("back");
    frames(2);
    game().bM_UIManager->rankManager->BackGame();
    game().bM_UIManager->ClickRank();
    frames(2);
    // Closing the board ended the level: play is over and nothing grows.
    EXPECT_EQ(game().stateGame, StateGame::Over);
    EXPECT_FALSE(game().bM_UIManager->rankManager->object().isActive()) << "nothing opens once the level is over";
    EXPECT_THAT(reports(kGameId), testing::ElementsAre("lose"));
    hands.hold(ground());
    frames(30);
    EXPECT_EQ(bridge().state, BillyBridge::Idle);
}

TEST_F(BridgeRunner, TheNameFormTakesOneToElevenCharacters) {
    play("set is_show_rate int 1; boot; open bridge_runner; wait 1");
    RegisterName& form = *game().bM_UIManager->register_;
    // Before a name there is no board, and its button opens nothing.
    hands.tap("rank");
    frames(2);
    EXPECT_FALSE(game().bM_UIManager->rankManager->object().isActive());

    const struct {
        std::string typed;
        std::string warning;
    } cases[] = {{"", "Please enter your name"},
                 {"Abcdefghijkl", "Need to be less than 12 characters"},
                 {"Élodie-Ça-va", "Need to be less than 12 characters"},
                 {"Abcdefghijk", ""}};
    for (const auto& [typed, warning] : cases) {
        SCOPED_TRACE(typed);
        form.inputField->setText(typed);
        form.Enter();
        if (warning.empty()) {
            EXPECT_FALSE(form.object().isActive());
            EXPECT_EQ(game().record().namePl, typed);
            EXPECT_TRUE(game().bM_UIManager->rankManager->isBuilt());
        } else {
            EXPECT_TRUE(form.warningName->object().isActive());
            EXPECT_EQ(form.warningName->waringText->text, warning);
        }
    }
}

TEST_F(BridgeRunner, TheRecordIsKeptApartFromOtherGamesAndTheBoardIsMadeOnce) {
    play("set is_show_rate int 1; set game_data text {\"lv\":3}; boot; open bridge_runner; start");
    EXPECT_EQ(setting("game_data").asText(), "{\"lv\":3}") << "another game's record is left alone";
    const auto saved = parseRecord<GameData>(setting(billyData.key).asText());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->namePl, "Pilot");
    const RankManager& board = *game().bM_UIManager->rankManager;
    const int entries = static_cast<int>(std::ssize(board.rankNameFake.allNameWorld));
    EXPECT_EQ(saved->stt, entries + 1) << "a new player starts last";
    EXPECT_EQ(board.placeOfYou(), entries + 1);
    const Json firstPoints = setting("mem_point1");

    play("tap home; wait 7; open bridge_runner; wait 1");
    EXPECT_EQ(setting("mem_point1"), firstPoints) << "the made-up players keep their points";
    EXPECT_EQ(std::ssize(game().bM_UIManager->rankManager->listUser), entries + 1);
}

TEST_F(BridgeRunner, MovingUpRenumbersEveryRowThatMoved) {
    openAsReturning();
    RankManager& board = *game().bM_UIManager->rankManager;
    const int rows = static_cast<int>(std::ssize(board.tops));
    // Level with the second made-up player: placed below it, third.
    const int second = board.listUser[1]->point;
    EXPECT_EQ(board.upadteRankYou(second), 3);
    EXPECT_EQ(board.listUser[2], board.you);
    for (int index = 0; index < rows; ++index) {
        SCOPED_TRACE(index);
        const Top& row = *board.tops[index];
        EXPECT_EQ(row.sttTxt->text, std::to_string(index + 1));
        EXPECT_EQ(row.sttTxt->object().isActive(), index >= 3) << "medals stand for the first three";
        EXPECT_EQ(row.iconTop->sprite, row.listIconTop[std::min(index, 3)]);
        EXPECT_EQ(row.nameTxt->text, board.listUser[index]->name);
        EXPECT_EQ(row.object().siblingIndex(), index);
    }
}

TEST_F(BridgeRunner, PassingAnEarlierBestIsSaidOnceAndOnTheBoard) {
    openAsReturning(1);
    const BM_UIManager& screens = *game().bM_UIManager;
    EXPECT_EQ(screens.bestText->text, "Best: 1");
    hands.hold(ground());
    frames(120);
    hands.lift();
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
    crossFirstRooftop();
    EXPECT_FALSE(game().bM_UIManager->newBestBanner->isActive());
}

TEST_F(BridgeRunner, ABestNotPassedIsShownBesideTheRun) {
    openAsReturning(50);
    EXPECT_EQ(game().bM_UIManager->bestText->text, "Best: 50");
    play("tap rank; wait 1");
    EXPECT_EQ(game().bM_UIManager->runText->text, "This run: 0   Best: 50");
}

TEST_F(BridgeRunner, NoMadeUpPlayerShowsThePlayersName) {
    // Taken from the made-up names, in another case and with spaces around it.
    openAsReturning(0, " bea ");
    const RankManager& board = *game().bM_UIManager->rankManager;
    int rowsNamedBea = 0;
    for (const Ref<Top>& row : board.tops) {
        if (engine::strings::trimmed(row->nameTxt->text) == "bea" || row->nameTxt->text == "Bea") ++rowsNamedBea;
    }
    EXPECT_EQ(rowsNamedBea, 1) << "the player's own row alone";
    EXPECT_EQ(setting("mem_name5").asText(), "Bea") << "what is stored keeps the made-up name";
}

TEST_F(BridgeRunner, ThePlayersSummaryStandsInOnlyWhileTheirRowIsOutOfSight) {
    openAsReturning();
    RankManager& board = *game().bM_UIManager->rankManager;
    play("tap rank; wait 1");
    EXPECT_FALSE(board.topYou->object().isActive()) << "the board opens on the player's row";
    board.scroll->scrollBy(-1e6f);
    frames(2);
    EXPECT_TRUE(board.topYou->object().isActive()) << "scrolled to the top, far from the last place";
}

}  // namespace
}  // namespace funfair::BM
