#include "shell/panels/game_complete.h"

#include "ads/ads_helper.h"
#include "analytics/fir_helper.h"
#include "engine/scene/later.h"
#include "foundation/util/sdk_util.h"
#include "shell/data/check_date_log_event.h"
#include "shell/data/data_manager.h"
#include "shell/game_master.h"
#include "shell/root/my_ui.h"
#include "shell/util/rating_prompt.h"

namespace funfair {
namespace {

constexpr float kSkipDelay = 3;
constexpr float kThreePrizesScale = 0.78f;
/// Once the panel and its prizes have popped in, so that the prompt comes over the panel, not among its buttons.
constexpr float kRatePromptDelay = 0.5f;

}  // namespace

int GameComplete::layoutFlag() {
    return AdsHelper::Instance->getCfAdsPlacement("rect_game_win", 1)->flagShow;
}

int GameComplete::multiplierAt(float x) {
    for (const Zone& zone : kZones) {
        if (std::abs(x) < zone.reach) return zone.multiplier;
    }
    return kLeastMultiplier;
}

void GameComplete::onCreate() {
    doublePrize->onClick.add(this, &GameComplete::OnClickDoubleCoin);
    nextBtn->onClick.add(this, &GameComplete::NextLevel);
    nextGame->onClick.add(this, &GameComplete::NextGame);
    getItBnt->onClick.add(this, &GameComplete::getIt);
    backHomeBnt->onClick.add(this, &GameComplete::backHome);
}

void GameComplete::onEnable() {
    MyUI::Instance->matchHeightOnTablet(true);
}

void GameComplete::onDisable() {
    if (MyUI::Instance) MyUI::Instance->matchHeightOnTablet(false);
}

void GameComplete::Show(bool isHoz) {
    MyUI& root = *MyUI::Instance;
    GameMaster& master = *GameMaster::Instance;
    object().setActive(true);
    root.fxFireWork->setActive(true);
    root.homeBtn->object().setActive(false);

    countBonus = kLeastMultiplier;
    isSpin = true;
    levelGold_ = master.levelGold();
    showPrize(1);
    root.AddMedal(1);
    root.AddMoney(kPrizeMoney);
    showButtons();

    CheckDateLogEvent::Instance->logEvent(master.currentGame, true);
    if (PlayerPrefsUtil::fistRate.get() != 0) {
        master.ShowAdsFull("Next", GameMaster::normalLevel());
    } else {
        // Marked only when it shows: a player who collects at once is asked at the next win.
        run(later(kRatePromptDelay, [] {
            PlayerPrefsUtil::fistRate.set(1);
            promptForRating();
        }));
    }

    if (isHoz) return;
    if (layoutFlag() > 0) {
        root.ShowCollabBanner("gamewin", "gamewin");
    } else {
        useOlderLayout();
    }
}

void GameComplete::showPrize(int multiplier) {
    medalText->text = fmt::format("+{}", multiplier);
    moneyTxt->text = "+" + SdkUtil::convertMoneyToString(multiplier * kPrizeMoney);
    if (goldTxt) goldTxt->text = "+" + SdkUtil::convertMoneyToString(levelGold_);
}

void GameComplete::showButtons() {
    const bool isSequence = DataManager::isSequenceMode();
    if (Spin) Spin->setActive(true);
    moneyDisplay->setActive(!isSequence);
    if (goldTxt) {
        const bool paidGold = !isSequence && levelGold_ > 0;
        Object& gold = *goldTxt->object().parent();
        gold.setActive(paidGold);
        // Three prizes are too wide for the board at full size.
        gold.parent()->setLocalScale(Vec3(paidGold ? kThreePrizesScale : 1));
    }
    medalDisplay->setActive(true);
    doublePrize->object().setActive(!isSequence);
    getItBnt->object().setActive(true);
    backHomeBnt->object().setActive(!isSequence);
    nextBtn->object().setActive(false);
    nextGame->object().setActive(false);
    if (!isSequence) run(later(kSkipDelay, std::bind_front(&GameComplete::ActiveSkipButton, this)));
}

void GameComplete::useOlderLayout() {
    MyUI& root = *MyUI::Instance;
    backHomeBnt->object().setActive(false);
    root.homeBtn->object().setActive(true);
    // The collect button stays where no skip button is coming, or nothing would lead on.
    getItBnt->object().setActive(DataManager::isSequenceMode() || layoutFlag() != 0);
    root.ShowCollabBanner("game_win", "gamewin");

    const bool isTablet = SdkUtil::isiPad();
    doublePrize->box().setAnchoredPosition({0, isTablet ? -200 : -260});
    for (const auto& button : {nextBtn, nextGame}) button->box().setAnchoredPosition({0, isTablet ? -370 : -460});
}

void GameComplete::onFrame() {
    if (!isSpin || !ArrowObj) return;
    Vec3 at = ArrowObj->localPosition();
    if (at.x >= posMax && isLeft) {
        hoz = -1;
        isLeft = false;
    } else if (at.x <= posMin && !isLeft) {
        hoz = 1;
        isLeft = true;
    }
    at.x += Time::delta() * speedSpin * hoz;
    ArrowObj->setLocalPosition(at);
    countBonus = multiplierAt(at.x);
    countBonusTxt->text = fmt::format("X{}", countBonus);
}

void GameComplete::ActiveSkipButton() {
    if (layoutFlag() == 0) nextBtn->object().setActive(true);
}

void GameComplete::getIt() {
    const bool isSequence = DataManager::isSequenceMode();
    doublePrize->object().setActive(false);
    getItBnt->object().setActive(false);
    if (Spin) Spin->setActive(false);
    nextGame->object().setActive(isSequence);
    nextBtn->object().setActive(!isSequence);
}

void GameComplete::OnClickDoubleCoin() {
    GameMaster& master = *GameMaster::Instance;
    if (master.ShowAdsGift("double_price", GameMaster::kNoLevel, {this, &GameComplete::payMultipliedPrize}) != 0) {
        master.ShowNoAds();
    } else {
        isSpin = false;
    }
}

void GameComplete::payMultipliedPrize() {
    MyUI& root = *MyUI::Instance;
    root.AddMedal(countBonus - 1);
    root.AddMoney((countBonus - 1) * kPrizeMoney);
    showPrize(countBonus);
    if (layoutFlag() > 0) {
        getIt();
    } else {
        root.PlayCurrentGame();
    }
    FIRhelper::logEvent("double_price");
}

void GameComplete::NextLevel() {
    MyUI::Instance->PlayCurrentGame();
    AdsHelper::Instance->hideBannerRect();
}

void GameComplete::NextGame() {
    GameMaster::Instance->OnNextGame(true);
    AdsHelper::Instance->hideBannerRect();
}

void GameComplete::backHome() {
    MyUI::Instance->BackToMenu();
}

}  // namespace funfair
