/*
 * Plays audio advertisements through the Audiomob client, with a companion banner placed over a
 * box of the level. A show call places the banner and requests an advertisement; the rest happens
 * in the client's events, which onStart must have subscribed to first. Playback mutes the game and
 * its end restores the sound, and both tell AdAudioHelper so that the gap to the next one
 * restarts. The adRequested_ flag, set and cleared by those events, keeps requests from
 * overlapping.
 */
#include "ads/ingame/audio/audiomob_ad.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "foundation/util/main_thread_queue.h"
#include "platform/audio_ad_clients.h"
#include "platform/registry.h"

namespace funfair {
namespace {

constexpr float kSecondUnmuteSeconds = 0.05f;

AudiomobClient& client() {
    return platform::get<AudiomobClient>();
}

void unmute() {
    // Sets full volume, not the volume from before the advertisement, so a lower listener volume
    // set elsewhere is lost.
    audio::setListenerVolume(1);
}

}  // namespace

void AudiomobAd::onStart() {
    client().requestStarted.add(this, [this] { adRequested_ = true; });
    client().requestCompleted.add(this, &AudiomobAd::onAdRequestCompleted);
    client().playbackStarted.add(this, &AudiomobAd::onAdPlaybackStarted);
    client().playbackCompleted.add(this, &AudiomobAd::onAdPlaybackCompleted);
    client().skipButtonAvailable.add(this, [] { Log::debug("mysdk: adau AudiomobAd OnSkipButtonAvailable"); });
    const auto logAvailability = [](bool available) {
        Log::debug("mysdk: adau AudiomobAd GetAdAvailability adAvailability={}", spelled(available));
    };
    client().getAdAvailability({this, logAvailability});
}

bool AudiomobAd::isShow() const {
    // Playbacks are counted when they start, and requests that bring nothing are not. With the
    // limit at 3, a fourth is refused. AdAudioHelper::instance must exist.
    return countShow_ < AdAudioHelper::instance->configCountShowAudioMob;
}

BaseAdAudio& AudiomobAd::show(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) {
    Log::debug("mysdk: adau AudiomobAd show1");
    canvas_ = cv;
    rect_ = rectTf;
    if (!cv || !rectTf) return *this;
    updatePosition(cv, rectTf);
    request();
    return *this;
}

// The offsets and the size are not used: the banner goes to the box of the last anchored call, or
// stays where it is if there is none.
BaseAdAudio& AudiomobAd::show(int, int, int) {
    Log::debug("mysdk: adau AudiomobAd show2");
    if (rect_) mediumRectangleBanner->setPlace(rect_->place());
    request();
    return *this;
}

BaseAdAudio& AudiomobAd::updatePosition(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) {
    if (!cv || !rectTf) return *this;
    canvas_ = cv;
    // The scaling is copied before the place, so that the box's place means the same spot on this
    // canvas as on the level's.
    cvCurrentAd->referenceSize = cv->referenceSize;
    cvCurrentAd->match = cv->match;
    mediumRectangleBanner->setPlace(rectTf->place());
    return *this;
}

void AudiomobAd::request() {
    object().setActive(true);
    // While a request is pending, a further show call moves the banner but sends no second
    // request.
    if (!adRequested_) client().requestAndPlayAd(*mediumRectangleBanner);
}

void AudiomobAd::onAdRequestCompleted(std::string_view result) {
    // Cleared whatever the result, so a failed request does not block the next one.
    adRequested_ = false;
    Log::debug("mysdk: adau AudiomobAd OnAdRequestCompleted adRequestResult={}", result);
}

void AudiomobAd::onAdPlaybackStarted() {
    adRequested_ = false;
    ++countShow_;
    audio::setListenerVolume(0);
    AdAudioHelper::instance->onShowAd();
    Log::debug("mysdk: adau AudiomobAd OnAdPlaybackStarted");
}

void AudiomobAd::onAdPlaybackCompleted(std::string_view result) {
    // The sound comes back before anything else is done, and the gap is then counted from this
    // end, not from the start.
    unmute();
    AdAudioHelper::instance->onCloseAd();
    // Once more, in case the library sets the volume itself after this event.
    MainThreadQueue::enqueue({this, unmute}, kSecondUnmuteSeconds);
    Log::debug("mysdk: adau AudiomobAd OnAdPlaybackCompleted adPlaybackResult={}", result);
}

}  // namespace funfair
