/*
 * Plays the hub against scripted ad networks: a test says what a network has ready, asks for an
 * interstitial or clicks a panel's button, then feeds in the network's states by hand and checks
 * when the caller's action runs. `start` comes first in each test, since the later steps go
 * through the hub it makes. The count of retries belongs to the fixture, so a test with more than
 * one round has to put it back to 0 itself.
 */
#include "ads/support/sdk_fixture.h"
#include "engine/ui/build.h"
#include "shell/base/win_controller.h"
#include "shell/game_host.h"

namespace funfair {
namespace {

/// The hub alone, over scripted networks.
class ShellAds : public SdkTest {
protected:
    /// A hub afresh; the one before, if any, goes.
    void start(const Stored& stored = {}) {
        if (master) master->object().destroy();
        install(stored);
        if (master) {
            // One hub at a time, as in the program: the last one goes before a test starts afresh.
            master->object().destroy();
            runFrames(1);
        }
        master = Object::create("GameMaster").add<GameHost>();
    }

    /// Asks for an interstitial long after the last one.
    bool showRetry() {
        skip(1000);
        net(3).ready = {"Full"};
        return master->showAdsFull("Retry", 5, {master.get(), [this] { ++retries; }});
    }

    Ref<GameHost> master;
    int retries = 0;
};

TEST_F(ShellAds, TheActionRunsOnceWhenTheLastInterstitialOfATurnEnds) {
    constexpr int kSecondAfterTheFirstCloses = 4;
    // The second interstitial may close or fail to show, and either must end the turn and let the
    // action run.
    for (const AdState ending : {AdClose, AdShowFail}) {
        retries = 0;
        start({{"cf_full2TypeShow", kSecondAfterTheFirstCloses}});
        net(0).ready = {"NativeFull"};
        ASSERT_TRUE(showRetry());
        net(3).shown(AdShow);
        net(3).shown(AdClose);
        // The first close does not end the turn, because the other network has one ready; an
        // action run here would be too early.
        EXPECT_EQ(retries, 0);
        net(0).shown(ending);
        // These seconds give a second run time to show itself, so a count of 1 rules out both a
        // lost action and a doubled one.
        runSeconds(4);
        EXPECT_EQ(retries, 1);
    }
}

TEST_F(ShellAds, APlacementThatIsSwitchedOffShowsNothingAndLeavesGoingOnToTheCaller) {
    start();
    ads->parseConfigAdsPlacement(R"({"full_Retry": {"flag": 0}})");
    EXPECT_FALSE(showRetry());
    runSeconds(1);
    EXPECT_EQ(retries, 0);
    // The refused request never took the action over, so the caller hands it in again, and it runs
    // within this call: no frame passes before the check.
    master->afterInterstitial("Retry", 5, {master.get(), [this] { ++retries; }});
    EXPECT_EQ(retries, 1);
}

TEST_F(ShellAds, AGamesOwnWinPanelTriplesItsCountAndThenSparesTheInterstitial) {
    start();
    Ref<WinController> panel;
    instantiate([&](Object& root) {
        auto& canvas = ui::canvas(root, "Win");
        panel = canvas.object().add<WinController>();
        panel->textMoney = ui::label(canvas, "");
        panel->buttonBonusMoney = ui::button(canvas, "bonus");
        panel->buttonNext = ui::button(canvas, "next");
    });
    runSeconds(0.4);
    EXPECT_EQ(panel->textMoney->text, "0");
    runSeconds(1.2);
    EXPECT_EQ(panel->textMoney->text, "+300");

    net(3).ready = {"Gift"};
    panel->buttonBonusMoney->onClick();
    for (const AdState state : {AdShow, AdRewardOk, AdClose}) net(3).shown(state);
    runSeconds(1.2);
    // Three times the 300 counted before.
    EXPECT_EQ(panel->textMoney->text, "+900");
    EXPECT_TRUE(panel->checkReward);

    panel->buttonNext->onClick();
    EXPECT_FALSE(panel->object().isActive());
    EXPECT_EQ(ads->getConfigAdsPlacement("full_next_level_minigame", -1), nullptr) << "it was never asked for";
}

}  // namespace
}  // namespace funfair
