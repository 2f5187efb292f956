/*
 * Follows interstitials and rewards through their turns: the request, the lock while one is
 * showing, the close, the gap after it and a second interstitial added to the first. The tests
 * play the network's part, setting ready to say what it has and calling shown with the states it
 * would report. Results are read from the return value, from heard and from the recorded calls. A
 * show left unclosed keeps the lock, so a test that asks again must close it or let time run out.
 */
#include "ads/support/sdk_fixture.h"

namespace funfair {
namespace {

using TurnTest = SdkTest;

// The two refusals differ: -3 means that something is still showing, -1 that the gap has not
// passed.
TEST_F(TurnTest, ARewardedShowDeliversItsWholeSequenceAndHoldsTheLockMeanwhile) {
    install();
    net(3).ready = {"Gift", "Full"};
    EXPECT_EQ(showGift(), 0);
    skip(10);
    EXPECT_EQ(showGift(), -3);
    EXPECT_FALSE(showFull());

    const States sequence{AdShow, AdRewardOk, AdClose};
    for (AdState state : sequence) net(3).shown(state);
    runSeconds(4);
    EXPECT_EQ(heard, sequence);
    // Four seconds have gone by since the close but fourteen since the show. Counted from the show
    // the gap would be over, as the 5.1 seconds reached below are enough.
    EXPECT_EQ(showGift(), -1) << "the gap runs from the close";
    EXPECT_EQ(takeCalls("loadGift"), Texts{"8 loadGift gift_prize"});
    skip(1.1);
    EXPECT_EQ(showGift(), 0);
}

// A refusal is told by the return value alone; heard stays empty even seconds later. With nothing
// ready the answer is -2 and a load is started, whereas a used-up day (-1) or a cleared mask bit
// (-4) loads nothing.
TEST_F(TurnTest, ARewardedRequestSaysWhyItWasRefused) {
    const struct {
        Stored stored;
        int answer;
        bool preloads;
    } cases[] = {
        {{}, -2, true},
        {{{"cf_giftTotalOfday", 0}}, -1, false},
        {{{"cf_mask_ads_status", 11}}, -4, false},
    };
    for (const auto& [stored, answer, preloads] : cases) {
        install(stored);
        EXPECT_EQ(showGift(), answer);
        EXPECT_EQ(!takeCalls("loadGift").empty(), preloads) << answer;
        runSeconds(4);
        EXPECT_EQ(heard, States{});
    }
}

TEST_F(TurnTest, AHighPriorityRewardGoesFirstUnlessItIsRefused) {
    install();
    ads->statusLogicIron = 1;
    net(0).ready = net(3).ready = {"Gift"};
    net(0).isHighPriority = true;
    EXPECT_EQ(showGift(), 0);
    EXPECT_EQ(takeEvents("show_ads_reward"),
              (Texts{"show_ads_reward_call", "show_ads_reward", "show_ads_reward_0", "show_ads_reward_0_high"}));
    net(0).shown(AdClose);

    // Lets the gap after the last close pass; otherwise the answer would be -1 before a network is
    // chosen.
    skip(5);
    net(0).refuses = true;
    EXPECT_EQ(showGift(), 0);
    // Covers both rounds, as no calls were taken after the first: network 0 showed in that one and
    // network 3 in this one. The refusal by 0 leaves no entry.
    EXPECT_EQ(takeCalls("showGift"), (Texts{"0 showGift gift_prize", "3 showGift gift_prize"}));
    net(3).shown(AdClose);

    skip(5);
    net(3).refuses = true;
    EXPECT_EQ(showGift(), -2);
    // Two shows succeeded and the third was refused, so the point count stands at 2. The other
    // count runs down instead and now stands at 198.
    EXPECT_EQ(Settings::getInt("mem_ads_count_showGift"), 198);
    EXPECT_EQ(Settings::getInt("count_gift_4_point"), 2);
}

TEST_F(TurnTest, ALostCloseIsReportedOnceAndItsLockRunsOut) {
    install();
    net(3).ready = {"Gift"};
    showGift();
    Time::setScale(0);
    runSeconds(5);
    EXPECT_EQ(heard, States{}) << "the timer stands still with the game";
    Time::setScale(1);
    runSeconds(8);
    EXPECT_EQ(heard, States{AdShowMissCallback});
    EXPECT_EQ(showGift(), -3);
    // skip() runs no frames, so it is the wall clock that ends the lock, unlike the timer above.
    // The report of the missing close did not end it.
    skip(17.1);
    EXPECT_EQ(showGift(), 0);
    // One and not two: the show whose close was lost no longer counts.
    EXPECT_EQ(ads->count4AdShowing, 1);
}

TEST_F(TurnTest, TheModeDecidesWhenASecondInterstitialIsAdded) {
    enum When { Never, AtStart, AtClose };
    // Indexed by the mode; the first of each pair holds after an interstitial, the second after a
    // reward. Mode 4, {AtClose, Never}, adds one when an interstitial closes and none after a
    // reward.
    const std::pair<When, When> modes[] = {{Never, Never},   {AtStart, Never}, {Never, AtStart},  {AtStart, AtStart},
                                           {AtClose, Never}, {Never, AtClose}, {AtClose, AtClose}};
    for (int mode = 0; mode <= 6; ++mode) {
        for (const bool isFull : {true, false}) {
            SCOPED_TRACE(fmt::format("mode {} after {}", mode, isFull ? "an interstitial" : "a reward"));
            const When when = isFull ? modes[mode].first : modes[mode].second;
            const Texts second{isFull ? "0 showNativeFull full_2_Next" : "0 showNativeFull full_2_prize"};
            install({{"cf_full2TypeShow", mode}});
            net(3).ready = {"Full", "Gift"};
            net(0).ready = {"NativeFull"};

            ASSERT_TRUE(isFull ? showFull() : showGift() == 0);
            // The word also matches "10 show" and "60 show", so an empty list rules those networks
            // out too.
            EXPECT_EQ(takeCalls("0 show"), when == AtStart ? second : Texts{});
            net(3).shown(AdShow);
            net(3).shown(AdClose);
            EXPECT_EQ(takeCalls("0 show"), when == AtClose ? second : Texts{});
            EXPECT_EQ(ads->count4AdShowing, when == Never ? 0 : 1);
            net(0).shown(AdShow);
            net(0).shown(AdClose);
            runSeconds(3.1);
            // When a second one follows, the caller does not hear the first one's AdClose.
            // AdClose2 comes in its place, so the turn ends once for the caller.
            EXPECT_EQ(heard, when == Never ? (States{AdShow, AdClose}) : (States{AdShow, AdShow2, AdClose2}));
            EXPECT_EQ(ads->count4AdShowing, 0);
        }
    }
}

TEST_F(TurnTest, TheSecondInterstitialComesFromTheFirstOfItsOrderThatAccepts) {
    const struct {
        int first;
        int id;
        const char* format;
        Texts shows;
        float delayOfFirst;
    } cases[] = {
        {3, 60, "NativeFull", {"3 showFull full_Next", "60 showNativeFull full_2_Next"}, 0},
        {3, 60, "OpenAd", {"3 showFull full_Next", "60 showOpenAd full_2_Next"}, 0.1f},
        {3, 0, "OpenAd", {"3 showFull full_Next", "0 showOpenAd full_2_Next"}, 0.1f},
        {3, 10, "Full", {"3 showFull full_Next", "10 showFull full_2_Next"}, 0.1f},
        {0, 10, "Full", {"0 showFull full_Next"}, 0.1f},
    };
    // The first show gets a delay of 0.1 except where network 60 has a NativeFull ready. The last
    // row has that delay although no second follows: network 10 is passed over after 0, but
    // accepted after 3 in the row before.
    for (const auto& [first, id, format, shows, delayOfFirst] : cases) {
        install();
        net(first).ready = {"Full"};
        net(id).ready = {format};
        showFull();
        EXPECT_EQ(takeCalls("show"), shows);
        EXPECT_EQ(net(first).lastDelay, delayOfFirst);
    }
}

TEST_F(TurnTest, TheSecondInterstitialHasGatesOfItsOwn) {
    const struct {
        Stored stored;
        double wait;
        int answer;
    } cases[] = {
        {{}, 0, 1},
        {{{"cf_full2LevelStart", 6}}, 0, 0},
        {{{"cf_fullTotalOfday", 0}}, 0, -1},
        {{{"cf_full2CountFull", 5}, {"count_full_4_point", 4}}, 0, 0},
        {{{"cf_full2Starttime", 60000}}, 18, 2},
        {{{"cf_full2Starttime", 60000}}, 20, 0},
        {{{"cf_full2Sessiontime", 60000}}, 60, 1},
    };
    // The second that install() runs counts as well, so waits of 18, 20 and 60 make about 19, 21
    // and 61 seconds since the launch. The loop variable must stay a reference, because the row
    // number in the message is worked out from its address.
    for (const auto& test : cases) {
        install(test.stored);
        skip(test.wait);
        EXPECT_EQ(ads->checkShowFull2("full_Next", 5), test.answer) << &test - cases;
    }
}

TEST_F(TurnTest, ASecondInterstitialIsPreloadedInEachNetworksOwnFormat) {
    install();
    // With nothing ready each load fails and the next in the order is asked, so the calls spell
    // out the full order. The prefix "gift_" gives way to "full_2_", and the caller hears one
    // AdLoadFail for all five.
    ads->loadFull2("gift_x", 5, listener());
    runFrames(10);
    EXPECT_EQ(takeCalls("load"), (Texts{"0 loadNativeFull full_2_x", "60 loadNativeFull full_2_x",
                                        "60 loadOpenAd full_2_x", "0 loadOpenAd full_2_x", "10 loadFull full_2_x"}));
    EXPECT_EQ(heard, States{AdLoadFail});
}

TEST_F(TurnTest, MilestonesOfTheShowCountsAreReported) {
    // Without a gap the ten rewards can follow each other at once; closing each frees the lock for
    // the next.
    install({{"cf_giftDeltatime", 0}});
    net(3).ready = {"Gift"};
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(showGift(), 0);
        net(3).shown(AdClose);
    }
    // Ten shows take the SR_ count to 30 but the total to 10, so the two run on different scales.
    // Taking the events first leaves the attribution entries in place for the next line.
    EXPECT_EQ(takeEvents("SR_"), (Texts{"SR_015", "SR_020", "SR_025", "SR_030"}));
    EXPECT_EQ(takeEvents("", "attribution"), (Texts{"show_ads_total_003", "show_ads_total_005", "show_ads_total_010"}));
}

}  // namespace
}  // namespace funfair
