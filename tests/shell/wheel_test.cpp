/*
 * Plays the prize wheel through scripted taps and waits, then compares what the screen shows with
 * what is stored. MenuWheel covers the wheel of the main menu and its three ways to turn: free, by
 * advertisement and for medals. Boosters builds a booster inside a level and follows a won skill
 * from the wheel to its button and its use, also over a restart. The winner is read from the piece
 * drawn highest, so the wheel's own account of it is put to the test. The menu must be reached
 * before a wheel or a level is opened.
 */
#include <map>
#include <set>

#include "shell/fixture/shell_journey.h"
#include "shell/menu/main_menu.h"
#include "shell/shell.h"
#include "shell/wheel/content/booster_kit.h"

namespace funfair {
namespace {

/// The piece whose picture is highest on the screen.
const WheelPiece& underPointer(const LuckySpin& wheel) {
    const auto height = [](const Object* piece) { return piece->getInChildren<ui::Image>()->box().toScreen().y; };
    // The sibling index serves as an index into wheelPieces, so the holder's children must stand
    // in the same order as the pieces.
    return wheel.wheelPieces.at(
        (*std::ranges::max_element(wheel.pieceHolder->childView(), {}, height))->siblingIndex());
}

// The wheel is looked up through ShellUi::instance on each call, so wheel() may be used only once
// the menu exists.
class MenuWheel : public ShellJourney {
protected:
    void openWheel() {
        reachMenu();
        play("tap wheel; wait 0.5");
    }

