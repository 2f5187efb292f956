/*
 * Checks the memory game through its real start, preview and taps, with the board's size set by
 * the stored board_row before the game is opened. Tests wait for the preview to end before they
 * touch a card, then tap cards where the camera shows them and read the state from GameManager and
 * the cards. Some change the cards' faces or the time left directly, to reach a case that the deal
 * or the clock would seldom give. Results are read from the reports and from board_row, which a
 * win may raise.
 */
#include "engine/render/camera.h"
#include "games/party/memory_cards/game_manager.h"
#include "games/party/memory_cards/keys.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::memory_cards {
namespace {

using testing::ElementsAre;

constexpr int kGameId = 7;

class MemoryCardsJourney : public Journey {
protected:
    static GameManager& game() { return *GameManager::instance; }

    void open(int rows) {
        play(fmt::format("set is_show_rate int 1; set board_row int {}; boot; open memory_cards", rows));
    }

    /// Starts, and waits out the preview.
    void startPlaying() {
        play("start");
        // Stops at the first step in which play has begun, so the tests don't depend on the
        // preview's exact length; ten seconds is only the limit.
        simulation().stepUntil(10 * Time::kFramesPerSecond, [] { return LevelLife::instance->isPlaying(); });
        ASSERT_TRUE(LevelLife::instance->isPlaying());
    }

    void tapCard(const Card& card) {
        // Projected through the camera at each tap, so it holds for every board size.
        const Vec3 at = Camera::main()->worldToScreen(card.object().position());
        play(fmt::format("tap {} {}", at.x, at.y));
    }

    /// Taps a card and waits for it to turn up.
    void turnUp(const Card& card) {
        tapCard(card);
        play("wait 0.4");
    }

    /// The first two cards left on the board whose faces differ.
    std::pair<Ref<Card>, Ref<Card>> twoThatDiffer() {
        // Compares each card with the front one only, which is enough: if none differs from it,
        // all are alike.
        for (const auto& card : game().board) {
            if (card->cardId != game().board.front()->cardId) return {game().board.front(), card};
        }
        // Empty refs when the whole board shows one face; callers have to check both.
        return {};
    }

