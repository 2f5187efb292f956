/*
 * Feeds configuration text to a launch of the game and follows its values to the settings store,
 * the live advertisement configuration, the adapters' calls and the screen. The configuration must
 * be in place before install, create or relaunch starts the launch that reads it. Settings carry
 * over between relaunches, and several tests rely on that.
 */
#include "ads/support/sdk_fixture.h"
#include "analytics/firebase_helper.h"
#include "engine/net/http.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/ui/inspect.h"
#include "foundation/startup/launcher.h"
#include "foundation/startup/more_game_object.h"
#include "platform/device.h"
#include "support/loopback_server.h"

namespace funfair {
namespace {

using RemoteConfigTest = SdkTest;

TEST_F(RemoteConfigTest, ADeviceFileChangesTheRunningGameAndTheNextLaunchOffline) {
    const std::string path = DataFolder::path() + "/device.json";
    files::write(path, R"({"remote_config": {
        "ads_region_android": "{\"default\": {\"step_show_gift\": \"cir:8\"}}",
        "cf_ads_placement": "{\"full_Next\": {\"flag\": 0}}", "cf_fist_game": "7"}})");
    Device::describeFromFile(path);
    install();
    // The first pass is online and the second offline, because the device is redescribed before
    // the relaunch. Offline, firebaseConfigGet falls back to the caller's -1, while idFistGame
    // keeps the 7 that was stored earlier.
    for (int launch = 0; launch < 2; ++launch) {
        // Both networks are ready with both kinds, so the configuration decides: the flag of 0
        // holds back the full advertisement, and cir:8 sends the gift to 8 rather than 3.
        net(3).ready = net(8).ready = {"Full", "Gift"};
        EXPECT_FALSE(showFull());
        showGift();
        EXPECT_EQ(takeCalls("show"), Texts{"8 showGift gift_prize"});
        EXPECT_EQ(Settings::getInt("idFistGame"), 7);
        EXPECT_EQ(FirebaseHelper::firebaseConfigGet("cf_fist_game", std::int64_t{-1}), launch == 0 ? 7 : -1);
        Device::describeFromText(R"({"online": false})");
        relaunch();
    }
}

TEST_F(RemoteConfigTest, RegionsApplyInTheOrderOfTheText) {
    // The device counts as "us", which the key "ca_us" also matches, and a later matching entry
    // overrides an earlier one. With default at 31 and then us at 60 the gap is 60 * 1000 = 60000;
    // in the opposite order it is 31000, though the country is still us.
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"("default": {"fullDeltatime": 31}, "ca_us": {"fullDeltatime": 60})", 60000, "us"},
        {R"("us": {"fullDeltatime": 60}, "default": {"fullDeltatime": 31})", 31000, "us"},
        {R"("default": {"fullDeltatime": 31}, "se": {"fullDeltatime": 60})", 31000, "default"},
        {R"("default2": {"fullDeltatime": 31})", 30000, "default"},
    };
    for (const auto& [regions, gap, country] : cases) {
        setRemote(fmt::format(R"({{"ads_region_android": {{{}}}}})", regions));
        install();
        EXPECT_EQ(Settings::getInt("cf_fullDeltatime"), gap) << regions;
        EXPECT_EQ(ads->currentConfig.countryCode, country) << regions;
    }
}

TEST_F(RemoteConfigTest, AnUnsoundValueEndsTheHandOffWhereItStands) {
    constexpr int kUnsound = -1;
    // Halves round to the even side before the value is multiplied by 1000: 2.5 gives 2000 and 3.5
    // gives 4000. A product too large for an int stops at INT_MAX, whereas 3000000000 does not fit
    // an int even before that and is unsound.
    const std::pair<const char*, int> cases[] = {
        {"2.5", 2000},    {"3.5", 4000},           {R"("45")", 45000},       {"true", 1000},
        {"null", 0},      {"2000000000", INT_MAX}, {"3000000000", kUnsound}, {R"("soon")", kUnsound},
        {"[]", kUnsound},
    };
    for (const auto& [value, gap] : cases) {
        SCOPED_TRACE(value);
        setRemote(fmt::format(R"({{"cf_fist_game": "7", "ads_region_android":
            {{"default": {{"giftTotalOfday": 9, "fullDeltatime": {}, "fullLevelStart": 4}}}}}})",
                              value));
        create();
        bool completed = false;
        FirebaseHelper::callbackGetconfig.add(ads.get(), [&] { completed = true; });
        // Cleared after create and before time runs, so that what is found afterwards was written
        // by the hand-off.
        Settings::remove("idFistGame");
        ads->currentConfig.giftTotalOfday = ads->currentConfig.fullLevelStart = 0;
        runSeconds(1);

        const bool isSound = gap != kUnsound;
        EXPECT_TRUE(!isSound || ads->currentConfig.fullDeltatime == gap);
        // Arrives even beside an unsound gap, while giftTotalOfday, which stands earlier in the
        // text, does not: the order of the text is not the order of reading.
        EXPECT_EQ(ads->currentConfig.fullLevelStart, 4);
        EXPECT_EQ(ads->currentConfig.giftTotalOfday, isSound ? 9 : 0);
        EXPECT_EQ(Settings::has("idFistGame"), isSound);
        EXPECT_EQ(completed, isSound);
    }
}

