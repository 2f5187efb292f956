// Launcher's language and age gates. Each is shown at most once for an install.

#include "ads/ads_helper.h"
#include "foundation/device/first_ad.h"
#include "foundation/settings/shared_settings.h"
#include "foundation/startup/launcher.h"
#include "foundation/startup/popup_paths.h"
#include "foundation/util/main_thread_queue.h"

namespace funfair {
namespace {

// A set of bits: 1 asks for the language gate, 2 for the age gate and 3 for both, language first.
constexpr StoredInt kWantedGates{"cf_show_langage", 0};
constexpr int kLanguageBit = 1;
constexpr int kAgeBit = 2;

constexpr StoredInt kProgress{"mem_show_langage", 0};
constexpr int kNothingShown = 0;
constexpr int kLanguageShown = 1;
constexpr int kAllDone = 2;

constexpr std::string_view kPlacement = "full_chooseage";

/// The kind of interstitial that follows the gates; negative for none.
int interstitialKind() {
    constexpr int kDefaultFlag = 3;
    if (!AdsHelper::instance) return -1;
    // The flag is one above the kind: the default 3 gives kind 2, while 0 or a negative flag gives
    // -1, for none.
    return std::max(AdsHelper::instance->getConfigAdsPlacement(kPlacement, kDefaultFlag)->flagShow, 0) - 1;
}

}  // namespace

void Launcher::preloadGateAd() {
    constexpr float kDelay = 3;
    if (kWantedGates.get() <= 0 || !AdsHelper::instance) return;
    MainThreadQueue::enqueue({this, [] { AdsHelper::instance->loadNative("nt_chose_langage", true); }}, kDelay);
}

void Launcher::showGates() {
    const int wanted = kWantedGates.get();
    if (wanted <= 0) {
        // Settles the matter for this install: if the configuration asks for gates on a later
        // launch, neither branch below accepts this progress.
        kProgress.set(kAllDone);
        return onCloseLangAge();
    }

    // If the app is closed on the language gate with 3 configured, progress is 1, so the next
    // launch skips to the age gate.
    if ((wanted & kLanguageBit) && kProgress.get() == kNothingShown) {
        createPopup(popup_path::kLanguage);
        // Stored on showing, not on closing, so a gate that was never answered does not come back.
        kProgress.set(kLanguageShown);
    } else if ((wanted & kAgeBit) && kProgress.get() <= kLanguageShown) {
        createPopup(popup_path::kAge);
        kProgress.set(kAllDone);
    } else {
        return onCloseLangAge();
    }
    // Loading starts while the gate is open, to give the interstitial time before
    // `onCloseLastGate` asks for it. A kind of 0 or more also proves that `AdsHelper::instance` is
    // set.
    if (const int kind = interstitialKind(); kind >= 0) {
        AdsHelper::instance->loadFull4ThisTurn(kPlacement, /*isSplash=*/false, first_ad::kAnyLevel, kind);
    }
}

void Launcher::onCloseLanguageGate() {
    if (!(kWantedGates.get() & kAgeBit)) return onCloseLastGate();
    createPopup(popup_path::kAge);
    kProgress.set(kAllDone);
}

void Launcher::onCloseLastGate() {
    if (interstitialKind() >= 0) {
        AdsHelper::instance->showFull(kPlacement, first_ad::kAnyLevel,
                                      {.countsRequests = false, .waitsForGap = false, .allowsSecond = false});
    }
    // Raised straight after the request, whether or not an interstitial came up, so the game is
    // not held by a failed show.
    onCloseLangAge();
}

void Launcher::onCloseLangAge() {
    callbackFinishShowLanAge(0);
}

}  // namespace funfair
