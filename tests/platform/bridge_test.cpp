/*
 * Exercises the device bridge with work from several threads: calls into a listener's handlers,
 * messages posted to objects by name, and the journal's entries. Where a test starts threads, it
 * joins them before its last check, so that the final numbers are settled.
 */
#include <atomic>
#include <thread>

#include "engine/net/http.h"
#include "platform/java_listener.h"
#include "platform/journal.h"
#include "support/loopback_server.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using BridgeTest = WorldTest;

TEST_F(BridgeTest, AListenerServesManyThreadsAndNoCallOutlivesIt) {
    std::atomic<int> inside = 0;
    std::atomic<int> calls = 0;
    auto listener = std::make_unique<JavaListener>("example.Listener");
    listener->on("onTick", [&](int step) {
        ++inside;
        // The sleep makes it likely that some handlers are still running when the listener is
        // destroyed.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        calls += step;
        calls.notify_all();
        --inside;
    });

    const JavaObject held = *listener;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([held](const std::stop_token& stop) {
            while (!stop.stop_requested()) held.call("onTick", 1);
        });
    }
    calls.wait(0);
    // The destruction has to wait for handlers under way: one still asleep would leave inside
    // above 0 and raise calls after it is read below.
    listener.reset();
    EXPECT_EQ(inside, 0);
    const int callsAtTheEnd = calls;
    // The copy outlives the listener, so a call through it must do nothing; the four threads keep
    // calling too, until clear() stops and joins them.
    held.call("onTick", 1);
    threads.clear();
    EXPECT_EQ(calls, callsAtTheEnd);
}

TEST_F(BridgeTest, AHandlerMayDestroyItsOwnListener) {
    auto listener = std::make_unique<JavaListener>("example.Listener");
    // The destruction runs inside the call, so it must not wait for its own handler as it does for
    // those of other threads.
    listener->on("onDone", [&] { listener.reset(); });
    listener->call("onDone");
    EXPECT_FALSE(listener);
}

TEST_F(BridgeTest, AMessageFromAnyThreadArrivesInTheNextFrame) {
    struct Receiver : Component {
        void onMessage(std::string_view method, const std::string& text) override {
            heard += fmt::format("{}({})", method, text);
        }
        std::string heard;
    };
    const auto& receiver = Object::create("Helper").add<Receiver>();
    // Joining at once means both messages are posted before the first check, and the one without a
    // receiver must not hold up the next.
    std::jthread([] {
        postJavaMessage("Nobody", "Lost", "");
        postJavaMessage("Helper", "HandleCountry", "de");
    }).join();
    EXPECT_EQ(receiver.heard, "");
    runFrames();
    EXPECT_EQ(receiver.heard, "HandleCountry(de)");
}

TEST_F(BridgeTest, TheJournalKeepsEntriesFromAnyThreadOnceStarted) {
    Journal::addCall("device", "unheard");
    EXPECT_TRUE(Journal::take().empty());

    Journal::start();
    runSeconds(0.5);
    const LoopbackServer server;
    Http::send(HttpRequest::post(server.url("/log"), "hello", "text/plain"), {});
    EXPECT_EQ(Json::array(Journal::take()).dump(),
              R"([{"t":0.5,"kind":"http","method":"POST","url":")" + server.url("/log") + R"(","body":"hello"}])");
    Http::waitForReplies(20);

    const auto addMany = [] {
        for (int i = 0; i < 500; ++i) Journal::addEvent("event", "tick");
    };
    std::size_t taken = 0;
    {
        const std::jthread first(addMany), second(addMany);
        for (int i = 0; i < 100; ++i, runFrames()) taken += Journal::take().size();
    }
    // The inner block has joined both writers, so this last take gets the rest: 2 * 500 entries,
    // none lost or taken twice.
    EXPECT_EQ(taken + Journal::take().size(), 1000u);
}

}  // namespace
}  // namespace funfair
