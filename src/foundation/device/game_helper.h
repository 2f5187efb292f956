#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "prelude/prelude.h"

namespace funfair {

enum class VibrationType {
    VibrationMax,
    VibrationError,
    VibrationSuccess,
    VibrationWarning,
    VibrationLight,
    VibrationMedium,
    VibrationHeavy,
    VibrationMin
};

/// The one way in to the device: who and where it is, its clock, links, vibration, the consent form and the app-open
/// advertisement that the plug-in serves by itself. What needs nothing of the instance is static.
class GameHelper : public Component {
public:
    static constexpr std::string_view countryDefault = "default";
    static constexpr std::string_view keyConfigVibrate = "key_config_vibrate";
    /// The plug-in addresses its answers to the object of this name, so the facade must sit on it.
    static constexpr std::string_view kObjectName = "SDK";

    static inline Ref<GameHelper> instance;
    /// Whether the consent form has been asked for since the app started.
    static inline bool isShowCmp = false;

    std::string deviceId;
    /// Lower case. Empty or `countryDefault` until the plug-in has answered once.
    std::string countryCode;
    /// Lower case; "default" if the device names none.
    std::string languageCode;
    /// The advertising id; empty until the plug-in has answered once.
    std::string adsIdentify;
    /// Cleared by whoever sends the player to an outside page, so that no app-open advertisement greets their return.
    bool isAlowShowOpen = true;

    void getLanguageCode();
    /// These two only ask; the plug-in answers later with the two below.
    static void getCountryCode();
    static void getAdsIdentify();
    void handleGetCountryCode(const std::string& description);
    void handleGetAdsIdentify(const std::string& description);

    /// The device's wall clock in Unix milliseconds.
    static std::int64_t currentTimeMillisReal();

    static void rate() { appReview(); }
    /// Starts the store's review flow; false if that failed.
    static bool appReview();
    /// The app's own identifier in the store.
    static std::string packageId();
    static void gotoStore(std::string_view idapp);
    /// Opens an http, https or market address. Any other is refused with a warning: links come from remote text.
    static void gotoLink(std::string_view url);
    static std::string getlinkStore();
    static std::string getlinkHttpStore();
    static void openFanpage(std::string_view pageid);
    static bool checkPackageAppIsPresent(std::string_view package);

    /// Does nothing while the player has vibration switched off.
    static void vibrate(VibrationType type);
    static void changeSettingVibrate(bool on);

    static void configAppOpenAd(int typeShow, int showAt, int isShowFirstOpen, int deltaTime, const std::string& adid);
    static void setRemoveAds4OpenAds(int isRemove);
    static void setAllowShowOpenAd(bool allow);
    /// Tells the plug-in and sets `isAlowShowOpen` too.
    static void permitOpenAd(bool allow);
    /// Allows the plug-in's app-open advertisement only while no other is on screen and `isAlowShowOpen` holds.
    void setFlagAdShowing();
    static bool isOpenAdLoaded();
    /// Shows the first advertisement of a launch, if one is due. True only if that is an interstitial and it started.
    bool showAppOpenAdFirst();
    static void loadAppOpenAdFull4First();

    /// Asks for the consent form, at most once a run and never after it has been shown. True if it asked.
    static bool showCmp();
    /// Android has no tracking request, so this is always false.
    static bool isRequestIdfa();
    static void requestIdfa();

    static float getScreenWidth();
    static void switchFlash(bool on);
    static int getFreeMem();
    /// Whether the optional content of the menu and the games is shown.
    static bool showsOptionalContent() { return true; }
    /// Only logs. Local notifications are scheduled at start-up.
    static void pushNotify(int when, std::string_view title, std::string_view msg);

    // What other platforms offer and this one does not.
    using Bytes = std::vector<std::uint8_t>;
    using Names = std::vector<std::string>;
    static int getFreeDisk() { return 10000; }
    static void screenInfo() {}
    static bool deleteImagesFromImessage(const Names& /*listNames*/, std::string_view /*groupName*/) { return false; }
    static bool deleteImageFromImessage(std::string_view /*listName*/, std::string_view /*groupName*/) { return false; }
    static bool shareImages2Imessage(const Names& /*listNames*/, const std::vector<int>& /*lenDatas*/,
                                     const Bytes& /*datas*/, std::string_view /*nameGroup*/) {
        return false;
    }
    static bool shareImage2Imessage(const Bytes& /*data*/, std::string_view /*nameImg*/,
                                    std::string_view /*nameGroup*/) {
        return false;
    }

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onMessage(std::string_view method, const std::string& text) override;
};

}  // namespace funfair
