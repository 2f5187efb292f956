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
#include "shell/shell.h"

namespace funfair::MCR {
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
    return {50 + 90.0f * static_cast<float>(index), 0};
}

std::string skillSprite(int index) {
    return fmt::format("crowd_runner/PlayerSkill/{}", index);
}

}  // namespace

void FXGetNewCharacter::resetFx() {
    percentTxt->setActive(true);
    fx->setLocalEuler(Vec3(0));
    object().setLocalScale(Vec3(1.5f));
}

void FXGetNewCharacter::GetNewCharacter(Callback<> done) {
    AudioManager::instance->playOneShot("Win", 1, 0);
    growing.kill();
    turning.kill();
    growing = tween::scale(object(), Vec3(2), 0.5f).ease(Ease::OutBack);
    turning = tween::rotateLocal(*fx, {0, 0, 360}, 5, tween::Turn::Relative)
                  .ease(Ease::Linear)
                  .loops(Tween::kForever, Loop::Incremental);
    percentTxt->setActive(false);
    after(3, [done] { done(); });
}

void EndGame::initialize(UIManager& manager) {
    ScreenUI::initialize(manager);
    if (chestRewardPanel) {
        chestRewardPanel->initialize();
        chestRewardPanel->object().setActive(false);
    }
    screenName = ScreenName::ENDGAME;
    skipBtn->onClick.add(this, &EndGame::Skip);
    continueBtn->onClick.add(this, &EndGame::Skip);
    getItBtn->onClick.add(this, &EndGame::GetCharacter);
}

void EndGame::ActiveScreen() {
    ScreenUI::ActiveScreen();
    if (chestRewardPanel) chestRewardPanel->object().setActive(false);
    skipBtn->object().setActive(false);
    continueBtn->object().setActive(false);
    getItBtn->object().setActive(false);
    canvasGroup->alpha = 0;
    tween::alpha(*canvasGroup, 1, kFadeSeconds);
    isWatchAd = false;
    if (levelText) levelText->setActive(false);
    fxGetNewCharacter->resetFx();
    gauge = run(fillGauge());
}

void EndGame::showShare(float share) {
    shadowCharacter->fillAmount = share;
    percent->text = fmt::format("{}%", maths::roundHalfEven(100 - 100 * share));
}

Routine EndGame::fillGauge() {
    if (const Sprite face = sprites::find(skillSprite(keys::skillPowerIndex()))) {
        newCharacter->sprite = face;
        shadowCharacter->sprite = face;
    }
    const int step = GameHost::instance->curGameLevel % kSkillEvery;
    const float target = static_cast<float>(step == 0 ? 0 : kSkillEvery - step) / kSkillEvery;
    const float start = target + 1.0f / kSkillEvery;
    showShare(start);
    co_await seconds(kShowSeconds);
    if (isWin) {
        AudioManager::instance->playOneShot("FillProgress", 1, 0);
        // The half second's wait runs while the fill plays.
        tween::value(this, start, target, kFillSeconds, [this](float share) { showShare(share); });
        co_await seconds(kFillSeconds);
    }
    const bool complete = target <= 0;
    getItBtn->object().setActive(complete);
    SetThanks(complete);
    co_await seconds(kShowSeconds);
    skipBtn->object().setActive(true);
}

void EndGame::SetThanks(bool state) {
    skipBtn->object().get<ui::Box>()->setAnchoredPosition({state ? kSkipAside : 0, kSkipY});
}

void EndGame::DisplayResult(bool win, int /*healthLeft*/, bool /*deathOnRoad*/) {
    isWin = win;
    endPanel->setActive(true);
    endGameText->text = win ? "Level Success" : "Level Failed";
    if (!win) return;
    if (GameManager::gameMode == GAMEMODE::BACKWARD) {
        GameResources::increaseLevel(LevelType::Backward);
        keys::currentModeGame.set(0);
    } else {
        keys::countPlayNormal.set(keys::countPlayNormal.get() + 1);
        if (keys::countPlayNormal.get() >= 3) {
            keys::countPlayNormal.set(0);
            keys::currentModeGame.set(1);
        }
    }
    GameResources::increaseLevel(LevelType::Normal);
}

void EndGame::Skip() {
    skipBtn->object().setActive(false);
    continueBtn->object().setActive(false);
    if (std::exchange(reported, true)) return;
    uiManager->ShowScreen(ScreenName::INGAME);
    // A lost grid battle is a lost level.
    if (isWin) {
        GameHost::instance->onCompleteGame();
    } else {
        GameHost::instance->onLoseGame(false);
    }
}

void EndGame::GetCoin() {
    if (bonus) bonus->activate(false);
    const int result = GameHost::instance->showAdsGift(
        "GetCoin", GameResources::levelCommon(), {this, [this] {
                                                      isWatchAd = true;
                                                      const int multiplied = bonus ? bonus->currentCoin : rewardCoin;
                                                      if (totalCoinTxt)
                                                          setCoinText(*totalCoinTxt, rewardCoin, multiplied, 0);
                                                      AudioManager::instance->playOneShot("collect_coin", 1, 0);
                                                      rewardCoin = multiplied;
                                                      continueBtn->object().setActive(true);
                                                      skipBtn->object().setActive(false);
                                                  }});
    if (result != 0) GameHost::instance->showNoAds();
}

