/*
 * Feeds stored settings, remote texts and built-in resources to the advertising configuration and
 * checks what it makes of them. Orders of networks are parsed by ObjectAdsConfig, while placements
 * and ladders of ad units live in the service and its scripted networks, which exist after
 * install() or create(). Settings and resources that a start reads have to be stored before it.
 * The last test drives the start itself and reads the networks' call log.
 */
#include "ads/support/sdk_fixture.h"
#include "engine/scene/resources.h"

namespace funfair {
namespace {

using Ids = std::vector<int>;
using ConfigurationTest = SdkTest;

Texts rungsOf(const AdPlacementBase* placement) {
    Texts ids;
    for (const AdEcpmItem& rung : placement->adEcpm.list) ids.push_back(rung.adsId);
    return ids;
}

TEST_F(ConfigurationTest, StepTextsGiveTheTwoListsOrTheBuiltInOrder) {
    // In the first text x and the empty entry are skipped, and junk, which has no known prefix, is
    // ignored. A text that names one list leaves the other empty, as re:10 does; a text that names
    // neither gives the built-in 3, 8 and 0, 10.
    const std::tuple<const char*, Ids, Ids> cases[] = {
        {"cir:3,x,,8#junk#re:0", {3, 8}, {0}},
        {"re:10", {}, {10}},
        {"xyz", {3, 8}, {0, 10}},
        {"", {3, 8}, {0, 10}},
    };
    for (const auto& [text, circle, fallback] : cases) {
        Settings::setString("cf_step_full", text);
        ObjectAdsConfig record;
        record.loadFromPlayerSettings();
        EXPECT_EQ(record.fullStepShowCircle, circle) << text;
        EXPECT_EQ(record.fullStepShowRe, fallback) << text;
    }
}

TEST_F(ConfigurationTest, IronSourceTakesTheHeadOfTheRussianOrder) {
    install();
    ads->statusLogicIron = 1;
    ObjectAdsConfig russia("ru"), elsewhere("us");
    // With the switch on, the head of the Russian circle, 8, gives way to 3 and moves to the end
    // of the fallback list: 8,9 and 0,10 become 3,9 and 0,10,8.
    russia.parseStepFull("cir:8,9#re:0,10");
    elsewhere.parseStepFull("cir:8,9#re:0,10");
    EXPECT_EQ(russia.fullStepShowCircle, (Ids{3, 9}));
    EXPECT_EQ(russia.fullStepShowRe, (Ids{0, 10, 8}));
    EXPECT_EQ(elsewhere.fullStepShowCircle, (Ids{8, 9}));
}

TEST_F(ConfigurationTest, TheRecordIsSavedAsItWasUnderstood) {
    Settings::setInt("cf_fullTimeStart", 12);
    // Just 5,9,0 and 10,100,3 survive: 5,5,2 begins with two equal numbers, x is no number and 1,2
    // lacks a part. The save writes the parsed list, so the dropped entries vanish from the
    // settings.
    Settings::setString("cf_fullNumover", "5,5,2;5,9,0;x,2,3;1,2;10,100,3");
    ObjectAdsConfig record;
    record.loadFromPlayerSettings();
    EXPECT_EQ(record.fullTimeStart, 12000);
    // The end given as text is stored as a number, the missing delta as 0, and the quote inside
    // gift has to be escaped again or the second record could not read it back.
    record.parseSpecial(*Json::parse(R"({"type": 1, "data": [{"start": 1, "end": "3", "gift": "cir:3#\"re:0"}]})"));
    record.saveAllConfig();

    EXPECT_EQ(Settings::getInt("cf_fullTimeStart"), 12);
    EXPECT_EQ(Settings::getString("cf_fullNumover"), "5,9,0;10,100,3");
    EXPECT_EQ(Settings::getString("cf_special_data"), R"([{"start":1,"end":3,"delta":0,"gift":"cir:3#\"re:0"}])");
    ObjectAdsConfig next;
    next.loadFromPlayerSettings();
    EXPECT_EQ(next.specialType, 1);
    EXPECT_EQ(next.listSpecialShow.at(0).endCon, 3);
}

TEST_F(ConfigurationTest, ASpecialOrderEndsWithItsCondition) {
    install({{"cf_special_data", R"([{"start":1,"end":2,"gift":"cir:8"}])"}});
    EXPECT_EQ(ads->currentConfig.giftStepShowCircle, Ids{8});
    EXPECT_FALSE(ads->checkSpecialCon(false));
    ads->currentConfig.listSpecialShow.at(0).endCon = 1;
    ads->checkChangeSpecialCon();
    EXPECT_EQ(ads->currentConfig.giftStepShowCircle, (Ids{3, 8}));
}

TEST_F(ConfigurationTest, PlacementRulesAreMergedAsFarAsTheyAreSound) {
    resources::addValue<std::string>("cfadsplacement", R"({"kept": {"flag": 7}})");
    install();
    const AdConfigPlacement* seenBefore = ads->getConfigAdsPlacement("first", 1);
    ads->parseConfigAdsPlacement(R"({",": {}, "first,kept,,copy": {"flag": 0, "num": "3", "type_ad": 1},
                                      "broken": {"flag": 4, "num": "many", "over": 9}, "later": {}})");
    // The pointer was handed out before the parse, so the rules must be written into the existing
    // object and not into a new one.
    EXPECT_EQ(seenBefore->flagShow, 0);
    EXPECT_EQ(seenBefore->typeAd, 1);
    EXPECT_EQ(ads->getConfigAdsPlacement("kept", -1)->flagShow, 7);
    EXPECT_EQ(ads->getConfigAdsPlacement("copy", -1)->maxShow, 3);
    EXPECT_EQ(ads->getConfigAdsPlacement("copy", -1)->typeAd, 0);
    // The flag stands before the unreadable num and is kept; over, which follows it, and the later
    // entry are not taken.
    EXPECT_EQ(ads->getConfigAdsPlacement("broken", -1)->flagShow, 4);
    EXPECT_EQ(ads->getConfigAdsPlacement("broken", -1)->numberOver, 1);
    EXPECT_EQ(ads->getConfigAdsPlacement("later", -1), nullptr);
}

TEST_F(ConfigurationTest, ALadderKeepsItsOldRungsAndTheirState) {
    install();
    auto& placements = net(3).dictionaryPlacementFull;
    ScriptedAdapter::addAdPlacement(placements, "full_y,0,ab;cd", true);
    ScriptedAdapter::addAdPlacement(placements, "a;bc;full_x,1,unitY;abc;unitZ;unitY", true);
    ASSERT_EQ(placements.size(), 1u);
    AdPlacementFull* placement = findPlacement(placements, "full_x");
    placement->adEcpm.list[0].timeShow = 77;

    // With true the units given come first and the old ones follow: unitX, unitY, then unitZ. With
    // false below, the new unitW goes to the end. Rung unitY moves from place 0 to 1 and takes its
    // timeShow of 77 along.
    ScriptedAdapter::addAdPlacement(placements, "full_x,-1,unitX;unitY", true);
    ScriptedAdapter::addAdPlacement(placements, "full_x,0,unitW;unitZ", false);
    EXPECT_THROW(ScriptedAdapter::addAdPlacement(placements, "full_x,top,unit99", true), std::invalid_argument);
    EXPECT_EQ(rungsOf(placement), (Texts{"unitX", "unitY", "unitZ", "unitW"}));
    EXPECT_EQ(placement->adEcpm.list[1].timeShow, 77);
    EXPECT_EQ(placement->adEcpm.indexHighPriority, 0);
}

TEST_F(ConfigurationTest, ALookUpFallsBackToTheDefaultAndAShowToWhateverIsLoaded) {
    install();
    ScriptedAdapter& adapter = net(3);
    EXPECT_EQ(adapter.getPlacementFull("full_Next", true), nullptr);
    ScriptedAdapter::addAdPlacement(adapter.dictionaryPlacementFull,
                                    "full_default;full_2_default;full_B;full_C,-1,unit01", true);
    ScriptedAdapter::addAdPlacement(adapter.dictionaryPlacementOpenAd, "openad_default;openad_Next,-1,unit01", true);
    EXPECT_EQ(adapter.getPlacementFull("full_Next", true)->placement, "full_default");
    EXPECT_EQ(adapter.getPlacementFull("full_2_Next", false)->placement, "full_2_default");
    EXPECT_EQ(adapter.getPlacementOpenAd("full_Next")->placement, "openad_Next");
    EXPECT_EQ(adapter.getPlacementOpenAd("Retry")->getPlacement, "Retry");

    adapter.getPlacementFull("full_B", false)->isLoaded = adapter.getPlacementFull("full_C", false)->isLoaded = true;
    EXPECT_EQ(adapter.getPlacementFull("full_Next", true)->placement, "full_C");
    EXPECT_EQ(adapter.getPlacementFull("full_B", true)->placement, "full_B");
}

TEST_F(ConfigurationTest, NetworksStartOnceAndThePreloadSwitchesAreObeyed) {
    create();
    ads->isFullLoadStart = ads->isGiftLoadStart = ads->isGiftLoadWhenClose = true;
    net(3).loadOutcome = AdLoadOk;
    runFrames();
    ads->initAds();
    EXPECT_EQ(takeCalls("Init"), (Texts{"0 InitAds", "10 InitAds", "3 InitAds", "60 InitAds", "8 InitAds"}));
    runSeconds(1);
    takeCalls("");
    runSeconds(4);
    net(3).onFullClose("full_x");
    net(3).onGiftClose("gift_x");
    runSeconds(2.1);
    // The closed interstitial is not loaded again, as its switch is not among the three set above;
    // the closed gift is.
    EXPECT_EQ(takeCalls("3 load"), (Texts{"3 loadFull full_splash", "3 loadGift gift_default", "3 loadGift gift_x"}));
}

}  // namespace
}  // namespace funfair