    // This hides the inherited function of the same name, so the base has to be named in the call.
    std::vector<std::string> reports() { return Journey::reports(kGameId); }
};

TEST_F(MemoryCardsJourney, TheHintsHandPointsAtACardOnEveryBoard) {
    play("set is_show_rate int 1; boot");
    for (const int rows : {3, 5}) {
        play(fmt::format("set board_row int {}; open memory_cards", rows));
        startPlaying();
        ASSERT_TRUE(game().playHint->isActiveInTree());
        const Vec2 tip = game().playHintHand->toScreen();
        float nearest = std::numeric_limits<float>::max();
        for (const auto& card : game().board) {
            nearest =
                std::min(nearest, glm::distance(tip, Vec2(Camera::main()->worldToScreen(card->object().position()))));
        }
        EXPECT_LT(nearest, 40) << rows << " rows";
    }
}

TEST_F(MemoryCardsJourney, DealsPairsFromOneTwoAndThreeWithTenSecondsForEachRowOrColumn) {
    play("set is_show_rate int 1; boot");
    // With four columns, 3 rows make 12 cards and 30 seconds, and 5 rows make 20 cards and 50
    // seconds.
    const std::tuple<int, int, float> cases[] = {{3, 12, 30}, {4, 16, 40}, {5, 20, 50}};
    for (const auto& [rows, count, seconds] : cases) {
        play(fmt::format("set board_row int {}; open memory_cards", rows));
        const auto& board = game().board;
        ASSERT_EQ(std::ssize(board), count);
        EXPECT_EQ(game().levelTime, seconds);
        std::map<int, int> faces;
        for (int i = 0; i < count; ++i) {
            if (i < 6) {
                // The first six cards are fixed as 1, 1, 2, 2, 3, 3: card 4 gives 4 / 2 + 1 = 3.
                EXPECT_EQ(board[i]->cardId, i / 2 + 1) << "card " << i;
            }
            // Partners are dealt side by side: i - i % 2 is the even place of the pair, so card 7
            // is compared with card 6.
            EXPECT_EQ(board[i]->cardId, board[i - i % 2]->cardId) << "card " << i;
            ++faces[board[i]->cardId];
        }
        for (const auto& [id, cards] : faces) {
            EXPECT_TRUE(id >= 0 && id < GameManager::kFaceCount);
            // Even, not two: a face may be dealt to more than one pair.
            EXPECT_EQ(cards % 2, 0) << "face " << id;
        }
        // Every place of the grid is taken once.
        std::set<std::pair<float, float>> places;
        for (const auto& card : board)
            places.insert({card->object().localPosition().x, card->object().localPosition().z});
        EXPECT_EQ(std::ssize(places), count);
    }
}

TEST_F(MemoryCardsJourney, ShowsWholeSecondsAndTenthsAndLosesAtZero) {
    open(3);
    startPlaying();
    const std::tuple<float, const char*, const char*> cases[] = {{29.46f, "29", "04"}, {0.05f, "00", "00"}};
    for (const auto& [left, whole, tenths] : cases) {
        // The step takes one delta off before the text is written, so it is added here to leave
        // exactly `left`.
        game().levelTime = left + Time::delta();
        simulation().step();
        EXPECT_EQ(game().timeText->text, whole) << left;
        // Tenths are cut off, not rounded, and padded to two digits: 29.46 shows 04, and 0.05
        // shows 00 though time is left.
        EXPECT_EQ(game().timeTenths->text, tenths) << left;
    }
    // The clock already reads zero, but the level goes on until the time itself has run out.
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    simulation().stepUntil(Time::kFramesPerSecond, [] { return !LevelLife::instance->isPlaying(); });
    EXPECT_TRUE(LevelLife::instance->isDecided());
    play("wait 4");
    EXPECT_THAT(reports(), ElementsAre("lose"));
    // A loss leaves the board's size as it was.
    EXPECT_EQ(setting("board_row").asInt(), 3);
}

TEST_F(MemoryCardsJourney, MatchesAnyTwoCardsOfOneFace) {
    open(3);
    startPlaying();
    // Four cards of one face: the first and the last of them make a pair, and so do the other two.
    auto& board = game().board;
    for (int i = 0; i < 4; ++i) board[i]->cardId = 2;
    // Held as refs of their own, because matched cards leave the board and the indices then shift.
    const Ref<Card> a = board[0], b = board[1], c = board[2], d = board[3];
    turnUp(*a);
    // The deal had put board[0] with board[1]; turning up the first and the fourth shows that the
    // face alone decides.
    turnUp(*d);
    turnUp(*b);
    turnUp(*c);
    for (const auto& card : {a, b, c, d}) EXPECT_TRUE(card->isMatched);
    // Two pairs are gone from the 12 cards.
    EXPECT_EQ(std::ssize(board), 8);
}

TEST_F(MemoryCardsJourney, StartsANewPairWithACardTurnedWhileAWrongPairTurnsBack) {
    open(3);
    startPlaying();
    const auto [first, second] = twoThatDiffer();
    ASSERT_TRUE(first && second);
    turnUp(*first);
    turnUp(*second);
    // The wrong pair is turning back down now.
    EXPECT_FALSE(game().currentCard);
    Ref<Card> third;
    for (const auto& card : game().board) {
        if (card != first && card != second) third = card;
    }
    turnUp(*third);
    EXPECT_EQ(game().currentCard, third);
    play("wait 0.3");
    EXPECT_FALSE(first->isOpen);
    EXPECT_FALSE(second->isOpen);
    // Only the wrong pair may turn back, not a card opened in the meantime.
    EXPECT_TRUE(third->isOpen);
}

TEST_F(MemoryCardsJourney, AddsARowForEachWinUpToFive) {
    play("set is_show_rate int 1; boot");
    // The last case is the cap: a win on five rows stays at five.
    const std::pair<int, int> cases[] = {{3, 4}, {4, 5}, {5, 5}};
    for (const auto& [rows, next] : cases) {
        // Set afresh each round, so no case leans on the win before it.
        play(fmt::format("set board_row int {}; open memory_cards", rows));
        EXPECT_EQ(play("pilot 120")["result"].asText(), "win");
        EXPECT_EQ(setting("board_row").asInt(), next) << rows;
        EXPECT_EQ(GameManager::columnCount(), 4) << rows;
        ShellUi::instance->backToMenu();
        play("wait 7");
    }
}

TEST_F(MemoryCardsJourney, EndsALevelOnce) {
    open(3);
    startPlaying();
    game().endGame(true);
    // The opposite result on purpose: if the second call were accepted, a "lose" would show up in
    // the reports.
    game().endGame(false);
    play("wait 6");
    EXPECT_THAT(reports(), ElementsAre("win"));
}

}  // namespace
}  // namespace funfair::memory_cards
