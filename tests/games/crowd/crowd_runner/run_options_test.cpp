/*
 * Drives the crowd runner's menu through text commands, then reads the live scene objects and the
 * stored keys to check the option cards, the pay for hours away and the prize wheel. Settings are
 * written before open boots the game, so the menu starts from them; a test that changes the money
 * afterwards reloads the options itself. Some tests call the wheel's methods directly, past its
 * buttons and its random draw.
 */
#include "games/crowd/crowd_runner/run_options.h"

#include "engine/scene/scenes.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/lucky_spin.h"
#include "games/crowd/crowd_runner/shop.h"
#include "journey_support/journey.h"
#include "shell/data/shell_settings.h"

namespace funfair::crowd_runner {
namespace {

class MenuExtras : public Journey {
protected:
    /// At that level of the run, and that many levels won backwards.
    void open(int level, int backward) {
        play(fmt::format("set game_res_lv_normal int {}; set game_res_lv_backward int {}", level, backward));
        play(fmt::format("level crowd_runner {}; boot; open crowd_runner; wait 0.5", level));
    }
    static GameOption& options() { return *scenes::find<GameOption>(Search::IncludeInactive); }
    static OfflineEarning& offline() { return *scenes::find<OfflineEarning>(Search::IncludeInactive); }
    static LuckySpin& wheel() { return *scenes::find<LuckySpin>(Search::IncludeInactive); }
    /// The card of that kind on the page that shows.
    static OptionSelect& shown(OptionType type, bool reward = false) {
        // Cards on hidden pages can have the same type, so a match must also be active in the
        // tree. The throw below ends the test with a message rather than handing back a reference
        // to nothing.
        for (const auto& card : options().optionSelects) {
            if (card->object().isActiveInTree() && card->optionType == type && card->isRewardOption == reward) {
                return *card;
            }
        }
        throw std::runtime_error("no such card shows");
    }
    static int shownPage() {
        for (int i = 0; i < std::ssize(options().options); ++i) {
            if (options().options[i]->isActiveInTree()) return i;
        }
        return -1;
    }
};

TEST_F(MenuExtras, AFirstLevelHasNoOptions) {
    open(1, 1);
    EXPECT_EQ(shownPage(), -1);
    EXPECT_FALSE(options().object().isActiveInTree());
}

TEST_F(MenuExtras, TheOptionsShowFromTheSecondLevelAndStepAPageForEachChoiceUpToTheLast) {
    play("set my_money int 1000");
    open(2, 2);
    ASSERT_EQ(shownPage(), 1) << "the first page never shows";
    EXPECT_TRUE(options().optionTutorial->isActiveInTree());
    play("tap option_2; wait 0.2");
    EXPECT_EQ(keys::incomeLevel.get(), 2);
    EXPECT_EQ(shownPage(), 2);
    play("tap option_1; wait 0.5");
    EXPECT_EQ(shownPage(), 2) << "the last page stays";
    EXPECT_TRUE(scenes::find<ShopController>()) << "the last page's second card opens the shop";

    // Back on the menu, the options begin again, without their lesson.
    play("tap close; wait 0.3");
    GameManager::instance->createLevel();
    play("wait 0.2");
    EXPECT_EQ(shownPage(), 1);
    EXPECT_FALSE(options().optionTutorial->isActiveInTree());
}

TEST_F(MenuExtras, AnotherRunnerCostsFiftyALevelInCoinsOnlyWhileTheyCoverItAndElseAnAdvertisement) {
    // The price is 3 * 50 = 150, exactly the money held, and a tie counts as too little. With 151
    // the same card asks for coins and leaves 1.
    play("set MainPowerLevel int 3; set my_money int 150");
    open(2, 2);
    OptionSelect& more = shown(OptionType::MainPower);
    EXPECT_EQ(more.pricevalue(), 150);
    EXPECT_EQ(more.priceType(), PriceType::Ads) << "the price must be below the money";

    play("set my_money int 151");
    // The money was changed while the card was already showing, so the options are loaded again to
    // settle its price type anew.
    options().loadAllOption();
    ASSERT_EQ(more.priceType(), PriceType::Currency);
    const int before = static_cast<int>(scenes::find<CrowdController>()->crowd.size());
    play("tap option_0; wait 0.2");
    EXPECT_EQ(ShellSettings::money.get(), 1);
    EXPECT_EQ(keys::mainPowerLevel.get(), 4);
    EXPECT_EQ(static_cast<int>(scenes::find<CrowdController>()->crowd.size()), before + 1);
}

TEST_F(MenuExtras, AHugeStoredIncomeLevelStillHasAPriceInCoins) {
    // This is the largest 32-bit int, and 50 times it would overflow. The price must come from a
    // level held to kMostIncomeLevel.
    play("set IncomLevel int 2147483647");
    open(2, 2);
    EXPECT_EQ(shown(OptionType::Currency).pricevalue(), keys::kMostIncomeLevel * 50);
}

TEST_F(MenuExtras, TheRewardKindFillsUpOverFiveLevels) {
    play("set SkillPowerIndex int 5");
    open(4, 2);
    OptionSelect& reward = shown(OptionType::Skill, true);
    // The gauge gains 20% a level, counted from level 1: three levels make the 60% of level 4, and
    // five make the 100% of level 6 in the next test.
    EXPECT_EQ(reward.percentText->text, "60%");
    play("tap option_1; wait 6");
    EXPECT_EQ(keys::mainPowerIndex.get(), 0) << "not yet full";
}

TEST_F(MenuExtras, TheRewardKindComesOnceInFiveLevelsForAnAdvertisement) {
    play("set SkillPowerIndex int 5");
    open(6, 2);
    OptionSelect& full = shown(OptionType::Skill, true);
    EXPECT_EQ(full.percentText->text, "100%");
    play("tap option_1; wait 6");
    EXPECT_EQ(keys::mainPowerIndex.get(), 5);
    EXPECT_TRUE(full.isBought);
    EXPECT_GT(full.percentSkillReward, 0) << "taken at this level, it fills again";
}

TEST_F(MenuExtras, OfflineHoursPayUpToTwoDaysOfCoinsAndDoubleForAnAdvertisement) {
    // The clock stands at 2026-03-02 12:00: a hundred hours after this, and 59 minutes.
    play("set time_logged text 02/26/2026 08:00:00");
    open(2, 1);
    ASSERT_TRUE(offline().popup->isActiveInTree());
    // From 02/26 08:00 to 03/02 12:00 is four days and four hours, 100 hours in all, which are cut
    // to 48. Then 48 * 2 * 180 = 17280 coins.
    EXPECT_EQ(offline().rewardCoin, 48 * 2 * 180);
    // The stored time has moved up to the present, so the same hours cannot be paid again. Seconds
    // are left out because the clock runs on during the waits.
    EXPECT_THAT(keys::lastTimeStored.get(), testing::StartsWith("03/02/2026 12:00:"));
    play("tap offline_double; wait 6");
    EXPECT_EQ(ShellSettings::money.get(), 2 * 17280);
    EXPECT_FALSE(offline().popup->isActiveInTree());
    play("wait 2");
    EXPECT_EQ(ShellSettings::money.get(), 2 * 17280) << "paid once";
}

// Takes a stored time that must bring no offer, yet must be replaced by the present time. 11:01 is
// 59 minutes before noon, short of a whole hour; 13/45 has the shape of a date but names no real
// month or day.
class OfflineStart : public MenuExtras, public testing::WithParamInterface<const char*> {};

TEST_P(OfflineStart, OffersNothingAndStartsTheCount) {
    play(fmt::format("set time_logged text {}", GetParam()));
    open(2, 1);
    EXPECT_FALSE(offline().popup->isActiveInTree());
    EXPECT_THAT(keys::lastTimeStored.get(), testing::StartsWith("03/02/2026 12:00:"));
}

// A first visit, 59 minutes away, and times that the game never writes.
INSTANTIATE_TEST_SUITE_P(MenuExtras, OfflineStart,
                         testing::Values("", "03/02/2026 11:01:00", "soon", "13/45/2026 99:00:00"));

TEST_F(MenuExtras, TheWheelPaysMoreCoinsAtHigherLevelsAndOffersAFighterOfThePlayersBest) {
    // With a best level of 4, one to three below it is 1 to 3, and the 1 is raised to 2. That
    // gives the range checked on the third fighter.
    play(R"(set chess_info text {"highestMeleeLevel":4,"highestRangerLevel":4})");
    open(3, 1);
    play("tap lucky_wheel; wait 0.5");
    std::vector<int> amounts, weights;
    int fighters = 0;
    for (const WheelPiece& piece : wheel().wheelPieces) {
        if (piece.rewardType == 0) {
            amounts.push_back(piece.amount);
            weights.push_back(piece.chanceRate);
        } else if (++fighters == 3) {
            EXPECT_GE(piece.level, 2);
            EXPECT_LE(piece.level, 3) << "one to three below the best, and 2 below 3";
        }
    }
    EXPECT_EQ(amounts, (std::vector<int>{212, 812, 1412, 2012, 2612}));
    EXPECT_EQ(weights, (std::vector<int>{50, 40, 30, 20, 10}));
    EXPECT_EQ(std::ssize(wheel().pieces), 8);
    play("tap close; wait 0.3; tap lucky_wheel; wait 0.3");
    EXPECT_EQ(std::ssize(wheel().pieces), 8) << "the wheel is built once";
}

TEST_F(MenuExtras, AFreeTurnWaitsFiveMinutesAndTheWheelHoldsUntilItStops) {
    open(2, 1);
    play("tap lucky_wheel; wait 0.5; tap spin_free; wait 0.5");
    ASSERT_TRUE(wheel().isSpinning);
    // Half a second has passed since the tap, so the countdown may already have dropped by one.
    EXPECT_THAT(wheel().timeText->text, testing::AnyOf("FREE IN 05:00", "FREE IN 04:59"));
    EXPECT_FALSE(wheel().spinFree->interactable);
    EXPECT_TRUE(wheel().spinWithAd->object().isActiveInTree());
    const Vec3 turning = wheel().wheelCircle->localEuler();
    wheel().spin();
    wheel().closePanel();
    EXPECT_TRUE(wheel().object().isActiveInTree()) << "it cannot be closed while it turns";
    play("wait 5");
    EXPECT_FALSE(wheel().isSpinning);
    EXPECT_NE(wheel().wheelCircle->localEuler(), turning);
    // The prize is drawn at random: coins raise the money, while a fighter makes a stored army
    // exist, which counts as 1. Either makes the sum positive.
    EXPECT_GT(ShellSettings::money.get() + static_cast<int>(DataManager::loadChessInfo().has_value()), 0)
        << "the turn paid coins or a fighter";
    play("wait 300");
    EXPECT_EQ(wheel().timeText->text, "SPIN");
    EXPECT_TRUE(wheel().spinFree->interactable);
    EXPECT_FALSE(wheel().spinWithAd->object().isActiveInTree());
}

TEST_F(MenuExtras, AFighterPrizeJoinsTheStoredReserve) {
    open(2, 1);
    play("tap lucky_wheel; wait 0.5");
    int fighter = 0;
    while (wheel().wheelPieces[fighter].rewardType == 0) ++fighter;
    // Ending the turn on a chosen piece skips the draw. The search above needs at least one piece
    // that is not coins.
    wheel().completeSpin(fighter);
    const std::optional<ChessManager> army = DataManager::loadChessInfo();
    ASSERT_TRUE(army);
    EXPECT_EQ(std::ssize(army->reinforcement), wheel().wheelPieces[fighter].amount);
    EXPECT_TRUE(wheel().reward->isActiveInTree());
    play("wait 3");
    EXPECT_FALSE(wheel().reward->isActiveInTree()) << "the card flew to the deck";
}

}  // namespace
}  // namespace funfair::crowd_runner
