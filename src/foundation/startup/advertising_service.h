#pragma once

#include <string_view>

#include "foundation/util/served_from_above.h"

namespace funfair {

/// What the start-up hears of an advertisement it showed.
enum class AdProgress { Shown, Ended };

/// The remote configuration's rules for the first advertisement of a launch.
struct FirstAdRules {
    /// 2 while the first advertisement may still come after the splash.
    int modeAtFirstOpen = 0;
    /// How long the start-up waits for it.
    int secondsToWait = 0;
    /// Which comes first, the plug-in's app-open advertisement or an interstitial (`first_ad.h`).
    int showType = 0;
};

/// What the start-up and the device facade ask of the advertising. The advertising stands on the foundation and serves
/// this when it starts, which is before the start-up does (the boot scene adds it first); without it the start-up
/// shows no advertisement.
class AdvertisingService : public ServedFromAbove<AdvertisingService> {
public:
    /// Whether the player has the advertisements removed: bought off, by a subscription or for a time.
    virtual bool isRemoved() = 0;
    /// How the app-open advertisement is configured for the first show of a launch: 0 or less for none.
    virtual int openAdMode() const = 0;
    virtual FirstAdRules firstAdRules() const = 0;
    /// Whether an interstitial is on the screen now.
    virtual bool isShowingInterstitial() const = 0;
    /// How many advertisements are on the screen now.
    virtual int showingCount() const = 0;
    /// Whether an interstitial for this placement could show at once.
    virtual bool isInterstitialReady(std::string_view placement) = 0;
    /// The configured flag of a placement, or `fallback` while it has none.
    virtual int placementFlag(std::string_view placement, int fallback) = 0;
    /// `checksCount` respects the placement's limit of loads.
    virtual void loadInterstitial(std::string_view placement, bool isSplash, int level, int kind, bool checksCount) = 0;
    /// Shows one now, with no pacing; false if none could show.
    virtual bool showInterstitial(std::string_view placement, int level, Callback<AdProgress> heard) = 0;
    /// The first interstitial of a launch, from the network that the configuration prefers for it.
    virtual bool showFirstInterstitial(std::string_view placement, int level, Callback<AdProgress> heard) = 0;
    /// Loads a native advertisement, to be shown even with the advertisements removed.
    virtual void preloadNative(std::string_view placement) = 0;
    /// The country is known, or has changed.
    virtual void configureForRegion() = 0;
    /// The consent prompt was not shown, as it had been answered.
    virtual void consentPromptSkipped() = 0;
    /// The player did not come through the network that has an order of its own.
    virtual void dropNetworkOrderOfInstall() = 0;
    /// A level long enough to count has ended: a special condition may start or end.
    virtual void checkSpecialConditions() = 0;

protected:
    ~AdvertisingService() = default;
};

}  // namespace funfair
