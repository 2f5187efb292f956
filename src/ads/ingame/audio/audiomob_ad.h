#pragma once

#include <string_view>

#include "ads/ingame/audio/base_ad_audio.h"

namespace funfair {

/// Plays an advertisement with a companion picture, and mutes the game meanwhile. It plays only so many in one run.
class AudiomobAd : public BaseAdAudio {
public:
    /// Its own canvas, and the box on it that the companion fills.
    Ref<ui::Canvas> cvCurrentAd;
    Ref<ui::Box> mediumRectangleBanner;

    AudiomobAd() : BaseAdAudio(AdAudioType::Audiomob) {}

    void onStart() override;
    /// The companion goes where the last one did, whatever the offsets.
    BaseAdAudio& show(int xOffset, int yOffset, int size) override;
    BaseAdAudio& show(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) override;
    BaseAdAudio& updatePosition(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) override;
    /// An advertisement that has begun plays to its end.
    void hideAds() override {}
    bool isShow() const override;

private:
    void request();
    void onAdRequestCompleted(std::string_view result);
    void onAdPlaybackStarted();
    void onAdPlaybackCompleted(std::string_view result);

    int countShow_ = 0;
    bool adRequested_ = false;
};

}  // namespace funfair