    LuckySpin& wheel() { return *ShellUi::instance->mainMenu->luckySpin; }
};

TEST_F(MenuWheel, EachTurnPaysThePieceUnderThePointer) {
    play("set key_mem_rm_ads int 2");
    openWheel();
    int money = 0;
    int medals = 0;
    std::set<int> won;
    for (int turn = 0; turn < 24; ++turn) {
        // The second tap, a second after the first, must not earn another medal.
        play("tap spin_ad; wait 1; tap spin_ad; wait 3.5");
        EXPECT_EQ(number("my_medal"), ++medals) << "the advertisement's medal comes first, and only once";
        // After 4.5 seconds only the advertisement's medal has been counted; 0.4 seconds later the
        // prize must be in as well. Reading the medals at both moments keeps the two payments
        // apart.
        play("wait 0.4");
        const WheelPiece& piece = underPointer(wheel());
        // Pieces with an id of up to 2 pay medals and the others pay money, so each win is added
        // to just one of the two running totals.
        const bool isMedals = piece.id <= 2;
        (isMedals ? medals : money) += piece.amount;
        won.insert(piece.id);
        ASSERT_EQ(number("my_medal"), medals);
        ASSERT_EQ(number("my_money"), money);
        EXPECT_TRUE(shows(fmt::format("YOU RECEIVED {}{}", piece.amount, isMedals ? " MEDALS" : "$")));
        // The y of the label's up vector is the cosine of its tilt, so -0.15 allows about 98.6
        // degrees, a little past lying on its side.
        for (const Object* view : wheel().pieceHolder->childView()) {
            // Along the rim it may read from either side, but never upside down.
            EXPECT_GT(view->getInChildren<ui::Label>()->object().up().y, -0.15f) << "after turn " << turn;
        }
    }
    // A wheel that kept stopping at the same few pieces would pass the sums above, so the wins
    // must also be varied.
    EXPECT_GE(won.size(), 6u);
}

TEST_F(MenuWheel, TheFreeTurnComesBackAfterFiveMinutesEvenOverARestart) {
    inEarlierRun([this] {
        play(R"(device {"utc_offset_minutes": 120})");
        openWheel();
        play("tap spin_free; wait 1");
        attempt("tap close");
        play("wait 4");
        EXPECT_TRUE(shows("04:55")) << "it cannot be closed while it turns";
        // The time is local and written month first: a tap at 12:00:04 UTC is 14:00:04 at an
        // offset of 120 minutes, and five minutes later is 14:05:04.
        EXPECT_EQ(wheel().nextTimeFree(), "03/02/2026 14:05:04");
        play("tap close");
        EXPECT_TRUE(offers("game_25"));
    });
    // This is 14:04:50 local time, 14 seconds before the stored one. The first tap therefore comes
    // too early, while ten more seconds on top of those spent opening the wheel make the turn due.
    play(R"(device {"now": "2026-03-02T12:04:50Z", "utc_offset_minutes": 120})");
    openWheel();
    attempt("tap spin_free");
    EXPECT_FALSE(wheel().isSpinning);
    play("wait 10; tap spin_free");
    EXPECT_TRUE(wheel().isSpinning);
}

TEST_F(MenuWheel, ADamagedTimeLeavesTheTurnFree) {
    openWheel();
    // A word, an impossible month and day, and a date without a time of day. The last two lie in
    // the future, so the turn is free only if they are rejected rather than compared with the
    // clock.
    for (const std::string_view damaged : {"soon", "13/45/2030 12:00:00", "03/02/2027"}) {
        play(fmt::format("set next_time_menu text {}; wait 0.1", damaged));
        EXPECT_TRUE(shows("SPIN")) << damaged;
    }
}

TEST_F(MenuWheel, AMedalTurnCostsFive) {
    // One medal short of the price, so the tap must be refused.
    play("set my_medal int 4");
    openWheel();
    const Object& button = wheel().spinWithMedal->object();
    const float restX = button.localPosition().x;
    play("tap spin_medal");
    float farthest = 0;
    // The offset is sampled ten times over 0.3 seconds and the largest kept, since a single
    // reading might catch the button as it passes its resting place.
    for (int i = 0; i < 10; ++i) {
        play("wait 0.03");
        farthest = std::max(farthest, std::abs(button.localPosition().x - restX));
    }
    EXPECT_FALSE(wheel().isSpinning);
    EXPECT_GT(farthest, 4) << "it shakes, so that the tap reads as refused";
    play("wait 0.3");
    EXPECT_NEAR(button.localPosition().x, restX, 0.5f) << "and comes back to rest";
    // Exactly the price is enough, and it leaves nothing over.
    play("set my_medal int 5; tap spin_medal");
    EXPECT_TRUE(wheel().isSpinning);
    EXPECT_EQ(number("my_medal"), 0);
}

TEST_F(MenuWheel, TheMedalTurnLooksIdleWhileTheMedalsCannotPayForIt) {
    play("set my_medal int 4");
    openWheel();
    EXPECT_LT(wheel().medalLook->alpha, 0.6f);
    EXPECT_FALSE(wheel().medalLook->greyed) << "its medal stays gold";
    // The wheel stays open in between, so its look must follow the stored count by itself.
    play("set my_medal int 5; wait 0.1");
    EXPECT_EQ(wheel().medalLook->alpha, 1);
}

TEST_F(MenuWheel, AnAdvertisementTurnsItOnlyIfItIsWatchedToTheEnd) {
    openWheel();
    play("wait 5; tap spin_ad; wait 1; tap ad_close; wait 1");
    EXPECT_FALSE(wheel().isSpinning);
    play("wait 40");
    watchAd("spin_ad");
    EXPECT_TRUE(wheel().isSpinning);
    // One medal in all shows that the advertisement closed early paid nothing; the wheel is still
    // turning, so no prize is in the count yet.
    EXPECT_EQ(number("my_medal"), 1);
}

// Sets up a booster of its own with the pieces 1, 2 and 4, of which piece 1 has no line on its
// use. `used` keeps the ids of spent skills in the order of the taps.
class Boosters : public ShellJourney {
protected:
    /// Starts a level of a game that has a booster.
    void startLevel() {
        play("open toy_1");
        // Each start builds a new booster and points `booster` at it, so references into an
        // earlier one should not be carried over a call of startLevel.
        const auto build = [this](Object& root) {
            booster = addBooster(root, ui::canvas(root, "Start", {.order = 1}),
                                 {.id = "toy",
                                  .key = "my_skill_toy",
                                  .pieces = {emojiPiece(1, "⏱️", "TIME"), emojiPiece(2, "⚡", "SPEED"),
                                             emojiPiece(4, "🛡️", "SHIELD")},
                                  .uses = {{2, "Run twice as fast"}, {4, "One hit is forgiven"}}});
            booster->onTap().add(&root, [this] { used.push_back(booster->spend().id); });
        };
        instantiate(build, GameHost::instance->gameHolder);
        play("wait 0.5");
    }

