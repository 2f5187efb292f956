/*
 * Turns device calls into calls on Java objects and keeps nothing between them. Most go through
 * callWithActivity, which puts the current activity before the given arguments; those whose Java
 * method takes no activity use gameUtil directly. Some bring their answer back as the return
 * value, others only start work in Java. share needs no plug-in class: it builds an Android intent
 * itself and starts it from the activity.
 */
#include "foundation/device/game_helper_android.h"

#include "platform/java.h"
#include "prelude/prelude.h"

namespace funfair {
namespace {

JavaObject gameUtil() {
    return JavaClass("rororu.plugin.util.GameUtil").create();
}

// Java methods are found by name at run time, so the compiler cannot check that the arguments
// agree with the Java parameters in order and type. vibrate, for instance, passes the activity,
// then amply, then lenght.
template <class Result = void, class... Args>
Result callWithActivity(std::string_view method, const Args&... args) {
    const JavaObject activity = currentActivity();
    return gameUtil().call<Result>(method, activity, args...);
}

}  // namespace

std::string GameHelperAndroid::getCountryCode(bool isRequestPermission) {
    return callWithActivity<std::string>("getCountryCode", isRequestPermission);
}

std::string GameHelperAndroid::getLanguageCode() {
    return callWithActivity<std::string>("getLanguageCode");
}

void GameHelperAndroid::getAdsIdentify() {
    callWithActivity("getAdsIdentify");
}

std::int64_t GameHelperAndroid::currentTimeMillisReal() {
    const JavaObject activity = currentActivity();
    return JavaClass("rororu.plugin.util.TimeUtil").create().call<std::int64_t>("getTimeLocal", activity);
}

int GameHelperAndroid::getFreeMem() {
    return callWithActivity<int>("getFreeMem");
}

void GameHelperAndroid::setRemoveAds4OpenAds(int isRemove) {
    callWithActivity("setRemoveAds4OpenAds", isRemove);
}

void GameHelperAndroid::configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow,
                                        const std::string& aid) {
    callWithActivity("configAppOpenAd", typeShow, showAtOpen, isShowFirst, deltaTimeShow, aid);
}

void GameHelperAndroid::showAppOpenAd(bool isShowFirst) {
    gameUtil().call("showAppOpenAd", isShowFirst);
}

bool GameHelperAndroid::isOpenAdLoaded() {
    return gameUtil().call<bool>("isOpenAdLoaded");
}

void GameHelperAndroid::setAllowShowOpen(bool isAllowShowOpenAd) {
    gameUtil().call("setAllowShowOpen", isAllowShowOpenAd);
}

void GameHelperAndroid::showCmp(bool isTest) {
    callWithActivity("ShowconsentCMP", isTest);
}

void GameHelperAndroid::fixbugBanner() {
    gameUtil().call("fixBannerBug");
}

void GameHelperAndroid::vibrate(int amply, int lenght) {
    callWithActivity("vibrate", amply, lenght);
}

void GameHelperAndroid::switchFlash(bool isOn) {
    callWithActivity("switchFlash", isOn);
}

void GameHelperAndroid::screenInfo() {
    callWithActivity("ScreenInfo");
}

void GameHelperAndroid::appReview() {
    callWithActivity("appReview");
}

void GameHelperAndroid::setupEnvironmentNotify(const std::string& nameAc, const std::string& nameIcon) {
    // Java finds the method by this exact spelling, which differs from the C++ name, so changing
    // it here alone would break the call.
    callWithActivity("setupEnviromentNotify", nameAc, nameIcon);
}

void GameHelperAndroid::setupLocalNotifyNotify(const std::string& dataNotification) {
    callWithActivity("setupPushNotify", dataNotification);
}

void GameHelperAndroid::share(const std::string& body, const std::string& subject, const std::string& url,
                              const std::vector<std::string>& /*filePaths*/, const std::string& mimeType, bool chooser,
                              const std::string& chooserText) {
    // With a url and a chooser the steps logged are 1, 2, 23, 24, 25, 3, 31, 4, 31; with neither
    // they are 1, 2, 23, 24, 25, 3, 4, 32.
    const auto mark = [](int step) { Log::debug("mysdk ShareAndroid {}", step); };

    mark(1);
    const JavaClass intents("android.content.Intent");
    const JavaObject intent = intents.create();
    // The field is looked up as a static constant of Intent, so the extra's key is that constant's
    // value. putExtra returns the intent, which has to be named as the result type even though it
    // is dropped.
    const auto putExtra = [&](std::string_view field, const auto& value) {
        intent.call<JavaObject>("putExtra", intents.getStatic<std::string>(field), value);
    };
    mark(2);
    intent.call<JavaObject>("setAction", intents.getStatic<std::string>("ACTION_SEND"));
    mark(23);
    intent.call<JavaObject>("setType", mimeType);
    mark(24);
    putExtra("EXTRA_SUBJECT", subject);
    mark(25);
    putExtra("EXTRA_TEXT", body);
    mark(3);
    if (!url.empty()) {
        mark(31);
        putExtra("EXTRA_STREAM", JavaClass("android.net.Uri").callStatic<JavaObject>("parse", url));
    }
    mark(4);
    mark(chooser ? 31 : 32);
    // createChooser wraps the intent in a second one that shows the sheet titled chooserText;
    // without it Android may go straight to the user's default app.
    currentActivity().call("startActivity",
                           chooser ? intents.callStatic<JavaObject>("createChooser", intent, chooserText) : intent);
}

}  // namespace funfair
