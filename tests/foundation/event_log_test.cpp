/*
 * Checks that analytics events reach their server in the expected format and that undelivered ones
 * survive in log.dat until a later launch. An event is posted at once; when it is refused,
 * unreachable or still unanswered at quit, it becomes a line of the queue, which pushMemLog or a
 * later delivery sends on, one request at a time. The data folder and the server outlive each
 * simulated launch, so a test can plant queue lines beforehand, restart, and compare both the
 * requests and the remaining lines.
 */
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "foundation/server/log_event_api.h"
#include "foundation/settings/game_resources.h"
#include "foundation_fixture.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace funfair::server {
namespace {

using namespace testing;

// Wall clock in milliseconds. Queue lines carry this unit, while createTime in the login query is
// in seconds, 1772452800.
constexpr std::int64_t kNow = 1'772'452'800'000;
constexpr std::int64_t kThreeDays = 259'200'000;
// The body alone is not enough: the same body under status 500 counts as a refusal.
const LoopbackServer::Answer kAccept{.body = R"({"status":1})"};

/// Launches the device services again and again on one data folder.
class EventLogTest : public Test, public ErrorTrap {
protected:
    // Ends the previous world and starts a new one on the same folder. The settings and the
    // server's address are in place before the services start, and the clock is fixed last, so
    // events logged by a test are stamped with kNow.
    void launch() {
        world.reset();
        world.emplace();
        Settings::open(folder.path());
        Device::describe(Json::object({{"event_log_url", server.url()}}));
        startDeviceServices();
        settle();
        Time::simulateWallClock(kNow);
    }

    static LogEventApi& log() { return LogEventApi::instance(); }

    // A file that does not exist reads as an empty queue, and the newline after the last entry
    // adds no line.
    std::vector<std::string> queueLines() const {
        std::vector<std::string> lines = strings::split(files::read(folder / "log.dat").value_or(""), "\n");
        std::erase(lines, "");
        return lines;
    }

    // Builds a queue line as time, tries, address and body, parted by ";s;". For example, line(0,
    // 1, "first") starts with 1772452800000;s;1;s; and ends with the body {}.
    std::string line(std::int64_t age, int tries, std::string_view name) const {
        return fmt::format("{};s;{};s;{};s;{{}}\n", kNow - age, tries, server.url(fmt::format("/{}", name)));
    }

    std::vector<std::string> pathsRequested() const {
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) paths.push_back(request.path);
        return paths;
    }

    // Members are destroyed in reverse order, so the world goes first, while its folder and server
    // still exist.
    TemporaryFolder folder;
    LoopbackServer server;
    std::optional<World> world;
};

