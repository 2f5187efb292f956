/*
 * Drives the server client against a web server that runs inside the test, so replies, headers and
 * failures are exact. A test registers answers by path, sends requests through the shared
 * ApiManager or GiftCodeAPI, and calls settle so that the callbacks arrive before anything is
 * checked. Plain replies gather in one list in order of arrival, with a fixed word for a failure.
 */
#include "engine/storage/files.h"
#include "foundation/server/gift_code_api.h"
#include "foundation_fixture.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace funfair::server {
namespace {

using namespace testing;

class ServerClientTest : public FoundationTest {
protected:
    ApiResult record() {
        return callback<bool, const std::string&>(
            [this](bool succeeded, const std::string& text) { answers.push_back(succeeded ? text : "failed"); });
    }

    LoopbackServer server;
    ApiManager& api = *ApiManager::instance;
    std::vector<std::string> answers;
};

TEST_F(ServerClientTest, TheOnlineClockTakesOnlyARealDateAndGivesLocalTime) {
    const std::int64_t moment = Calendar{2026, 12, 20, 13, 28, 51}.toUnixMillis();
    // The zone is 7 × 60 = 420 minutes ahead, which is 25,200,000 ms: the amount the first case
    // expects on top of the moment in the header.
    Time::simulateWallClock(Time::unixMillis(), 7 * 60);
    Device::describe(Json::object({{"clock_url", server.url("/")}}));

    const std::pair<LoopbackServer::Answer, std::int64_t> cases[] = {
        {{.headers = {{"Date", "Sun, 20 Dec 2026 13:28:51 GMT"}}}, moment + 25'200'000},
        {{.status = 500, .headers = {{"Date", "Sun, 20 Dec 2026 13:28:51 GMT"}}}, -1},
        {{.headers = {{"Date", "Sun, 31 Feb 2026 13:28:51 GMT"}}}, -1},
        {{.headers = {{"Date", "Sun, -1 Dec -026 xx:99:51 GMT"}}}, -1},
        {{.headers = {{"Date", "yesterday"}}}, -1},
        {{}, -1},
    };
    for (const auto& [answer, expected] : cases) {
        server.answer("/", answer);
        // A fresh list for each case, matched against exactly one pair, also catches a callback
        // that comes twice or not at all.
        std::vector<std::pair<bool, std::int64_t>> heard;
        api.getTimeOnline(callback<bool, std::int64_t>([&](bool ok, std::int64_t ms) { heard.emplace_back(ok, ms); }));
        settle(2);
        EXPECT_THAT(heard, ElementsAre(Pair(expected != -1, expected)));
    }
}

TEST_F(ServerClientTest, RepliesOfSixCharactersAreCachedAndServedWithoutARequest) {
    server.answer("/five", {.body = "12345"});
    server.answer("/six", {.body = "123456"});
    for (int round = 0; round < 2; ++round) {
        for (const char* path : {"/five", "/six"}) {
            api.getRequest(server.url(path), record(), {.isgetCache = true, .isCache = true});
            settle(15);
        }
    }
    EXPECT_THAT(answers, ElementsAre("12345", "123456", "12345", "123456"));
    // Five characters are too few to be kept, so /five is asked for in both rounds and /six only
    // in the first: 2 + 1 = 3 requests.
    EXPECT_THAT(server.requests(), SizeIs(3));
}

TEST_F(ServerClientTest, AFormCarriesItsFilesAndFailsIfOneIsMissing) {
    const TemporaryFolder folder;
    files::write(folder / "save.bin", "bytes");
    server.answer("/upload", {.body = "thanks"});
    api.postRequest(server.url("/upload"), {{"who", "me"}}, {{"file", folder / "save.bin"}}, record());
    settle();
    api.postRequest(server.url("/upload"), {}, {{"file", folder / "gone.bin"}}, record());
    settle();

    EXPECT_THAT(answers, ElementsAre("thanks", "failed"));
    // Only the first upload is looked at. A file's part is named by its field and its file name,
    // without the folder.
    EXPECT_THAT(server.requests().at(0).parts, UnorderedElementsAre(Pair("who", "me"), Pair("file:save.bin", "bytes")));
}

TEST_F(ServerClientTest, TypedRequestsOfOneMomentEachGetTheirOwnAnswer) {
    server.answer("/good", {.body = R"({"status":1,"rewards":[{"amount":5,"type":0}]})"});
    server.answer("/bad", {.body = "<html>"});
    GiftCodeAPI& gifts = GiftCodeAPI::instance();
    std::vector<int> amounts;
    const auto listen = callback<const GiftCodeOb*>(
        [&](const GiftCodeOb* gift) { amounts.push_back(gift ? gift->rewards.at(0).amount : -1); });

    // Both requests are sent before settle, so their answers are pending together. The reply that
    // is not JSON must reach its listener as null, noted as -1, without disturbing the 5 of the
    // other.
    for (const char* path : {"/good", "/bad"}) gifts.getRequest(gifts.addQueueCallback(7, listen), server.url(path));
    gifts.check("FREE", listen);
    settle();
    EXPECT_THAT(amounts, UnorderedElementsAre(5, -1, -1));
}

}  // namespace
}  // namespace funfair::server
