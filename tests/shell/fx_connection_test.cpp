/*
 * Plays the two coin effects in a bare world and checks them by the children left under the flight
 * object. A helper builds the flight with its templates, a target 6 units up and a sound counter;
 * each test then runs two frames, starts an effect and lets time pass.
 */
#include "shell/widgets/fx_connection.h"

#include "support/world_fixture.h"

namespace funfair {
namespace {

using CoinFlight = WorldTest;

/// A flight with its two template children, and a target well away.
FxConnection& flight(Object& root, int& sounds) {
    // Counts into the test's own int, which must outlive the flight.
    struct Counting : FxConnection {
        int* sounds = nullptr;
        void callSound() override { ++*sounds; }
    };
    Object& object = root.addChild("Flight");
    object.addChild("Icon");
    object.addChild("Group");
    auto& fx = object.add<Counting>();
    fx.sounds = &sounds;
    fx.coin = [](Object&) {};
    fx.endPosition = root.addChild("Counter", {.at = {0, 6, 0}});
    return fx;
}

TEST_F(CoinFlight, TenCoinsLandOnTheCounterAndAreClearedAwayWithOneSound) {
    Object& root = Object::create("Root");
    int sounds = 0;
    FxConnection& fx = flight(root, sounds);
    runFrames(2);
    fx.playFx3(Vec3(0));
    // The templates stay as children 0 and 1, so the added group is child 2.
    ASSERT_EQ(fx.object().childCount(), 3);
    Object& group = fx.object().child(2);
    EXPECT_EQ(group.childCount(), 10);
    runSeconds(2);
    for (const auto& coin : group.children()) EXPECT_NEAR(coin->position().y, 6, 1e-3);
    EXPECT_EQ(sounds, 1);
    runSeconds(1);
    EXPECT_EQ(fx.object().childCount(), 2) << "the copies went after 2.5 s";
}

TEST_F(CoinFlight, TheFirstCoinToArriveTakesTheRestWithIt) {
    Object& root = Object::create("Root");
    int sounds = 0;
    FxConnection& fx = flight(root, sounds);
    runFrames(2);
    fx.playFx4(Vec3(0), 5);
    EXPECT_EQ(fx.object().child(2).childCount(), 5);
    // The whole group must be gone here, not just the first coin.
    runSeconds(fx.moveTime + 0.1);
    EXPECT_EQ(fx.object().childCount(), 2);
}

}  // namespace
}  // namespace funfair