TEST_F(EventLogTest, SpeaksTheServersFormat) {
    server.answer("*", kAccept);
    launch();
    // These characters have a meaning of their own in a query, so they arrive whole only if each
    // value is encoded.
    GameHelper::instance->adsIdentify = "a&b=c #";
    GameHelper::instance->countryCode = "u s";
    Settings::setInt("game_res_gold", 100);

    // Each row holds a call, its path and the body before percent encoding. Calls that name no
    // level report 1, the purchase row expects a fixed word in place of the token passed in, and
    // spending 150 of 100 gold is reported as -50.
    const std::tuple<std::function<void()>, const char*, const char*> events[] = {
        {[] { log().logLogin(); }, "/login", R"({"country":"u s"})"},
        {[] { log().logLevel(3, "tower", LevelDifficulty::Hard, LevelPassStatus::WinAgain, 42, "menu"); }, "/logLevel",
         R"({"level":3,"mode":"tower","levelDifficulty":"Hard","duration":"42","passLevelStatus":"WinAgain",)"
         R"("where":"menu"})"},
        {[] { log().logInApp("gems", "t1", "secret", "USD", 2, "shop"); }, "/logInApp",
         R"({"level":1,"productId":"gems","transactionId":"t1","purchaseToken":"purchaseToken",)"
         R"("currencyCode":"USD","price":2,"where":"shop"})"},
        {[] { GameResources::addResource(ResourceType::Gold, -150, "hat"); }, "/logResource",
         R"({"level":1,"flowType":"sink","itemType":"gold","itemId":1,"currency":"gold","amount":-150,)"
         R"("valueBefore":100,"valueAfter":-50,"dictionaryDetail":"hat"})"},
        {[] { log().logSessionMode(2, "m", kNow, kNow + 1, 1); }, "/logSessionMode",
         R"({"level":2,"mode":"m","startTime":1772452800000,"endTime":1772452800001,"duration":1})"},
        {[] { log().logAds(AdsTypeLog::Reward, "gift_x"); }, "/logAd",
         R"({"level":1,"typeAd":"Reward","where":"gift_x","count":1})"},
    };
    for (const auto& [send, path, body] : events) {
        send();
        // Each event must arrive before the next is sent, because the checks look at the last
        // request.
        settle(2);
        EXPECT_EQ(server.requests().back().path, path);
        EXPECT_EQ(server.requests().back().body, percentEncoded(body));
    }

    const LoopbackServer::Request login = server.requests().front();
    EXPECT_EQ(login.headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_THAT(login.query,
                IsSupersetOf({Pair("gameid", "4827"), Pair("deviceid", "a&b=c #"), Pair("version", "28"),
                              Pair("platform", "ANDROID"), Pair("country", "u s"), Pair("createTime", "1772452800")}));
    EXPECT_THAT(queueLines(), IsEmpty());
}

TEST_F(EventLogTest, WhatWasRefusedArrivesInOrderAfterARestart) {
    // Holds a newline and the queue's own field separator, either of which would break the entry
    // apart if written raw.
    const std::string awkward = "a\n\"b\";s;s;\t\\";
    const LoopbackServer::Answer refusals[] = {{.status = 500, .body = kAccept.body}, {.body = "\xff\xfe garbage"}};
    launch();
    for (const auto& refusal : refusals) {
        server.answer("*", refusal);
        log().logAds(AdsTypeLog::Interstitial, awkward);
        settle();
    }
    // This login never reaches the server, so it shows up among the requests just once, after the
    // restart.
    Http::setReachable(false);
    log().logLogin();
    settle();

    ASSERT_THAT(queueLines(), SizeIs(3));
    const auto first = ObjectLog::fromData(queueLines()[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(Json::parse(first->jsonData).value()["where"].asText(), awkward);

    server.answer("*", kAccept);
    launch();
    log().pushMemLog();
    settle();
    const auto requests = server.requests();
    ASSERT_THAT(pathsRequested(), ElementsAre("/logAd", "/logAd", "/logAd", "/logAd", "/login"));
    // Requests 0 and 1 are the refused originals, 2 and 3 their repeats, which must carry
    // identical bodies.
    EXPECT_EQ(requests[2].body, requests[0].body);
    EXPECT_EQ(requests[3].body, requests[1].body);
    EXPECT_THAT(queueLines(), IsEmpty());
}

TEST_F(EventLogTest, OnlyDamagedLinesAndOldOftenRefusedOnesAreDropped) {
    // An entry is dropped only when it has at least four tries and is more than three days old:
    // "young" is exactly three days old and "seldom" has three tries, so both stay. The other
    // lines have too few fields, too many, or a try count that is no number. The last one has no
    // newline, yet the login queued after it must remain a line of its own.
    files::write(folder / "log.dat", line(kThreeDays + 1, 4, "expired") + line(kThreeDays, 4, "young") +
                                         "1;s;2;s;three\n1;s;x;s;u;s;{}\n1;s;2;s;3;s;4;s;5\n\x01\xff\n" +
                                         line(100 * kThreeDays, 3, "seldom") + "17724;s;0;s;cut sho");
    launch();
    log().logLogin();
    settle();

    server.answer("*", kAccept);
    launch();
    log().pushMemLog();
    settle();
    EXPECT_THAT(pathsRequested(), ElementsAre("/login", "/young", "/seldom", "/login"));
}

TEST_F(EventLogTest, AServerThatHangsCostsOneAttemptAndNoEvent) {
    files::write(folder / "log.dat", line(0, 0, "first") + line(0, 0, "second"));
    server.answer("*", {.body = kAccept.body, .isHeld = true});
    launch();
    log().pushMemLog();
    ASSERT_TRUE(server.waitForRequests(1));
    // No reply can come, so the frames run without waiting for one.
    settle(8, 0);
    world.reset();
    // The try is already on disk when the world ends, and the second entry was not attempted while
    // the first hung.
    EXPECT_EQ(files::read(folder / "log.dat"), line(0, 1, "first") + line(0, 0, "second"));
}

TEST_F(EventLogTest, AnEventThatIsUnansweredAtQuitIsSentByTheNextLaunch) {
    server.answer("/login", kAccept);
    // Once released, this answer lacks the accepting status and so counts as a refusal.
    server.answer("/logAd", {.isHeld = true});
    launch();
    log().logLogin();
    settle();
    log().logAds(AdsTypeLog::Reward, "x");
    ASSERT_TRUE(server.waitForRequests(2));
    world->announceQuit();
    // The login was already accepted, so quitting saves the unanswered ad event alone.
    EXPECT_THAT(queueLines(), SizeIs(1));
    server.release();
    settle();
    EXPECT_THAT(queueLines(), ElementsAre(HasSubstr("/logAd?"))) << "a late refusal must not queue it again";

    server.answer("/logAd", kAccept);
    launch();
    log().pushMemLog();
    settle();
    EXPECT_THAT(pathsRequested(), ElementsAre("/login", "/logAd", "/logAd"));
    EXPECT_THAT(queueLines(), IsEmpty());
}

TEST_F(EventLogTest, ADeliveredEventSetsTheQueueMoving) {
    files::write(folder / "log.dat", line(0, 0, "waiting"));
    server.answer("*", kAccept);
    launch();
    // Nothing calls pushMemLog here; the accepted login alone makes the waiting entry follow.
    log().logLogin();
    settle();
    EXPECT_THAT(pathsRequested(), ElementsAre("/login", "/waiting"));
}

TEST_F(EventLogTest, SwitchedOffItStillSendsTheQueueButWithoutAnAddressNothingLeaves) {
    files::write(folder / "log.dat", line(0, 0, "waiting"));
    server.answer("*", kAccept);
    launch();
    Device::describeFromText(R"({"event_log_url": ""})");
    log().logAds(AdsTypeLog::Reward, "x");
    log().pushMemLog();
    settle();
    EXPECT_THAT(pathsRequested(), IsEmpty());
    // The new ad event was neither sent nor queued; the one line is the entry planted at the
    // start.
    EXPECT_THAT(queueLines(), SizeIs(1));

    Settings::setString("mem_url_log", server.url());
    Settings::setInt("mem_flag_log", 0);
    log().logAds(AdsTypeLog::Reward, "x");
    log().pushMemLog();
    settle();
    EXPECT_THAT(pathsRequested(), ElementsAre("/waiting"));
    // Two ad events leave the counter at 3 although neither was sent, so counting goes on while
    // logging is off.
    EXPECT_EQ(Settings::getInt("gameResCountAds"), 3);
}

}  // namespace
}  // namespace funfair::server
