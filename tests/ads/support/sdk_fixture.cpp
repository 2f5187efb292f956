/*
 * Runs the whole SDK object inside a test and records what it does. A launch goes from install()
 * or relaunch() through create() to buildSdk(), which puts device services, scripted networks,
 * start-up and analytics on one object. Afterwards the networks' calls gather in calls_, the
 * callbacks' states in heard and the journal's entries in journal_. The take methods empty what
 * they read, so the order in which a test looks matters.
 */
#include "ads/support/sdk_fixture.h"

#include "ads/content/overlays.h"
#include "ads/game_ads_helper_bridge.h"
#include "analytics/content/analytics_setup.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/core/strings.h"
#include "foundation/content/foundation_setup.h"
#include "foundation/device/game_helper.h"
#include "foundation/startup/launcher.h"
#include "platform/device.h"
#include "platform/journal.h"

namespace funfair {

SdkTest::SdkTest() {
    desktop::installStandIns();
    registerFoundationContent();
    Journal::start();
}

void SdkTest::addAdvertising(Object& sdk) {
    for (int id : {0, 10, 3, 60, 8}) {
        auto& adapter = sdk.add<ScriptedAdapter>();
        adapter.adsType = id;
        adapter.calls = &calls_;
        adapter.fullAdNetwork = adapter.giftAdNetwork = id == 0 || id == 10 ? "admob" : "other";
        networks_[id] = adapter;
    }
    ads = sdk.add<AdsHelper>();
    for (auto& [id, adapter] : networks_) adapter->advHelper = ads;
    // net() looks in networks_, so the slots can be set only after the first loop has filled it. A
    // later launch overwrites the same five keys, which leaves no adapter of the previous one
    // behind.
    ads->adsAdmob = ads->adsAdmobMy = net(0);
    ads->adsAdmobMyLower = net(10);
    ads->adsIron = net(3);
    ads->adsApplovinMaxMy = net(60);
    ads->adsMyTarget = net(8);
    ads->openAdIdAndroid = "open-unit";
    addAdOverlays(*ads);
    sdk.addChild("Bridge").add<GameAdsHelperBridge>();
}

void SdkTest::buildSdk(Object& sdk) {
    sdk.name = GameHelper::kObjectName;
    addDeviceServices(sdk);
    addAdvertising(sdk);
    addStartUp(sdk);
    sdk.get<Launcher>()->flagShowSplashLoading = 2;
    addAnalytics(sdk);
}

void SdkTest::quit() {
    if (!sdk_) return;
    sdk_->destroy();
    runFrames();
}

void SdkTest::create() {
    quit();
    // Comes after quit(), so that what the old app wrote while stopping is thrown away with the
    // rest.
    Journal::take();
    journal_.clear();
    calls_.clear();
    heard.clear();
    sdk_ = instantiate([this](Object& sdk) { buildSdk(sdk); });
}

void SdkTest::relaunch() {
    create();
    runSeconds(1);
    // Moves the launch's own calls aside, so that takeCalls() starts with what the test itself
    // causes. The journal is left alone: its entries from the launch still turn up in
    // takeEntries().
    launchCalls = std::exchange(calls_, {});
}

void SdkTest::install(const Stored& stored) {
    // The old app has to be gone before the store is emptied, or a late write of its own could
    // land among the new settings.
    quit();
    Settings::removeAll();
    for (const auto& [key, value] : stored) {
        if (const int* number = std::get_if<int>(&value)) {
            Settings::setInt(key, *number);
        } else {
            Settings::setString(key, std::get<std::string>(value));
        }
    }
    relaunch();
}

void SdkTest::skip(double seconds) {
    Time::simulateWallClock(Time::unixMillis() + static_cast<std::int64_t>(seconds * 1000));
}

void SdkTest::setRemote(std::string_view json) {
    const Json values = Json::parse(json).value();
    Json texts;
    for (const auto& [key, value] : values.members()) texts.set(key, value.toText());
    Device::describe(Json::object({{"remote_config", texts}}));
}

AdCallback SdkTest::listener() {
    return {ads.get(), [this](AdState state) { heard.push_back(state); }};
}

bool SdkTest::showFull(std::string_view placement, int level) {
    return ads->showFull(placement, level, {}, listener());
}

// Empties the whole list, then filters the copy. Calls without the word are lost to later looks
// too, so a test that needs two words has to take them together.
Texts SdkTest::takeCalls(std::string_view word) {
    Texts calls = std::exchange(calls_, {});
    std::erase_if(calls, [&](const std::string& call) { return !strings::contains(call, word); });
    return calls;
}

Json::Items SdkTest::takeEntries(std::string_view kind, std::string_view prefix) {
    // Sorts new entries by kind first, so that asking for one kind keeps the others for later.
    // Within the kind asked for, entries without the prefix are dropped for good.
    for (const Json& entry : Journal::take()) journal_[entry["kind"].asText()].push_back(entry);
    Json::Items entries = std::exchange(journal_[std::string(kind)], {});
    std::erase_if(entries, [&](const Json& entry) { return !entry["name"].asText().starts_with(prefix); });
    return entries;
}

Texts SdkTest::takeEvents(std::string_view prefix, std::string_view kind) {
    Texts names;
    for (const Json& entry : takeEntries(kind, prefix)) names.push_back(entry["name"].asText());
    return names;
}

}  // namespace funfair
