/*
 * Runs the end of a level: the result, the gauge towards a new character, the rewards and the way
 * on to the next level, together with the banner that collects keys. activeScreen hides the
 * buttons and starts fillGauge, which brings them back in stages, while displayResult records the
 * outcome and advances the stored progress. Leaving goes through skip, which reports the result to
 * the host, or through payAndContinue, which pays the coins and then opens a chest or builds a new
 * level. GiftUi and checkOpenChest share the stored key count: one fills it and the other spends
 * it.
 */
#include "games/crowd/crowd_runner/end_game.h"

#include "engine/render/texture.h"
#include "engine/ui/tweens.h"
#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/chests.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/fly_effects.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/ui_bonus.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::crowd_runner {
namespace {

constexpr int kSkillEvery = 5;
constexpr float kFadeSeconds = 2;
constexpr float kFillSeconds = 0.5f;
constexpr float kShowSeconds = 2;
constexpr float kSkipY = -948;
constexpr float kSkipAside = -190;
constexpr float kPaySeconds = 1.6f;
constexpr float kPayWait = 2.6f;
constexpr float kSlideSeconds = 0.2f;
/// The banner hangs on the right edge: out of sight, and in with a margin of 40.
constexpr float kBannerOut = 300, kBannerIn = -190, kBannerY = 200;

/// Where the banner's marker `index` stands among the key images, which hang from its left side as the markers do.
Vec2 markerAt(int index) {
    // Marker 0 stands at 50 and the others follow 90 apart, so marker 2 is at 230.
    return {50 + 90.0f * static_cast<float>(index), 0};
}

std::string skillSprite(int index) {
    return fmt::format("crowd_runner/PlayerSkill/{}", index);
}

}  // namespace

void FxGetNewCharacter::resetFx() {
    percentText->setActive(true);
    fx->setLocalEuler(Vec3(0));
    object().setLocalScale(Vec3(1.5f));
}

void FxGetNewCharacter::getNewCharacter(Callback<> done) {
    AudioManager::instance->playOneShot("Win", 1, 0);
    // Stops the tweens of an earlier call, which would otherwise drive the same scale and rotation
    // as the new ones.
    growing.kill();
    turning.kill();
    growing = tween::scale(object(), Vec3(2), 0.5f).ease(Ease::OutBack);
    // Each loop adds another full turn to the last, so the spin runs on without jumping back, even
    // after done is called at 3 seconds.
    turning = tween::rotateLocal(*fx, {0, 0, 360}, 5, tween::Turn::Relative)
                  .ease(Ease::Linear)
                  .loops(Tween::kForever, Loop::Incremental);
    percentText->setActive(false);
    after(3, [done] { done(); });
}

void EndGame::initialize(UiManager& manager) {
    ScreenUi::initialize(manager);
    // The chest panel is optional, and the later uses test for it as well.
    if (chestRewardPanel) {
        chestRewardPanel->initialize();
        chestRewardPanel->object().setActive(false);
    }
    screenName = ScreenName::EndGame;
    skipButton->onClick.add(this, &EndGame::skip);
    continueButton->onClick.add(this, &EndGame::skip);
    getItButton->onClick.add(this, &EndGame::getCharacter);
}

void EndGame::activeScreen() {
    ScreenUi::activeScreen();
    if (chestRewardPanel) chestRewardPanel->object().setActive(false);
    skipButton->object().setActive(false);
    continueButton->object().setActive(false);
    getItButton->object().setActive(false);
    canvasGroup->alpha = 0;
    tween::alpha(*canvasGroup, 1, kFadeSeconds);
    // Cleared for each showing, because playAgain leaves out its full-screen ad when a rewarded
    // one was watched here.
    isWatchAd = false;
    if (levelText) levelText->setActive(false);
    fxGetNewCharacter->resetFx();
    gauge = run(fillGauge());
}

void EndGame::showShare(float share) {
    shadowCharacter->fillAmount = share;
    // The share is the part still in shadow, so 0.4 reads as 60%.
    percent->text = fmt::format("{}%", maths::roundHalfEven(100 - 100 * share));
}

