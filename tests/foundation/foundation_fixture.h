#pragma once

#include "desktop/stand_ins/stand_ins.h"
#include "engine/net/http.h"
#include "foundation/content/foundation_setup.h"
#include "foundation/device/game_helper.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "support/world_fixture.h"

namespace funfair {

/// Puts the device services, and nothing of start-up or advertising, in the current world.
inline void startDeviceServices() {
    desktop::installStandIns();
    registerFoundationContent();
    instantiate([](Object& sdk) {
        sdk.name = GameHelper::kObjectName;
        addDeviceServices(sdk);
    });
}

/// Runs frames, giving each request under way a moment to be answered first.
inline void settle(int frames = 8, float patienceSeconds = 10) {
    for (int i = 0; i < frames; ++i) {
        Http::waitForReplies(patienceSeconds);
        World::current().step();
    }
}

template <class... Args, class F>
Callback<Args...> callback(F function) {
    return Callback<Args...>::unowned(std::move(function));
}

class FoundationTest : public WorldTest {
protected:
    FoundationTest() {
        Journal::start();
        startDeviceServices();
    }

    /// The calls into the device since the last look, each as its name and its arguments: `vibrate[60,35]`.
    static std::vector<std::string> deviceCalls() {
        std::vector<std::string> calls;
        for (const Json& entry : Journal::take()) {
            if (entry["kind"] == "call") calls.push_back(entry["name"].asText() + entry["args"].dump());
        }
        return calls;
    }
};

}  // namespace funfair
