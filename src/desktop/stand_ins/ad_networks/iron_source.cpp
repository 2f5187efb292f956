/*
 * Answers the IronSource client's calls from an AdServer and raises the client's events from the
 * steps it sends back, noting calls in a journal on the way. Interstitials and banners load when
 * asked, but rewarded advertisements are kept in stock: start asks for the first, and the listener
 * asks again after a failed load, a dismissal or a failed show. Loads and refused shows share
 * listener, so both lead to the same events and the same refills.
 */
#include "platform/iron_source.h"

#include "desktop/stand_ins/ad_networks/ad_networks.h"
#include "desktop/stand_ins/ad_networks/ad_server.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "platform/device.h"
#include "platform/registry.h"

namespace funfair::desktop {
namespace {

constexpr const char* kNetwork = "ironsource";
/// While it has no rewarded advertisement, it asks for one this often.
constexpr float kRefillSeconds = 2;

class IronSource : public IronSourceClient, public StandIn {
public:
    IronSource() : StandIn(kNetwork) {}

    void setMetaData(const std::string& key, const std::string& value) override {
        journalCall("setMetaData", {key, value});
    }
    void setConsent(bool consents) override { journalCall("setConsent", {consents}); }
    void trackNetworkState(bool tracks) override { journalCall("trackNetworkState", {tracks}); }
    void setPaused(bool paused) override { journalCall("setPaused", {paused}); }

    // The journal is no place for the key.
    void start(const std::string&) override {
        journalCall("start");
        // Queued before the first load, so the game hears started ahead of any news of a rewarded
        // advertisement.
        later([this] { started(); });
        refillRewarded();
    }

    // In dp, with the fraction dropped: 1080 pixels at 420 dpi are 411.4 dp, which gives 411.
    int screenWidth() const override { return maths::truncate(Screen::width() / pixelsPerDp()); }

    void loadBanner(BannerSize size, BannerPosition position) override {
        const bool isTop = position == BannerPosition::Top;
        journalCall("loadBanner", {size.width, size.height, size.isAdaptive, isTop ? "top" : "bottom"});
        // A width of 0 makes an adaptive banner as wide as the screen. The height asked for goes
        // to the journal alone.
        bannerPlace_ = {.pos = isTop ? 0 : 1, .width = size.isAdaptive ? 0.0f : size.width};
        server_.loadBanner(AdFormat::Banner, listener(AdFormat::Banner, banner));
        // Records the place before the load is answered, so the banner appears as soon as it
        // fills, without a displayBanner.
        server_.showBanner(AdFormat::Banner, bannerPlace_);
    }
    void displayBanner() override {
        journalCall("displayBanner");
        server_.showBanner(AdFormat::Banner, bannerPlace_);
    }
    void hideBanner() override {
        journalCall("hideBanner");
        server_.hideBanner(AdFormat::Banner);
    }
    void destroyBanner() override {
        journalCall("destroyBanner");
        server_.destroyBanner(AdFormat::Banner);
    }

    void loadInterstitial() override {
        journalCall("loadInterstitial");
        server_.load(AdFormat::Interstitial, "", listener(AdFormat::Interstitial, interstitial));
    }
    void showInterstitial() override {
        journalCall("showInterstitial");
        show(AdFormat::Interstitial, interstitial);
    }

    bool isRewardedAvailable() override {
        journalCall("isRewardedAvailable");
        return server_.canShow(AdFormat::Rewarded, "");
    }
    void showRewarded() override {
        journalCall("showRewarded");
        show(AdFormat::Rewarded, rewarded);
    }

private:
    void refillRewarded() {
        // A silent network sends no step that could start the next attempt, so the timer is set
        // here; a load that is not filled sets it from listener instead.
        if (server_.outcome(AdFormat::Rewarded) == AdOutcome::Silent) refillLater();
        server_.load(AdFormat::Rewarded, "", listener(AdFormat::Rewarded, rewarded));
    }
    void refillLater() {
        after(kRefillSeconds, [this] { refillRewarded(); });
    }

    void show(AdFormat format, Events& events) {
        // False means that the server will send nothing, so the failure is raised here, through
        // later so that it comes after the call returns.
        if (!server_.show(format, "")) later(std::bind_front(listener(format, events), AdStep::ShowFailed));
    }

    AdServer::Listener listener(AdFormat format, Events& events) {
        // events is captured by reference, so handlers set after the load are heard too, and the
        // object must outlive the request.
        return [this, format, &events](AdStep step) {
            raise(format, events, step);
            if (format != AdFormat::Rewarded) return;
            if (step == AdStep::LoadFailed) refillLater();
            if (step == AdStep::Dismissed || step == AdStep::ShowFailed) refillRewarded();
        };
    }

    void raise(AdFormat format, const Events& events, AdStep step) {
        switch (step) {
            case AdStep::Loaded: return events.loaded(kNetwork);
            case AdStep::LoadFailed: return events.loadFailed();
            case AdStep::ShowFailed: return events.showFailed();
            case AdStep::Shown: return events.opened();
            case AdStep::Impression: return;
            case AdStep::Paid: return impressionPaid(impressionOf(format));
            case AdStep::Clicked: return events.clicked();
            case AdStep::Rewarded: return events.rewarded();
            case AdStep::Dismissed: return events.closed();
        }
    }

    // Revenue is in whole dollars: the 12000 micros of a rewarded advertisement become 0.012.
    static Impression impressionOf(AdFormat format) {
        return {.adNetwork = kNetwork,
                .adUnit = format == AdFormat::Rewarded ? "rewarded_video" : std::string(nameOf(format)),
                .instanceName = "Default",
                .country = strings::upper(Device::description().country),
                .placement = "Default",
                .revenue = microsPaidFor(format) / 1e6};
    }

    AdServer server_{kNetwork};
    BannerPlace bannerPlace_;
};

}  // namespace

void installIronSource() {
    platform::provide<IronSourceClient, IronSource>();
}

}  // namespace funfair::desktop
