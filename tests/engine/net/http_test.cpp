/*
 * Exercises the HTTP client against a loopback server and a simulated world. A component sends the
 * request and collects the replies, while the fixture waits in real time for the transfer and then
 * runs frames, after which the tests look at what arrived. The server's canned answers must be set
 * before the request goes out. An answer marked as held stays unsent until the server is released,
 * which is how timeouts, dead owners and quitting are tested.
 */
#include "engine/net/http.h"

#include <chrono>

#include "engine/scene/object.h"
#include "support/loopback_server.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr float kPatienceSeconds = 20;

// Being a component, it can own a callback and run a routine. Both paths append to the same list,
// so replies stand in the order of delivery.
class Caller : public Component {
public:
    std::vector<HttpReply> replies;

    void ask(HttpRequest request) {
        Http::send(std::move(request), {this, [this](const HttpReply& reply) { replies.push_back(reply); }});
    }
    // The url is taken by value because a coroutine copies its parameters into its own frame; a
    // reference to a temporary would dangle after the first co_await. The first reply's body is
    // the address of the second request, and just the second reply is kept.
    Routine follow(std::string url) {
        const HttpReply link = co_await Http::send(HttpRequest::get(url));
        replies.push_back(co_await Http::send(HttpRequest::get(link.body)));
    }
};

float secondsTakenBy(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

class HttpTest : public WorldTest {
protected:
    // A reply needs both the finished transfer and frames to run in. One call covers one round
    // trip, so a chain of two requests needs two calls.
    void settle() {
        Http::waitForReplies(kPatienceSeconds);
        runFrames();
    }

    // Clearing first makes index 0 the answer to this request. The check before settling proves
    // that sending does not call back at once, and at() throws if nothing came.
    HttpReply fetch(HttpRequest request) {
        caller.replies.clear();
        caller.ask(std::move(request));
        EXPECT_TRUE(caller.replies.empty());
        settle();
        return caller.replies.at(0);
    }

    LoopbackServer server;
    Caller& caller = Object::create("caller").add<Caller>();
};

TEST_F(HttpTest, GetsTheBodyAndHeadersAtTheEndOfARedirect) {
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after 4 bytes.
    const std::string bytes("\x89PNG\0\xff", 6);
    // The redirect carries its own Date so that a mix-up shows: the reply must hold the headers of
    // the last response alone, hence no Location either.
    server.answer("/old", {.status = 302, .headers = {{"Location", "/new"}, {"Date", "never"}}});
    server.answer("/new", {.body = bytes, .headers = {{"Date", "Sun, 20 Dec 2026 13:28:51 GMT"}}});
    // The value contains the separators & and =, a space, a plus and a non-ASCII letter.
    // Unencoded, it would not come back as one pair.
    const HttpReply reply = fetch(HttpRequest::get(server.url("/old?name=" + percentEncoded("a&b=é +"))));

    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, bytes);
    EXPECT_EQ(reply.header("date"), "Sun, 20 Dec 2026 13:28:51 GMT");
    EXPECT_EQ(reply.header("location"), std::nullopt);
    EXPECT_THAT(server.requests().at(0).query, ElementsAre(Pair("name", "a&b=é +")));
}

TEST_F(HttpTest, PostsInEachForm) {
    const std::string bytes("a\0b", 3);
    server.answer("*", {});
    // The order here fixes the indices into the server's log below.
    for (const HttpRequest& request :
         {HttpRequest::postForm(server.url(), R"({"a":"b c"})"), HttpRequest::postForm(server.url(), ""),
          HttpRequest::post(server.url(), bytes, "application/json"),
          HttpRequest::postMultipart(server.url(), {{"who", "me"}, {"save", bytes, "slot.dat"}})}) {
        EXPECT_EQ(fetch(request).error, "");
    }

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 4u);
    for (const auto& request : seen) EXPECT_EQ(request.method, "POST");
    // A space becomes %20 and not a plus sign.
    EXPECT_EQ(seen[0].body, "%7B%22a%22%3A%22b%20c%22%7D");
    EXPECT_EQ(seen[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[1].body, "");
    EXPECT_EQ(seen[2].body, bytes);
    EXPECT_EQ(seen[2].headers.at("content-type"), "application/json");
    // The parts are listed by key and not in sending order, and a file's key includes its file
    // name.
    EXPECT_THAT(seen[3].parts, ElementsAre(Pair("save:slot.dat", bytes), Pair("who", "me")));
}

