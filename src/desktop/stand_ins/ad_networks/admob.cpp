/*
 * Answers the Java plug-in's methods by passing them to an AdServer, and turns the steps it sends
 * back into the plug-in's callbacks. Methods that several formats share are registered in loops,
 * their names built from a prefix and the format's name. A placement is the key for holding a
 * full-screen advertisement, while banners are kept by format alone. The listener made at load
 * time carries the placement and id, which the callbacks repeat.
 */
#include "desktop/stand_ins/ad_networks/ad_networks.h"
#include "desktop/stand_ins/ad_networks/ad_server.h"
#include "desktop/stand_ins/java_stand_in.h"

namespace funfair::desktop {
namespace {

using Text = const std::string&;

constexpr const char* kClassName = "rororu.plugin.myads.adsmob.AdsAdmobMy";
/// Whatever the name of its argument says, the plug-in counts in thousandths of a millionth.
constexpr std::int64_t kUnitsPerMicro = 1000;

// Ties three things together: the AdServer's format, the number sent as the first argument of each
// callback, and the ending of the method names, so Gift gives loadGift and reports with 5.
struct Format {
    AdFormat format;
    int typeAds;
    /// What its methods are named after: "loadBannerCl".
    std::string name;
};

const Format kBanner{AdFormat::Banner, 0, "Banner"};
const Format kCollapsible{AdFormat::Collapsible, 1, "BannerCl"};
const Format kRectangle{AdFormat::Rectangle, 2, "BannerRect"};
const Format kNativeFull{AdFormat::NativeFull, 3, "NativeFull"};
const Format kFull{AdFormat::Interstitial, 4, "Full"};
const Format kGift{AdFormat::Rewarded, 5, "Gift"};
const Format kOpenAd{AdFormat::AppOpen, 7, "OpenAd"};

class AdmobPlugin : public JavaStandIn {
public:
    AdmobPlugin(const std::string& network, JavaObject listener)
        : JavaStandIn(kClassName, network, std::move(listener)), server_(network) {
        accept({"Initialize", "setCfNtFull", "setTestDevices"});
        addFullScreenMethods();
        addBannerMethods();
    }

private:
    void addFullScreenMethods() {
        for (const Format& kind : {kNativeFull, kFull, kGift, kOpenAd}) {
            // The closure copies kind, because the list that the loop walks is gone by the time
            // the method is called.
            on("load" + kind.name, [=, this](Text placement, Text id) {
                server_.load(kind.format, placement, listener(kind, placement, id));
            });
        }
        for (const Format& kind : {kFull, kGift}) {
            on("clearCurr" + kind.name, [=, this](Text placement) { server_.discard(kind.format, placement); });
        }
        on("showOpenAd", [this](Text placement) { return server_.show(AdFormat::AppOpen, placement); });
        on("showGift", [this](Text placement) { return server_.show(AdFormat::Rewarded, placement); });
        on("showFull", [this](Text placement, int delayMillis) {
            // The delay comes in milliseconds and AdServer takes seconds, so 1500 becomes 1.5;
            // zero opens the advertisement within the call.
            return server_.show(AdFormat::Interstitial, placement, delayMillis / 1000.0f);
        });
        on("showNativeFull", [this](Text placement, int /*closeSeconds*/, int delayMillis) {
            return server_.show(AdFormat::NativeFull, placement, delayMillis / 1000.0f);
        });
    }

    void addBannerMethods() {
        for (const Format& kind : {kBanner, kCollapsible}) {
            on("load" + kind.name, [=, this](Text placement, Text id, bool /*isTablet*/) {
                server_.loadBanner(kind.format, listener(kind, placement, id));
            });
            on("show" + kind.name,
               [=, this](Text, int pos, int width, int /*orientation*/, bool /*isTablet*/, float dx) {
                   // dy is left at 0, and a width under 200 dp is replaced by the whole screen's
                   // when the view is drawn.
                   return server_.showBanner(kind.format, {pos, static_cast<float>(width), dx});
               });
        }
        on("loadBannerRect", [this](Text placement, Text id) {
            server_.loadBanner(AdFormat::Rectangle, listener(kRectangle, placement, id));
        });
        on("showBannerRect", [this](Text, int pos, float width, float dx, float dy) {
            return server_.showBanner(AdFormat::Rectangle, {pos, width, dx, dy});
        });
        for (const Format& kind : {kBanner, kCollapsible, kRectangle}) {
            on("hide" + kind.name, [=, this] { server_.hideBanner(kind.format); });
            on("destroy" + kind.name, [=, this] { server_.destroyBanner(kind.format); });
        }
    }

    AdServer::Listener listener(const Format& kind, Text placement, Text id) {
        // Placement and id come in as references, but capturing by value copies the strings. They
        // must be copies, since the steps arrive after the load call has returned.
        return [=, this](AdStep step) {
            const auto report = [&](const char* callback, const auto&... more) {
                tell(callback, kind.typeAds, placement, id, more...);
            };
            switch (step) {
                case AdStep::Loaded: return report("onLoaded");
                case AdStep::LoadFailed: return report("onLoadFail", kNoFillError);
                case AdStep::ShowFailed: return report("onShowFail", kShowError);
                case AdStep::Shown: return report("onShowed");
                case AdStep::Impression: return report("onImpresstion");
                // A rewarded advertisement pays 12000 micros, which goes out as 12000000.
                case AdStep::Paid:
                    return report("onPaidEvent", kEstimatedPrecision, kAdCurrency,
                                  microsPaidFor(kind.format) * kUnitsPerMicro);
                case AdStep::Clicked: return report("onClick");
                case AdStep::Rewarded: return report("onRewarded");
                case AdStep::Dismissed: return report("onDismissed");
            }
        };
    }

    AdServer server_;
};

}  // namespace

void installAdmob() {
    // first lives in the closure, so it lasts from one construction to the next: it is empty for
    // the first object, and while it is set the others are named admob_low.
    provideJavaConstructor(kClassName, [first = Ref<AdmobPlugin>()](JavaObject, JavaObject listener) mutable {
        const auto plugin = std::make_shared<AdmobPlugin>(first ? "admob_low" : "admob", std::move(listener));
        if (!first) first = *plugin;
        return JavaObject(plugin);
    });
}

}  // namespace funfair::desktop
