/*
 * Plays the bank robbery level inside the booted game and checks its rules and what the player can
 * see. Every test starts from SetUp, which opens the level at its count, and then uses play to let
 * time pass. Tests that need a quiet level wait until play has begun, stop rivals and traffic, and
 * then place robbers, fill bags or set scores by hand. What is in view is checked through the
 * camera, in viewport units from 0 to 1 with y upwards.
 */
#include "games/action/bank_robbery/bank_robbery.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "journey_support/journey.h"
#include "kit/places/prop.h"
#include "kit/places/props.h"
#include "shell/shell.h"

namespace funfair::bank_robbery {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kGameId = 16;

class BankRobberyTest : public Journey {
protected:
    void SetUp() override { play("set is_show_rate int 1; boot; wait 10; open bank_robbery"); }

    // These shorthands dereference the live level, so they work only once SetUp has opened it.
    static BankRobbery& game() { return *BankRobbery::instance; }
    static PlayerRobber& player() { return *game().player; }
    static RivalRobber& rival(int i) { return *game().rivals.at(i); }
    static CashTable& table(int i) { return *game().tables.at(i); }

    /// Stops the rivals and the traffic and clears the road, so that only what a test does happens.
    void holdStill() {
        // Only the rivals' components are switched off. Their objects stay active, so touch can
        // still send a rival into a table.
        for (const Ref<RivalRobber>& each : game().rivals) each->setEnabled(false);
        game().street->setEnabled(false);
        for (const Ref<Car>& car : game().street->cars) car->object().setActive(false);
    }

