#include "ads/ingame/audio/audiomob_ad.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "foundation/util/ads_process_cb.h"
#include "platform/audio_ad_clients.h"
#include "platform/registry.h"

namespace funfair {
namespace {

constexpr float kSecondUnmuteSeconds = 0.05f;

AudiomobClient& client() {
    return platform::get<AudiomobClient>();
}

void unmute() {
    audio::setListenerVolume(1);
}

}  // namespace

void AudiomobAd::onStart() {
    client().requestStarted.add(this, [this] { adRequested = true; });
    client().requestCompleted.add(this, &AudiomobAd::OnAdRequestCompleted);
    client().playbackStarted.add(this, &AudiomobAd::OnAdPlaybackStarted);
    client().playbackCompleted.add(this, &AudiomobAd::OnAdPlaybackCompleted);
    client().skipButtonAvailable.add(this, [] { Log::debug("mysdk: adau AudiomobAd OnSkipButtonAvailable"); });
    const auto logAvailability = [](bool available) {
        Log::debug("mysdk: adau AudiomobAd GetAdAvailability adAvailability={}", spelled(available));
    };
    client().getAdAvailability({this, logAvailability});
}

bool AudiomobAd::isShow() const {
    return CountShow < AdAudioHelper::Instance->CfCountShowAudioMob;
}

BaseAdAudio& AudiomobAd::show(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) {
    Log::debug("mysdk: adau AudiomobAd show1");
    canvas = cv;
    rect = rectTf;
    if (!cv || !rectTf) return *this;
    updatePos(cv, rectTf);
    request();
    return *this;
}

BaseAdAudio& AudiomobAd::show(int, int, int) {
    Log::debug("mysdk: adau AudiomobAd show2");
    if (rect) mediumRectangleBanner->setPlace(rect->place());
    request();
    return *this;
}

BaseAdAudio& AudiomobAd::updatePos(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) {
    if (!cv || !rectTf) return *this;
    canvas = cv;
    cvCurrAd->referenceSize = cv->referenceSize;
    cvCurrAd->match = cv->match;
    mediumRectangleBanner->setPlace(rectTf->place());
    return *this;
}

void AudiomobAd::request() {
    object().setActive(true);
    if (!adRequested) client().requestAndPlayAd(*mediumRectangleBanner);
}

void AudiomobAd::OnAdRequestCompleted(std::string_view result) {
    adRequested = false;
    Log::debug("mysdk: adau AudiomobAd OnAdRequestCompleted adRequestResult={}", result);
}

void AudiomobAd::OnAdPlaybackStarted() {
    adRequested = false;
    ++CountShow;
    audio::setListenerVolume(0);
    AdAudioHelper::Instance->onShowAd();
    Log::debug("mysdk: adau AudiomobAd OnAdPlaybackStarted");
}

void AudiomobAd::OnAdPlaybackCompleted(std::string_view result) {
    unmute();
    AdAudioHelper::Instance->onCloseAd();
    // Once more, in case the library sets the volume itself after this event.
    AdsProcessCB::Enqueue({this, unmute}, kSecondUnmuteSeconds);
    Log::debug("mysdk: adau AudiomobAd OnAdPlaybackCompleted adPlaybackResult={}", result);
}

}  // namespace funfair
