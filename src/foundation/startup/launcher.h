#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/server/event_log_types.h"
#include "prelude/prelude.h"

namespace engine {
class Texture;
}

namespace funfair {

enum class MediaSourceType;
struct MoreGameObject;
class PopupNoConnectionController;
class UpdateGameController;

/// The start-up object. It counts the launch, runs the splash, the gates and the first advertisement, keeps the SDK
/// object alive for the whole run, and then offers the services below to the rest of the app.
class Launcher : public Component {
public:
    static constexpr int kGameScene = 1;

    static inline Ref<Launcher> instance;
    /// Raised once, when the splash ends and before any gate.
    static inline Event<> callbackFinishLoading;
    /// Raised with 0 when the language and age gates end or are skipped.
    static inline Event<int> callbackFinishShowLanAge;
    static inline bool isLogRetention = false;

    // Set by the scene.

    /// Above 0, the splash loads the game scene.
    int indexSceneLoading = 1;
    /// 1 shows the splash and 0 skips it. With anything else the game calls `onSplashFinishLoading` itself.
    int flagShowSplashLoading = 1;
    bool isDisableLog = false;
    /// Puts the billboard provider in its test mode.
    bool isAdCanvasSandbox = false;
    /// The parent of the update popup. It is hidden with that popup, so nothing else may live there.
    Ref<Object> canvasUpdate;
    /// The parent of the splash.
    Ref<Object> canvasLoading;
    /// The wait overlay, whose second child is the waiting indicator. The other popups become its siblings.
    Ref<Object> popupShowFirstAds;
    /// The factor on text sizes for languages that need the replacement font.
    float fontSize = 1;

    // This launch.

    /// 1 on the first launch.
    int countSessionGame = 0;
    /// Whether this is the first launch of a calendar day.
    bool flagNewDay = false;
    /// Seconds played in levels, over all launches.
    int totalTimePlayGame = 0;
    /// Where the install came from.
    MediaSourceType mediaType{};
    std::string mediaName = "UnKnown";
    std::string mediaCampain;
    /// The server's time in minutes, and the device's when that was taken; -1 while unknown.
    int timeOnline = -1;
    int timeWhenGetOnline = -1;
    std::vector<MoreGameObject> listMoreGame;

    /// Whether the first advertisement may still be tried.
    bool isAllowShowFirstOpen = true;
    /// Above 0 while the game is frozen for an advertisement; it counts the frozen frames.
    int flagTimeScale = 0;
    /// Told when the game is frozen for an advertisement, and when it goes on.
    Callback<bool> callbackPauseGame;

    Launcher();
    ~Launcher() override;

    // Start-up.

    void onSplashFinishLoading(bool isSetAllowShowFirstOpen);
    /// The language gate has closed: goes on to the age gate, if that is wanted, or else ends the gates.
    void onCloseLanguageGate();
    /// The last gate has closed: shows the gates' interstitial and ends them.
    void onCloseLastGate();
    void onCloseLangAge();
    void checkShowCmp();
    void showCmpIos();

    // Advertisements.

    /// Tries the first advertisement of the launch. True if an interstitial started, which freezes the game.
    bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
    /// The plug-in's own first app-open advertisement has opened.
    void onFirstAdShow();
    /// Stops game time for an advertisement, and lets it go on. A held touch also does that, after 200 frames.
    void freezeForAd();
    void resumeAfterAd();
    /// Shows the wait overlay for 90 frames, or until `closeWaitShowFull`.
    void showWait4ShowFull();
    void closeWaitShowFull();
    /// Shows the overlay alone, with no indicator and no end.
    void showWaitCommon();
    /// Keeps the app-open advertisement away while the player visits the advertiser's page.
    void onClickAd();
    bool isShowSplash() const;

    // Levels. A level that is still open when the app ends is closed by the next launch.

    void onPlayGame(int lv, LevelPassStatus statusPlay, std::string_view where, const std::string& mode = "",
                    LevelDifficulty type = LevelDifficulty::Normal);
    void onEndGame(LevelPassStatus stateEnd, std::string_view where);

    // Popups.

    /// False, showing nothing, once the player has rated the game.
    bool showRate();
    /// Whether a rating may be asked for at this level.
    bool isShowRate(int level) const;
    /// Whether play may go on. Without a network it may not after the first launches and levels, and a popup says so.
    bool checkConnection(const std::string& title = "", const std::string& msg = "");
    void showPopupNotConnection(const std::string& title, const std::string& msg);
    /// A `status` of 2 is a forced update, which cannot be closed.
    void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                    const std::string& des);
    void showNotSupportIap();

    // The more-games list.

    void loadMoreGame();
    void saveMoreGame();
    /// Fetches the list's pictures and pages into the file cache.
    void downMoreGame();

    /// Hands `cb` a picture of the screen as it is at the end of this frame.
    void screenshot(Callback<std::shared_ptr<Texture>> cb);
    /// Also reached by a message of this name.
    void onLowMemory();
    bool isDeviceTest() const;
    void changeFrameRate() {}

private:
    /// A time scale below this counts as standing still.
    static constexpr float kFrozenScale = 0.00001f;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPause(bool paused) override;
    void onMessage(std::string_view method, const std::string& text) override;

    void startSplash();
    Routine logIn();
    void preloadGateAd();
    void showGates();
    /// An instance of a template beside the wait overlay, filling their parent.
    Object& createPopup(std::string_view path);

    void decideFirstAdWait();
    void tryFirstAdAfterSplash();
    void waitForFirstAd();
    void checkForPluginAd(int type, bool atDeadline);
    void checkForInterstitial(int type, bool atDeadline);
    /// Ends the wait with `doShowFirst`. `reason` tells the callers apart in the log.
    bool showFirstAdNow(int reason);
    void liftOverlay();
    void countDownToFirstAd();
    void releaseStuckFreeze();

    Routine captureScreen(Callback<std::shared_ptr<Texture>> cb);

    /// Whether `callbackFinishLoading` has been raised.
    bool hasFinishedLoading_ = false;

    /// Seconds waited for the first advertisement, and their count at the last check.
    float tcheckFirstShow_ = 0;
    float tpreCheck_ = -1;
    /// True until the plug-in's first app-open advertisement has opened.
    bool isAdsShowFirsted_ = true;
    /// Whether the overlay is counting down to a first interstitial, and for how many seconds it has.
    bool stateShowFirstAds_ = false;
    float timeCount4ShowFirstAds_ = 0;

    /// Frames left of the wait overlay.
    int isShowWaitShowfull_ = 0;
    bool isClickAd_ = false;
    /// Whether the app has stayed in front since the click.
    bool statusClickAd_ = false;

    /// Whether a level is open, and for how many seconds it has been played.
    bool statusCheckFollowPlay_ = false;
    float durationPlayLevel_ = 0;

    Ref<Object> ratePopControl_;
    Ref<Object> popupNotSupportIap_;
    Ref<PopupNoConnectionController> popupLoseConnection_;
    Ref<UpdateGameController> updateGameController_;
};

}  // namespace funfair
