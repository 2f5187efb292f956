#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/ingame/audio/base_ad_audio.h"

namespace funfair {

/// Plays an advertisement behind a small icon, over the game's own sound, as soon as the library has one.
class OdeeoAd : public BaseAdAudio {
public:
    OdeeoAd() : BaseAdAudio(AdAudioType::Odeeo) {}

    void onStart() override;
    void onCmpOk(const std::string& iAbtCv2String) override;
    void onPause(bool paused) override;
    BaseAdAudio& show(int xOffset, int yOffset, int size) override;
    BaseAdAudio& show(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) override;
    BaseAdAudio& updatePosition(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) override;
    /// Stops waiting for an advertisement.
    void hideAds() override;
    void close() override;

private:
    enum class State { Idle, Waiting, Showing };

    /// Makes the icon if there is none, places it, and shows it now or when it can. `variant` is for the log.
    void showIcon(int variant, const std::function<void()>& place);
    void createIcon();
    void play();

    void onInitializationFinished();
    void adOnAvailabilityChanged(bool isAvailable);
    void adOnShow();
    void adOnClose(std::string_view reason);

    bool isInit_ = false;
    bool isCreateAd_ = false;
    State stateShowAd_ = State::Idle;
    /// An advertisement is ready and has not been shown.
    bool isAdOk_ = false;
    /// Consent that came before the library was ready for it.
    std::string memiAbtCv2String_;
};

}  // namespace funfair
