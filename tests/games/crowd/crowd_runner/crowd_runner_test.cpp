/*
 * Plays the crowd runner's roads, traps, chasers, end screens and counters in the running game. A
 * typical road test stores a starting crowd, opens a map, taps to start, then moves one trap or
 * gate just ahead of the crowd and waits a measured time before looking at the result. The crowd
 * runs towards negative z, so "ahead" is a smaller z. Members are often kept as Ref handles, which
 * turn empty once a runner is destroyed, and deaths are counted that way. Other tests call the
 * game's methods directly and check what is shown or stored.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "foundation/settings/game_resources.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/end_game.h"
#include "games/crowd/crowd_runner/ending_defend.h"
#include "games/crowd/crowd_runner/enemy_chaser.h"
#include "games/crowd/crowd_runner/enemy_factory.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/hazards.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/level_controller.h"
#include "games/crowd/crowd_runner/obstacles.h"
#include "games/crowd/crowd_runner/road_enemies.h"
#include "games/crowd/crowd_runner/road_items.h"
#include "games/crowd/crowd_runner/road_traps.h"
#include "games/crowd/crowd_runner/road_triggers.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::crowd_runner {
namespace {

using testing::ElementsAre;

TEST(CrowdFormation, PacksAHexagonNearestFirst) {
    EXPECT_THAT(formationSlots(1), ElementsAre(Vec3(0)));
    const std::vector<Vec3> seven = formationSlots(7);
    ASSERT_EQ(seven.size(), 7u);
    std::vector<Vec3> middle, front, back;
    // The sign of z sorts the slots into rows: 0 is the middle, negative the front and positive
    // the back. Seven make rows of 2, 3 and 2.
    for (const Vec3& slot : seven) (slot.z == 0 ? middle : slot.z < 0 ? front : back).push_back(slot);
    EXPECT_EQ(middle.size(), 3u);
    EXPECT_EQ(front.size(), 2u);
    EXPECT_EQ(back.size(), 2u);
    EXPECT_FLOAT_EQ(back.front().z, 1.2f);
    // Twelve take the hexagon of three rings nearest first: the middle of the third row, 2.4 out, before the ends of
    // the middle row, 2.6 out.
    const std::vector<Vec3> twelve = formationSlots(12);
    ASSERT_EQ(twelve.size(), 12u);
    EXPECT_FLOAT_EQ(twelve.back().x, 0);
    EXPECT_FLOAT_EQ(std::abs(twelve.back().z), 2.4f);
    for (const Vec3& slot : twelve) EXPECT_LT(glm::length(slot), 2.5f);
    // Sixty-one fill five rings, nine abreast, within the road's stop.
    float widest = 0;
    // Five rings hold 1 + 6 + 12 + 18 + 24 = 61. With 1.3 between neighbours, nine abreast reach
    // four steps to either side, 5.2 out.
    for (const Vec3& slot : formationSlots(61)) widest = std::max(widest, std::abs(slot.x));
    EXPECT_LT(widest, 7);
}

// Opens a map of the real game and starts the run. crowd() and factory() dereference what they
// find in the scene, so they can be used only while the game is open.
class CrowdRunner : public Journey {
protected:
    void open(int level = 1) { play(fmt::format("level crowd_runner {}; boot; open crowd_runner", level)); }
    void run() { play("tap 540 900; wait 0.2"); }
    static CrowdController& crowd() { return *scenes::find<CrowdController>(); }
    static EnemyFactory& factory() { return *scenes::find<EnemyFactory>(); }
    /// Puts map 7's drawbridge ahead of the crowd, with its volume or without, and says how many crossed the gap.
    int crossBridge(bool lowered) {
        // Six runners start, which is the number that must fall when the bridge stays up.
        play("set MainPowerLevel int 6");
        open(7);
        run();
        const Ref<TriggerBridge> bridge = scenes::find<TriggerBridge>();
        // A fatal assertion cannot stand in a function that returns a value. -1 matches neither 0
        // nor 6, so both callers fail if the map has no bridge.
        if (!bridge) return -1;
        // With its volume off, no runner can set the bridge off and the gap stays open.
        bridge->object().get<Collider>()->setEnabled(lowered);
        // The parent is moved, so that the bridge, its volume and the deadly gap keep their places
        // relative to one another.
        Object& site = *bridge->object().parent();
        site.setPosition({0, 0, crowd().object().position().z - 14});
        const int before = static_cast<int>(crowd().crowd.size());
        play("wait 1.6");
        // Lowering the bridge must also switch off the volume that kills over the gap.
        EXPECT_EQ(bridge->TriggerDeath->isActive(), !lowered);
        return before - static_cast<int>(crowd().crowd.size());
    }
    bool showsText(std::string_view text) { return std::ranges::count(texts(), std::string(text)) > 0; }
};

TEST_F(CrowdRunner, MapsTenLevelsInOrderAndThenTheCachedOne) {
    play("set level_cache int 7; boot");
    EXPECT_EQ(GameManager::mapOf(10), 10);
    EXPECT_EQ(GameManager::mapOf(11), 7);
    // Stored without another boot, so mapOf() has to read the setting at each call.
    play("set level_cache int 99");
    EXPECT_EQ(GameManager::mapOf(12), keys::kLastCachedMap) << "a stored map beyond the authored ones";
}

TEST_F(CrowdRunner, ClampsTheStoredRunnerKindAndCount) {
    // The kind of 99 is checked only by the game opening with a crowd at all; the count has its
    // own limit to compare with.
    play("set MainPowerIndex int 99; set MainPowerLevel int 100000");
    open();
    EXPECT_EQ(static_cast<int>(crowd().crowd.size()), keys::kMostStartingRunners);
}

TEST_F(CrowdRunner, AGateMultipliesTheCrowdButNoWiderThanTheRoad) {
    open();
    run();
    GateItem& gate = *scenes::findAll<GateItem>().front();
    // The gate is rewritten and its spawn() called directly, so the result does not depend on
    // which gate the map offers or on steering.
    gate.typeGate = MathType::Mul;
    gate.amount = 3;
    const int before = static_cast<int>(crowd().crowd.size());
    gate.spawn(crowd());
    EXPECT_EQ(static_cast<int>(crowd().crowd.size()), before * 3);
    gate.amount = 100;
    gate.spawn(crowd());
    // A hundredfold crowd would be far larger; it stops at 61, the five full rings that still fit
    // on the road.
    EXPECT_EQ(static_cast<int>(crowd().crowd.size()), 61);
}

TEST_F(CrowdRunner, AChaserFromThePoolStartsAtItsOwnSpeed) {
    open();
    run();
    // Nine seconds give the chasers time to appear and to draw near the crowd.
    play("wait 9");
    ASSERT_FALSE(factory().chasers.empty());
    EnemyChaser& chaser = *factory().chasers.front();
    // Without a changed speed the last check would pass even if the pool reset nothing.
    ASSERT_NE(chaser.speed, chaser.templateSpeed) << "it has slowed to the crowd's pace";
    chaser.die();
    // The reference stays usable because a dead chaser is switched off and kept for reuse. The
    // pool has up to five seconds to hand it out again.
    for (int i = 0; i < 20 && !chaser.isActive; ++i) play("wait 0.25");
    ASSERT_TRUE(chaser.isActive) << "the pool gave it out again";
    EXPECT_EQ(chaser.speed, chaser.templateSpeed);
}

TEST_F(CrowdRunner, ADeadChaserTakesNobodyWithIt) {
    open();
    run();
    play("wait 9");
    ASSERT_FALSE(factory().chasers.empty());
    EnemyChaser& chaser = *factory().chasers.front();
    chaser.takeDamage({.damage = 100});
    ASSERT_FALSE(chaser.isActive);
    const int before = static_cast<int>(crowd().crowd.size());
    AllyRunner& member = *crowd().crowd.front();
    // The dead chaser is laid right on a runner, where a living one would take him.
    chaser.object().setPosition(member.object().position());
    play("wait 0.1");
    EXPECT_FALSE(member.isDead);
    EXPECT_EQ(static_cast<int>(crowd().crowd.size()), before);
}

// The dying runner has left the crowd but must still hang below the game's object, so that leaving
// the game removes him too.
TEST_F(CrowdRunner, ADyingRunnerStaysInTheGameUntilItIsGone) {
    open();
    run();
    AllyRunner& member = *crowd().crowd.front();
    member.die(0);
    EXPECT_TRUE(member.object().isWithin(GameManager::instance->object()));
}

TEST_F(CrowdRunner, ADragAfterTheLastDeathLeavesTheCrowdWhereItIs) {
    open();
    run();
    // Enemies kill with a delayed loss, so the game runs on for a second with nobody at the edges.
    for (const auto& member : std::vector(crowd().crowd)) member->die(1);
    const float before = crowd().holder->position().x;
    // The finger is dragged while the crowd is empty, when there is no outermost runner to measure
    // the road's limits by.
    play("press 0 540 1200; move 0 900 1200; wait 0.1; move 0 1000 1200; wait 0.1; release 0");
    EXPECT_FLOAT_EQ(crowd().holder->position().x, before);
    EXPECT_EQ(GameManager::gameState, GameState::InGame) << "the loss is still to come";
    // Together with the drag this passes the one-second delay, and the loss must then be reported
    // exactly once.
    play("wait 1.2");
    EXPECT_EQ(reports(27), std::vector<std::string>{"lose"});
}

TEST_F(CrowdRunner, ARunnerThrownOffTheRoadFallsWithinTheGameAndDiesWhereItLands) {
    play("set MainPowerLevel int 5");
    open();
    run();
    Object& root = GameManager::instance->root();
    // The landing point lies 9 to the side, 12 below and 4 ahead. It hangs below the root like
    // everything else the game owns.
    Object& end = Object::create("End", {.at = crowd().object().position() + Vec3(9, -12, -4)});
    end.setParent(root);
    // A gap in the road, then the road's side.
    for (const bool gap : {true, false}) {
        ASSERT_FALSE(crowd().crowd.empty());
        AllyRunner& member = *crowd().crowd.front();
        const int before = static_cast<int>(crowd().crowd.size());
        Object& zone = Object::create("Zone", {.at = member.object().position()});
        zone.setParent(root);
        // The volume is a thin post 0.2 wide, from the ground to 4 high, so that it catches the
        // chosen runner and few others.
        zone.add<BoxCollider>({.size = {0.2f, 4, 0.2f}, .centre = {0, 2, 0}, .trigger = true});
        if (gap)
            zone.add<TriggerDeath>().endPosition = end;
        else
            zone.add<TriggerEdge>().endPosition = end;
        play("wait 0.1");
        // The runner has left the crowd but his object lives on until he lands, so a handle is
        // taken to see when it goes.
        const Ref<AllyRunner> faller = member;
        ASSERT_LT(static_cast<int>(crowd().crowd.size()), before) << (gap ? "gap" : "edge");
        ASSERT_TRUE(faller) << "it is still falling";
        EXPECT_TRUE(member.object().isWithin(root)) << "a game left during the fall takes it along";
        // The post goes before the longer wait, so that it does not catch the rest of the crowd.
        zone.destroy();
        play("wait 1.1");
        EXPECT_FALSE(faller) << "it died where it landed";
    }
}

TEST_F(CrowdRunner, AZombieTakesOneMemberAndACreeperTwo) {
    play("set MainPowerLevel int 12");
    open(5);
    run();
    // The crowd is copied into handles of its own. A death empties a handle, so deaths() counts
    // the empty ones whatever has happened to the crowd's own list.
    const auto members = [this] { return std::vector(crowd().crowd.begin(), crowd().crowd.end()); };
    const auto deaths = [](const std::vector<Ref<AllyRunner>>& before) {
        return std::ranges::count_if(before, [](const Ref<AllyRunner>& member) { return !member; });
    };
    const auto putAhead = [this](Object& enemy, float ahead) {
        enemy.setPosition(crowd().holder->position() + Vec3(0, 0, -ahead));
    };
    const Ref<Zombie> zombie = scenes::find<Zombie>();
    ASSERT_TRUE(zombie);
    std::vector<Ref<AllyRunner>> before = members();
    putAhead(zombie->object(), 6);
    play("wait 0.9");
    EXPECT_FALSE(zombie) << "it went off as it struck";
    EXPECT_EQ(deaths(before), 1);

    const Ref<Creeper> creeper = scenes::find<Creeper>();
    ASSERT_TRUE(creeper);
    // A new copy is taken, so that the zombie's victim is not counted again among the creeper's.
    before = members();
    putAhead(creeper->object(), 4);
    play("wait 0.7");
    EXPECT_FALSE(creeper);
    EXPECT_EQ(deaths(before), 2) << "its blast takes two of the packed crowd";
    EXPECT_EQ(GameManager::gameState, GameState::InGame);
}

TEST_F(CrowdRunner, ACreeperLobsItsBombOntoItsTargetWithinTheGame) {
    open(5);
    run();
    const Ref<Creeper> creeper = scenes::find<Creeper>();
    ASSERT_TRUE(creeper);
    const Ref<EnemyRoadAnimationEvent> moments = creeper->object().getInChildren<EnemyRoadAnimationEvent>();
    ASSERT_TRUE(moments && moments->bomb);
    const Ref<Object> bomb = moments->bomb;
    // The first throw has no target and must change nothing; the second, with a target, must
    // release the bomb.
    moments->throwBomb();
    EXPECT_TRUE(bomb->isWithin(creeper->object())) << "with nobody to aim at it stays in the hand";

    const Ref<AllyRunner> target = crowd().crowd.front();
    creeper->target = target;
    moments->throwBomb();
    ASSERT_TRUE(bomb);
    EXPECT_FALSE(bomb->isWithin(creeper->object()));
    EXPECT_TRUE(bomb->isWithin(GameManager::instance->root())) << "a game left during the throw takes it along";
    // The link is cleared by the throw, so a later call finds no bomb to throw.
    EXPECT_FALSE(moments->bomb) << "it throws the one bomb once";
    // The flight is bracketed by two waits: still flying after 0.3 s, gone by 0.6 s.
    play("wait 0.3");
    ASSERT_TRUE(bomb) << "still in the air";
    play("wait 0.3");
    EXPECT_FALSE(bomb) << "it goes where it lands";
}

// Counted from the move of the button, the press comes at about 0.2 s, the spikes are up at 0.8,
// down at 1.8 and rest until 3.3. The checks fall at 0.85, 1.95, 2.45 and 3.95 s, when the second
// stab has just reached its top.
TEST_F(CrowdRunner, TheFirstRunnerOnAFloorButtonSetsOffItsSpikesOnce) {
    open(5);
    run();
    const Ref<TriggerButton> button = scenes::find<TriggerButton>();
    ASSERT_TRUE(button);
    ASSERT_EQ(button->trapElements.size(), 1u);
    Object& spikes = button->trapElements.front()->object();
    const float down = spikes.position().y;
    play("wait 1");
    EXPECT_FLOAT_EQ(spikes.position().y, down) << "they wait for the button";
    button->object().setPosition(crowd().object().position() + Vec3(0, 0, -3));
    // The crowd reaches it in a fifth of a second; a stab takes 0.6 s, the fall 1 s and the pause 1.5 s.
    play("wait 0.85");
    EXPECT_FALSE(button->buttonEnabled);
    EXPECT_NEAR(spikes.position().y, down + 2.4f, 0.2f) << "up out of the floor";
    play("wait 1.1");
    EXPECT_NEAR(spikes.position().y, down, 0.2f);
    // Pressed again during the pause: a button that still worked would send the spikes up at once,
    // and the next check would find them off the floor.
    button->onButtonTriggered();
    play("wait 0.5");
    EXPECT_NEAR(spikes.position().y, down, 0.2f) << "a spent button sets off nothing";
    play("wait 1.5");
    EXPECT_NEAR(spikes.position().y, down + 2.4f, 0.2f) << "the first press keeps them stabbing";
}

TEST_F(CrowdRunner, EveryRunnerThatCrossesAJumpPadJumps) {
    play("set MainPowerLevel int 7");
    open(3);
    run();
    const Ref<JumperTrigger> pad = scenes::find<JumperTrigger>();
    ASSERT_TRUE(pad);
    const std::vector<Ref<AllyRunner>> members(crowd().crowd.begin(), crowd().crowd.end());
    pad->object().setPosition(crowd().holder->position() + Vec3(0, 0, -3));
    // Runners reach the pad at different moments and a jump is short, so no single look would see
    // them all in the air. Jumpers are gathered over 30 looks in 1.5 seconds; the pointers serve
    // as identities and are not followed.
    std::set<const AllyRunner*> jumped;
    for (int i = 0; i < 30; ++i) {
        play("wait 0.05");
        for (const auto& member : members) {
            if (member && member->isJumping) jumped.insert(&*member);
        }
    }
    EXPECT_EQ(jumped.size(), members.size());
}

TEST_F(CrowdRunner, AFirstRunnerLowersTheDrawbridgeAndAllCross) {
    EXPECT_EQ(crossBridge(true), 0) << "nobody was lost";
}

TEST_F(CrowdRunner, RunnersReachingAGapThatNobodyBridgedFallIntoIt) {
    EXPECT_EQ(crossBridge(false), 6) << "the whole crowd fell";
}

TEST_F(CrowdRunner, ARunnerOnTheExplosivesPadDropsCratesThatGoOffAndLeaveNothingDeadly) {
    play("set MainPowerLevel int 9");
    open(8);
    run();
    const Ref<TrapTNT> trap = scenes::find<TrapTNT>();
    ASSERT_TRUE(trap);
    // The first of the trap's crates stands for the rest.
    Object& crate = *trap->colliderAttack[0];
    EXPECT_FALSE(crate.isActive()) << "hidden until the pad is pressed";
    const int before = static_cast<int>(crowd().crowd.size());
    trap->object().setPosition(crowd().holder->position() + Vec3(0, 0, -2));
    play("wait 0.8");
    EXPECT_TRUE(crate.isActive());
    EXPECT_NEAR(crate.localPosition().y, 0.5f, 0.01f) << "landed";
    EXPECT_LT(static_cast<int>(crowd().crowd.size()), before) << "it fell on the crowd's tail";
    // The object may remain on the road, but with its collider off it can harm nobody.
    play("wait 1.5");
    EXPECT_FALSE(crate.get<Collider>()->isEnabled()) << "gone off";
}

TEST_F(CrowdRunner, ASideRampLiftsTheWholeCrowdOnceAndTheEndRampBringsItDownAndTakesTheLaneAway) {
    play("set MainPowerLevel int 9");
    open(9);
    run();
    std::vector<Ref<TriggerSideOn>> ramps = scenes::findAll<TriggerSideOn>();
    ASSERT_EQ(ramps.size(), 2u);
    // The search gives no promise about which ramp comes first, so the pair is put in order: the
    // ramp up first, the end ramp second.
    if (ramps[0]->isEndJump) std::swap(ramps[0], ramps[1]);
    const TriggerSideOn& down = *ramps[1];
    Object& site = *ramps[0]->object().parent();
    // The whole site is moved so that the ramp up stands 3 ahead; the lane and its end ramp come
    // along.
    site.setPosition({0, 0, crowd().object().position().z - 3});
    play("wait 1.5");
    EXPECT_TRUE(ramps[0]->isTrigged);
    // yPositionCrowd is the height asked of the crowd as a whole. The members are checked one by
    // one as well, because each has to arrive there itself.
    EXPECT_FLOAT_EQ(crowd().yPositionCrowd, 20.5f);
    for (const auto& member : crowd().crowd) EXPECT_NEAR(member->object().localPosition().y, 20.5f, 0.01f);
    // The end ramp stands further along the lane; bring it near, as it is, high up.
    down.object().setPosition({0, 20.5f, crowd().object().position().z - 3});
    play("wait 1.5");
    EXPECT_FLOAT_EQ(crowd().yPositionCrowd, 0);
    for (const auto& member : crowd().crowd) EXPECT_NEAR(member->object().localPosition().y, 0, 0.01f);
    EXPECT_FALSE(down.objectSideOn->isActive()) << "the lane is gone";
    // Running back over the first ramp lifts nobody again.
    ramps[0]->object().setPosition({0, 0, crowd().object().position().z - 3});
    // The first ramp has been spent, so the crowd must stay on the ground after crossing it.
    play("wait 1");
    EXPECT_FLOAT_EQ(crowd().yPositionCrowd, 0);
}

TEST_F(CrowdRunner, ALavaPitOpensForTheFirstRunnerOnItsPadBurnsThoseOnItAndShutsAgain) {
    play("set MainPowerLevel int 12");
    open(3);
    run();
    const Ref<TrapLava> pit = scenes::find<TrapLava>();
    ASSERT_TRUE(pit);
    Object& burning = *pit->colliderTrap;
    // The two covers start at z 10.5 and 14.5 and slide 5.5 apart, to 5 and 20; closing brings
    // them back to where they began.
    EXPECT_FALSE(burning.isActive()) << "shut until a runner steps on the pad";
    EXPECT_NEAR(pit->trap[0]->localPosition().z, 10.5f, 0.01f);
    EXPECT_NEAR(pit->trap[1]->localPosition().z, 14.5f, 0.01f);
    const int before = static_cast<int>(crowd().crowd.size());
    pit->object().setPosition(crowd().holder->position() + Vec3(0, 0, -2));
    play("wait 0.6");
    EXPECT_FALSE(pit->object().get<Collider>()->isEnabled()) << "it opens once";
    EXPECT_TRUE(burning.isActive());
    EXPECT_NEAR(pit->trap[0]->localPosition().z, 5, 0.01f);
    EXPECT_NEAR(pit->trap[1]->localPosition().z, 20, 0.01f);
    // The burning volume goes off before the covers have closed, so the two are checked at
    // different times.
    play("wait 1.5");
    EXPECT_FALSE(burning.isActive());
    EXPECT_LT(static_cast<int>(crowd().crowd.size()), before) << "the crowd ran into it";
    play("wait 0.6");
    EXPECT_NEAR(pit->trap[0]->localPosition().z, 10.5f, 0.01f) << "shut again";
    EXPECT_NEAR(pit->trap[1]->localPosition().z, 14.5f, 0.01f);
}

// Map 2's sliding box swept the lane of its good gate too, so that a crowd steered to it was lost all the same.
TEST_F(CrowdRunner, MapTwosSlidingBoxKeepsClearOfTheLaneOfItsDoublingGate) {
    // The crowd is not steered. The box is watched where it stands and compared with the gate's
    // own bounds, so no runner has to get there.
    open(2);
    run();
    const Ref<MovingLongBox> box = scenes::find<MovingLongBox>();
    ASSERT_TRUE(box);
    const std::vector<Ref<GateItem>> gates = scenes::findAll<GateItem>();
    const auto doubling =
        std::ranges::find_if(gates, [](const Ref<GateItem>& gate) { return gate->typeGate == MathType::Mul; });
    ASSERT_NE(doubling, gates.end());
    // The near edge of the doubling gate, on the side from which the box comes.
    const float lane = (*doubling)->object().get<Collider>()->bounds().min.x;
    // Starts below any place on the road, so that the first sample replaces it. Forty samples over
    // 4 seconds then find the box's furthest reach to the right.
    float reach = -100;
    for (int i = 0; i < 40; ++i) {
        play("wait 0.1");
        reach = std::max(reach, box->object().get<Collider>()->bounds().max.x);
    }
    EXPECT_LT(reach, lane);
}

// Map 3's pit lay under its last gates, so that the better gate stood over lava.
TEST_F(CrowdRunner, NoGateStandsOverALavaPit) {
    open();
    for (int level = 1; level <= 10; ++level) {
        LevelController::instance->loadMap(level);
        // Gives the objects of the replaced map time to go, so that the searches below find those
        // of the new one.
        play("wait 0.1");
        for (const Ref<TrapLava>& pit : scenes::findAll<TrapLava>()) {
            const Bounds lava = pit->colliderTrap->get<Collider>()->bounds();
            for (const Ref<GateItem>& gate : scenes::findAll<GateItem>()) {
                const Bounds arch = gate->object().get<Collider>()->bounds();
                // Two boxes overlap on the ground when their spans meet both across and along the
                // road. The comparisons are strict, so touching edges do not count.
                const bool across = arch.min.x < lava.max.x && lava.min.x < arch.max.x;
                const bool along = arch.min.z < lava.max.z && lava.min.z < arch.max.z;
                EXPECT_FALSE(across && along) << "map " << level << ": a gate at z " << arch.centre().z
                                              << " stands over the pit at z " << lava.centre().z;
            }
        }
    }
}

TEST_F(CrowdRunner, AChaserThatRunsIntoOpenLavaSinks) {
    play("set MainPowerLevel int 12");
    open(3);
    run();
    // Nine seconds bring running chasers onto the road; the pit is moved only afterwards, because
    // it stays open for a short time.
    play("wait 9");
    const Ref<TrapLava> pit = scenes::find<TrapLava>();
    ASSERT_TRUE(pit);
    // Open the pit ahead of the crowd, then put a chaser into it.
    pit->object().setPosition(crowd().holder->position() + Vec3(0, 0, -2));
    play("wait 0.6");
    ASSERT_TRUE(pit->colliderTrap->isActive());
    // The pool also holds chasers that are switched off, so one that is really running is picked.
    const auto running = std::ranges::find_if(factory().chasers, [](const auto& chaser) { return chaser->isActive; });
    ASSERT_NE(running, factory().chasers.end());
    EnemyChaser& chaser = **running;
    const Vec3 in = pit->colliderTrap->position();
    chaser.object().setPosition(in);
    chaser.Root->setPosition(in);
    play("wait 0.2");
    EXPECT_FALSE(chaser.isActive);
    // More than half a unit below the lava tells sinking apart from an ordinary death.
    EXPECT_LT(chaser.object().position().y, in.y - 0.5f) << "it sinks, rather than falling to a dart";
}

TEST_F(CrowdRunner, ARollingBallRollsOnceAlongItsWholePath) {
    open(5);
    run();
    const Ref<RollingBall> roll = scenes::find<RollingBall>();
    ASSERT_TRUE(roll);
    Object& ball = *roll->theBall;
    const Vec3 rest = ball.position();
    play("wait 1");
    EXPECT_EQ(ball.position(), rest) << "it waits for a body";
    // Bring the volume to the crowd, with the ball and its path along.
    const Vec3 shift = crowd().holder->position() + Vec3(0, 0, -2) - roll->object().position();
    roll->object().translate(shift);
    ball.translate(shift);
    // The path is stored as points in the world and does not move with the object. Without this
    // shift the ball would roll along its old place on the map.
    for (Vec3& point : roll->tranPaths) point += shift;
    play("wait 0.3");
    EXPECT_TRUE(roll->triggered);
    // Twice the duration leaves room for the whole roll to end at the last point of the path.
    play(fmt::format("wait {}", 2 * roll->duration));
    EXPECT_NEAR(glm::distance(ball.position(), roll->tranPaths.back()), 0, 0.05f);
    // The volume is put before the crowd a second time; a ball that could be set off again would
    // have left the end of its path by the next check.
    roll->object().setPosition(crowd().holder->position() + Vec3(0, 0, -2));
    play("wait 0.5");
    EXPECT_NEAR(glm::distance(ball.position(), roll->tranPaths.back()), 0, 0.05f) << "it rolls only once";
}

TEST_F(CrowdRunner, TheWholeCrowdLeapsAGapFromItsSpringboardAndNobodyFalls) {
    // A crowd of twenty is wide and deep enough to show that the leap carries everyone and not
    // just the leaders.
    play("set MainPowerLevel int 20");
    open(6);
    run();
    const Ref<PathJump> leap = scenes::find<PathJump>();
    ASSERT_TRUE(leap);
    Object& site = *leap->object().parent();
    // The gap belongs to the same site as the springboard, so moving the parent keeps the distance
    // between them.
    site.setPosition({0, 0, crowd().object().position().z - 6});
    const std::vector<Ref<AllyRunner>> members(crowd().crowd.begin(), crowd().crowd.end());
    play("wait 1");
    EXPECT_FALSE(leap->collider->isEnabled());
    EXPECT_GT(crowd().object().position().y, 5) << "in the air";
    play("wait 1.5");
    // One empty handle would mean that a runner fell.
    EXPECT_TRUE(std::ranges::all_of(members, [](const Ref<AllyRunner>& member) { return bool(member); }));
    EXPECT_LT(crowd().object().position().z, site.position().z - 14) << "beyond the gap";
}

/// A hazard of the kit alone in the game, away from the road.
class RoadHazard : public CrowdRunner {
protected:
    // The base fixture has to be set up before anything can be played. run() is not called, so the
    // crowd stands still while a hazard is watched.
    void SetUp() override {
        CrowdRunner::SetUp();
        open();
    }
    // Builds a bare object with the one component. Hanging it below the game's root means that it
    // goes when the game does; x 40 is well beside the road.
    template <typename T>
    T& hazard(Vec3 at = {40, 0, 0}) {
        Object& object = Object::create("Hazard", {.at = at});
        object.setParent(GameManager::instance->root());
        return object.add<T>();
    }
};

TEST_F(RoadHazard, LoopingHazardsSwingBetweenTheirEnds) {
    // A right-side spike wall draws back like a left one first, and from then on stabs the other way.
    struct Case {
        bool leftSide;
        float nearest, furthest;
    };
    for (const Case& wall : {Case{true, -2.7f, 0}, Case{false, -5.4f, -2.7f}}) {
        auto& spikes = hazard<StabbingSpikeWall>();
        spikes.leftSide = wall.leftSide;
        const float x0 = spikes.object().position().x;
        // The low mark starts from the resting place, the high mark from the smallest float,
        // because the first stroke is left out of it.
        float low = x0, high = std::numeric_limits<float>::lowest();
        for (int i = 0; i < 120; ++i) {
            play("wait 0.05");
            low = std::min(low, spikes.object().position().x);
            // Samples count from 1.6 seconds on. The right wall starts at 0 and then swings
            // between -5.4 and -2.7, so its start would otherwise be taken for its furthest reach.
            if (i > 30) high = std::max(high, spikes.object().position().x);
        }
        EXPECT_NEAR(low - x0, wall.nearest, 0.05f) << (wall.leftSide ? "left" : "right");
        EXPECT_NEAR(high - x0, wall.furthest, 0.05f) << (wall.leftSide ? "left" : "right");
        spikes.object().destroy();
    }
    // A ball placed in the air falls first and squashes before its first leap.
    auto& ball = hazard<MobileSphere>({40, 12, 0});
    ball.initializeInAir = true;
    // The drop from 12 has ended by now and the ball is still flattened; the next wait carries it
    // into its leap.
    play("wait 0.75");
    EXPECT_NEAR(ball.object().position().y, 0, 0.01f);
    EXPECT_LT(ball.object().localScale().y, 0.9f) << "squashed on landing";
    play("wait 0.9");
    EXPECT_GT(ball.object().position().y, 6) << "and up again";
}

TEST_F(RoadHazard, AButtonSendsItsSawAcrossAndItsBarrierDownOnce) {
    auto& saw = hazard<TriggeredSaw>();
    auto& barrier = hazard<OpeningSpikeBarrier>({50, 0, 0});
    auto& button = hazard<TriggerButton>({60, 0, 0});
    button.trapElements = {saw, barrier};
    play("wait 1");
    EXPECT_EQ(saw.object().position(), Vec3(40, 0, 0)) << "they wait for the button";
    button.onButtonTriggered();
    // The second press comes straight after the first. The saw ends 11 from its start and the
    // barrier at its one angle, so nothing was set off twice.
    button.onButtonTriggered();
    play("wait 2");
    EXPECT_NEAR(saw.object().position().x, 40 - 11, 0.01f);
    EXPECT_NEAR(saw.object().position().y, 0, 0.01f) << "up, across and down, once";
    const float tilt = barrier.object().euler().z;
    // Euler angles may come back as 280 or as -80; the remainder by 360 brings both to -80.
    EXPECT_NEAR(std::remainder(tilt, 360.0f), -80, 0.1f) << "swung down, and settled back a little";
}

TEST_F(CrowdRunner, ABearTrapTakesOnlyTheFirstRunnerIntoIt) {
    play("set MainPowerLevel int 12");
    open(4);
    run();
    const Ref<RoadBearTrap> trap = scenes::find<RoadBearTrap>();
    ASSERT_TRUE(trap);
    // The jaws and their animator sit on the parent, so the whole site is moved and not just the
    // volume.
    Object& site = *trap->object().parent();
    const Ref<Animator> jaws = site.get<Animator>();
    EXPECT_EQ(jaws->currentState(), "Open");
    const std::vector<Ref<AllyRunner>> members(crowd().crowd.begin(), crowd().crowd.end());
    site.setPosition(crowd().holder->position() + Vec3(0, 0, -3));
    play("wait 1.5");
    // The volume closes with the first victim, which is why exactly one handle is empty although
    // the others run over the same spot.
    EXPECT_FALSE(trap->object().get<Collider>()->isEnabled());
    EXPECT_EQ(jaws->currentState(), "BearTrapActive");
    EXPECT_EQ(std::ranges::count_if(members, [](const Ref<AllyRunner>& member) { return !member; }), 1);
}

TEST_F(RoadHazard, ACannonLeavesAFreshBallInItsBarrelForEachShot) {
    auto& cannon = hazard<ObstacleCannon>();
    cannon.repeatTime = 1;
    cannon.speedBullet = 10;
    // A bullet is described by a function that dresses a new object, so the cannon can make
    // another for the next shot.
    cannon.bullet = [](Object& root) { root.name = "Ball"; };
    const Ref<Object> first = instantiate(cannon.bullet, cannon.object(), {.position = Vec3(40, 1, 0)});
    cannon.bulletRef = first;
    play("wait 0.5");
    ASSERT_TRUE(first);
    // Half a second at speed 10 is a flight of 5.
    EXPECT_NEAR(glm::distance(first->position(), Vec3(40, 1, 0)), 5, 0.5f) << "it flies against the cannon's look";
    play("wait 0.5");
    EXPECT_FALSE(first) << "the flown ball goes";
    // After the repeat time of 1 second the flown ball is gone and another must lie where the
    // first began.
    ASSERT_TRUE(cannon.currentBullet);
    EXPECT_EQ(cannon.currentBullet->position(), Vec3(40, 1, 0));
}

TEST_F(CrowdRunner, TheMachineGunOnlyWatchesTheRunnersInItsVolume) {
    open(2);
    run();
    const Ref<MachineGunObstacle> gun = scenes::find<MachineGunObstacle>();
    ASSERT_TRUE(gun);
    // The centre of the volume is taken off, so that the volume itself, and not the object's
    // origin, lands 2 ahead of the crowd.
    gun->object().setPosition(crowd().holder->position() + Vec3(0, 0, -2) - gun->object().get<BoxCollider>()->centre());
    play("wait 0.5");
    EXPECT_TRUE(gun->target);
    EXPECT_FLOAT_EQ(gun->time, 1);
    EXPECT_FALSE(gun->canShoot) << "it never re-arms";
    play("wait 4");
    EXPECT_FALSE(gun->target) << "the crowd has left it";
}

TEST_F(CrowdRunner, ShowsTheGatesOfOneThemeWhateverIsStored) {
    play("boot");
    // Stored numbers on either side of the valid range must still end in exactly one visible frame
    // per gate pair.
    for (const int stored : {-5, 3, 99}) {
        play(fmt::format("set count_theme int {}; open crowd_runner", stored));
        for (const auto& pair : scenes::findAll<GateController>()) {
            EXPECT_EQ(std::ranges::count_if(pair->gates, [](const auto& frame) { return frame->isActive(); }), 1);
        }
    }
}

TEST_F(CrowdRunner, TheLastStandHearsOfEveryDeath) {
    open();
    play("start");
    // The pilot plays in short turns, so that the loop stops soon after the last stand begins and
    // defenders are still alive.
    for (int i = 0; i < 120 && GameManager::gameState != GameState::EndGame; ++i) play("pilot 0.5");
    ASSERT_EQ(GameManager::gameState, GameState::EndGame);
    EndingDefend& stand = *scenes::find<EndingDefend>();
    // The result is forced to a win, so that only the news of the last death can turn it back.
    stand.win = true;
    ASSERT_FALSE(factory().chasers.empty()) << "the stand brought its own chasers";
    for (const auto& defender : std::vector(crowd().crowd)) defender->die(0);
    EXPECT_TRUE(factory().chasers.empty()) << "the last defender's death reached the stand";
    EXPECT_FALSE(stand.win);
}

TEST_F(CrowdRunner, ChasersLeftAtTheEndStayInTheGame) {
    open();
    play("start; pilot 120");
    ASSERT_EQ(reports(27), std::vector<std::string>{"win"});
    // Chasers at rest in the pool are inactive and have to be looked at too.
    for (const auto& chaser : scenes::findAll<EnemyChaser>(Search::IncludeInactive)) {
        EXPECT_TRUE(chaser->object().isWithin(GameManager::instance->object()));
    }
}

TEST_F(CrowdRunner, EveryFifthLevelOffersANewKindForAnAdvertisementAndReportsTheWinOnce) {
    open(5);
    play("start");
    // The offer is recognised by its text, since the moment at which it comes depends on the run.
    for (int i = 0; i < 200 && !showsText("GET IT"); ++i) play("pilot 0.5");
    play("wait 5");
    EXPECT_EQ(keys::offeredSkill(), 4);
    play("tap get_it; wait 6");
    // Watching the advertisement has to change the kind in use as well as the stored list of owned
    // ones.
    EXPECT_EQ(keys::runnerKind(), 4) << "the crowd is of the new kind from now on";
    EXPECT_THAT(setting("shop_hero_info").asText(), testing::HasSubstr("4"));
    play("wait 4");
    EXPECT_EQ(reports(27), std::vector<std::string>{"win"});
}

TEST_F(CrowdRunner, AWonMapIsHandedToTheShellByAButtonClearOfTheBanner) {
    open();
    play("start; wait 32");
    const Json screen = play("ui");
    bool found = false;
    for (const Json& control : screen["controls"].items()) {
        if (control["name"].asText() != "next") continue;
        found = true;
        // The y given is the middle of the button. With 70 for half its height it has to lie above
        // 240 and below 1850.
        EXPECT_GT(control["y"].asInt(), 170 + 70) << "the whole button stands above the banner's strip";
        EXPECT_LT(control["y"].asInt(), 1920 - 70);
    }
    ASSERT_TRUE(found) << "map 1 is won by a crowd that is never steered";
    // Winning alone reports nothing; the report comes with the tap on the button.
    EXPECT_THAT(reports(27), testing::IsEmpty());
    play("tap next; wait 1");
    EXPECT_EQ(reports(27), std::vector<std::string>{"win"});
}

TEST_F(CrowdRunner, TheEndScreensSkipComesFourAndAHalfSecondsAfterTheWin) {
    open();
    play("start");
    // The panel counts as shown only if the screen exists, is active together with its parents,
    // and has opened its own panel.
    const auto shown = [] {
        const Ref<EndGame> end = scenes::find<EndGame>();
        return end && end->object().isActiveInTree() && end->endPanel->isActive();
    };
    // Steps of a tenth of a second keep the start of the count exact enough for the two checks at
    // about 4.3 and 4.7 seconds, which enclose the 4.5.
    for (int i = 0; i < 600 && !shown(); ++i) play("wait 0.1");
    ASSERT_TRUE(shown()) << "map 1 is won by a crowd that is never steered";
    const EndGame& end = *scenes::find<EndGame>();
    play("wait 4.3");
    EXPECT_FALSE(end.skipButton->object().isActive()) << "two seconds shown, the fill and its wait together, two more";
    play("wait 0.4");
    EXPECT_TRUE(end.skipButton->object().isActive());
}

TEST_F(CrowdRunner, TheGemCounterShowsTheStoredGemsAfterASpendBeyondThem) {
    open();
    ShellUi::instance->addMoney(500);
    // Spending exactly what is held brings the gems to 0 whatever they were before.
    GameResources::addResource(ResourceType::Gold, -GameResources::getResource(ResourceType::Gold), "test", false, 0);
    // Coins count towards the gems too, so this spend would take them to -130. The counter must
    // follow the stored 0: one that kept its own sum would show -130 now and -90 after the next
    // payment, not 40.
    DataManager::addCoin(-130, 0, "test");
    play("wait 1");
    ASSERT_EQ(GameResources::getResource(ResourceType::Gold), 0);
    EXPECT_EQ(UiManager::instance->gemDisplay->coinText->text, "0");
    DataManager::addGem(40, 0, "test");
    play("wait 1");
    EXPECT_EQ(UiManager::instance->gemDisplay->coinText->text, "40");
}

TEST_F(CrowdRunner, APaymentShowsItsSumUnderEveryCounterThatItReaches) {
    open();
    ShellUi::instance->addMoney(500);
    const UiManager& screens = *UiManager::instance;
    using Sums = std::pair<std::string, std::string>;
    // Reads both labels at once. A hidden label gives "none", so that old text left in it is not
    // taken for a new payment.
    const auto sums = [&] {
        const auto shown = [](const Ref<CounterChange>& change) {
            return change->object().isActive() ? change->label->text : std::string("none");
        };
        return Sums(shown(screens.coinDisplay->change), shown(screens.gemDisplay->change));
    };
    // Lets the sum shown for the first 500 disappear before anything is compared.
    play("wait 2");
    // Coins are paid into the gems too; gems alone leave the coins be; a spend shows as one.
    DataManager::addCoin(812, 0.5f, "test");
    // The payment is delayed by half a second, so its sum can be seen only after that.
    play("wait 0.7");
    EXPECT_EQ(sums(), Sums("+812", "+812"));
    play("wait 2");
    EXPECT_EQ(sums(), Sums("none", "none"));
    DataManager::addGem(40, 0, "test");
    play("wait 0.2");
    EXPECT_EQ(sums(), Sums("none", "+40"));
    play("wait 2");
    DataManager::addCoin(-50, 0, "test");
    play("wait 0.2");
    EXPECT_EQ(sums(), Sums("-50", "-50"));
}

TEST_F(CrowdRunner, AfterATurnTheChasersComeFromTheNewBehind) {
    open();
    run();
    // The turn is set 4 ahead of the crowd and entered in the factory's list by hand; crossing it
    // must set the angle to 90 and take it off the list.
    Object& turn = Object::create("Turn", {.at = crowd().object().position() + Vec3(0, 0, -4)});
    turn.setParent(GameManager::instance->object());
    factory().triggerChanges.emplace_back(turn.add<TriggerChangeDirection>());
    play("wait 1");
    EXPECT_EQ(factory().angle, 90);
    EXPECT_TRUE(factory().triggerChanges.empty());

    const std::size_t before = factory().chasers.size();
    // Waits up to four seconds for one more chaser. Newcomers are appended, so the last entry has
    // surely started after the turn.
    for (int i = 0; i < 40 && factory().chasers.size() == before; ++i) play("wait 0.1");
    ASSERT_GT(factory().chasers.size(), before);
    const EnemyChaser& newest = *factory().chasers.back();
    const Vec3 crowdAt = crowd().object().position();
    // The road now runs along x, so behind the crowd is a smaller x, about 35 away. The tolerance
    // of 3.5 leaves room for what both have moved since.
    EXPECT_NEAR(newest.object().position().x, crowdAt.x - 35, 3.5f);
    EXPECT_NEAR(newest.object().euler().y, 90, 0.1f) << "it heads along the road's new way";
}

TEST_F(CrowdRunner, GridUnitsCostMoreForEachOneBoughtAndTheCountIsKept) {
    open();
    DataManager& data = *DataManager::instance;
    EXPECT_EQ(data.getPriceChess(ChessType::Melee), 100);
    data.upgradePriceChess(ChessType::Melee, 1);
    EXPECT_EQ(data.getPriceChess(ChessType::Melee), 402);
    // The second argument is the number bought and adds up: 1 and then 2 make 3, and the price
    // goes from 100 to 402 and then to 1007. The ranged fighter has a count of its own and stays
    // at 100.
    data.upgradePriceChess(ChessType::Melee, 2);
    EXPECT_EQ(data.getPriceChess(ChessType::Melee), 1007);
    EXPECT_EQ(data.getPriceChess(ChessType::Ranger), 100);
    EXPECT_THAT(setting("mcr_user_data").asText(), testing::HasSubstr(R"("meleeBought":3)"));
}

}  // namespace
}  // namespace funfair::crowd_runner
