/*
 * Checks what analytics sends and when: the queue before the service is ready, the push token,
 * advertising revenue and the source of an install. Events are logged through FirebaseHelper or
 * conversion data is handed to AppsFlyerHelperScript, and the journal, the settings or a loopback
 * server shows the result. The journal keeps apart what was logged ("engine_event"), what was sent
 * ("event") and what went to attribution, so one kind can be read without losing another.
 */
#include "ads/support/sdk_fixture.h"
#include "analytics/apps_flyer_helper_script.h"
#include "analytics/firebase_helper.h"
#include "analytics/media_source_type.h"
#include "engine/net/http.h"
#include "foundation/startup/launcher.h"
#include "platform/device.h"
#include "support/loopback_server.h"

namespace funfair {
namespace {

using EventsTest = SdkTest;

TEST_F(EventsTest, EventsWaitInOrderUntilTheServiceIsReady) {
    FirebaseHelper::logEvent("t_too_early");
    // Stops before frames have run, so the service is not ready yet. install() would run a whole
    // second and the wait could not be seen.
    create();
    FirebaseHelper::logEvent("t_first", {{"level", std::int64_t{7}}});
    FirebaseHelper::logEvent("t_second");
    EXPECT_EQ(takeEvents("t_", "engine_event"), (Texts{"t_first", "t_second"}));
    EXPECT_EQ(takeEvents(), Texts{});

    runFrames(3);
    FirebaseHelper::logEvent("t_third");
    const Json::Items sent = takeEntries("event", "t_");
    // Three and not four: the event logged before the app existed was not kept for sending.
    ASSERT_EQ(sent.size(), 3u);
    // The number 7 arrives as the text "7".
    EXPECT_EQ(sent[0]["params"].dump(), R"({"level":"7"})");
    EXPECT_EQ(sent[1]["name"], "t_second");
}

TEST_F(EventsTest, ThePushTokenIsKeptButNeverLogged) {
    std::string log;
    const Log::Sink before = Log::setSink([&](LogLevel, std::string_view line) { log += line; });
    install();
    // The sink writes to a local of this test, so the old one goes back before anything else can
    // log.
    Log::setSink(before);
    ASSERT_NE(Settings::getString("get_gcm_id"), "");
    // Proves that the token's line was captured; without it the next check would also pass on a
    // log that says nothing of the token.
    EXPECT_THAT(log, testing::HasSubstr("mysdk: fir Token: "));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(Settings::getString("get_gcm_id"))));
}

TEST_F(EventsTest, RevenueIsSummedOverAllSourcesAndReportedAtTheThreshold) {
    install();
    for (int i = 0; i < 3; ++i) FirebaseHelper::logEventAdsPaidAdmob(5, "unit", 1, "USD", 1000000);
    runFrames(2);
    // Nine tenths of each amount count: 3 × 1,000,000 × 0.9 = 2,700,000. Divided by 1,000,000,000,
    // one sale makes the 0.0009 reported below.
    EXPECT_EQ(Settings::getFloat("mem_paid_admob_ltv"), 2700000);
    EXPECT_EQ(takeEntries("event").back()["params"].dump(),
              R"({"ad_platform":"admob","ad_source":"admob","ad_unit_name":"unit","ad_format":"gift",)"
              R"("value":0.0009,"currency":"USD"})");

    // The sum is stored, so it outlives the restart. The new sale adds 0.001 × 0.9, and 0.0027 +
    // 0.0009 = 0.0036 passes the threshold; the sum then starts again from 0.
    relaunch();
    FirebaseHelper::logEventAdsPaidIron("key", "AdMob Bidding", "banner", "main", 0.001, "us", "home");
    runFrames(2);
    const Json::Items daily = takeEntries("event", "Daily_Ads_Revenue");
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_NEAR(daily[0]["params"]["value"].asDouble(), 0.0036, 1e-9);
    EXPECT_EQ(Settings::getFloat("mem_paid_admob_ltv", -1), 0);
    const Json::Items records = takeEntries("attribution");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["params"]["network"], "admob bidding");
    EXPECT_EQ(records[1]["params"]["network"], "googleadmob");
}

TEST_F(EventsTest, ADivisorOfZeroOrLessIsIgnored) {
    // With a sound divisor 100 × 0.9 / 1000 gives 0.09. For 0 and -5 the divisor falls back to
    // 1,000,000,000 and gives 9e-8. The stored value is 0 as well, so it cannot help out.
    for (const auto& [divisor, value] : {std::pair{0, 9e-8}, {-5, 9e-8}, {1000, 0.09}}) {
        setRemote(fmt::format(R"({{"ads_region_android": {{"default": {{"ad_va_divide": {}}}}}}})", divisor));
        install({{"ad_va_divide", 0}});
        FirebaseHelper::logEventAdsPaidAdmob(0, "unit", 1, "USD", 100);
        EXPECT_DOUBLE_EQ(takeEntries("attribution").at(0)["params"]["revenue"].asDouble(), value);
    }
}

TEST_F(EventsTest, ConversionDataNamesTheSourceAndGoesToTheEventLogOnce) {
    LoopbackServer server;
    server.answer("*", {.body = R"({"status":1})"});
    Device::describeFromText(R"({"attribution": {"media_source": "x_ironsource_int", "campaign": "spring"}})");
    install({{"mem_url_log", server.url()}, {"mem_mediatype", 6}, {"mem_cf_login_iron", 1}});
    EXPECT_EQ(ads->statusLogicIron, 1);
    EXPECT_EQ(Settings::getString("mem_mediacampain"), "spring");

    // The launch has already delivered conversion data once. These three change the stored type
    // but send nothing more, so the server sees a single request, the one with the campaign.
    for (const auto& [source, type] : {std::pair{"restricted", 8}, {"Apple Search Ads", 9}, {"a friend", 10}}) {
        AppsFlyerHelperScript::instance->onConversionDataSuccess(Json::object({{"media_source", source}}).dump());
        EXPECT_EQ(Settings::getInt("mem_mediatype"), type);
    }
    EXPECT_EQ(ads->statusLogicIron, 0);
    Http::waitForReplies(10);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/AdsMaxConversionData");
    // Decoded, the pattern reads campaign, a space, then ":"spring, so the key that is sent ends
    // in a space. That space may be encoded as %20 or as a plus sign.
    EXPECT_THAT(requests[0].body, testing::ContainsRegex("campaign(%20|\\+)%22%3[Aa]%22spring"));
}

}  // namespace
}  // namespace funfair