TEST_F(HttpTest, EveryFailureIsAnAnswerWithItsReason) {
    // The temporary server is gone at the end of this statement, leaving an address whose port it
    // no longer listens on.
    const std::string closedPort = LoopbackServer().url();
    server.answer("/to-file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.answer("/to-ftp", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1:1/"}}});
    // The target is the path itself, so this ends through the limit on redirects and not through
    // an answer.
    server.answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    const std::pair<std::string, std::string> cases[] = {
        {server.url("/missing"), "404"},
        {server.url("/to-file"), "not supported"},
        {server.url("/to-ftp"), "not supported"},
        {server.url("/loop"), "redirects"},
        {"file:///etc/passwd", "not supported"},
        {closedPort, "connect"},
        {"", "empty"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpReply reply = fetch(HttpRequest::get(url));
        EXPECT_THAT(reply.error, HasSubstr(reason)) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST_F(HttpTest, AReplyIsBoundedInSizeAndTime) {
    server.answer("/big", {.body = std::string(100'000, 'x')});
    HttpRequest big = HttpRequest::get(server.url("/big"));
    big.maxReplyBytes = 100'000;
    EXPECT_TRUE(fetch(big).ok());
    // The limit is inclusive: 100,000 bytes pass at a limit of 100,000 and fail at 99,999.
    --big.maxReplyBytes;
    EXPECT_THAT(fetch(big).error, HasSubstr("too long"));

    server.answer("/slow", {.isHeld = true});
    HttpRequest slow = HttpRequest::get(server.url("/slow"));
    slow.timeoutSeconds = 0.05f;
    EXPECT_THAT(fetch(slow).error, HasSubstr("time"));
}

TEST_F(HttpTest, OfflineRequestsFailInALaterFrameAndGoNowhere) {
    // The send hook must stay quiet as well, so a request refused while offline is not announced.
    Http::onSend().add(&caller, [](const HttpRequest&) { ADD_FAILURE(); });
    Http::setReachable(false);
    EXPECT_THAT(fetch(HttpRequest::get(server.url())).error, HasSubstr("offline"));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpTest, ARoutineAwaitsReplies) {
    server.answer("/link", {.body = server.url("/prize")});
    server.answer("/prize", {.body = "teddy"});
    const Task task = caller.run(caller.follow(server.url("/link")));
    // The first round brings the link and lets the routine send its second request; the second
    // round brings the prize.
    settle();
    settle();
    EXPECT_FALSE(task.isRunning());
    EXPECT_EQ(caller.replies.at(0).body, "teddy");
}

TEST_F(HttpTest, NothingReachesADeadOwnerOrAStoppedRoutine) {
    server.answer("*", {.isHeld = true});
    const Task task = caller.run(caller.follow(server.url()));
    // Stopping must hit a request already under way, so wait until the server has seen it.
    ASSERT_TRUE(server.waitForRequests(1));
    task.stop();
    // The answer is still held. If the stopped routine's request still counted as pending, this
    // would last the full 20 seconds instead of under 10.
    EXPECT_LT(secondsTakenBy([&] { settle(); }), kPatienceSeconds / 2);

    Http::send(HttpRequest::get(server.url()), {&caller, [](const HttpReply&) { ADD_FAILURE(); }});
    caller.destroy();
    runFrames();
    server.release();
    settle();
    // Two arrivals prove that the second request really went out, so its callback was silent
    // because the owner died.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(HttpTest, ASilentServerCostsSimulatedTimeOneWaitNotOneAFrame) {
    server.answer("/silent", {.isHeld = true});
    caller.ask(HttpRequest::get(server.url("/silent")));
    const auto waitOften = [&] {
        // Waiting the full 0.1 seconds in each of 300 rounds would take 30 seconds, three times
        // what is allowed below.
        for (int frame = 0; frame < 300; ++frame, runFrames()) Http::waitForReplies(0.1f);
    };
    EXPECT_LT(secondsTakenBy(waitOften), 10);
    EXPECT_TRUE(caller.replies.empty());

    server.release();
    settle();
    EXPECT_EQ(caller.replies.size(), 1u);
}

TEST(Http, NeverDelaysQuitting) {
    LoopbackServer server;
    server.answer("*", {.isHeld = true});
    // No fixture here, since the world has to be destroyed inside the measured action. The server
    // is declared first and so outlives it.
    std::optional<World> world(std::in_place);
    Http::send(HttpRequest::get(server.url()), {});
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_LT(secondsTakenBy([&] { world.reset(); }), 2);
}

}  // namespace
}  // namespace engine
