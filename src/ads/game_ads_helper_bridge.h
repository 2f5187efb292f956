#pragma once

#include <string>
#include <string_view>

#include "prelude/prelude.h"

namespace funfair {

/// Receives the device plug-in's messages about app-open advertisements, consent, and the app leaving and returning.
/// It renames its object, so it needs one of its own.
class GameAdsHelperBridge : public Component {
public:
    static constexpr const char* kObjectName = "GameAdsHelperBridge";
    static inline Ref<GameAdsHelperBridge> instance;

    /// State 0: the consent step is over without a new text. State 1: the consent text. Main thread only.
    static inline Event<int, const std::string&> callbackRequestGdpr;

    /// Remembers that a consent form has been shown.
    static void onshowCmp();
    /// No consent form is going to be shown.
    static void onNotShowCmp();

    void onMessage(std::string_view method, const std::string& description) override;

private:
    void onCreate() override;

    void showOpenAd(const std::string& description);
    void showOpenAdsRe(const std::string& description);
    void onShowOpenNative(const std::string& description);
    void onOpenAdPaidEvent(const std::string& description);
    void requestIdfaCallback(const std::string& description);
    void gameIsResignActive();
    void gameIsBecomeActive();
    void waitCheckAdsCloseErr();
};

}  // namespace funfair
