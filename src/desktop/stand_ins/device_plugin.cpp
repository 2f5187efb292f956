/*
 * Answers the game's calls to the Java helper classes. Handlers are registered by method name, and
 * replies go back in up to three ways: as a return value, as a message to a named scene object, or
 * through a listener. Calls with no effect on the desktop are merely accepted, so that they don't
 * fail. The app-open ad is the one part with state, which decides whether a screen may open.
 */
#include "desktop/stand_ins/device_plugin.h"

#include "desktop/stand_ins/ad_screen.h"
#include "desktop/stand_ins/java_stand_in.h"
#include "engine/core/strings.h"
#include "platform/device.h"

namespace funfair::desktop {
namespace {

constexpr const char* kTarget = "device";
// The scene objects that the plug-in's messages are addressed to.
constexpr const char* kFacade = "SDK";
constexpr const char* kAdReceiver = "GameAdsHelperBridge";

const DeviceMember kAdvertisingId("advertising_id", "5f3c9a10-7b2e-4d68-9c41-0e8a6d2b7f15");
const DeviceMember kApiLevel("api_level", 33);

/// Devices name their country in capitals.
std::string country() {
    return strings::upper(Device::description().country);
}

// The game calls this one with messages as the way back, so several handlers post their answer to
// a scene object. The setters for open ads change the members that isOpenAdLoaded() and
// showAppOpenAd() consult.
class GameUtil : public JavaStandIn {
public:
    GameUtil() : JavaStandIn("rororu.plugin.util.GameUtil", kTarget) {
        on("getLanguageCode", [](JavaObject) { return Device::description().language; });
        on("getCountryCode", [](JavaObject, bool /*mayAskPermission*/) {
            // The country goes out twice, as a message and as the return value, since a caller may
            // use either.
            postJavaMessage(kFacade, "HandleGetCountryCode", country());
            return country();
        });
        on("getAdsIdentify",
           [](JavaObject) { postJavaMessage(kFacade, "HandleGetAdsIdentify", kAdvertisingId.text()); });
        // Half of the device's memory counts as free: 4096 MB gives 2048.
        on("getFreeMem", [](JavaObject) { return Device::description().memoryMb / 2; });
        on("ShowconsentCMP", [](JavaObject, bool /*isTest*/) {
            // A device without a consent text posts neither message, as if the form had never come
            // up. Otherwise the notice that the form is shown goes before the answer.
            const std::optional<std::string>& consent = Device::description().consent;
            if (!consent) return;
            postJavaMessage(kAdReceiver, "AndroidCBOnShowCMP", "");
            postJavaMessage(kAdReceiver, "AndroidCBCMP", *consent);
        });

        on("setAllowShowOpen", [this](bool allowed) { isOpenAdAllowed_ = allowed; });
        on("setRemoveAds4OpenAds", [this](JavaObject, int removed) { areAdsRemoved_ = removed != 0; });
        on("isOpenAdLoaded", [this] { return isOpenAdLoaded(); });
        on("showAppOpenAd", {this, &GameUtil::showAppOpenAd});

        accept({"configAppOpenAd", "vibrate", "appReview", "fixBannerBug", "setupEnviromentNotify", "setupPushNotify",
                "switchFlash", "ScreenInfo"});
    }

private:
    static AdOutcome openAdOutcome() { return Device::outcome("admob", AdFormat::AppOpen); }

    // Looser than the test in showAppOpenAd(): every outcome but NoFill and Silent counts as
    // loaded, while opening needs Fill or Skip. An ad can thus be reported as loaded and still not
    // open, and isOpenAdAllowed_ has no say here.
    bool isOpenAdLoaded() const {
        return !areAdsRemoved_ && openAdOutcome() != AdOutcome::NoFill && openAdOutcome() != AdOutcome::Silent;
    }