TEST_F(RemoteConfigTest, UnitIdsAndPlacementsReachTheAdapters) {
    setRemote(R"({
        "ads_region_android": {"default": {"cf_logic_iron": 1}, "us": {"is_log_admob_va2af": 0}},
        "ads_region2_android": {"default": {"cf_ntfull_click": "1,2,3,4,5", "full2Step": "cir:21"}},
        "admob_defaultid_android": {"admob": {"cf_full": "unit-full", "cf_full_img": "unit-image", "cf_open": "unit-open"},
                                    "applovin": {"cf_full": "absent"}, "iron": {"a_cf_gift": "unit-gift", "cf_full": "abc"}},
        "cf_ids_placement": {"cf_full": {"full_default": {"list": "u1;u2"}, "full_Next": {"idx_high_priority": 1, "list": "u3"}},
                             "cf_gift": {}, "cf_full_img": {"full_default": {"list": "low"}},
                             "cf_immersive": {"a": {"list": "first"}, "b": {"list": "last"}}},
        "yandex_ad_placement": {"us": {"cf_gift": "y1;y2"}}})");
    install();
    // A placement is stored as name, priority and list, with # between placements and -1 for a
    // priority that is not given. Of the two immersive lists the later one stays.
    const std::pair<const char*, const char*> stored[] = {
        {"mem_df0_full_id", "unit-full"},
        {"mem_df0_open_id", "unit-open"},
        {"mem_df3_gift_id", "unit-gift"},
        {"mem_df3_full_id", "absent"},
        {"cf_placement_full", "full_default,-1,u1;u2#full_Next,1,u3"},
        {"cf_placement_gift", ""},
        {"mem_list_immirsive", "last"},
        {"cf_full2StepShow", "cir:21"},
        {"yandex_gift_floor_ecpm", "y1;y2"},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(Settings::getString(key, "absent"), value) << key;
    EXPECT_THAT(launchCalls, testing::IsSupersetOf({"0 setCfNtFull 1,2,3,4,5", "60 setCfNtFull 1,2,3,4,5",
                                                    "10 initIdLow full_default,-1,low", "0 checkFloorInitRemote"}));
    EXPECT_EQ(ads->statusLogicIron, 0) << "the install did not come through IronSource";
    EXPECT_FALSE(Settings::has("is_log_admob_va2af")) << "only the default entry sets it";
}

TEST_F(RemoteConfigTest, TheUpdatePromptKeepsToItsDaysAndItsPause) {
    struct Launch {
        int hoursLater;
        bool prompts;
    };
    // A day of 3 holds the prompt back until 72 hours after the first launch. After a prompt,
    // status 1 stays quiet at 29 hours and asks again at 29 + 2 = 31, while status 2 asks on two
    // launches in a row.
    const std::pair<const char*, std::vector<Launch>> cases[] = {
        {R"("status": 1, "version": 29, "day": 3)", {{0, false}, {72, true}, {29, false}, {2, true}}},
        {R"("status": 2, "version": 29)", {{0, true}, {0, true}}},
        {R"("status": 1, "version": 27)", {{0, false}}},
        {R"("status": 2, "version": 29, "gameid": "abc", "link": "0123456789")", {{0, false}}},
    };
    for (const auto& [update, launches] : cases) {
        // Without this, the days and the pause could go on counting from the case before.
        Settings::removeAll();
        setRemote(fmt::format(R"({{"cf_game_update_android": {{"title": "Fresh paint", {}}}}})", update));
        for (const Launch& launch : launches) {
            skip(launch.hoursLater * 3600);
            relaunch();
            EXPECT_EQ(std::ranges::count(ui::visibleTexts(), "Fresh paint") > 0, launch.prompts)
                << update << ", launch " << &launch - launches.data();
        }
    }
}

TEST_F(RemoteConfigTest, MoreGamesAreReplacedOnlyByANewerList) {
    for (const auto& [id, name, kept] :
         {std::tuple{1, "Hoopla", "Hoopla"}, {1, "Darts", "Hoopla"}, {2, "Darts", "Darts"}}) {
        setRemote(
            fmt::format(R"({{"cf_more_game_android": {{"id": {}, "games": [{{"name": "{}", "icon": "", "gameId": "g",
            "playAbleAds": "", "isStatic": 0, "linkStore": ""}}]}}}})",
                        id, name));
        // The stored list survives into the next pass, so the second list meets its own id already
        // stored and is ignored, while the third has a higher one.
        relaunch();
        EXPECT_EQ(Settings::getString("my_more_game_data_mem"),
                  fmt::format("name:{},icon:,gid:g,play:0,stic:0,ads:", kept));
        EXPECT_EQ(Launcher::instance->listMoreGame.at(0).gameName, kept);
    }
    EXPECT_FALSE(MoreGameObject().fromString("name:Hoopla,icon:,gid:g,play:0"));
    EXPECT_FALSE(MoreGameObject().fromString("name:Hoopla,icon:,gid:g,play:x,stic:0"));
}

TEST_F(RemoteConfigTest, TheCatalogueIsDownloadedOnce) {
    LoopbackServer server;
    server.answer("/products", {.body = "catalogue"});
    install({{"mem_link_inapp", "100" + server.url("/products")}});
    for (int i = 0; i < 2; ++i) {
        FirebaseHelper::instance->getListSkuApp();
        // The first answer is waited for, so that the second call comes after a finished download
        // and not during one.
        Http::waitForReplies(10);
        runFrames(2);
    }
    EXPECT_EQ(files::read(DataFolder::path() + "/files/cf_ina_ga.txt"), "catalogue");
    EXPECT_EQ(server.requests().size(), 1u);
}

}  // namespace
}  // namespace funfair
