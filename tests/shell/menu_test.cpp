/*
 * Drives the game's main menu through scripted commands and checks which cards it lists, which
 * games are locked and what survives in the saved records. A test first writes settings, then
 * boots or reaches the menu, because the menu is built from those settings; after that it taps,
 * waits and compares cards, texts and stored numbers. Damaged or outdated records are fed in as
 * raw text in the same way. The last test also makes the process unable to write files, to see how
 * a failed save is shown.
 */
#include <csignal>

#include <sys/resource.h>

#include "shell/data/data_manager.h"
#include "shell/fixture/shell_journey.h"
#include "shell/menu/game_select_button.h"
#include "shell/menu/main_menu.h"
#include "shell/shell.h"

namespace funfair {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class Menu : public ShellJourney {
protected:
    /// The names of the cards, from the top.
    static std::vector<std::string> cards() {
        // Children without a button are passed over, so other rows in the same list don't disturb
        // the order that the tests compare.
        std::vector<std::string> names;
        for (const auto& row : ShellUi::instance->mainMenu->content->object().children()) {
            if (row->get<ui::Button>()) names.push_back(row->name);
        }
        return names;
    }

    static std::vector<int> lockedGames() {
        std::vector<int> ids;
        for (const auto& card : ShellUi::instance->mainMenu->gameSelectButtons) {
            if (!card->game.isUnlock) ids.push_back(card->game.id);
        }
        return ids;
    }
};

TEST_F(Menu, ListsTheGamesThatExistInItsOwnOrder) {
    reachMenu();
    EXPECT_THAT(cards(),
                ElementsAre("game_25", "game_1", "quiz", "voice", "game_14", "game_20", "game_6", "game_7", "game_18"));
    EXPECT_THAT(lockedGames(), ElementsAre(6, 7, 18));
    ASSERT_EQ(MainMenu::nativeAdCards.size(), 2u);
    EXPECT_EQ(MainMenu::nativeAdCards[1]->siblingIndex(), 8);
    EXPECT_THAT(journalNames("sound"), testing::Contains("music_menu"));
}

TEST_F(Menu, IsNeverSeenHalfBuilt) {
    play("set fistRate int 1; boot");
    int framesSeen = 0;
    for (int frame = 0; frame < 6 * Time::kFramesPerSecond; ++frame) {
        play("wait 0.016");
        // Its side games are in the list from the start, under the splash.
        if (!testing::Value(controls(), testing::Contains("voice"))) continue;
        ++framesSeen;
        ASSERT_THAT(cards(), testing::SizeIs(9)) << "frame " << frame;
    }
    // Without this count the test would pass if the menu never appeared and the loop skipped all
    // its frames.
    EXPECT_GT(framesSeen, 0);
}

TEST_F(Menu, RemoteConfigurationReordersItAndOpensWhatComesFirst) {
    // The entries x and 99 match no card and leave no gap: game_6 and game_1 still lead. Index 50
    // lies past the end of the list, so the quiz lands last. Games 6 and 18 come out unlocked, and
    // 7 stays locked.
    play("set GameSiblingIndex text 6,1,x,99; set idFistGame int 18; set AnimalSiblingIndex int 50");
    reachMenu();
    EXPECT_THAT(cards(),
                ElementsAre("game_6", "game_1", "voice", "game_18", "game_25", "game_14", "game_20", "game_7", "quiz"));
    EXPECT_THAT(lockedGames(), ElementsAre(7));
}

TEST_F(Menu, TheMostPlayedLayoutPutsItsChoiceFirstUnderAnotherName) {
    play("boot");
    while (!ShellUi::instance) play("wait 0.017");
    // The shell already exists here but the menu has not built its cards. The layout fields have
    // to be set in this interval, since the build during the following wait reads them.
    MainMenu& menu = *ShellUi::instance->mainMenu;
    ASSERT_FALSE(menu.isBuilt());
    menu.version = MainMenu::Version::MostPlayedFirst;
    menu.gameMostPlayers = {{14, "Everyone's favourite"}};
    menu.selectGameMostPlayer = instantiate(menu.gameCardTemplate, menu.content->object()).get<GameSelectButton>();
    play("wait 4");
    EXPECT_THAT(cards(),
                ElementsAre("game_14", "game_25", "quiz", "voice", "game_1", "game_20", "game_6", "game_7", "game_18"));
    EXPECT_TRUE(shows("Everyone's favourite"));
}

TEST_F(Menu, ItCanOpenItsFirstGameAtOnce) {
    play("set isShowGame int 1; set idFistGame int 14; boot; wait 8");
    EXPECT_TRUE(shows("game 14 level 1"));
}

TEST_F(Menu, TheMedalPopupSellsWhatAnUnlockNeeds) {
    play("set my_medal int 2; set my_money int 10500");
    reachMenu();
    play("tap game_18; wait 0.6");
    EXPECT_THAT(controls(), testing::UnorderedElementsAre("close", "medals_for_ad", "medals_for_money"));
    // One sale gives 5 medals for 10000: money goes from 10500 to 500 and medals from 2 to 7. The
    // second tap can't be paid from the remaining 500 and changes nothing. The advertisement then
    // adds 3, which makes the 10 that game 18 takes.
    play("tap medals_for_money; tap medals_for_money; wait 1.1");
    EXPECT_THAT(texts(), IsSupersetOf({"500", "7", "7/10"}));

    watchAd("medals_for_ad");
    EXPECT_TRUE(shows("YOU RECEIVED 3 MEDALS"));
    play("tap game_18; wait 3");
    EXPECT_EQ(number("my_medal"), 0);
    EXPECT_THAT(lockedGames(), ElementsAre(6, 7));
    EXPECT_FALSE(shows("YOU RECEIVED 3 MEDALS"));

    play("tap game_7; wait 0.6; tap close; wait 0.4");
    travel("play_18");
    EXPECT_TRUE(shows("game 18 level 1"));
}

TEST_F(Menu, ATrialPlaysALockedGameAndLeavesItLocked) {
    reachMenu();
    watchAd("trial_6");
    play("wait 4.1");
    EXPECT_TRUE(shows("game 6 level 1"));
    travel("home");
    EXPECT_THAT(lockedGames(), ElementsAre(6, 7, 18));
}

TEST_F(Menu, TheShopIsPointedOutOnceOnTheSecondWayHome) {
    reachMenu();
    // The hint is due on the second return alone; the third pass shows that it doesn't come back.
    for (const bool isDue : {false, true, false}) {
        travel("game_25");
        travel("home");
        EXPECT_EQ(shows("Try on a new outfit!"), isDue);
    }
}

TEST_F(Menu, AllProgressIsThereAfterARestart) {
    inEarlierRun([this] {
        play("set my_medal int 3");
        reachMenu();
        play("tap game_7");
        travel("game_25");
        play("tap die; wait 1");
        travel("retry");
        play("tap win");
    });
    reachMenu();
    EXPECT_THAT(texts(), IsSupersetOf({"Level: 2", "WIN: 1", "LOSE: 1", "100", "1"}));
    EXPECT_THAT(lockedGames(), ElementsAre(6, 18));
    // The earlier run and this one make two sessions, while the day is counted once.
    EXPECT_EQ(number("SessionGame"), 2);
    EXPECT_EQ(number("DayPlay"), 1);
    travel("game_25");
    EXPECT_TRUE(shows("game 25 level 2"));
}

TEST_F(Menu, AGameThatASavedListOfTheSameLengthLacksGetsARecord) {
    // The list has seven entries, as many as there are games, yet 25, 20, 6 and 18 are missing
    // from it, so comparing lengths would not reveal the gap. Level is wins plus one: 11 wins open
    // level 12, and the negative count of game 14 is treated as no wins.
    play(R"(set game_owner text {"listGame": [{"id": 1, "winCount": 11}, {"id": 7, "isUnlock": true}, {"id": 2},)"
         R"({"id": 4}, {"id": 5}, {"id": 14, "winCount": -9}, {"id": 9}]})");
    reachMenu();
    EXPECT_THAT(lockedGames(), ElementsAre(6, 18));
    play("open toy_14");
    EXPECT_TRUE(shows("game 14 level 1"));
    play("open toy_1");
    EXPECT_TRUE(shows("game 1 level 12"));
    play("open toy_25; tap win; open toy_25");
    EXPECT_TRUE(shows("game 25 level 2"));
}

TEST_F(Menu, DamagedRecordsReadAsAbsent) {
    // The game list breaks off in the middle of an entry, and hairs holds a number in place of a
    // list. The money is 7 below the largest int, so the reward for the win has to stop at that
    // limit instead of overflowing.
    play(R"(set game_owner text {"listGame": [{"id": 2; set my_data text {"hairs": 7}; set my_money int 2147483640)");
    reachMenu();
    travel("game_25");
    play("tap win");
    EXPECT_EQ(GameContains::load().listGame.size(), 7u);
    EXPECT_EQ(number("my_money"), std::numeric_limits<int>::max());
}

TEST_F(Menu, AMemberOfTheWrongTypeCostsOnlyItselfAndItsTextIsKept) {
    // Game 25 has an unreadable win count, which starts again from zero and is 1 after the win
    // below. Its neighbours keep theirs: 11 for game 1, and 3 for game 14, hence level 4.
    const std::string games = R"({"listGame": [{"id": 1, "winCount": 11}, {"id": 25, "winCount": "zz"}, {"id": 14,)"
                              R"( "winCount": 3}, {"id": 20}, {"id": 6}, {"id": 7}, {"id": 18}]})";
    const std::string player = R"({"currentHat": 2, "weight": "zz", "hats": [1, 2]})";
    play(fmt::format("set game_owner text {}; set my_data text {}", games, player));
    reachMenu();
    play("open toy_14");
    EXPECT_TRUE(shows("game 14 level 4"));
    play("open toy_25; tap win");
    const GameContains saved = GameContains::load();
    ASSERT_EQ(saved.listGame.size(), 7u);
    EXPECT_EQ(saved.listGame[0].winCount, 11);
    EXPECT_EQ(saved.listGame[1].winCount, 1);
    EXPECT_EQ(DataManager::instance->data.currentHat, 2);
    EXPECT_THAT(DataManager::instance->data.hats, ElementsAre(1, 2));
    // The copy must equal the text as it was first set, even though the record itself has since
    // been saved anew.
    EXPECT_EQ(setting("game_owner.damaged").asText(), games);
    EXPECT_EQ(setting("my_data.damaged").asText(), player);
}

TEST_F(Menu, AnEntryWhoseIdCannotBeReadStandsForNoGame) {
    play(R"(set game_owner text {"listGame": [{"id": "zz", "isUnlock": true, "winCount": 5}, {"id": 14}]})");
    reachMenu();
    const GameContains saved = GameContains::load();
    // Checked with ASSERT because the lines below index the list.
    ASSERT_GE(saved.listGame.size(), 2u);
    EXPECT_LT(saved.listGame[0].id, 0);
    EXPECT_EQ(saved.listGame[1].id, 14);
}

/// No file may grow while it lives, as on a full disk.
class NoRoom {
public:
    NoRoom() {
        // Writing past the file size limit raises this signal, which ends the process by default.
        // Once it is ignored, the write fails with an error that the code under test can handle.
        // It stays ignored after this object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Starting from a copy keeps the hard limit as it was; with that lowered too, an
        // unprivileged process could not raise the soft limit again in the destructor.
        rlimit none = before_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // A copy would lift the limit when it was destroyed, while the first object still stood for a
    // full disk.
    NoRoom(const NoRoom&) = delete;
    ~NoRoom() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST_F(Menu, WhenProgressCannotBeSavedThePlayerIsToldOnceOnScreen) {
    constexpr std::string_view kTold = "Progress can't be saved right now.\nFree up some storage space on your phone.";
    // The limit is in force before the menu starts, so the first save already fails. The optional
    // lets it end and begin again midway, and builds the object in place because it can't be
    // copied or moved.
    std::optional<NoRoom> noRoom(std::in_place);
    reachMenu();
    EXPECT_TRUE(shows(kTold));
    play("wait 8");
    EXPECT_FALSE(shows(kTold));

    // Saving works again for a while, then fails again: the player knows already.
    noRoom.reset();
    play("wait 1");
    noRoom.emplace();
    travel("game_25");
    play("tap win; wait 2");
    EXPECT_FALSE(shows(kTold));
}

}  // namespace
}  // namespace funfair