Routine EndGame::fillGauge() {
    if (const Sprite face = sprites::find(skillSprite(keys::offeredSkill()))) {
        newCharacter->sprite = face;
        shadowCharacter->sprite = face;
    }
    // The shadow shrinks by a fifth per level over a cycle of five. Level 7 is step 2, so the
    // share goes from 0.8 to 0.6 and the text from 20% to 40%. Level 10 is step 0 and goes from
    // 0.2 to 0, which completes the character.
    const int step = GameHost::instance->curGameLevel % kSkillEvery;
    const float target = static_cast<float>(step == 0 ? 0 : kSkillEvery - step) / kSkillEvery;
    const float start = target + 1.0f / kSkillEvery;
    showShare(start);
    co_await seconds(kShowSeconds);
    // Read only after the first two seconds, so displayResult may set it after the screen has been
    // activated. Without a win the gauge stays at its starting share.
    if (isWin) {
        AudioManager::instance->playOneShot("FillProgress", 1, 0);
        // The half second's wait runs while the fill plays.
        tween::value(this, start, target, kFillSeconds, [this](float share) { showShare(share); });
        co_await seconds(kFillSeconds);
    }
    const bool complete = target <= 0;
    getItButton->object().setActive(complete);
    setThanks(complete);
    co_await seconds(kShowSeconds);
    // The way out appears last, after the offer has been on view for two seconds.
    skipButton->object().setActive(true);
}

void EndGame::setThanks(bool state) {
    // Makes room beside the skip button while the character is on offer, and centres it again
    // otherwise.
    skipButton->object().get<ui::Box>()->setAnchoredPosition({state ? kSkipAside : 0, kSkipY});
}

void EndGame::displayResult(bool win, int /*healthLeft*/, bool /*deathOnRoad*/) {
    isWin = win;
    endPanel->setActive(true);
    endGameText->text = win ? "Level Success" : "Level Failed";
    // A loss changes no stored progress.
    if (!win) return;
    if (GameManager::gameMode == GameMode::Backward) {
        GameResources::increaseLevel(LevelType::Backward);
        keys::currentModeGame.set(0);
    } else {
        // Counts wins outside Backward mode. The third resets the count and stores mode 1 for
        // later play; a win in Backward mode stores 0 again.
        keys::countPlayNormal.set(keys::countPlayNormal.get() + 1);
        if (keys::countPlayNormal.get() >= 3) {
            keys::countPlayNormal.set(0);
            keys::currentModeGame.set(1);
        }
    }
    // The normal level rises after a win in either mode.
    GameResources::increaseLevel(LevelType::Normal);
}

void EndGame::skip() {
    skipButton->object().setActive(false);
    continueButton->object().setActive(false);
    // Both buttons and grantCharacter lead here, so this check keeps a result that is already
    // reported from being reported again.
    if (LevelLife::instance->isReported()) return;
    uiManager->showScreen(ScreenName::InGame);
    // A lost grid battle is a lost level.
    if (isWin) {
        GameHost::instance->onCompleteGame();
    } else {
        GameHost::instance->onLoseGame(false);
    }
}

void EndGame::getCoin() {
    // Stops the bonus before the ad, so that the amount read in the callback is the one it stopped
    // on.
    if (bonus) bonus->activate(false);
    const int result = GameHost::instance->showAdsGift(
        "GetCoin", GameResources::levelCommon(), {this, [this] {
                                                      isWatchAd = true;
                                                      const int multiplied = bonus ? bonus->currentCoin : rewardCoin;
                                                      if (totalCoinText)
                                                          setCoinText(*totalCoinText, rewardCoin, multiplied, 0);
                                                      AudioManager::instance->playOneShot("collect_coin", 1, 0);
                                                      // Set after the label has started its count, which
                                                      // needs the old amount as its starting number.
                                                      rewardCoin = multiplied;
                                                      continueButton->object().setActive(true);
                                                      skipButton->object().setActive(false);
                                                  }});
    if (result != 0) GameHost::instance->showNoAds();
}

void EndGame::setCoinText(ui::Label& text, int from, int to, float delay) {
    // A count still running is first brought to its final number, so the label is not left on a
    // value in between.
    if (tween.isRunning()) tween.complete();
    tween.kill();
    // The tween may outlive the label, so it holds a reference and tests it at each step.
    const Ref<ui::Label> shown = text;
    tween = tween::value(this, from, to, kFillSeconds, [shown](int amount) {
                if (shown) shown->text = SdkHelpers::convertMoneyToString(amount);
            }).delay(delay);
}

bool EndGame::checkOpenChest() {
    // Opening takes three keys and spends them all. Without a panel the keys are kept.
    if (keys::keyGift.get() <= 2 || !chestRewardPanel) return false;
    chestRewardPanel->activate();
    keys::keyGift.set(0);
    return true;
}

void EndGame::payAndContinue() {
    run(continuing());
}

Routine EndGame::continuing() {
    if (rewardCoin > 0) {
        DataManager::addCoin(rewardCoin, kPaySeconds, "reward");
        // Waits a second longer than the payment's delay of 1.6 seconds before moving on.
        co_await seconds(kPayWait);
    }
    continueButton->object().setActive(false);
    // When a chest opens, this routine ends here and starts no new level itself.
    if (checkOpenChest()) co_return;
    if (rewardCoin > 0 && iconCoin) flyCoins(iconCoin->position());
    playAgainAfter(kPayWait);
}

