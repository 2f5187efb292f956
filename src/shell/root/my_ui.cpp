/*
 * Ties the shell's screens together: the money and medal counters, the way between menu and game,
 * banners, and the end panels. Going home or into a game passes through runTransition, which
 * covers the screen, runs a callback that swaps what lies beneath, uncovers it and sets the
 * orientation. Amounts are stored at once, while the labels merely count up to them, so the stored
 * value is the one to rely on. Instance is set in onCreate and can't be used earlier.
 */
#include "shell/root/my_ui.h"

#include "ads/ads_helper.h"
#include "analytics/fir_helper.h"
#include "engine/core/screen.h"
#include "engine/storage/saving.h"
#include "foundation/util/sdk_util.h"
#include "shell/data/prefs_utils.h"
#include "shell/game_master.h"
#include "shell/menu/main_menu.h"
#include "shell/panels/game_complete.h"
#include "shell/panels/game_lose.h"
#include "shell/root/ingame_ui.h"
#include "shell/root/transition.h"
#include "shell/sound/audio_controller.h"
#include "shell/widgets/text_notify.h"

namespace funfair {
namespace {

constexpr float kCountSeconds = 1;
constexpr int kTestMoney = 20000;
constexpr int kTestMedals = 100;
/// Lets the network choose a banner's width.
constexpr int kAdaptiveWidth = -2;

bool isLandscapeScreen() {
    return Screen::orientation() == Orientation::Landscape;
}

void showStoredAmounts(const MyUI& root) {
    root.moneyText->text = std::to_string(PrefsUtils::Money.get());
    root.medalText->text = std::to_string(PrefsUtils::Medal.get());
}

}  // namespace

void MyUI::onCreate() {
    Instance = this;
    homeBtn->onClick.add(this, &MyUI::BackToMenu);
}

void MyUI::onFirstFrame() {
    // These amounts are stored, so they add up from one start to the next. They come before the
    // labels are filled.
    if (isTest) {
        addTo(PrefsUtils::Money, kTestMoney);
        addTo(PrefsUtils::Medal, kTestMedals);
    }
    showStoredAmounts(*this);
}

void MyUI::watchSaving() {
    // Saving may have begun to fail before anyone listened, so the present state is asked first.
    if (saving::isFailing()) return tellThatSavingFails();
    saving::failing().add(this, [this] { tellThatSavingFails(); });
}

void MyUI::tellThatSavingFails() {
    // Stops listening, so that repeated failures bring up one notice.
    saving::failing().remove(this);
    savingNotice->Display("Progress can't be saved right now.\nFree up some storage space on your phone.");
}

void MyUI::AddMoney(int amount) {
    addAndCount(PrefsUtils::Money, amount, moneyText, countingMoney_);
}

void MyUI::AddMedal(int amount) {
    addAndCount(PrefsUtils::Medal, amount, medalText, countingMedals_);
}

void MyUI::addAndCount(const StoredInt& setting, int amount, Ref<ui::Label> counter, Task& counting) {
    const int before = setting.get();
    // Two counts would write to the same label in turn. If 50 is added to 100 and then 20 at once,
    // the label jumps to 150 and counts on to 170.
    counting.stop();
    counting = run(count(counter, before, addTo(setting, amount)));
    mainMenu->RefreshMenu();
}

Routine MyUI::count(Ref<ui::Label> counter, int from, int to) {
    for (double t = 0; t < 1;) {
        t += Time::delta() / kCountSeconds;
        // The subtraction is done in double, where two far-apart ints can't overflow. From 100 to
        // 200, a quarter of a second in, this shows 125.
        counter->text = std::to_string(maths::truncate(from + (static_cast<double>(to) - from) * std::min(t, 1.0)));
        co_await nextFrame();
    }
    counter->text = std::to_string(to);
}

void MyUI::BackToMenu() {
    GameMaster& master = *GameMaster::Instance;
    setDepth(kPlayDepth);
    AudioController::Instance->StopAll();
    master.DestroyGameHolder();
    AdsHelper::Instance->hideBannerRect();
    // The count is compared before it is raised, so this holds on the return that takes playCount
    // from 1 to 2.
    if (playCount++ == 1 && skinTutorial.get() == NotYet) skinTutorial.set(Due);
    if (PrefsUtils::isShowAdsBackMenu.get()) master.ShowAdsFull("back_menu", GameMaster::kNoLevel);
    Transition({this, &MyUI::arriveHome}, true);
}

void MyUI::arriveHome() {
    matchHeightOnTablet(false);
    ingameUI->object().setActive(false);
    GameMaster::Instance->ShowEndScene();
    hidePanels();
    // A game's own shop spends the stored money without the counters.
    showStoredAmounts(*this);
    mainMenu->BackToMenu();
    AdsHelper::Instance->hideBannerRect();
}

void MyUI::PlayCurrentGame() {
    GameMaster::Instance->DestroyGameHolder();
    const auto play = [this] {
        logContinue();
        mainMenu->object().setActive(false);
        GameMaster::Instance->LoadGame(GameMaster::Instance->currentGame);
    };
    // currentGame is read when play runs, after the wait, and not at the call.
    Transition({this, play}, false);
}

void MyUI::logContinue() const {
    const int id = GameMaster::Instance->currentGame;
    FIRhelper::logEvent(fmt::format("play_game_{}", id));
    FIRhelper::logEvent(fmt::format("play_game_{}_continue", id));
}

void MyUI::Transition(Callback<> closeScreen, bool isBackToMenu) {
    run(runTransition(std::move(closeScreen), isBackToMenu));
}

// closeScreen is taken by value because the routine outlives the call to Transition.
Routine MyUI::runTransition(Callback<> closeScreen, bool isBackToMenu) {
    transition->TransitionIn();
    co_await seconds(Transition::kSeconds);
    // A game that fails to load must not leave the screen covered for good.
    guard(closeScreen);
    transition->TransitionOut();
    if (isBackToMenu) {
        turnScreen(false);
    } else {
        turnScreenFor(GameMaster::Instance->currentGame);
    }
}

void MyUI::turnScreenFor(int id) {
    turnScreen(game_table::isLandscape(id));
    if (id == game_table::kBabyHideAndSeek) AdsHelper::Instance->hideBanner();
}

void MyUI::turnScreen(bool isLandscape) {
    Screen::setOrientation(isLandscape ? Orientation::Landscape : Orientation::Portrait);
    // The HUD matches the screen's width, so on its side everything on it is bigger.
    homeBtn->object().setLocalScale(isLandscape ? 0.6f : 1.0f);
    homeBtn->box().setAnchoredPosition(isLandscape ? Vec2(70, -70) : Vec2(100, -100));
}

void MyUI::ShowCollabBanner(std::string_view placement, std::string_view bnPlReplace, int flag) {
    AdsHelper& ads = *AdsHelper::Instance;
    // An ordinary banner stands in when there is no rule, when flagShow is 0 or less, or when the
    // collapsing one is not shown. The null test has to come before flagShow is read.
    const AdCfPlacement* rule = ads.getCfAdsPlacement(placement, flag);
    const bool isShown = rule && rule->flagShow > 0 &&
                         ads.showBannerCollapse(placement, std::string(bnPlReplace), AD_BANNER_POS::BOTTOM,
                                                App_Open_ad_Orien::Orien_Portraid, kAdaptiveWidth, 0, flag);
    if (!isShown) showBanner(bnPlReplace);
}

void MyUI::showBanner(std::string_view placement) {
    AdsHelper& ads = *AdsHelper::Instance;
    ads.hideBannerCollapse();
    ads.showBanner(placement, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, false, kAdaptiveWidth);
}

void MyUI::ShowWinPanel() {
    // The counters take the place of the HUD's texts.
    ingameUI->Close();
    const bool isHoz = isLandscapeScreen();
    (isHoz ? hozGameComplete : GameComplete::layoutFlag() > 0 ? gameComplete : gameCompleteOld)->Show(isHoz);
}

void MyUI::ShowLosePanel(bool isShowSecondChance) {
    // Landscape comes first; otherwise a layout flag above 0 takes gameLose and 0 or less
    // gameLoseOld, the same choice as for winning.
    const bool isHoz = isLandscapeScreen();
    (isHoz ? hozGameLose : GameLose::layoutFlag() > 0 ? gameLose : gameLoseOld)->Show(isShowSecondChance, isHoz);
}

void MyUI::SecondChance() {
    setDepth(kPlayDepth);
    GameMaster::Instance->OnSecondChance();
}

void MyUI::matchHeightOnTablet(bool matchesHeight) {
    if (SdkUtil::isiPad()) canvasScaler->match = matchesHeight ? 1 : 0;
}

void MyUI::hidePanels() {
    // All are hidden, because the orientation and flag that chose the open one may have changed
    // since.
    for (const auto& panel : {gameComplete, gameCompleteOld, hozGameComplete}) panel->object().setActive(false);
    for (const auto& panel : {gameLose, gameLoseOld, hozGameLose}) panel->object().setActive(false);
    fxFireWork->setActive(false);
}

}  // namespace funfair
