/*
 * Moves the player between the menu and a running game, keeps the money and medal labels in step
 * with the stored amounts, and picks the end panel or banner to show. A change of screen goes
 * through `runTransition`, which covers the screen, waits, runs the caller's callback and then
 * uncovers and turns the screen. Amounts are stored at once and the labels catch up in `count`,
 * with one task for each label, so a new count must stop the old one first. While the counters are
 * held, amounts are stored but no new count starts, and `releaseCounters` makes up the difference.
 */
#include "shell/root/shell_ui.h"

#include "ads/ads_helper.h"
#include "analytics/firebase_helper.h"
#include "engine/core/screen.h"
#include "engine/storage/saving.h"
#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"
#include "shell/data/shell_settings.h"
#include "shell/game_host.h"
#include "shell/menu/main_menu.h"
#include "shell/panels/game_complete.h"
#include "shell/panels/game_lose.h"
#include "shell/root/in_game_ui.h"
#include "shell/root/transition.h"
#include "shell/sound/audio_controller.h"
#include "shell/widgets/text_notify.h"

namespace funfair {
namespace {

// The length of a count whatever its size: a rise of 5 and one of 5000 both take a second.
constexpr float kCountSeconds = 1;
constexpr int kTestMoney = 20000;
constexpr int kTestMedals = 100;
/// Lets the network choose a banner's width.
constexpr int kAdaptiveWidth = -2;

bool isLandscapeScreen() {
    return Screen::orientation() == Orientation::Landscape;
}

void showStoredAmounts(const ShellUi& root) {
    root.moneyText->text = std::to_string(ShellSettings::money.get());
    root.medalText->text = std::to_string(ShellSettings::medal.get());
}

}  // namespace

void ShellUi::onCreate() {
    instance = this;
    homeButton->onClick.add(this, &ShellUi::backToMenu);
}

void ShellUi::onFirstFrame() {
    if (isTest) {
        // These go into the stored amounts, so each start with `isTest` on adds them again. They
        // come before the labels are written, which then show the sum.
        addTo(ShellSettings::money, kTestMoney);
        addTo(ShellSettings::medal, kTestMedals);
    }
    showStoredAmounts(*this);
}

void ShellUi::watchSaving() {
    // Saving may have failed before this call, so the state is asked first, and the signal is
    // joined only while nothing has failed.
    if (saving::isFailing()) return tellThatSavingFails();
    saving::failing().add(this, [this] { tellThatSavingFails(); });
}

void ShellUi::tellThatSavingFails() {
    // Leaving the signal before showing the notice keeps a later failure from showing it again.
    saving::failing().remove(this);
    savingNotice->display("Progress can't be saved right now.\nFree up some storage space on your phone.");
}

void ShellUi::addMoney(int amount) {
    addAndCount(ShellSettings::money, amount, moneyText, countingMoney_);
}

void ShellUi::addMedal(int amount) {
    addAndCount(ShellSettings::medal, amount, medalText, countingMedals_);
}

void ShellUi::holdCounters() {
    // A second hold must keep the amounts of the first, or the part paid between the two would be
    // missing from the rise.
    if (std::exchange(isHoldingCounters_, true)) return;
    heldMoney_ = ShellSettings::money.get();
    heldMedals_ = ShellSettings::medal.get();
}

void ShellUi::releaseCounters() {
    // Without a hold there are no amounts to start from, so a lone release leaves the labels as
    // they are.
    if (!std::exchange(isHoldingCounters_, false)) return;
    const auto shown = [](std::int64_t n) { return std::to_string(n); };
    countingMoney_.stop();
    // Money held at 300, with 50 and then 20 paid during the hold, counts once from 300 to 370.
    countingMoney_ = run(count(moneyText, heldMoney_, ShellSettings::money.get(), shown));
    countingMedals_.stop();
    countingMedals_ = run(count(medalText, heldMedals_, ShellSettings::medal.get(), shown));
}

void ShellUi::addAndCount(const StoredInt& setting, int amount, Ref<ui::Label> counter, Task& counting) {
    if (isHoldingCounters_) {
        addTo(setting, amount);
        mainMenu->refreshMenu();
        return;
    }
    // Must be read before `addTo` stores the new amount, which is the end of the count. With 1200
    // stored and an amount of -500, the label runs from 1200 down to 700. If an earlier count is
    // still running, it is stopped and the new one starts from the stored amount, not from the
    // number on the label.
    const int before = setting.get();
    counting.stop();
    counting = run(count(counter, before, addTo(setting, amount), [](std::int64_t n) { return std::to_string(n); }));
    mainMenu->refreshMenu();
}

void ShellUi::countGemsPaid(int amount) {
    // The balance already includes the payment, so the start is worked out backwards: a balance of
    // 120 with 50 paid counts from 70. The start is kept at 0 or above, so 200 paid against a
    // balance of 120 counts from 0.
    const int balance = GameResources::getResource(ResourceType::Gold);
    countingGems_.stop();
    // In millions, as the prize shows them: their counter is no wider than the coins'.
    countingGems_ = run(count(gemText, std::max(balance - amount, 0), balance, &SdkHelpers::convertMoneyToString));
}

// Moves by elapsed time and not by frames, so the speed doesn't depend on the frame rate. From 100
// to 200, a `t` of 0.25 shows 125. The last step may carry `t` past 1, so it is capped to keep the
// label from overshooting. The difference is taken as a double because two distant ints could
// overflow.
Routine ShellUi::count(Ref<ui::Label> counter, int from, int to, std::string (*shown)(std::int64_t)) {
    for (double t = 0; t < 1;) {
        t += Time::delta() / kCountSeconds;
        counter->text = shown(maths::truncate(from + (static_cast<double>(to) - from) * std::min(t, 1.0)));
        co_await nextFrame();
    }
    counter->text = shown(to);
}

void ShellUi::backToMenu() {
    GameHost& master = *GameHost::instance;
    setDepth(kPlayDepth);
    AudioController::instance->stopAll();
    // The game goes at once, before the transition has run; only the menu's return waits for the
    // cover.
    master.destroyGameHolder();
    AdsHelper::instance->hideBannerRect();
    // The comparison uses the value before the increment, so it holds on the second return of a
    // run, when `playCount` goes from 1 to 2. A hint that is already `Due` or `Shown` is left
    // alone.
    if (playCount++ == 1 && skinTutorial.get() == NotYet) skinTutorial.set(Due);
    if (ShellSettings::isShowAdsBackMenu.get()) master.showAdsFull("back_menu", GameHost::kNoLevel);
    changeScreen({this, &ShellUi::arriveHome}, true);
}

// Runs under the transition's cover, so the player doesn't see the HUD and panels go and the menu
// come back.
void ShellUi::arriveHome() {
    matchHeightOnTablet(false);
    inGameUi->object().setActive(false);
    GameHost::instance->showEndScene();
    hidePanels();
    // A game's own shop spends the stored money without the counters.
    showStoredAmounts(*this);
    mainMenu->backToMenu();
    AdsHelper::instance->hideBannerRect();
}

void ShellUi::playCurrentGame() {
    GameHost::instance->destroyGameHolder();
    // Runs four seconds after the call and reads `currentGame` only then. `runTransition` reads it
    // again afterwards to turn the screen.
    const auto play = [this] {
        logContinue();
        mainMenu->object().setActive(false);
        GameHost::instance->loadGame(GameHost::instance->currentGame);
    };
    changeScreen({this, play}, false);
}

// Game 7 logs both `play_game_7` and `play_game_7_continue`.
void ShellUi::logContinue() const {
    const int id = GameHost::instance->currentGame;
    FirebaseHelper::logEvent(fmt::format("play_game_{}", id));
    FirebaseHelper::logEvent(fmt::format("play_game_{}_continue", id));
}

void ShellUi::changeScreen(Callback<> closeScreen, bool isBackToMenu) {
    run(runTransition(std::move(closeScreen), isBackToMenu));
}

Routine ShellUi::runTransition(Callback<> closeScreen, bool isBackToMenu) {
    transition->transitionIn();
    // The progress bar moves by frames, but this wait goes by time. At 60 frames a second its 239
    // frames fit just inside the four seconds; at 30 the bar has reached only about 0.71 when the
    // cover goes.
    co_await seconds(Transition::kSeconds);
    // A game that fails to load must not leave the screen covered for good.
    guard(closeScreen);
    // Nothing is awaited between here and the turn, so the screen is uncovered and turned in the
    // same step.
    transition->transitionOut();
    if (isBackToMenu) {
        turnScreen(false);
    } else {
        turnScreenFor(GameHost::instance->currentGame);
    }
}

void ShellUi::turnScreenFor(int id) {
    turnScreen(game_table::isLandscape(id));
    if (id == game_table::kBabyHideAndSeek) AdsHelper::instance->hideBanner();
}

void ShellUi::turnScreen(bool isLandscape) {
    Screen::setOrientation(isLandscape ? Orientation::Landscape : Orientation::Portrait);
    // The HUD matches the screen's width, so on its side everything on it is bigger.
    homeButton->object().setLocalScale(isLandscape ? 0.6f : 1.0f);
    homeButton->box().setAnchoredPosition(isLandscape ? Vec2(70, -70) : Vec2(100, -100));
    setHomeAlpha(1);
}

void ShellUi::setHomeAlpha(float alpha) {
    // The group is added on the first call and found again on later ones.
    Ref<ui::Group> fade = homeButton->object().get<ui::Group>();
    if (!fade) fade = homeButton->object().add<ui::Group>();
    fade->alpha = alpha;
}

void ShellUi::showCollabBanner(std::string_view placement, std::string_view fallbackPlacement, int flag) {
    AdsHelper& ads = *AdsHelper::instance;
    const AdConfigPlacement* rule = ads.getConfigAdsPlacement(placement, flag);
    // The checks stop at the first that fails, so no collapsible banner is asked for when the
    // placement has no rule or its `flagShow` is 0. If the request itself returns false, the plain
    // banner takes its place as well.
    const bool isShown = rule && rule->flagShow > 0 &&
                         ads.showBannerCollapse(placement, std::string(fallbackPlacement), BannerPosition::Bottom,
                                                AppOpenAdOrientation::OrientationPortrait, kAdaptiveWidth, 0, flag);
    if (!isShown) showBanner(fallbackPlacement);
}

void ShellUi::showBanner(std::string_view placement) {
    AdsHelper& ads = *AdsHelper::instance;
    // Both kinds of banner sit at the bottom, so the collapsible one must go first.
    ads.hideBannerCollapse();
    ads.showBanner(placement, BannerPosition::Bottom, AppOpenAdOrientation::OrientationPortrait, false, kAdaptiveWidth);
}

void ShellUi::showWinPanel() {
    // The counters take the place of the HUD's texts.
    inGameUi->close();
    // The screen's side decides before the layout flag, which only chooses between the two upright
    // panels. `showLosePanel` follows the same order.
    const bool isLandscape = isLandscapeScreen();
    (isLandscape                      ? landscapeGameComplete
     : GameComplete::layoutFlag() > 0 ? gameComplete
                                      : gameCompleteOld)
        ->show(isLandscape);
}

void ShellUi::showLosePanel(bool isShowSecondChance, std::string_view reason, LossMood mood) {
    const bool isLandscape = isLandscapeScreen();
    (isLandscape                  ? landscapeGameLose
     : GameLose::layoutFlag() > 0 ? gameLose
                                  : gameLoseOld)
        ->show(isShowSecondChance, isLandscape, reason, mood);
}

void ShellUi::secondChance() {
    // Puts the HUD back at its depth for play before the game goes on.
    setDepth(kPlayDepth);
    GameHost::instance->onSecondChance();
}

void ShellUi::matchHeightOnTablet(bool matchesHeight) {
    if (SdkHelpers::isTablet()) canvasScaler->match = matchesHeight ? 1 : 0;
}

void ShellUi::hidePanels() {
    for (const auto& panel : {gameComplete, gameCompleteOld, landscapeGameComplete}) panel->object().setActive(false);
    for (const auto& panel : {gameLose, gameLoseOld, landscapeGameLose}) panel->object().setActive(false);
    fxFireWork->setActive(false);
    // A hold left over from one game would delay the first end panel of the next.
    endPanelHold_ = 0;
}

}  // namespace funfair
