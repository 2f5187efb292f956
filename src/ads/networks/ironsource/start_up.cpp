// AdsIron: privacy, consent and the start of the client.

#include "ads/adapters/placement_builder.h"
#include "ads/ads_helper.h"
#include "ads/game_ads_helper_bridge.h"
#include "ads/networks/ironsource/ads_iron.h"
#include "foundation/settings/game_resources.h"
#include "foundation/settings/shared_settings.h"
#include "platform/registry.h"

namespace funfair {
namespace {

constexpr int kUnanswered = -1;
// Holds 1 for consent, 0 for a refusal and -1 while there is no answer.
constexpr StoredInt kConsent{"mem_ss_consent_ir", kUnanswered};
constexpr StoredInt kConsentFormShown{"mem_show_CMP"};
constexpr std::size_t kShortestConsentText = 6;

constexpr StoredInt kAge{"mem_age_child"};
/// A lower one is taken for no answer.
constexpr int kYoungestAge = 6;
constexpr int kTeenAge = 13;

constexpr float kConsentWaitSeconds = 30;
/// An answer that comes before `initAds` gives it this long to set the metadata first.
constexpr float kInitWaitSeconds = 0.5f;
constexpr float kPreloadSeconds = 0.1f;

}  // namespace

IronSourceClient& AdsIron::client() {
    return platform::get<IronSourceClient>();
}

void AdsIron::adsAwake() {
    // Subscribed here and not in initAds, so an answer that comes before initAds is still heard.
    GameAdsHelperBridge::callbackRequestGdpr.add(this, &AdsIron::onShowCmp);
    isEnable = true;
}

void AdsIron::onPause(bool paused) {
    client().setPaused(paused);
}

void AdsIron::initAds() {
    isEnable = true;
    // A repeated call only enables the adapter again; the metadata and the timer are set up once.
    if (std::exchange(isInitAds_, true)) return;
    Log::debug("mysdk: ads iron init ads");
    client().setMetaData("do_not_sell", "true");
    applyAgeRule();
    client().trackNetworkState(true);

    const int consent = kConsent.get();
    if (consent != kUnanswered) client().setConsent(consent == 1);
    // A stored answer, or a form marked as shown, lets the client start at once. Otherwise it
    // starts when onShowCmp brings an answer or after 30 seconds, whichever is first.
    if (consent != kUnanswered || kConsentFormShown.get() == 1) {
        checkInit();
    } else {
        after(kConsentWaitSeconds, [this] { checkInit(); });
    }
    buildPlacements();
}

// An age of 5 sends nothing. An age of 9 marks the player as a child, opts out of the device id
// and withdraws consent. An age of 13 only says that the player is not a child.
void AdsIron::applyAgeRule() {
    const int age = kAge.get();
    if (age < kYoungestAge) return;
    if (age >= kTeenAge) return client().setMetaData("is_child_directed", "false");
    client().setMetaData("is_child_directed", "true");
    client().setMetaData("is_deviceid_optout", "true");
    client().setConsent(false);
}

void AdsIron::buildPlacements() {
    setOnlyLadder(dictionaryPlacementBanner, placementBnDefault, bannerId);
    setOnlyLadder(dictionaryPlacementFull, placementFullDefault, fullId);
    setOnlyLadder(dictionaryPlacementGift, placementGiftDefault, giftId);
}

// State 1 carries an answer: a text of five characters is stored as a refusal, one of six as
// consent. State 0 with the text "0" starts the client without storing anything, and other states
// are ignored.
void AdsIron::onShowCmp(int state, const std::string& des) {
    if (state == 1) {
        const bool consents = des.size() >= kShortestConsentText;
        kConsent.set(consents);
        client().setConsent(consents);
    } else {
        if (state != 0) return;
        Log::debug("mysdk: ads iron onshow cmp");
        // Any other text means that the form is up, and its answer is still to come.
        if (des != "0") return;
    }
    if (isInitAds_) return checkInit();
    after(kInitWaitSeconds, [this] { checkInit(); });
}

void AdsIron::checkInit() {
    Log::debug("mysdk: ads iron checkInit isCallInit={}", isCallInit_ ? "True" : "False");
    // The timer, the consent answer and initAds can all lead here; the first starts the client and
    // the rest do nothing.
    if (std::exchange(isCallInit_, true)) return;
    Log::debug("mysdk: ads iron init ironsdk");
    // The client announces a rewarded advertisement only once, and may do so before a late `initAds`.
    if (!isInitAds_) buildPlacements();
    // The handlers are added before the start, so that an event raised during it is not missed.
    addEvent();
    client().start(appId);
}

void AdsIron::addEvent() {
    IronSourceClient& events = client();
    events.started.add(this, &AdsIron::sdkInitializationCompletedEvent);
    events.impressionPaid.add(this, &AdsIron::irOnImpressionDataReadyEvent);
    addBannerEvents();
    addFullScreenEvents(events.interstitial, full_, fullAdNetwork);
    // An interstitial's failure goes to its slot. A rewarded one goes to the adapter instead,
    // where a poll is waiting on the placement.
    events.interstitial.loadFailed.add(this, [this] { full_.onLoadFail(); });
    addFullScreenEvents(events.rewarded, gift_, giftAdNetwork);
    events.rewarded.loadFailed.add(this, &AdsIron::rewardedVideoOnAdUnavailable);
    events.rewarded.rewarded.add(this, [this] { gift_.onReward(); });
}

void AdsIron::sdkInitializationCompletedEvent() {
    Log::debug("mysdk: ads iron SdkInitializationCompletedEvent");
    // Must be set before the preload runs, because tryLoadFull and tryLoadBanner fail at once
    // without it.
    isAdsInited_ = true;
    const auto preload = [this] {
        const int level = GameResources::levelCommon();
        if (advHelper->isFullLoadStart) advHelper->loadFull4ThisTurn(placementFullSplash, false, level, 0, false);
        if (advHelper->isGiftLoadStart) advHelper->loadGift4ThisTurn(placementGiftDefault, level);
        advHelper->onAdsInitSuc();
    };
    // The loads run a tenth of a second later from the main thread's queue, not inside the
    // client's event. The facade hears of the start after they have been asked for.
    MainThreadQueue::enqueue({this, preload}, kPreloadSeconds);
}

}  // namespace funfair