void EndGame::playAgainAfter(float wait) {
    run(playAgain(wait, false));
}

Routine EndGame::playAgain(float wait, bool report) {
    co_await seconds(wait);
    // The new level is built before an ad is requested, so it is already in place behind the ad.
    GameManager::instance->createLevel();
    if (report) {
        GameHost::instance->showAdsFull("win", GameResources::levelCommon(), {}, 0, false);
        GameHost::instance->onCompleteGame();
    } else if (!isWatchAd) {
        GameHost::instance->showAdsFull("lose", GameResources::levelCommon(), {}, 0, false);
    }
}

void EndGame::getCharacter() {
    // The character is granted only through the callback; a non-zero result shows the notice that
    // there is no ad.
    const int result = GameHost::instance->showAdsGift("EndGame", 99, {this, &EndGame::grantCharacter});
    if (result != 0) GameHost::instance->showNoAds();
}

void EndGame::grantCharacter() {
    ShopHeroInfo heroes = DataManager::loadShopHeroInfo();
    heroes.listHeroBought.push_back(keys::offeredSkill());
    // The purchase list and the chosen hero are stored before the crowd is rebuilt, so both are
    // kept whatever follows on the screen.
    DataManager::saveShopHeroInfo(heroes);
    keys::mainPowerIndex.set(keys::offeredSkill());
    CrowdController& crowd = *CrowdController::instance;
    crowd.changeSkill(crowd.getSkillByIndex(keys::runnerKind()));

    skipButton->object().setActive(false);
    endPanel->setActive(false);
    getItButton->object().setActive(false);
    setThanks(false);
    fxGetNewCharacter->getNewCharacter({this, [this] { continueButton->object().setActive(true); }});
    ShellUi::instance->fxFireWork->setActive(true);
    skip();
}

void GiftUi::onFirstFrame() {
    // The first key's place in the layout must be read before hideKeys, which moves all the keys
    // to firstPosition. With no keys the field keeps its value.
    if (keyHolder->object().childCount() > 0)
        firstPosition = keyHolder->object().child(0).get<ui::Box>()->anchoredPosition();
    hideKeys();
    checkKey();
}

void GiftUi::hideKeys() {
    for (Object* key : keyHolder->object().childView()) {
        key->get<ui::Box>()->setAnchoredPosition(firstPosition);
        // Shrinks the keys to nothing instead of deactivating them, so playFx1 only has to scale
        // them up.
        key->setLocalScale(Vec3(0));
    }
}

void GiftUi::resetFx() {
    hideKeys();
    keyBanner->setAnchoredPosition({kBannerOut, kBannerY});
    checkKey();
}

void GiftUi::playFx1(Vec2 position) {
    firstPosition = position;
    resetFx();
    // The number held before this key is also the index of the next free marker: with one key
    // held, the new one flies to marker 1 at 140. The clamp keeps a full banner on its last
    // marker.
    const int held = std::clamp(keys::keysHeld(), 0, static_cast<int>(endPosition.size()) - 1);
    tween::anchoredX(*keyBanner, kBannerIn, kSlideSeconds)
        .onComplete({this, [this, held] {
                         int i = 0;
                         for (Object* key : keyHolder->object().childView()) {
                             const Ref<ui::Box> box = key->get<ui::Box>();
                             const Vec2 to = markerAt(held);
                             tween::anchoredPosition(*box, to, moveTime)
                                 .delay(0.4f + 0.09f * static_cast<float>(i++))
                                 .ease(Ease::InOutCubic);
                             tween::scale(*key, Vec3(1), kSlideSeconds);
                         }
                     }});
    // The first image lands at this moment: 0.2 seconds of banner slide, 0.4 of delay, then
    // moveTime.
    after(moveTime + 0.6f, [this] { storeKey(); });
}

void GiftUi::storeKey() {
    // May step past the maximum for a moment; checkKey cuts it back and lights the marker just as
    // the flying images vanish.
    keys::keyGift.set(keys::keysHeld() + 1);
    checkKey();
    hideKeys();
    tween::anchoredX(*keyBanner, kBannerOut, kSlideSeconds).delay(kSlideSeconds);
}

void GiftUi::checkKey() {
    if (keys::keyGift.get() > keys::kMostKeys) keys::keyGift.set(keys::kMostKeys);
    const int held = keys::keysHeld();
    // Lights the markers from the first on: with two keys held, 0 and 1 are shown and the rest are
    // hidden.
    for (int i = 0; i < static_cast<int>(endPosition.size()); ++i) endPosition[i]->setActive(i < held);
}

}  // namespace funfair::crowd_runner
