#include "games/crowd/crowd_runner/tower/tower_ui.h"

#include "ads/ads_helper.h"
#include "engine/ui/tweens.h"
#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/tower/treasure_adventure.h"
#include "games/crowd/crowd_runner/ui_manager.h"

namespace funfair::Treasure {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kNextLevelSeconds = 2;
constexpr int kLastTutorialStep = 1;
constexpr int kBonusEvery = 10;

/// Wins counted toward the hint back to the run.
int winsBeforeHint() {
    return MCR::GameManager::ArrConfigNum()[1];
}

}  // namespace

void CoinUIFX::PlayFX(Vec2 startPos, Vec2 endPosition) {
    if (fx.empty()) {
        for (int i = 0; i < amount; ++i) fx.push_back(instantiate(sampleObj, object()).get<ui::Box>());
    }
    for (int i = 0; i < static_cast<int>(fx.size()); ++i) {
        ui::Box& coin = *fx[i];
        coin.object().setActive(true);
        coin.setAnchoredPosition(startPos);
        const Vec2 burst{Random::range(-maxDistance, maxDistance), Random::range(-maxDistance, maxDistance)};
        tween::anchoredPosition(coin, startPos + burst, moveTime / 3)
            .delay(0.025f * static_cast<float>(i))
            .ease(Ease::InOutCubic)
            .onComplete({&coin, [this, &coin, endPosition] {
                             tween::anchoredPosition(coin, endPosition, moveTime + 0.2f)
                                 .delay(moveUpDelayTime)
                                 .ease(Ease::InOutCubic)
                                 .onComplete({&coin, [&coin] { coin.object().setActive(false); }});
                         }});
    }
}

void XTIngameUI::initialize(TreasureAdventure& head) {
    manager = head;
    tutorial->setActive(false);
}

void XTIngameUI::show() {
    object().setActive(true);
    tutorialBack->setActive(false);
    levelText->text = fmt::format("Level {}", TreasureAdventure::level());
    // The step under way waits for the end of the preview; from the start when none has been taken.
    tutorialStarts_ = MCR::keys::towerTutorial.get() == 0;
    tutorialDue_ = tutorialStarts_ || tutorial->isActive();
    tutorial->setActive(false);
    if (MCR::keys::countWinTowerMode.get() == winsBeforeHint()) {
        manager->isActive = false;
        MCR::keys::countWinTowerMode.set(MCR::keys::countWinTowerMode.get() + 1);
        tutorialBack->setActive(true);
    }
}

void XTIngameUI::onFrame() {
    if (!tutorialDue_ || TreasureAdventure::gameState() != TreasureAdventure::GameState::PLAYING) return;
    tutorialDue_ = false;
    tutorial->setActive(true);
    if (!tutorialStarts_) return;
    for (Object* child : tutorial->childView()) child->setActive(false);
    if (tutorial->childCount() > 0) tutorial->child(0).setActive(true);
}

void XTIngameUI::SetActiveTutorial(bool /*status*/) {
    const int step = MCR::keys::towerTutorial.get();
    if (step > kLastTutorialStep || step < 0) return;
    MCR::keys::towerTutorial.set(step + 1);
    for (Object* child : tutorial->childView()) child->setActive(false);
    if (step + 1 < tutorial->childCount()) tutorial->child(step + 1).setActive(true);
}

void XTWinUI::initialize(TreasureAdventure& head) {
    manager = head;
    adsButton->onClick.add(this, &XTWinUI::GetReward);
    skipButton->onClick.add(this, &XTWinUI::Skip);
}

int XTWinUI::baseReward(int normalLevel) {
    return normalLevel * 200 + 100;
}

Vec2 XTWinUI::placeOf(const ui::Label& label) const {
    const Object& holder = label.object();
    const Object& mark = holder.childCount() > 0 ? holder.child(0) : holder;
    return mark.get<ui::Box>()->anchoredPosition() + holder.get<ui::Box>()->anchoredPosition();
}

