#pragma once

#include <map>

#include "ads/ads_helper.h"
#include "ads/support/scripted_adapter.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "support/world_fixture.h"

namespace funfair {

using Texts = std::vector<std::string>;
using States = std::vector<AdState>;
using Stored = std::vector<std::pair<std::string, Settings::Value>>;

/// The real SDK object on the desktop's stand-ins, without the splash, and with scripted networks 0, 10, 3, 60 and 8.
class SdkTest : public WorldTest {
protected:
    SdkTest();

    /// Starts the app afresh with only these settings stored, and runs it for a second.
    void install(const Stored& stored = {});
    /// The same, keeping what the last launch stored.
    void relaunch();
    /// Stops just after the creation steps.
    void create();
    /// Moves the wall clock on, without running frames.
    void skip(double seconds);
    /// A value that is not a text is served as its JSON.
    static void setRemote(std::string_view json);

    ScriptedAdapter& net(int id) { return *networks_.at(id); }
    /// Adds to `heard`.
    AdCallback listener();
    bool showFull(std::string_view placement = "Next", int level = 5);
    int showGift() { return ads->showGift("prize", 5, listener()); }

    /// The networks' calls since the last look that contain `word`.
    Texts takeCalls(std::string_view word);
    /// The journal's entries of this kind since the last look whose names begin with `prefix`, or just those names.
    Json::Items takeEntries(std::string_view kind, std::string_view prefix = {});
    Texts takeEvents(std::string_view prefix = {}, std::string_view kind = "event");

    Ref<AdsHelper> ads;
    States heard;
    /// What the networks were asked during the launch.
    Texts launchCalls;

private:
    /// Adds the networks and the facade, and sets `ads`.
    virtual void addAdvertising(Object& sdk);
    void buildSdk(Object& sdk);
    void quit();

    Ref<Object> sdk_;
    std::map<int, Ref<ScriptedAdapter>> networks_;
    Texts calls_;
    std::map<std::string, Json::Items, std::less<>> journal_;

    void TearDown() override { quit(); }
};

}  // namespace funfair