    Ref<Booster> booster;
    std::vector<int> used;
};

TEST_F(Boosters, EveryOtherLevelHasAFreeTurn) {
    reachMenu();
    startLevel();
    EXPECT_TRUE(offers("spin_medal") && offers("spin_ad") && !offers("spin_free"));
    play("tap close; tap booster; wait 0.5");
    EXPECT_TRUE(booster->isWheelOpen());

    // Counting one level brings the stored number to 1, and the next level then offers the free
    // turn in place of the paid ones.
    booster->countLevel();
    EXPECT_EQ(number("booster_idtoy"), 1);
    startLevel();
    EXPECT_TRUE(!offers("spin_medal") && !offers("spin_ad") && offers("spin_free"));
}

TEST_F(Boosters, AWonSkillComesUpWhereItRestsAndTakesATapAtOnce) {
    play("set my_medal int 10");
    reachMenu();
    startLevel();
    play("tap spin_medal; wait 7");
    const Object& skill = booster->skillButton->object();
    // Waits in steps of 0.05 seconds, 2 seconds at most, so that the checks begin within one step
    // of the button's appearance.
    for (int i = 0; i < 40 && !skill.isActiveInTree(); ++i) play("wait 0.05");
    ASSERT_TRUE(skill.isActiveInTree());
    // From the first frame it is drawn, it stands where it rests and no larger than there, so that what shows as a
    // button is where a tap takes it.
    for (int i = 0; i < 6; ++i) {
        // The right edge rests at about 1030, as the restart test below also checks, so a limit of
        // 1031 leaves one unit for rounding.
        const Rect drawn = booster->skillButton->button->box().screenRect();
        EXPECT_LE(drawn.max.x, 1031) << "at step " << i;
        EXPECT_GT(drawn.min.x, 800) << "at step " << i;
        EXPECT_LE(drawn.max.y - drawn.min.y, 181) << "at step " << i;
        play("wait 0.05");
    }
    play("tap skill");
    EXPECT_EQ(used.size(), 1u);
}

TEST_F(Boosters, AWonSkillWaitsOverARestartUntilItIsUsed) {
    inEarlierRun([this] {
        play("set my_medal int 10");
        reachMenu();
        startLevel();
        play("tap spin_medal; wait 1");
        // While the wheel turns, neither another turn nor the skill may be on offer.
        EXPECT_FALSE(offers("spin_medal") || offers("spin_ad") || offers("skill"));
        play("wait 6.9");
        EXPECT_EQ(booster->skill.id, underPointer(*booster->luckySpin).id);
        EXPECT_TRUE(offers("skill") && !offers("booster") && !booster->isWheelOpen());
        EXPECT_NEAR(booster->skillButton->button->box().screenRect().max.x, 1030, 1);
    });
    reachMenu();
    // Read before the level starts, so that the comparison is with what the earlier run left
    // behind.
    const WheelPiece stored = loadRecord<WheelPiece>("my_skill_toy").value();
    startLevel();
    EXPECT_TRUE(!offers("booster") && !booster->isWheelOpen());
    EXPECT_TRUE(stored.icon && booster->skillButton->icon->sprite == stored.icon);
    play("wait 1; tap skill");
    EXPECT_EQ(used, std::vector{stored.id});
    EXPECT_FALSE(offers("skill"));

    // The skill has been spent, so the next level must open the wheel again instead of offering it
    // a second time.
    startLevel();
    EXPECT_TRUE(booster->isWheelOpen() && !offers("skill"));
}

// A newcomer saw the wheel stop and go at once, and learnt what it gave only from the button on the next screen. The
// wheel now stays with the won piece named under it, and what it does, before the piece goes to its button.
TEST_F(Boosters, TheWheelNamesTheWonPieceAndWhatItDoesBeforeItGoes) {
    play("set my_medal int 10");
    reachMenu();
    startLevel();
    // At this moment the wheel has stopped but is still open; the 1.5 seconds further down carry
    // the test past its closing.
    play("tap spin_medal; wait 5.1");
    ASSERT_FALSE(booster->luckySpin->isSpinning);
    const WheelPiece& won = underPointer(*booster->luckySpin);
    EXPECT_TRUE(booster->isWheelOpen());
    EXPECT_TRUE(shows(won.label + "!"));
    const std::map<int, std::string> uses{{1, ""}, {2, "Run twice as fast"}, {4, "One hit is forgiven"}};
    EXPECT_EQ(booster->wonUse->text, uses.at(won.id)) << "a piece that the game says nothing of has no line";
    EXPECT_FALSE(offers("skill")) << "its button does not cover the lit piece";
    play("wait 1.5");
    EXPECT_FALSE(booster->isWheelOpen());
    EXPECT_TRUE(offers("skill"));
}

TEST_F(Boosters, AStoredSkillWithoutItsIconIsFoundByItsId) {
    // The first two have an icon that cannot be resolved but an id the booster knows, so the skill
    // is kept. Id 9 is none of its pieces and the last text breaks off, so both give id 0, which
    // means no skill, and the wheel opens instead.
    const std::pair<std::string_view, int> cases[]{
        {R"({"label":"SPEED","icon":{"instanceID":-1234},"id":2,"amount":1})", 2},
        {R"({"label":"SHIELD","icon":"gone","id":4,"amount":1})", 4},
        {R"({"label":"OTHER","icon":"gone","id":9,"amount":1})", 0},
        {R"({"label":"SPE)", 0},
    };
    reachMenu();
    for (const auto& [text, id] : cases) {
        play(fmt::format("set my_skill_toy text {}", text));
        startLevel();
        EXPECT_EQ(booster->skill.id, id) << text;
        EXPECT_EQ(offers("skill"), id != 0) << text;
        EXPECT_EQ(booster->isWheelOpen(), id == 0) << text;
    }
}

}  // namespace
}  // namespace funfair
