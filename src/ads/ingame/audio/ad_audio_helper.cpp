/*
 * Chooses which provider plays an audio advertisement, and whether one may play at all. A show
 * call goes through pick, which checks the gates, and then getAd, which goes round the rotation
 * until a provider is willing. Providers report back through onShowAd and onCloseAd, which restart
 * the gap that pick checks. The settings are read from the store when they are needed, apart from
 * the per-run limit and the rotation, which onFirstFrame reads before it starts the providers.
 */
#include "ads/ingame/audio/ad_audio_helper.h"

#include "ads/ads_helper.h"
#include "ads/helper/show_counts.h"
#include "foundation/settings/settings_store.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

// How many interstitials must have been exceeded, unless the stored setting says otherwise.
constexpr int kAnchoredThreshold = 0;
// The count must exceed this, so the offset form waits for a fourth interstitial by default and
// the anchored form for the first. One stored setting replaces both defaults.
constexpr int kOffsetThreshold = 3;

bool areAudioAdsOn() {
    return SettingsStore::instance().getInt("cf_adaudio_enable", 1) == 1;
}

}  // namespace

void AdAudioHelper::onCreate() {
    // A second service destroys its own object and leaves the first in place.
    if (instance) return object().destroy();
    instance = this;
    setUpProviders();
}

void AdAudioHelper::onFirstFrame() {
    configCountShowAudioMob = SettingsStore::instance().getInt("cf_count_show_aodiomob", 3);
    initListAdAu(SettingsStore::instance().getString("cf_list_adaudio", "0,1,0"));
    tellAll(&BaseAdAudio::onStart);
}

void AdAudioHelper::initListAdAu(std::string_view dataList) {
    Log::debug("mysdk: adau AdAudioHelper initListAdAu={}", dataList);
    const bool enabled = areAudioAdsOn();
    setOrder(dataList, enabled);
    // A rebuilt rotation may be shorter than the old one, so a position past its end goes back to
    // the start.
    if (enabled && indexShow_ >= std::ssize(listTypeAdUse)) indexShow_ = 0;
}

void AdAudioHelper::show(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) {
    if (const Ref<BaseAdAudio> provider = pick(kAnchoredThreshold)) provider->show(cv, rectTf);
}

void AdAudioHelper::show(int xOffset, int yOffset, int size) {
    if (const Ref<BaseAdAudio> provider = pick(kOffsetThreshold)) provider->show(xOffset, yOffset, size);
}

void AdAudioHelper::hide() {
    if (instance) instance->tellAll(&BaseAdAudio::hideAds);
}

void AdAudioHelper::close() {
    if (instance) instance->tellAll(&BaseAdAudio::close);
}

void AdAudioHelper::onShowAd() {
    tShowAd_ = SdkHelpers::currentTimeMillis();
}

// An empty result means that a gate is closed or that no provider is willing; callers then show
// nothing. The settings are read before the instance check, so they are logged even when there is
// no service.
Ref<BaseAdAudio> AdAudioHelper::pick(int defaultThreshold) {
    const int interstitials = kFullShows.get();
    const int threshold = SettingsStore::instance().getInt("cf_adaudio_cofull", defaultThreshold);
    Log::debug("mysdk: adau AdAudioHelper show cofuu={}, cf={}", interstitials, threshold);
    if (!instance) return {};
    if (!instance->isOverTimeShow()) {
        Log::debug("mysdk: adau AdAudioHelper show cf time={}", spelled(false));
        return {};
    }
    if (interstitials <= threshold || !areAudioAdsOn() || AdsHelper::areAdsWithdrawn()) return {};
    return instance->getAd();
}

bool AdAudioHelper::isOverTimeShow() const {
    const std::chrono::seconds gap(SettingsStore::instance().getInt("cf_adaudio_deltatime", 90));
    // The units are converted by the comparison: with a gap of 90 seconds and a last report at
    // 10000 ms, it opens at 100000 ms exactly.
    return std::chrono::milliseconds(SdkHelpers::currentTimeMillis() - tShowAd_) >= gap;
}

Ref<BaseAdAudio> AdAudioHelper::getAd() {
    // One full round at most, so the search ends even if every provider refuses. The cast throws
    // if an entry is not a BaseAdAudio.
    for (std::size_t attempt = 0; attempt < listTypeAdUse.size(); ++attempt) {
        auto& provider = dynamic_cast<BaseAdAudio&>(takeTurn(indexShow_));
        if (provider.isShow()) return provider;
    }
    return {};
}

}  // namespace funfair
