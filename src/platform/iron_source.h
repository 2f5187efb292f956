#pragma once

#include <optional>
#include <string>

#include "prelude/prelude.h"

namespace funfair {

/// The client of the IronSource mediation service, which picks the network and the unit itself. It is called, and
/// raises its events, on the main thread, and never raises one inside a call.
class IronSourceClient {
public:
    /// The standard banner, in a container of so many dp.
    struct BannerSize {
        int width = 320;
        int height = 50;
        bool isAdaptive = false;
    };
    enum class BannerPosition { Top, Bottom };

    struct Impression {
        std::string adNetwork;
        /// "banner", "interstitial" or "rewarded_video".
        std::string adUnit;
        std::string instanceName, country, placement;
        /// US dollars.
        std::optional<double> revenue;
    };

    /// What happens to the advertisements of one format.
    struct Events {
        /// With the name of the network that served.
        Event<const std::string&> loaded;
        /// For rewarded advertisements, which nobody asks to load: none is available.
        Event<> loadFailed;
        Event<> opened, showFailed, clicked, rewarded, closed;
    };

    Event<> started;
    Event<const Impression&> impressionPaid;
    Events banner, interstitial, rewarded;

    virtual ~IronSourceClient() = default;

    virtual void setMetaData(const std::string& key, const std::string& value) = 0;
    virtual void setConsent(bool consents) = 0;
    virtual void trackNetworkState(bool tracks) = 0;
    virtual void start(const std::string& appKey) = 0;
    virtual void setPaused(bool paused) = 0;

    /// In dp.
    virtual int screenWidth() const = 0;
    /// It shows when it has loaded, unless it is hidden first.
    virtual void loadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    /// A show ends with `closed` or with `showFailed`.
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual bool isRewardedAvailable() = 0;
    virtual void showRewarded() = 0;
};

}  // namespace funfair