    // A refusal is silent: no message is posted, whatever the reason. The test of screen_ keeps a
    // second ad from opening over the first. Nothing here clears screen_, so it relies on the
    // reference turning empty once the screen is destroyed.
    void showAppOpenAd(bool isFirst) {
        const bool opens = openAdOutcome() == AdOutcome::Fill || openAdOutcome() == AdOutcome::Skip;
        if (!opens || !isOpenAdAllowed_ || areAdsRemoved_ || screen_) return;
        // The flag is ignored, so an ad that ran out and one that was closed early both send
        // onAdClose.
        screen_ = showAdScreen("admob", AdFormat::AppOpen,
                               {this, [](bool) { postJavaMessage(kAdReceiver, "onShowOpenNative", "onAdClose"); }});
        if (isFirst) postJavaMessage(kAdReceiver, "onShowOpenNative", "onFirstAdOpen");
        // The impression and the payment follow the opening directly and don't wait for the close.
        // A value of 4000 millionths is 0.004 USD.
        postJavaMessage(kAdReceiver, "onAdImpressionOpenNative", "onAdImpression");
        // The precision, the currency and the value in millionths.
        postJavaMessage(kAdReceiver, "onOpenAdPaidEvent", "1;USD;4000");
    }

    bool isOpenAdAllowed_ = true;
    bool areAdsRemoved_ = false;
    Ref<Object> screen_;
};

/// The clock is read many times a frame, so unlike the others it stays out of the journal.
class TimeUtil : public JavaPeer, public std::enable_shared_from_this<TimeUtil> {
public:
    std::string className() const override { return "rororu.plugin.util.TimeUtil"; }

    JavaValue invoke(std::string_view method, const JavaArgs& /*args*/) override {
        // The constructor hands back this same object, so all "instances" are one. That needs a
        // shared_ptr to own it already, which make_shared in installDevicePlugin() sees to.
        if (method == kConstructor) return JavaObject(shared_from_this());
        if (method == "getTimeLocal") return Time::unixMillis();
        throw JavaError("there is no such method");
    }
};

// Unlike GameUtil, it reports the country to the listener given at construction and not to a scene
// object.
class DeviceUtil : public JavaStandIn {
public:
    static constexpr std::string_view kName = "rororu.plugin.util.DeviceUtil";

    explicit DeviceUtil(JavaObject listener) : JavaStandIn(kName, kTarget, std::move(listener)) {
        on("getLanguageCode", [] { return Device::description().language; });
        on("getCountryCode", [this](bool /*mayAskPermission*/) {
            tell("ongetCountry", country());
            return country();
        });
        accept({"getAdsIdentify"});
    }
};

/// A class whose methods take anything and do nothing.
JavaStandIn& provideIdleClass(std::string_view name, std::initializer_list<std::string_view> methods) {
    // The local pointer ends with this function, so the returned reference depends on JavaClass
    // keeping its own share in the object.
    const auto standIn = std::make_shared<JavaStandIn>(name, kTarget);
    standIn->accept(methods);
    JavaClass::provide(standIn);
    return *standIn;
}

}  // namespace

void installDevicePlugin() {
    JavaClass::provide(std::make_shared<GameUtil>());
    JavaClass::provide(std::make_shared<TimeUtil>());
    provideJavaConstructor(DeviceUtil::kName, [](JavaObject /*activity*/, JavaObject listener) {
        return JavaObject(std::make_shared<DeviceUtil>(std::move(listener)));
    });
    provideIdleClass("com.helper.game.GGHelper", {"login", "submitScore", "showLeaderBoard"});

    // The game reads the API level as a field, so this class needs no methods.
    provideIdleClass("android.os.Build$VERSION", {}).setField("SDK_INT", kApiLevel.value().asInt());
    provideIdleClass("android.net.Uri", {"parse"});
    JavaStandIn& intent =
        provideIdleClass("android.content.Intent", {"setAction", "setType", "putExtra", "createChooser"});
    for (const char* constant : {"ACTION_SEND", "EXTRA_SUBJECT", "EXTRA_TEXT", "EXTRA_STREAM"}) {
        // Each constant holds its own name instead of Android's real value. That is enough to tell
        // them apart in the journal.
        intent.setField(constant, std::string(constant));
    }
}

}  // namespace funfair::desktop
