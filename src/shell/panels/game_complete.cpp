/*
 * Runs the panel after a win: it pays a base prize, lets an advertisement multiply it, and leads
 * on to the next level or home. show pays the base prize at once but holds the shell's counters;
 * getIt, payMultipliedPrize or onDisable releases them. Meanwhile onFrame swings the arrow and
 * keeps countBonus in step with it, and a claim pays by that value. Sequence mode and layoutFlag
 * decide which buttons appear.
 */
#include "shell/panels/game_complete.h"

#include "ads/ads_helper.h"
#include "analytics/firebase_helper.h"
#include "engine/scene/later.h"
#include "foundation/util/sdk_helpers.h"
#include "shell/data/check_date_log_event.h"
#include "shell/data/data_manager.h"
#include "shell/game_host.h"
#include "shell/root/shell_ui.h"
#include "shell/util/rating_prompt.h"

namespace funfair {
namespace {

constexpr float kSkipDelay = 3;
constexpr float kThreePrizesScale = 0.78f;
/// Once the panel and its prizes have come in and landed, so that the prompt comes over the whole panel, not among
/// its buttons nor over a panel still on its way.
constexpr float kRatePromptDelay = 0.6f;

}  // namespace

// In portrait the value gives three cases: above 0 the newer layout, 0 the older one with a skip
// button after a delay, and below 0 the older one with the collect button kept.
int GameComplete::layoutFlag() {
    return AdsHelper::instance->getConfigAdsPlacement("rect_game_win", 1)->flagShow;
}

// The zones run from the narrowest outwards and the first that fits wins, so their order matters.
// 37 gives 5, 38 gives 4, -150 gives 3, and 200 falls through to kLeastMultiplier, 2.
int GameComplete::multiplierAt(float x) {
    for (const Zone& zone : kZones) {
        if (std::abs(x) < zone.reach) return zone.multiplier;
    }
    return kLeastMultiplier;
}

void GameComplete::onCreate() {
    doublePrize->onClick.add(this, &GameComplete::onClickDoubleCoin);
    doublePrize->onHeld.add(this, [this](bool down) { isClaimHeld = down; });
    nextButton->onClick.add(this, &GameComplete::nextLevel);
    nextGame->onClick.add(this, &GameComplete::onNextGameButton);
    getItButton->onClick.add(this, &GameComplete::getIt);
    backHomeButton->onClick.add(this, &GameComplete::backHome);
}

void GameComplete::onEnable() {
    ShellUi::instance->matchHeightOnTablet(true);
}

void GameComplete::onDisable() {
    if (!ShellUi::instance) return;
    ShellUi::instance->matchHeightOnTablet(false);
    // This covers a player who leaves without collecting: the prize was paid in show, and only the
    // counters lag behind.
    ShellUi::instance->releaseCounters();
}

void GameComplete::show(bool isLandscape) {
    ShellUi& root = *ShellUi::instance;
    GameHost& master = *GameHost::instance;
    object().setActive(true);
    root.fxFireWork->setActive(true);
    root.homeButton->object().setActive(false);

    countBonus = kLeastMultiplier;
    isSpin = true;
    isClaimHeld = false;
    levelGold_ = master.levelGold();
    showPrize(1);
    // The prize reaches the counters when it is collected or claimed, as one rise of what the panel then shows.
    root.holdCounters();
    root.addMedal(1);
    root.addMoney(kPrizeMoney);
    showButtons();
    // The gems' counter shows beside the prize, and rises by it as the coins' counter rises by the coins.
    if (levelGold_ > 0) root.countGemsPaid(levelGold_);

    CheckDateLogEvent::instance->logEvent(master.currentGame, true);
    if (SharedSettings::fistRate.get() != 0) {
        master.showAdsFull("Next", GameHost::normalLevel());
    } else {
        // Marked only when it shows: a player who collects at once is asked at the next win.
        run(later(kRatePromptDelay, [] {
            SharedSettings::fistRate.set(1);
            promptForRating();
        }));
    }

    if (isLandscape) return;
    if (layoutFlag() > 0) {
        root.showCollabBanner("gamewin", "gamewin");
    } else {
        useOlderLayout();
    }
}

void GameComplete::showPrize(int multiplier) {
    medalText->text = fmt::format("+{}", multiplier);
    moneyText->text = "+" + SdkHelpers::convertMoneyToString(multiplier * kPrizeMoney);
    if (goldText) goldText->text = "+" + SdkHelpers::convertMoneyToString(levelGold_);
}

void GameComplete::showButtons() {
    const bool isSequence = DataManager::isSequenceMode();
    if (gauge) gauge->setActive(true);
    // Sequence mode only hides the coins: show pays them all the same.
    moneyDisplay->setActive(!isSequence);
    if (goldText) {
        const bool paidGold = !isSequence && levelGold_ > 0;
        Object& gold = *goldText->object().parent();
        gold.setActive(paidGold);
        // Three prizes are too wide for the board at full size.
        gold.parent()->setLocalScale(Vec3(paidGold ? kThreePrizesScale : 1));
    }
    medalDisplay->setActive(true);
    doublePrize->object().setActive(!isSequence);
    getItButton->object().setActive(true);
    backHomeButton->object().setActive(!isSequence);
    nextButton->object().setActive(false);
    nextGame->object().setActive(false);
    if (!isSequence) run(later(kSkipDelay, std::bind_front(&GameComplete::activeSkipButton, this)));
}

// Has to run after showButtons, because it overrides some of the buttons set there.
void GameComplete::useOlderLayout() {
    ShellUi& root = *ShellUi::instance;
    backHomeButton->object().setActive(false);
    root.homeButton->object().setActive(true);
    // The collect button stays where no skip button is coming, or nothing would lead on.
    getItButton->object().setActive(DataManager::isSequenceMode() || layoutFlag() != 0);
    root.showCollabBanner("game_win", "gamewin");

    const bool isTablet = SdkHelpers::isTablet();
    doublePrize->box().setAnchoredPosition({0, isTablet ? -200 : -260});
    // The two can share one place, since getIt shows just one of them.
    for (const auto& button : {nextButton, nextGame}) button->box().setAnchoredPosition({0, isTablet ? -370 : -460});
}

void GameComplete::onFrame() {
    if (!isSpin || isClaimHeld || !arrowObject) return;
    Vec3 at = arrowObject->localPosition();
    // The turn is checked before the step, so the arrow can pass an end by one step, about 9 units
    // at 60 frames a second. With the default values the sweep from -260 to 260 takes one second.
    if (at.x >= positionMax && isLeft) {
        swingDirection = -1;
        isLeft = false;
    } else if (at.x <= positionMin && !isLeft) {
        swingDirection = 1;
        isLeft = true;
    }
    at.x += Time::delta() * speedSpin * swingDirection;
    arrowObject->setLocalPosition(at);
    // Taken from the new position, so that the arrow, the text on the gauge and the payout agree.
    countBonus = multiplierAt(at.x);
    countBonusText->text = fmt::format("X{}", countBonus);
}

void GameComplete::activeSkipButton() {
    if (layoutFlag() == 0) nextButton->object().setActive(true);
}

// Adds nothing to the prize, which is already paid. It takes the claim away, so that a collected
// prize can't be multiplied afterwards, and brings up the one button that leads on.
void GameComplete::getIt() {
    const bool isSequence = DataManager::isSequenceMode();
    doublePrize->object().setActive(false);
    getItButton->object().setActive(false);
    if (gauge) gauge->setActive(false);
    nextGame->object().setActive(isSequence);
    nextButton->object().setActive(!isSequence);
    ShellUi::instance->releaseCounters();
}

void GameComplete::onClickDoubleCoin() {
    GameHost& master = *GameHost::instance;
    // Any result but 0 brings the notice and leaves the arrow swinging. On 0 the arrow stops, so
    // that countBonus still holds the claimed value when payMultipliedPrize reads it.
    if (master.showAdsGift("double_price", GameHost::kNoLevel, {this, &GameComplete::payMultipliedPrize}) != 0) {
        master.showNoAds();
    } else {
        isSpin = false;
    }
}

void GameComplete::payMultipliedPrize() {
    ShellUi& root = *ShellUi::instance;
    // show has paid one share, so only the rest is added: at X4 that is 3 medals and 300 coins,
    // making 4 and 400 in all.
    root.addMedal(countBonus - 1);
    root.addMoney((countBonus - 1) * kPrizeMoney);
    showPrize(countBonus);
    root.releaseCounters();
    // The newer layout stays up with a button to go on, while the older one goes straight into
    // play.
    if (layoutFlag() > 0) {
        getIt();
    } else {
        root.playCurrentGame();
    }
    FirebaseHelper::logEvent("double_price");
}

void GameComplete::nextLevel() {
    ShellUi::instance->playCurrentGame();
    AdsHelper::instance->hideBannerRect();
}

void GameComplete::onNextGameButton() {
    GameHost::instance->onNextGame(true);
    AdsHelper::instance->hideBannerRect();
}

void GameComplete::backHome() {
    ShellUi::instance->backToMenu();
}

}  // namespace funfair