void EndGame::setCoinText(ui::Label& text, int from, int to, float delay) {
    if (tween.isRunning()) tween.complete();
    tween.kill();
    const Ref<ui::Label> shown = text;
    tween = tween::value(this, from, to, kFillSeconds, [shown](int amount) {
                if (shown) shown->text = SdkHelpers::convertMoneyToString(amount);
            }).delay(delay);
}

bool EndGame::CheckOpenChest() {
    if (keys::KeyGift.get() <= 2 || !chestRewardPanel) return false;
    chestRewardPanel->activate();
    keys::KeyGift.set(0);
    return true;
}

void EndGame::Continue() {
    run(continuing());
}

Routine EndGame::continuing() {
    if (rewardCoin > 0) {
        DataManager::AddCoin(rewardCoin, kPaySeconds, "reward");
        co_await seconds(kPayWait);
    }
    continueBtn->object().setActive(false);
    if (CheckOpenChest()) co_return;
    if (rewardCoin > 0 && iconCoin) flyCoins(iconCoin->position());
    IE_PlayAgain2(kPayWait);
}

void EndGame::IE_PlayAgain2(float wait) {
    run(playAgain(wait, false));
}

Routine EndGame::playAgain(float wait, bool report) {
    co_await seconds(wait);
    GameManager::instance->CreateLevel();
    if (report) {
        GameHost::instance->showAdsFull("win", GameResources::levelCommon(), {}, 0, false);
        GameHost::instance->onCompleteGame();
    } else if (!isWatchAd) {
        GameHost::instance->showAdsFull("lose", GameResources::levelCommon(), {}, 0, false);
    }
}

void EndGame::GetCharacter() {
    const int result = GameHost::instance->showAdsGift("EndGame", 99, {this, &EndGame::grantCharacter});
    if (result != 0) GameHost::instance->showNoAds();
}

void EndGame::grantCharacter() {
    ShopHeroInfo heroes = DataManager::LoadShopHeroInfo();
    heroes.listHeroBought.push_back(keys::skillPowerIndex());
    DataManager::SaveShopHeroInfo(heroes);
    keys::MainPowerIndex.set(keys::skillPowerIndex());
    CrowdController& crowd = *CrowdController::instance;
    crowd.ChangeSkill(crowd.GetSkillByIndex(keys::mainPowerIndex()));

    skipBtn->object().setActive(false);
    endPanel->setActive(false);
    getItBtn->object().setActive(false);
    SetThanks(false);
    fxGetNewCharacter->GetNewCharacter({this, [this] { continueBtn->object().setActive(true); }});
    ShellUi::instance->fxFireWork->setActive(true);
    Skip();
}

void GiftUI::onFirstFrame() {
    if (PosObj->object().childCount() > 0) firstPosition = PosObj->object().child(0).get<ui::Box>()->anchoredPosition();
    hideKeys();
    checkKey();
}

void GiftUI::hideKeys() {
    for (Object* key : PosObj->object().childView()) {
        key->get<ui::Box>()->setAnchoredPosition(firstPosition);
        key->setLocalScale(Vec3(0));
    }
}

void GiftUI::resetFx() {
    hideKeys();
    keyBanner->setAnchoredPosition({kBannerOut, kBannerY});
    checkKey();
}

void GiftUI::playFx1(Vec2 position) {
    firstPosition = position;
    resetFx();
    const int held = std::clamp(keys::keyGift(), 0, static_cast<int>(endPosition.size()) - 1);
    tween::anchoredX(*keyBanner, kBannerIn, kSlideSeconds)
        .onComplete({this, [this, held] {
                         int i = 0;
                         for (Object* key : PosObj->object().childView()) {
                             const Ref<ui::Box> box = key->get<ui::Box>();
                             const Vec2 to = markerAt(held);
                             tween::anchoredPosition(*box, to, moveTime)
                                 .delay(0.4f + 0.09f * static_cast<float>(i++))
                                 .ease(Ease::InOutCubic);
                             tween::scale(*key, Vec3(1), kSlideSeconds);
                         }
                     }});
    after(moveTime + 0.6f, [this] { AddKey(); });
}

void GiftUI::AddKey() {
    keys::KeyGift.set(keys::keyGift() + 1);
    checkKey();
    hideKeys();
    tween::anchoredX(*keyBanner, kBannerOut, kSlideSeconds).delay(kSlideSeconds);
}

void GiftUI::checkKey() {
    if (keys::KeyGift.get() > keys::kMostKeys) keys::KeyGift.set(keys::kMostKeys);
    const int held = keys::keyGift();
    for (int i = 0; i < static_cast<int>(endPosition.size()); ++i) endPosition[i]->setActive(i < held);
}

}  // namespace funfair::MCR