void XTWinUI::show() {
    if (MCR::keys::countWinTowerMode.get() < winsBeforeHint()) {
        MCR::keys::countWinTowerMode.set(MCR::keys::countWinTowerMode.get() + 1);
    }
    settled = false;
    rewardAsked = false;
    adsButton->object().setActive(true);
    skipButton->object().setActive(true);
    object().setActive(true);
    canvasGroup->alpha = 0;
    confettiFX->setActive(false);
    fading = tween::alpha(*canvasGroup, 1, kFadeSeconds).onComplete({this, [this] { confettiFX->setActive(true); }});
    fxCoin->PlayFX(placeOf(*rewardTxt), posCoinEnd->anchoredPosition());
    isActive = true;

    coinReward = baseReward(GameResources::getLevel(LevelType::Normal));
    const int bonusLevel = MCR::keys::towerBonusLevel.get();
    if (TreasureAdventure::level() == bonusLevel + 1) {
        MCR::keys::towerBonusLevel.set(bonusLevel + kBonusEvery);
        coinReward += static_cast<int>(Random::range(1.1f, 2) * static_cast<float>(coinReward / 3));
    }
    MCR::DataManager::AddCoin(coinReward, 1, "win_tower");
    rewardTxt->text = fmt::format("+{}", coinReward);
}

void XTWinUI::onFrame() {
    if (!isActive) return;
    needle.step(Time::delta(), txt_countUp);
    arrow->setLocalEuler({0, 0, needle.angle});
    bonusRewardTxt->text = fmt::format("+ {}", SdkHelpers::convertMoneyToString(needle.multiplier * coinReward));
}

void XTWinUI::GetReward() {
    if (settled || rewardAsked) return;
    const int result = AdsHelper::instance->showGift("rewardcoin", GameResources::levelCommon(),
                                                     {this,
                                                      [this](AdState state) {
                                                          if (state == AdRewardOk) return rewarded();
                                                          // Closed without the reward: the player may still go on.
                                                          if (isEndingState(state) && !settled) {
                                                              skipButton->object().setActive(true);
                                                          }
                                                      }},
                                                     true, true);
    if (result != AdsHelper::kGiftStarted) return;
    rewardAsked = true;
    isActive = false;
    adsButton->object().setActive(false);
    skipButton->object().setActive(false);
}

void XTWinUI::rewarded() {
    if (std::exchange(settled, true)) return;
    MCR::DataManager::AddCoin(needle.multiplier * coinReward, 1, "win_tower");
    fxCoin->PlayFX(placeOf(*bonusRewardTxt), posCoinEnd->anchoredPosition());
    after(kNextLevelSeconds, [this] { manager->LoadLevel(); });
}

void XTWinUI::Skip() {
    if (std::exchange(settled, true)) return;
    isActive = false;
    manager->LoadLevel();
}

void XTLoseUI::initialize(TreasureAdventure& head) {
    manager = head;
    retryBtn->onClick.add(this, &XTLoseUI::Retry);
}

void XTLoseUI::show() {
    canvasGroup->alpha = 0;
    fading = tween::alpha(*canvasGroup, 1, kFadeSeconds).ease(Ease::Linear);
    object().setActive(true);
    MCR::AudioManager::instance->playOneShot("Fail", 1, 0);
}

void XTLoseUI::Retry() {
    if (!object().isActiveInTree()) return;
    hide();
    manager->LoadLevel();
}

void XTUIManager::initialize(TreasureAdventure& head) {
    manager = head;
    backBtn->onClick.add(this, &XTUIManager::BackToMainGame);
    inGameUi->initialize(head);
    winUI->initialize(head);
    loseUI->initialize(head);
    coinDisplay->initialize();
    gemDisplay->initialize();
}

void XTUIManager::onStart() {
    topUI->setActive(false);
    inGameUi->show();
    winUI->hide();
    loseUI->hide();
}

void XTUIManager::OnWin() {
    topUI->setActive(true);
    winUI->show();
    coinDisplay->UpdateDisplay();
    inGameUi->hide();
    loseUI->hide();
}

void XTUIManager::OnLose() {
    topUI->setActive(true);
    coinDisplay->UpdateDisplay();
    loseUI->show();
    inGameUi->hide();
    winUI->hide();
}

void XTUIManager::BackToMainGame() {
    manager->BackToMainGame();
}

}  // namespace funfair::Treasure
