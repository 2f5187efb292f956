/*
 * Shows the tower mode's screens and pays its wins. TowerUiManager is told of a start, a win or a
 * loss, shows the matching screen and hides the other two; the win and loss screens then lead on
 * through the manager's loadLevel. A win is paid as soon as its screen shows, and a watched
 * advertisement adds the needle's multiple on top. A stored count joins two of the screens: the
 * win screen raises it up to a configured number, and the in-game screen shows its hint at that
 * number and steps past it.
 */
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

namespace funfair::crowd_runner::tower {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kNextLevelSeconds = 2;
constexpr int kLastTutorialStep = 1;
constexpr int kBonusEvery = 10;

/// Wins counted toward the hint back to the run.
int winsBeforeHint() {
    // The configured list needs at least two entries.
    return crowd_runner::GameManager::configuredNumbers()[1];
}

}  // namespace

void CoinUiFx::playFx(Vec2 startPos, Vec2 endPosition) {
    // The coins are kept and used again, so a change to the amount after the first use has no
    // effect.
    if (fx.empty()) {
        for (int i = 0; i < amount; ++i) fx.push_back(instantiate(sampleObject, object()).get<ui::Box>());
    }
    for (int i = 0; i < static_cast<int>(fx.size()); ++i) {
        ui::Box& coin = *fx[i];
        coin.object().setActive(true);
        coin.setAnchoredPosition(startPos);
        const Vec2 burst{Random::range(-maxDistance, maxDistance), Random::range(-maxDistance, maxDistance)};
        // The coins leave one after another, 0.025 seconds apart. With the default times the fifth
        // starts at 0.1, bursts for about 0.12, waits 1 and flies for 0.55, so it lands after
        // about 1.77 seconds, within the 2 that rewarded waits.
        tween::anchoredPosition(coin, startPos + burst, moveTime / 3)
            .delay(0.025f * static_cast<float>(i))
            .ease(Ease::InOutCubic)
            .onComplete({&coin, [this, &coin, endPosition] {
                             // Started from the end of the burst, so the two moves never pull at
                             // the same coin together.
                             tween::anchoredPosition(coin, endPosition, moveTime + 0.2f)
                                 .delay(moveUpDelayTime)
                                 .ease(Ease::InOutCubic)
                                 .onComplete({&coin, [&coin] { coin.object().setActive(false); }});
                         }});
    }
}

void TowerInGameUi::initialize(TreasureAdventure& head) {
    manager = head;
    tutorial->setActive(false);
}

void TowerInGameUi::show() {
    object().setActive(true);
    tutorialBack->setActive(false);
    levelText->text = fmt::format("Level {}", TreasureAdventure::level());
    // The step under way waits for the end of the preview; from the start when none has been taken.
    tutorialStarts_ = crowd_runner::keys::towerTutorial.get() == 0;
    // Has to be read before the next line hides the tutorial: a step that was open when the level
    // was loaded again is due once more.
    tutorialDue_ = tutorialStarts_ || tutorial->isActive();
    tutorial->setActive(false);
    // The equality and the step past it make the hint show once. With a configured 3, the count
    // goes from 3 to 4 here, and the win screen no longer raises it.
    if (crowd_runner::keys::countWinTowerMode.get() == winsBeforeHint()) {
        // Takes the drags away while the hint is up. loadLevel sets this flag before it calls
        // onStart, so the change here holds.
        manager->isActive = false;
        crowd_runner::keys::countWinTowerMode.set(crowd_runner::keys::countWinTowerMode.get() + 1);
        tutorialBack->setActive(true);
    }
}

void TowerInGameUi::onFrame() {
    if (!tutorialDue_ || TreasureAdventure::gameState() != TreasureAdventure::GameState::Playing) return;
    tutorialDue_ = false;
    tutorial->setActive(true);
    // A tutorial already begun comes back with the step that was showing; only a new one is reset
    // to its first child.
    if (!tutorialStarts_) return;
    for (Object* child : tutorial->childView()) child->setActive(false);
    if (tutorial->childCount() > 0) tutorial->child(0).setActive(true);
}

void TowerInGameUi::setActiveTutorial(bool /*status*/) {
    const int step = crowd_runner::keys::towerTutorial.get();
    // The stored step runs from 0: the first drop stores 1 and shows child 1, the second stores 2
    // and shows child 2 if there is one, and later drops change nothing.
    if (step > kLastTutorialStep || step < 0) return;
    crowd_runner::keys::towerTutorial.set(step + 1);
    for (Object* child : tutorial->childView()) child->setActive(false);
    if (step + 1 < tutorial->childCount()) tutorial->child(step + 1).setActive(true);
}

void TowerWinUi::initialize(TreasureAdventure& head) {
    manager = head;
    // Listeners are added without a check for earlier ones; TreasureAdventure::initialize runs its
    // body once, which keeps a tap from being handled twice.
    adsButton->onClick.add(this, &TowerWinUi::getReward);
    skipButton->onClick.add(this, &TowerWinUi::skip);
}

int TowerWinUi::baseReward(int normalLevel) {
    // Normal level 3 pays 700, and level 0 still pays 100.
    return normalLevel * 200 + 100;
}

