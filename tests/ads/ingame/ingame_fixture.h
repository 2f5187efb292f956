#pragma once

#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "ads/ingame/content/ingame_ads_setup.h"
#include "ads/support/sdk_fixture.h"
#include "engine/input/input.h"
#include "platform/device.h"

namespace funfair {

/// The SDK with the two in-game services beside it. Every network fills, and the consent form never answers.
class InGameTest : public SdkTest {
protected:
    InGameTest() { Device::describeFromText(R"({"ads": {"default": "fill"}, "consent": null})"); }

    /// Starts the app afresh with only these settings stored, and with the services that `build` makes.
    void launch(const Stored& stored = {}, const Template& build = addInGameAds) {
        if (AdCanvasHelper::instance) AdCanvasHelper::instance->object().destroy();
        if (AdAudioHelper::instance) AdAudioHelper::instance->object().destroy();
        install(stored);
        instantiate(build);
        runFrames();
    }

    /// The arguments of each call of this name into a stand-in since the last look, as JSON.
    Texts callsTo(std::string_view network, std::string_view name) {
        for (const Json& call : takeEntries("call")) calls_.push_back(call);
        Texts arguments;
        std::erase_if(calls_, [&](const Json& call) {
            if (call["target"].asText() != network || call["name"].asText() != name) return false;
            arguments.push_back(call["args"].dump());
            return true;
        });
        return arguments;
    }

    void press(Vec2 from, Vec2 to, double seconds = 0.3) {
        input_feed::press(0, from);
        runSeconds(seconds);
        input_feed::move(0, to);
        input_feed::release(0);
        runFrames(3);
    }

    void setPaused(bool paused) { world.setPaused(paused); }

private:
    Json::Items calls_;
};

}  // namespace funfair
