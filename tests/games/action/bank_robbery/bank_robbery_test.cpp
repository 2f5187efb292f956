#include "games/action/bank_robbery/br_level.h"
#include "journey_support/journey.h"
#include "kit/places/prop.h"
#include "kit/places/props.h"
#include "shell/shell.h"

namespace funfair {
namespace {

using testing::ElementsAre;

constexpr int kGameId = 16;

class BankRobberyTest : public Journey {
protected:
    void SetUp() override { play("set is_show_rate int 1; boot; wait 10; open bank_robbery"); }

    static BRGameController& game() { return *BRGameController::instance; }
    static BRCharacterController& player() { return *game().player; }
    static BREnemyAI& rival(int i) { return *game().enemys.at(i); }
    static BankManager& table(int i) { return *game().bankManager.at(i); }

    /// Stops the rivals and the traffic and clears the road, so that only what a test does happens.
    void holdStill() {
        for (const Ref<BREnemyAI>& each : game().enemys) each->setEnabled(false);
        game().mapCtrl->setEnabled(false);
        for (const Ref<BRCar>& car : game().mapCtrl->cars) car->object().setActive(false);
    }

    /// Walks a robber into a table's trigger from outside it.
    void touch(BRCharacter& robber, const BankManager& at) {
        robber.object().setPosition(at.object().position() + Vec3(0, 0, -4));
        play("wait 0.1");
        robber.object().setPosition(at.object().position());
        play("wait 0.1");
    }
};

TEST_F(BankRobberyTest, TheCountGoesThreeTwoOneStartAndTheClockEndsTheLevelASecondAfterZero) {
    std::vector<std::string> counts;
    for (const float at : {0.5f, 1.5f, 2.5f, 3.5f}) {
        play(fmt::format("wait {}", at - (counts.empty() ? 0.0f : at - 1)));
        counts.push_back(game().uiController->txtTimeStart->text);
    }
    EXPECT_THAT(counts, ElementsAre("3", "2", "1", "Start"));
    EXPECT_EQ(game().uiController->txt_Time->text, "60");
    EXPECT_TRUE(game().isStart);
    play("wait 55.1");
    EXPECT_EQ(game().uiController->txt_Time->text, "5");
    EXPECT_EQ(game().uiController->txt_Time->colour, game().uiController->red);
    play("wait 4.8");
    EXPECT_FALSE(game().isGameOver);
    play("wait 1.1");
    EXPECT_TRUE(game().isGameOver);
}

TEST_F(BankRobberyTest, TheClockKeepsOutOfTheWayOfTheLevelNumberUntilPlayBegins) {
    const Object& clock = *game().uiController->clockFace;
    const Object& level = *ShellUi::instance->inGameUi->levelText;
    play("wait 1");
    EXPECT_TRUE(level.isActiveInTree());
    EXPECT_FALSE(clock.isActiveInTree()) << "the two stand in one place";
    play("wait 2.5");
    EXPECT_FALSE(level.isActiveInTree());
    EXPECT_TRUE(clock.isActiveInTree());
}

TEST_F(BankRobberyTest, EveryPileLiesOnTopOfItsTableWhereItShows) {
    // Sunk into the table's top, the small piles did not show, and the tables looked empty.
    const float top = kit::propBounds(kit::props::table).max.y;
    for (const Ref<BankManager>& each : game().bankManager) {
        for (const MoneyBank_The& pile : each->moneyBanks) {
            EXPECT_GE(pile.moneyObject->position().y - each->object().position().y, top - 0.01f);
        }
    }
}

TEST_F(BankRobberyTest, APileBiggerThanTheRoomLeftFillsTheBagAndStillEmptiesTheTable) {
    play("wait 3.2");
    holdStill();
    BRMoneyController& bag = *player().moneyController;
    bag.IncreaseMoney(90);
    table(0).TakeIt();
    table(0).m_timeDuration = 0;
    play("wait 0.05");
    ASSERT_FALSE(table(0).isPickup);
    const int pile = table(0).amountMoney;
    touch(player(), table(0));
    EXPECT_EQ(bag.cur_amountMoney, 100);
    EXPECT_TRUE(table(0).isPickup);
    EXPECT_EQ(game().uiController->scoreBoard->scoreUis.size(), 3u);
    EXPECT_EQ(player().object().get<BRMoneyController>()->plCV->statusMoney->text, fmt::format("+{}$", pile));
}

TEST_F(BankRobberyTest, AFullBagLeavesThePileAndAnEmptyTableTouchedStartsItsDelayAgain) {
    play("wait 3.2");
    holdStill();
    rival(0).moneyController->IncreaseMoney(100);
    touch(rival(0), table(1));
    EXPECT_FALSE(table(1).isPickup) << "the pile is still out";
    EXPECT_TRUE(rival(0).isMoveBackTurck);

    table(2).TakeIt();
    play("wait 2");
    touch(player(), table(2));
    EXPECT_NEAR(table(2).m_timeDuration, table(2).timeDuration - 0.1f, 0.05f);
}

TEST_F(BankRobberyTest, ARivalStandingAtATableTakesThePileThatComesBack) {
    play("wait 3.2");
    holdStill();
    touch(rival(0), table(3));
    ASSERT_TRUE(table(3).isPickup) << "the first pile was taken";
    rival(0).setEnabled(true);
    rival(0).isCame = false;
    rival(0).isMoveToBank = false;
    const int before = rival(0).moneyController->cur_amountMoney;
    play(fmt::format("wait {}", table(3).timeDuration + 0.2f));
    EXPECT_TRUE(table(3).isPickup);
    EXPECT_GT(rival(0).moneyController->cur_amountMoney, before);
}

TEST_F(BankRobberyTest, ATieIsNoWinSoABoardOfNothingLoses) {
    play("wait 3.2");
    holdStill();
    BRScoreBoard& board = *game().uiController->scoreBoard;
    board.UpdateBoard(rival(0).id, rival(0).characterName, 100);
    board.UpdateBoard(player().id, player().characterName, 100);
    EXPECT_FALSE(game().isPlayerFirst());
    board.UpdateBoard(player().id, player().characterName, 110);
    EXPECT_TRUE(game().isPlayerFirst());

    board.UpdateBoard(player().id, player().characterName, 0);
    board.UpdateBoard(rival(0).id, rival(0).characterName, 0);
    EXPECT_FALSE(game().isPlayerFirst());
    game().uiController->time = 0;
    play("until play_game_16_lose 4; wait 2");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
}

TEST_F(BankRobberyTest, ACarKnocksThePlayerDownOnceInFourSecondsAndTakesTheBag) {
    play("wait 3.2");
    holdStill();
    BRMoneyController& bag = *player().moneyController;
    bag.IncreaseMoney(40);
    game().mapCtrl->setEnabled(true);
    game().mapCtrl->SpawnCar(*game().mapCtrl->spawnPos02, *game().mapCtrl->targetPos02, 0);
    game().mapCtrl->setEnabled(false);
    player().object().setPosition({0, 0, -2});
    for (int step = 0; step < 60 && !player().isFall; ++step) play("wait 0.05");
    ASSERT_TRUE(player().isFall) << "the car comes along the lane to the player";
    EXPECT_FALSE(player().isRun);
    EXPECT_EQ(bag.cur_amountMoney, 0);
    play("wait 2.3");
    EXPECT_FALSE(player().isRun) << "down for 2.5 s";
    play("wait 0.3");
    EXPECT_TRUE(player().isRun) << "up again after 2.5 s";
    EXPECT_TRUE(player().isFall) << "and safe until 4 s";
    play("wait 1.5");
    EXPECT_FALSE(player().isFall);
}

}  // namespace
}  // namespace funfair
