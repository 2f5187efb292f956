#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace funfair {

/// The calls of the Java device plug-in, one for one. A failure on the Java side is thrown to the caller.
class GameHelperAndroid {
public:
    /// The answer that counts comes later, as the message handleGetCountryCode.
    static std::string getCountryCode(bool isRequestPermission);
    static std::string getLanguageCode();
    /// The id comes later, as the message handleGetAdsIdentify.
    static void getAdsIdentify();
    /// The device's wall clock in Unix milliseconds.
    static std::int64_t currentTimeMillisReal();
    static int getFreeMem();
    static bool checkPackageAppIsPresent(std::string_view /*pkg*/) { return false; }

    static void setRemoveAds4OpenAds(int isRemove);
    static void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                                const std::string& aid);
    static void showAppOpenAd(bool isShowFirst);
    static bool isOpenAdLoaded();
    static void setAllowShowOpen(bool isAllowShowOpenAd);
    /// The outcome comes later, as messages to GameAdsHelperBridge.
    static void showCmp(bool isTest);
    static void fixbugBanner();

    /// An amplitude of -1 is the device's own. The length is in milliseconds.
    static void vibrate(int amply, int lenght);
    static void switchFlash(bool isOn);
    static void screenInfo();
    static void appReview();
    static void setupEnvironmentNotify(const std::string& nameAc, const std::string& nameIcon);
    static void setupLocalNotifyNotify(const std::string& dataNotification);

    /// Sends a text through the system's share sheet, with `url` attached unless it is empty.
    static void share(const std::string& body, const std::string& subject, const std::string& url,
                      const std::vector<std::string>& filePaths, const std::string& mimeType, bool chooser,
                      const std::string& chooserText);
};

}  // namespace funfair