Vec2 TowerWinUi::placeOf(const ui::Label& label) const {
    const Object& holder = label.object();
    const Object& mark = holder.childCount() > 0 ? holder.child(0) : holder;
    return mark.get<ui::Box>()->anchoredPosition() + holder.get<ui::Box>()->anchoredPosition();
}

void TowerWinUi::show() {
    // Counting stops at the configured number, where the in-game screen takes over.
    if (crowd_runner::keys::countWinTowerMode.get() < winsBeforeHint()) {
        crowd_runner::keys::countWinTowerMode.set(crowd_runner::keys::countWinTowerMode.get() + 1);
    }
    // The same screen serves every win, so both latches and the buttons that getReward hid are set
    // back here.
    settled = false;
    rewardAsked = false;
    adsButton->object().setActive(true);
    skipButton->object().setActive(true);
    object().setActive(true);
    canvasGroup->alpha = 0;
    confettiFx->setActive(false);
    fading = tween::alpha(*canvasGroup, 1, kFadeSeconds).onComplete({this, [this] { confettiFx->setActive(true); }});
    fxCoin->playFx(placeOf(*rewardText), positionCoinEnd->anchoredPosition());
    isActive = true;

    coinReward = baseReward(GameResources::getLevel(LevelType::Normal));
    const int bonusLevel = crowd_runner::keys::towerBonusLevel.get();
    // With 10 stored, the bonus falls due when level() gives 11, and the store moves on to 20.
    // winLevel has raised the level by now, so the level compared is the one to come.
    if (TreasureAdventure::level() == bonusLevel + 1) {
        crowd_runner::keys::towerBonusLevel.set(bonusLevel + kBonusEvery);
        // The third is a whole division: a base of 700 gives 233, which adds between 256 and 466
        // coins.
        coinReward += static_cast<int>(Random::range(1.1f, 2) * static_cast<float>(coinReward / 3));
    }
    // Paid before a button is tapped, so skipping loses only the multiplied part.
    crowd_runner::DataManager::addCoin(coinReward, 1, "win_tower");
    rewardText->text = fmt::format("+{}", coinReward);
}

void TowerWinUi::onFrame() {
    // Clearing isActive also freezes the needle, so the multiplier that rewarded pays is the one
    // the player saw at the tap.
    if (!isActive) return;
    needle.step(Time::delta(), zoneLabels);
    arrow->setLocalEuler({0, 0, needle.angle});
    bonusRewardText->text = fmt::format("+ {}", SdkHelpers::convertMoneyToString(needle.multiplier * coinReward));
}

void TowerWinUi::getReward() {
    // Bars a second request while one is running, and any request after the win is settled.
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
    // If no advertisement started, nothing has changed: the needle swings on and both buttons
    // still work.
    if (result != AdsHelper::kGiftStarted) return;
    // Stays set when the advertisement ends without a reward, so from then on only the skip button
    // leads further.
    rewardAsked = true;
    isActive = false;
    adsButton->object().setActive(false);
    skipButton->object().setActive(false);
}

void TowerWinUi::rewarded() {
    // The latch is shared with skip, so a repeated report cannot pay twice, nor can a skip load
    // another level during the wait below.
    if (std::exchange(settled, true)) return;
    // Comes on top of what show paid: 700 coins at a multiplier of 5 add 3500, for 4200 in all.
    crowd_runner::DataManager::addCoin(needle.multiplier * coinReward, 1, "win_tower");
    fxCoin->playFx(placeOf(*bonusRewardText), positionCoinEnd->anchoredPosition());
    after(kNextLevelSeconds, [this] { manager->loadLevel(); });
}

void TowerWinUi::skip() {
    if (std::exchange(settled, true)) return;
    isActive = false;
    manager->loadLevel();
}

void TowerLoseUi::initialize(TreasureAdventure& head) {
    manager = head;
    retryButton->onClick.add(this, &TowerLoseUi::retry);
}

void TowerLoseUi::show() {
    canvasGroup->alpha = 0;
    fading = tween::alpha(*canvasGroup, 1, kFadeSeconds).ease(Ease::Linear);
    object().setActive(true);
    crowd_runner::AudioManager::instance->playOneShot("Fail", 1, 0);
}

void TowerLoseUi::retry() {
    // Hiding the screen first makes a second tap end here, so one loss loads one level.
    if (!object().isActiveInTree()) return;
    hide();
    manager->loadLevel();
}

void TowerUiManager::initialize(TreasureAdventure& head) {
    manager = head;
    backBtn->onClick.add(this, &TowerUiManager::backToMainGame);
    inGameUi->initialize(head);
    winUI->initialize(head);
    loseUI->initialize(head);
    coinDisplay->initialize();
    gemDisplay->initialize();
}

void TowerUiManager::onStart() {
    topUI->setActive(false);
    inGameUi->show();
    winUI->hide();
    loseUI->hide();
}

void TowerUiManager::onWin() {
    topUI->setActive(true);
    winUI->show();
    // Follows winUI->show, which adds the coins; the counter would otherwise show the sum from
    // before the win.
    coinDisplay->updateDisplay();
    inGameUi->hide();
    loseUI->hide();
}

void TowerUiManager::onLose() {
    topUI->setActive(true);
    coinDisplay->updateDisplay();
    loseUI->show();
    inGameUi->hide();
    winUI->hide();
}

void TowerUiManager::backToMainGame() {
    manager->backToMainGame();
}

}  // namespace funfair::crowd_runner::tower
