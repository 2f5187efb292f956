#pragma once

#include <map>

#include "desktop/stand_ins/ad_networks/banner_view.h"
#include "desktop/stand_ins/stand_in.h"

namespace funfair::desktop {

/// What can happen to an advertisement.
enum class AdStep { Loaded, LoadFailed, ShowFailed, Shown, Impression, Paid, Clicked, Rewarded, Dismissed };

inline constexpr const char* kNoFillError = "no fill";
inline constexpr const char* kShowError = "the advertisement could not be shown";
// How every stand-in describes a payment.
inline constexpr int kEstimatedPrecision = 1;
inline constexpr const char* kAdCurrency = "USD";

/// What an impression pays, in millionths of a dollar.
std::int64_t microsPaidFor(AdFormat format);

/// The advertisements of one stand-in network: it loads, holds and draws them as the device description says.
class AdServer : public StandIn {
public:
    /// Hears the steps of one request, in order, and never inside the call that made it.
    using Listener = std::function<void(AdStep)>;

    explicit AdServer(std::string network) : StandIn(std::move(network)) {}
    ~AdServer() override;

    AdOutcome outcome(AdFormat format) const;

    // Full-screen formats. It holds one advertisement for each format and key.
    void load(AdFormat format, const std::string& key, Listener listener);
    bool canShow(AdFormat format, const std::string& key) const;
    /// Unless `canShow`, it answers false and nothing follows. Otherwise the load's listener hears Shown, Impression,
    /// Paid, Rewarded if that is earned, and Dismissed; or only ShowFailed.
    bool show(AdFormat format, const std::string& key, float delay = 0);
    void discard(AdFormat format, const std::string& key) { held_.erase({format, key}); }

    // Banners, one of each format. One is on screen while it is both loaded and wanted, whichever came first.
    void loadBanner(AdFormat format, Listener listener);
    /// True if it is on screen now.
    bool showBanner(AdFormat format, const BannerPlace& place);
    void hideBanner(AdFormat format);
    void destroyBanner(AdFormat format);

private:
    struct Banner {
        /// Of the last load that filled.
        Listener listener;
        /// It has not been on screen since that load.
        bool isFresh = false;
        std::optional<BannerPlace> wantedAt;
        Ref<Object> view;
    };

    void tell(const Listener& listener, std::initializer_list<AdStep> steps);
    /// Answers a load in the next frame, just after `onFilled` if it is filled.
    void answerLoad(AdFormat format, Listener listener, std::function<void()> onFilled);
    void open(AdFormat format, const Listener& listener);
    void redraw(AdFormat format);

    std::map<std::pair<AdFormat, std::string>, Listener> held_;
    std::map<AdFormat, Banner> banners_;
};

}  // namespace funfair::desktop
