// The bridges and their proxies, on plug-ins that a test speaks for.

#include <atomic>
#include <thread>

#include "ads/networks/admob_low/low_bridge.h"
#include "ads/networks/dormant/max_bridge.h"
#include "ads/networks/dormant/native_proxies.h"
#include "ads/networks/dormant/open_ad_bridge.h"
#include "ads/networks/twins/twin_bridge.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A Java class that takes any call, and keeps the listeners that its objects were made with.
class AnyClass : public JavaPeer, public std::enable_shared_from_this<AnyClass> {
public:
    AnyClass(std::string_view name, std::vector<JavaObject>& listeners) : name_(name), listeners_(listeners) {}

    std::string className() const override { return name_; }
    JavaValue field(std::string_view) override { return JavaObject(); }
    JavaValue invoke(std::string_view method, const JavaArgs& args) override {
        // The second constructor argument is the listener, so the vector fills in the order in
        // which the proxies are made, and listeners[i] speaks for the i-th plug-in object.
        if (method == kConstructor) listeners_.push_back(args.at(1).as<JavaObject>());
        // Every call answers with the object itself, so a further call on the answer lands here
        // too. shared_from_this needs shared ownership, which the make_shared in the fixture
        // gives.
        return JavaObject(shared_from_this());
    }

private:
    std::string name_;
    std::vector<JavaObject>& listeners_;
};

// Stands the queue up before a bridge can be made and provides the plug-in classes by name, so a
// proxy finds an AnyClass where a device would have the real plug-in.
class BridgeTest : public WorldTest {
protected:
    BridgeTest() {
        Object::create("Queue").add<MainThreadQueue>();
        for (const std::string_view name : {kJavaPlayerClass,
                                            {AdmobProxy::adsAdmobMyName},
                                            {AdsMyTargetAndroid::adsMyTargetName},
                                            {MaxAndroid::adsMaxMyName},
                                            {dormant::FacebookNative::kPluginClass}}) {
            JavaClass::provide(std::make_shared<AnyClass>(name, listeners));
        }
    }

    template <class Bridge>
    Bridge& add() {
        return Object::create("Unnamed").add<Bridge>();
    }
    void note(AdRelay& relay, std::string word) {
        subscriptions.add(relay, [this, word](const AdReport& report) { heard.push_back(word + report.err); });
    }

    std::vector<JavaObject> listeners;
    std::vector<std::string> heard;
    // Declared last and so destroyed first, which ends the subscriptions while the vector they
    // write to still exists.
    Subscriptions subscriptions;
};

TEST_F(BridgeTest, CallbacksOfManyThreadsReachTheMainOneCompleteAndInOrder) {
    // Too large for 32 bits, so a value cut short on its way would show in the check of the first
    // value.
    constexpr std::int64_t kFirst = 5'000'000'000;
    constexpr int kCount = 500;
    // The order of these three fixes listeners 0 to 2 and must match the order of the events array
    // below.
    add<AdmobBridge>();
    add<AdmobLowBridge>();
    add<AdsMyTargetBridge>();

    std::array<std::vector<std::int64_t>, 3> paid;
    const std::array events{&AdmobBridge::events, &AdmobLowBridge::events, &AdsMyTargetBridge::events};
    for (std::size_t i = 0; i < events.size(); ++i) {
        subscriptions.add(events[i]->onInterstitial.paid, [&, i, main = std::this_thread::get_id()](auto& report) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            paid[i].push_back(report.valueMicros);
        });
    }
    int clicks = 0;
    // The counter is a plain int, so it is raised on the main thread through onMainThread.
    // Listener 1 calls onClick too, but that goes to the events of AdmobLowBridge, so the count is
    // 500 and not 1000.
    subscriptions.add(AdmobBridge::events.onBn.click,
                      onMainThread<const AdReport&>({AdmobBridge::instance.get(), [&](auto&) { ++clicks; }}));

    std::atomic<int> running = 3;
    std::vector<std::jthread> plugins;
    for (int i = 0; i < 3; ++i) {
        plugins.emplace_back([&, i] {
            for (std::int64_t value = kFirst; value < kFirst + kCount; ++value) {
                if (i == 2) {
                    listeners[i].call("onFullPaidEvent", 1, "USD", value);
                } else {
                    listeners[i].call("onPaidEvent", 4, "full_a", "id", 1, "USD", value);
                    listeners[i].call("onClick", 0, "bn_a", "id");
                }
            }
            --running;
        });
    }
    // Subscribing and leaving go on here while the plug-ins raise the same events from their
    // threads, so the subscriber lists change under the calls.
    while (running > 0) {
        Subscriptions passing;
        passing.add(AdmobBridge::events.onBn.click, [](const AdReport&) {});
        passing.add(AdsMyTargetBridge::events.onInterstitial.paid, [](const AdReport&) {});
        runFrames();
    }
    // Reports queued after the last frame of the loop need this one more run.
    runFrames();

    EXPECT_EQ(clicks, kCount);
    for (const auto& values : paid) {
        ASSERT_THAT(values, SizeIs(kCount));
        EXPECT_EQ(values.front(), kFirst);
        EXPECT_TRUE(std::ranges::is_sorted(values));
    }
}

