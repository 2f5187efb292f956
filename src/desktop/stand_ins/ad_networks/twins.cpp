// The plug-ins of myTarget and Yandex, which differ only in their names.

#include "desktop/stand_ins/ad_networks/ad_networks.h"
#include "desktop/stand_ins/ad_networks/ad_server.h"
#include "desktop/stand_ins/java_stand_in.h"

namespace funfair::desktop {
namespace {

// Registers the Java method names in its constructor and routes them to an AdServer of its own.
// The answers travel the other way: the server hands each AdStep to report(), which builds a
// callback name from it and tells the listener. The methods for interstitial and rewarded ads are
// made by the same helper, so a change there alters both.
class TwinPlugin : public JavaStandIn {
public:
    TwinPlugin(std::string_view className, const std::string& network, JavaObject listener)
        : JavaStandIn(className, network, std::move(listener)), server_(network) {
        accept({"Initialize", "addTestDevice", "setTestMode"});
        addFullScreenMethods(AdFormat::Interstitial, "Full");
        addFullScreenMethods(AdFormat::Rewarded, "Gift");

        // Shared by two methods: setBannerPos moves a banner without loading, while showBanner
        // loads first and then places. Each handler keeps a copy of this lambda.
        const auto place = [this](int pos, int width, float dx) {
            server_.showBanner(AdFormat::Banner, {pos, static_cast<float>(width), dx});
        };
        on("setBannerPos", place);
        on("showBanner",
           [=, this](const std::string&, int pos, int width, int /*orientation*/, bool /*isTablet*/, float dx) {
               // The load comes before the placing, so the server already has the listener when
               // the banner is shown.
               server_.loadBanner(AdFormat::Banner,
                                  std::bind_front(&TwinPlugin::report, this, AdFormat::Banner, "Banner"));
               place(pos, width, dx);
           });
        on("hideBanner", [this] { server_.hideBanner(AdFormat::Banner); });
    }

private:
    void addFullScreenMethods(AdFormat format, const std::string& name) {
        // The format and the name are bound here, so the server needs to pass only the step. The
        // load and show handlers each hold a copy of it.
        const AdServer::Listener listener = std::bind_front(&TwinPlugin::report, this, format, name);
        on("load" + name, [=, this](const std::string&) { server_.load(format, "", listener); });
        on("clearCurr" + name, [=, this] { server_.discard(format, ""); });
        on("show" + name, [=, this] {
            // On a refusal the listener is told before the caller gets its answer: a refused
            // showGift sends onGiftFailedToShow and then returns false.
            const bool shows = server_.show(format, "");
            // These plug-ins answer every show, even one that they refuse.
            if (!shows) listener(AdStep::ShowFailed);
            return shows;
        });
    }

    // The callback name is "on", the name of the format and the step, so Loaded for "Full" becomes
    // onFullLoaded. Failures also carry an error, and a payment carries its precision, currency
    // and amount.
    void report(AdFormat format, const std::string& name, AdStep step) {
        const std::string prefix = "on" + name;
        switch (step) {
            case AdStep::Loaded: return tell(prefix + "Loaded");
            case AdStep::LoadFailed: return tell(prefix + "LoadFail", kNoFillError);
            case AdStep::ShowFailed: return tell(prefix + "FailedToShow", kShowError);
            case AdStep::Shown: return tell(prefix + "Showed");
            // The two spellings are separate callback names, onBannerImpression but
            // onFullImpresstion. Changing either changes which callback the listener gets.
            case AdStep::Impression: return tell(prefix + (format == AdFormat::Banner ? "Impression" : "Impresstion"));
            case AdStep::Paid:
                return tell(prefix + "PaidEvent", kEstimatedPrecision, kAdCurrency, microsPaidFor(format));
            case AdStep::Clicked: return tell(prefix + "Click");
            case AdStep::Rewarded: return tell(prefix + "Reward");
            case AdStep::Dismissed: return tell(prefix + "Dismissed");
        }
    }

    AdServer server_;
};

void provideTwin(const char* className, const char* network) {
    // The lambda copies the two pointers and not their text, so the names must outlive it, as the
    // literals below do. Each construction makes a new plug-in with its own server and listener.
    provideJavaConstructor(className, [=](JavaObject /*activity*/, JavaObject listener) {
        return JavaObject(std::make_shared<TwinPlugin>(className, network, std::move(listener)));
    });
}

}  // namespace

void installMyTargetAndYandex() {
    provideTwin("rororu.plugin.myads.mytarget.AdsMyTarget", "mytarget");
    provideTwin("rororu.plugin.myads.myyandex.AdsMyYandex", "yandex");
}

}  // namespace funfair::desktop