    /// Walks a robber into a table's trigger from outside it.
    void touch(Robber& robber, const CashTable& at) {
        // The pause four units towards the street lets the robber be seen outside first. Without
        // it, one already standing in the trigger would make no new entry.
        robber.object().setPosition(at.object().position() + Vec3(0, 0, -4));
        play("wait 0.1");
        robber.object().setPosition(at.object().position());
        play("wait 0.1");
    }
};

TEST_F(BankRobberyTest, TheCountGoesThreeTwoOneStartAndTheClockEndsTheLevelASecondAfterZero) {
    std::vector<std::string> counts;
    for (const float at : {0.5f, 1.5f, 2.5f, 3.5f}) {
        // The first wait is 0.5 s and the later ones are at - (at - 1) = 1 s, so the samples fall
        // in the middle of the seconds, away from the changes.
        play(fmt::format("wait {}", at - (counts.empty() ? 0.0f : at - 1)));
        counts.push_back(game().hud->countText->text);
    }
    EXPECT_THAT(counts, ElementsAre("3", "2", "1", "Start"));
    EXPECT_EQ(game().hud->clockText->text, "60");
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    // With play starting at 3 s, this reaches 3.5 + 55.1 = 58.6 s: 4.4 s are left, shown as 5. The
    // next wait reaches 63.4 s, past zero but within the extra second, and the last one 64.5 s,
    // after it.
    play("wait 55.1");
    EXPECT_EQ(game().hud->clockText->text, "5");
    EXPECT_EQ(game().hud->clockText->colour, game().hud->red);
    play("wait 4.8");
    EXPECT_FALSE(LevelLife::instance->isDecided());
    play("wait 1.1");
    EXPECT_TRUE(LevelLife::instance->isDecided());
}

TEST_F(BankRobberyTest, TheClockKeepsOutOfTheWayOfTheLevelNumberUntilPlayBegins) {
    const Object& clock = *game().hud->clockFace;
    const Object& level = *ShellUi::instance->inGameUi->levelText;
    play("wait 1");
    EXPECT_TRUE(level.isActiveInTree());
    EXPECT_FALSE(clock.isActiveInTree()) << "the two stand in one place";
    play("wait 2.5");
    EXPECT_FALSE(level.isActiveInTree());
    EXPECT_TRUE(clock.isActiveInTree());
}

TEST_F(BankRobberyTest, OnlyThePlayersTruckIsNamedYoursOnTheScreenAndNotOverThePlayer) {
    // Among three parked cars, a newcomer could not tell which one the hint meant.
    play("wait 0.5");
    std::vector<Ref<ui::Label>> names;
    for (const Ref<ui::Label>& label : scenes::findAll<ui::Label>()) {
        if (label->text == "YOUR TRUCK" && label->object().isActiveInTree()) names.push_back(label);
    }
    ASSERT_EQ(names.size(), 1u);
    // playerStart indexes the trucks and the starts alike, so it leads from the player to its own
    // truck.
    const Object& truck = *game().street->trucks.at(game().playerStart);
    EXPECT_EQ(truck.tag, kTruckTag);
    EXPECT_LT(glm::distance(maths::flat(names[0]->object().position()), maths::flat(truck.position())), 3);
    const Camera& camera = *game().camera->object().get<Camera>();
    const Vec3 name = camera.worldToViewport(names[0]->object().position());
    EXPECT_GT(name.x, 0.1f);
    EXPECT_LT(name.x, 0.9f);
    EXPECT_GT(name.y, 0.3f) << "clear of the count below it";
    EXPECT_LT(name.y, camera.worldToViewport(player().object().position()).y) << "below the player's feet";

    // At the end the camera comes down to the player, and the words would stand huge across the end.
    game().finish();
    EXPECT_FALSE(names[0]->object().isActiveInTree());
}

TEST_F(BankRobberyTest, WithAnEmptyBagAtTheTruckTheRoadLiesBelowTheBoard) {
    // Between the trucks and the bank the view lagged behind, and the board at the top of the screen covered the road
    // where the cars came.
    play("wait 3.5");
    holdStill();
    player().object().setPosition(game().street->starts.at(game().playerStart)->position());
    play("wait 3");
    const Camera& camera = *game().camera->object().get<Camera>();
    // 1 - 366 / 1920 = 0.809 is the lower edge of the board in viewport height. With the margin of
    // 0.02 the kerb must stay under 0.789.
    const float board = 1 - 366.0f / 1920;
    EXPECT_LT(camera.worldToViewport({8, 0, 0.1f}).y, board - 0.02f) << "the far kerb";
    EXPECT_GT(camera.worldToViewport(player().object().position()).y, 0.4f) << "the player stays in the middle";
}

TEST_F(BankRobberyTest, CarryingCashThePlayerSeesTheRoadAboveTheThumbEvenWaitingAtTheKerb) {
    // Walking back with a bag, the road lay under the stick, and the thumb hid the cars that came.
    play("wait 3.5");
    holdStill();
    player().object().setPosition({0, 0, 3.5f});
    // The bag is filled before the wait because the view depends on carrying, and the 3 s let the
    // camera settle.
    player().cash->add(50);
    play("wait 3");
    const Camera& camera = *game().camera->object().get<Camera>();
    EXPECT_GT(camera.worldToViewport(player().object().position()).y, 0.6f) << "the player stands high";
    // The far kerb of the road, across the screen: the stick of a thumb on the lower third does not reach it.
    for (const float x : {-8.0f, 0.0f, 8.0f}) EXPECT_GT(camera.worldToViewport({x, 0, -8.1f}).y, 0.38f);
}

TEST_F(BankRobberyTest, EveryPileLiesOnTopOfItsTableWhereItShows) {
    // Sunk into the table's top, the small piles did not show, and the tables looked empty.
    const float top = kit::propBounds(kit::props::table).max.y;
    for (const Ref<CashTable>& each : game().tables) {
        for (const CashPile& pile : each->piles) {
            EXPECT_GE(pile.pile->position().y - each->object().position().y, top - 0.01f);
        }
    }
}

TEST_F(BankRobberyTest, ArrowsOnTheFloorLeadFromTheTablesOutThroughTheDoor) {
    // The front wall stands on each side of the door, so a walk straight from a table to the street meets it.
    const Ref<Object> wayOut = game().object().findBelow("WayOut");
    ASSERT_TRUE(wayOut);
    const Bounds marks = wayOut->get<MeshRenderer>()->bounds();
    const Bounds door = game().object().findBelow("Bank")->findBelow("Arch")->get<MeshRenderer>()->bounds();
    EXPECT_GE(marks.min.x, door.min.x);
    EXPECT_LE(marks.max.x, door.max.x);
    float nearestTable = std::numeric_limits<float>::max();
    // z grows from the street into the bank, so the smallest z belongs to the table closest to the
    // door.
    for (const Ref<CashTable>& each : game().tables) nearestTable = std::min(nearestTable, each->object().position().z);
    EXPECT_GE(marks.max.z, nearestTable) << "they start among the tables";
    EXPECT_LT(marks.min.z, door.min.z - 1) << "they end on the pavement, outside";
}

TEST_F(BankRobberyTest, APileBiggerThanTheRoomLeftFillsTheBagAndStillEmptiesTheTable) {
    play("wait 3.2");
    holdStill();
    CarriedCash& bag = *player().cash;
    bag.add(90);
    table(0).empty();
    // Ending the delay of the emptied table brings a new pile within the short wait, while the
    // player is away. Its amount is read before the touch can change it.
    table(0).refillLeft = 0;
    play("wait 0.05");
    ASSERT_FALSE(table(0).isPickedUp);
    const int pile = table(0).amount;
    touch(player(), table(0));
    // Only 10 of the pile fit, as 90 + 10 = 100, yet the notice names the whole pile and the table
    // counts as emptied.
    EXPECT_EQ(bag.carried, 100);
    EXPECT_TRUE(table(0).isPickedUp);
    EXPECT_EQ(game().hud->scoreBoard->lines.size(), 3u);
    EXPECT_EQ(player().object().get<CarriedCash>()->takingsHud->takings->text, fmt::format("+{}$", pile));
}

TEST_F(BankRobberyTest, AFullBagLeavesThePileAndAnEmptyTableTouchedStartsItsDelayAgain) {
    play("wait 3.2");
    holdStill();
    rival(0).cash->add(100);
    touch(rival(0), table(1));
    EXPECT_FALSE(table(1).isPickedUp) << "the pile is still out";
    EXPECT_TRUE(rival(0).isGoingToTruck);

    table(2).empty();
    play("wait 2");
    touch(player(), table(2));
    // The 2 s already waited must be forgotten: touch waits 0.1 s after entering, so refillSeconds
    // - 0.1 is left. Had the delay run on, about 2.2 s would be gone.
    EXPECT_NEAR(table(2).refillLeft, table(2).refillSeconds - 0.1f, 0.05f);
}

TEST_F(BankRobberyTest, ARivalStandingAtATableTakesThePileThatComesBack) {
    play("wait 3.2");
    holdStill();
    touch(rival(0), table(3));
    ASSERT_TRUE(table(3).isPickedUp) << "the first pile was taken";
    rival(0).setEnabled(true);
    // With both flags cleared the rival is marked neither as at a table nor as on its way to the
    // bank, though it stands in the trigger. The new pile must be taken without a fresh entry.
    rival(0).isAtTable = false;
    rival(0).isGoingToBank = false;
    const int before = rival(0).cash->carried;
    play(fmt::format("wait {}", table(3).refillSeconds + 0.2f));
    EXPECT_TRUE(table(3).isPickedUp);
    EXPECT_GT(rival(0).cash->carried, before);
}

TEST_F(BankRobberyTest, ATieIsNoWinSoABoardOfNothingLoses) {
    play("wait 3.2");
    holdStill();
    ScoreBoard& board = *game().hud->scoreBoard;
    board.setScore(rival(0).id, rival(0).robberName, 100);
    board.setScore(player().id, player().robberName, 100);
    EXPECT_FALSE(game().isPlayerFirst());
    board.setScore(player().id, player().robberName, 110);
    EXPECT_TRUE(game().isPlayerFirst());

    board.setScore(player().id, player().robberName, 0);
    board.setScore(rival(0).id, rival(0).robberName, 0);
    EXPECT_FALSE(game().isPlayerFirst());
    game().hud->time = 0;
    play("until play_game_16_lose 4; wait 2");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    // At 0 to 0 the score singles out nobody, so the panel is expected to name whoever the board
    // puts first.
    const std::string leader = board.lines.front()->playerName;
    EXPECT_THAT(texts(), Contains(fmt::format("A tie is no win!\nBank more than {}.", leader)));
}

TEST_F(BankRobberyTest, TheLosePanelNamesTheRobberWhoBankedMore) {
    play("wait 3.2");
    holdStill();
    ScoreBoard& board = *game().hud->scoreBoard;
    board.setScore(rival(1).id, rival(1).robberName, 300);
    board.setScore(player().id, player().robberName, 100);
    game().hud->time = 0;
    play("until play_game_16_lose 4; wait 2");
    EXPECT_THAT(texts(),
                Contains(fmt::format("{} banked more cash!\nBring yours back to your truck.", rival(1).robberName)));
}

TEST_F(BankRobberyTest, ACarKnocksThePlayerDownOnceInFourSecondsAndTakesTheBag) {
    play("wait 3.2");
    holdStill();
    CarriedCash& bag = *player().cash;
    bag.add(40);
    game().street->setEnabled(true);
    game().street->spawnCar(*game().street->lane2Start, *game().street->lane2End, 0);
    // Traffic is on just long enough to spawn one car. Off again, it sends no others, and the car
    // already spawned drives on.
    game().street->setEnabled(false);
    player().object().setPosition({0, 0, -2});
    // Tries for at most 60 × 0.05 = 3 s and stops at the hit, so the waits below count from it to
    // within one step: still down at 2.3 s, up at 2.6 s, no longer protected at 4.1 s.
    for (int step = 0; step < 60 && !player().isRecovering; ++step) play("wait 0.05");
    ASSERT_TRUE(player().isRecovering) << "the car comes along the lane to the player";
    EXPECT_FALSE(player().canRun);
    EXPECT_EQ(bag.carried, 0);
    EXPECT_EQ(bag.takingsHud->takings->text, "-40$") << "the loss is shown";
    play("wait 2.3");
    EXPECT_FALSE(player().canRun) << "down for 2.5 s";
    play("wait 0.3");
    EXPECT_TRUE(player().canRun) << "up again after 2.5 s";
    EXPECT_TRUE(player().isRecovering) << "and safe until 4 s";
    play("wait 1.5");
    EXPECT_FALSE(player().isRecovering);
}

}  // namespace
}  // namespace funfair::bank_robbery