TEST_F(BridgeTest, ABridgeMayGoWhileItsPluginIsCalling) {
    AdmobBridge& bridge = add<AdmobBridge>();
    note(AdmobBridge::events.onReward.loaded, "loaded");
    {
        // The thread is joined at the closing brace, so its 2000 calls are over before the second
        // runFrames.
        const std::jthread plugin([&] {
            for (int i = 0; i < 2000; ++i) listeners[0].call("onLoaded", 5, "gift_a", "id");
        });
        bridge.object().destroy();
        runFrames();
    }
    runFrames();
    // How many reports got through before the destruction depends on timing, so they are dropped,
    // and the check rests on a call made when the bridge is surely gone.
    heard.clear();
    listeners[0].call("onLoaded", 5, "gift_a", "id");
    runFrames();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(BridgeTest, EachProxyRoutesOnlyItsOwnTypesAndAClickGoesFirst) {
    add<AdmobBridge>();
    add<AdmobLowBridge>();
    const MaxAndroid max;
    for (BridgeEvents* events : {&AdmobBridge::events, &AdmobLowBridge::events, &MaxBridge::events}) {
        note(events->onOpenAd.showed, "open");
        note(events->onReward.reward, "reward");
        note(events->onInterstitial.reward, "never");
        note(events->onBn.failedToShow, "never");
        note(events->onNativeFull.failedToShow, "failed ");
        note(events->onNativeFull.click, "click");
    }
    // One row for each listener, in the order of creation. The click is called last but stands
    // first, as it is passed ahead of the reports that wait.
    const std::vector<std::string> expected[] = {
        {"click", "reward", "reward", "open", "failed why"},
        {"click", "reward", "reward", "failed why"},
        {"click", "open", "failed why"},
    };
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        for (int type = -1; type <= 8; ++type) {
            for (const char* name : {"onRewarded", "onDesTroyAd", "onShowed"}) listeners[i].call(name, type, "a", "id");
        }
        for (const int type : {0, 3}) listeners[i].call("onShowFail", type, "a", "id", "why");
        listeners[i].call("onClick", 3, "a", "id");
        runFrames();
        EXPECT_EQ(std::exchange(heard, {}), expected[i]) << i;
    }
}

TEST_F(BridgeTest, AnEventNeedsASubscriberWhenItComesAndGoesToThoseOfTheRaise) {
    AdsMyTargetBridge& bridge = add<AdsMyTargetBridge>();
    FormatEvents& events = AdsMyTargetBridge::events.onInterstitial;
    // No one subscribes yet, so this report is dropped when it comes, although a subscriber is
    // there before the frames run.
    listeners[0].call("onFullLoadFail", "unheard");
    {
        Subscriptions leaving;
        leaving.add(events.loadFail, [](const AdReport&) { FAIL(); });
        // A subscriber is present, so the report is queued. By the time the frames run that
        // subscriber has left and the one below has joined, so the latter hears "one" and FAIL is
        // not reached.
        listeners[0].call("onFullLoadFail", "one");
    }
    note(events.loadFail, "");
    note(events.paid, "never");
    bridge.onMessage("iOSCBonFullLoadFail", "two");
    bridge.onMessage("iOSCBFullPaid", "1;USD;5");
    runFrames();
    EXPECT_THAT(heard, ElementsAre("one", "two"));
}

TEST_F(BridgeTest, ASecondCopyIsInertAndOneWithoutItsPluginDoesNothing) {
    EXPECT_EQ(add<AdsMyTargetBridge>().object().name, "AdsMyTargetBridge");
    // The copy keeps the name that add() gave it and makes no plug-in object, so the listener
    // count stays at 1.
    EXPECT_EQ(add<AdsMyTargetBridge>().object().name, "Unnamed");
    EXPECT_THAT(listeners, SizeIs(1));

    AdsMyYandexBridge& yandex = add<AdsMyYandexBridge>();
    EXPECT_THAT(takeWarnings(), SizeIs(1));
    yandex.loadGift("id");
    EXPECT_FALSE(yandex.showGift());
}

TEST_F(BridgeTest, TheDormantPathsPassAnswersOn) {
    OpenAdBridge& open = add<OpenAdBridge>();
    note(OpenAdBridge::events.onOpenAd.loadFail, "");
    open.load("1234", false);
    open.load("12345", false);
    OpenAdAndroid().onLoadFail("from the proxy");

    dormant::FacebookNative native;
    native.handleOnNativeLoadFail.subscribe(this,
                                            [&](auto* sender) { heard.push_back(sender == &native ? "fb" : ""); });
    // OpenAdBridge and its proxy leave no listener here, so the one of FacebookNative has index 0
    // and the one of MaxAndroid index 1.
    listeners[0].call("onNativeLoadFail", "why");

    const MaxAndroid max;
    subscriptions.add(MaxBridge::events.onOpenAd.paid,
                      [&](const AdReport& paid) { heard.push_back(fmt::format("{} {}", paid.netName, paid.value)); });
    listeners[1].call("onPaidEvent", 7, "a", "id", "net", "open", "here", "there", 0.25);
    runFrames();
    EXPECT_THAT(heard, ElementsAre("Path not correct", "from the proxy", "fb", "net 0.25"));
}

}  // namespace
}  // namespace funfair
