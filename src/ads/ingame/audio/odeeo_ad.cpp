/*
 * Runs one audio icon through the Odeeo client, which reports back by events. Both show overloads
 * meet in showIcon, which creates the icon if needed and sets stateShowAd_ to Waiting. From there
 * an advertisement starts in one of two ways: showIcon finds isAdOk_ already set, or
 * adOnAvailabilityChanged arrives while the state is Waiting. The shown and closed events are
 * passed on to AdAudioHelper.
 */
#include "ads/ingame/audio/odeeo_ad.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/ui/box.h"
#include "platform/audio_ad_clients.h"
#include "platform/device.h"
#include "platform/registry.h"

namespace funfair {
namespace {

const DeviceMember kAppKey("odeeo_app_key", "00000000-0000-4000-8000-000000000000");
const DeviceMember kPlacement("odeeo_placement_id", "100200300");

OdeeoClient& client() {
    return platform::get<OdeeoClient>();
}

void logInitialisationFailure(int code, std::string_view message) {
    Log::info("mysdk: adau Odeeo OnInitializationFailed={}, msg={}", code, message);
}

void logShowFailure(std::string_view reason, std::string_view description) {
    Log::info("mysdk: adau Odeeo AdOnShowFailed={}, des={}", reason, description);
}

void logImpression(const OdeeoClient::Impression& data) {
    Log::debug(
        "mysdk: adau Odeeo AdOnImpression\nsession: {}\nplacement type: {}\nplacement: {}\ncountry: {}\n"
        "payable amount: {}\ntransaction: {}\ncustom tag: {}",
        data.sessionId, data.placementType, data.placementId, data.country, data.payableAmount, data.transactionId,
        data.customTag);
}

}  // namespace

void OdeeoAd::onStart() {
    // The handlers are attached before initialise, so that an outcome reported straight away still
    // reaches them.
    client().initialised.add(this, &OdeeoAd::onInitializationFinished);
    client().initialisationFailed.add(this, logInitialisationFailure);
    client().initialise(kAppKey.text());
    Log::debug("mysdk: adau Odeeo init");
}

void OdeeoAd::onInitializationFinished() {
    Log::debug("mysdk: adau Odeeo OnInitializationFinished");
    isInit_ = true;
    // The exchange empties the member as it hands the text over, so stored consent is sent once.
    // If several answers came early, onCmpOk has kept the latest.
    if (!memiAbtCv2String_.empty()) client().setPrivacyString(std::exchange(memiAbtCv2String_, {}));
}

void OdeeoAd::onCmpOk(const std::string& iAbtCv2String) {
    if (isInit_) {
        client().setPrivacyString(iAbtCv2String);
    } else {
        memiAbtCv2String_ = iAbtCv2String;
    }
}

void OdeeoAd::onPause(bool paused) {
    client().onApplicationPause(paused);
}

BaseAdAudio& OdeeoAd::show(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) {
    Log::debug("mysdk: adau Odeeo show1");
    canvas_ = cv;
    rect_ = rectTf;
    // If either is null, the new references are still stored, but no icon is made and the state
    // stays as it was. The lambda may capture by reference because showIcon calls it before
    // returning.
    if (cv && rectTf) showIcon(1, [&] { client().linkIconToBox(kPlacement.text(), *rectTf); });
    return *this;
}

BaseAdAudio& OdeeoAd::show(int xOffset, int yOffset, int) {
    Log::debug("mysdk: adau Odeeo show2");
    showIcon(2, [&] { client().setIconPosition(kPlacement.text(), xOffset, yOffset); });
    return *this;
}

void OdeeoAd::showIcon(int variant, const std::function<void()>& place) {
    // Read before createIcon sets isCreateAd_, since the branch below must still know whether the
    // icon is new. A new icon is not played here: it waits for its availability event.
    const bool isNew = !isCreateAd_;
    if (isNew) createIcon();
    place();
    stateShowAd_ = State::Waiting;
    if (isNew) {
        client().setProgressBarColour(kPlacement.text(), colours::white);
        client().setIconActionButtonPosition(kPlacement.text(), OdeeoClient::Corner::TopLeft);
        Log::debug("mysdk: adau Odeeo show create{}", variant);
    } else if (isAdOk_) {
        Log::debug("mysdk: adau Odeeo show show");
        play();
    } else {
        Log::debug("mysdk: adau Odeeo show wait");
    }
    object().setActive(true);
}

void OdeeoAd::createIcon() {
    isCreateAd_ = true;
    client().createAudioIconAd(kPlacement.text(), {.availabilityChanged = {this, &OdeeoAd::adOnAvailabilityChanged},
                                                   .shown = {this, &OdeeoAd::adOnShow},
                                                   .showFailed = {this, logShowFailure},
                                                   .closed = {this, &OdeeoAd::adOnClose},
                                                   .impression = {this, logImpression}});
}

void OdeeoAd::play() {
    stateShowAd_ = State::Showing;
    client().showAd(kPlacement.text());
}

BaseAdAudio& OdeeoAd::updatePosition(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) {
    // An icon placed only by offsets has no stored canvas or box, so it is not moved.
    if (!canvas_ || !rect_ || !isCreateAd_ || !rectTf) return *this;
    canvas_ = cv;
    rect_ = rectTf;
    client().linkIconToBox(kPlacement.text(), *rectTf);
    return *this;
}

void OdeeoAd::hideAds() {
    object().setActive(false);
    // In Idle, an availability event only sets isAdOk_. For example, after show and hideAds an
    // advertisement arrives: nothing plays, and the next show plays it at once.
    stateShowAd_ = State::Idle;
}

void OdeeoAd::close() {
    client().removeAd(kPlacement.text());
    isCreateAd_ = false;
}

void OdeeoAd::adOnAvailabilityChanged(bool isAvailable) {
    Log::debug("mysdk: adau Odeeo AdOnAvailabilityChanged isAvailable={}", spelled(isAvailable));
    // While Waiting, an available advertisement goes straight to play and the flag stays false. In
    // Idle or Showing it is kept for the next showIcon, and an unavailable one clears the flag.
    isAdOk_ = isAvailable && stateShowAd_ != State::Waiting;
    if (isAdOk_) {
        Log::debug("mysdk: adau Odeeo AdOnAvailabilityChanged change flag isok stateAdAvaiable={}",
                   static_cast<int>(stateShowAd_));
    } else if (isAvailable) {
        Log::debug("mysdk: adau Odeeo AdOnAvailabilityChanged show");
        play();
    }
}

void OdeeoAd::adOnShow() {
    Log::debug("mysdk: adau Odeeo AdOnShow");
    AdAudioHelper::instance->onShowAd();
}

void OdeeoAd::adOnClose(std::string_view reason) {
    Log::debug("mysdk: adau Odeeo AdOnClose={}", reason);
    // Waiting is left alone, so a show requested before this close still gets its advertisement.
    if (stateShowAd_ == State::Showing) stateShowAd_ = State::Idle;
    AdAudioHelper::instance->onCloseAd();
}

}  // namespace funfair
