// How a level of cut candy ends: the win and loss sequences, the second chance and the retry.

#include "ads/ads_helper.h"
#include "engine/ui/tweens.h"
#include "foundation/device/game_helper.h"
#include "foundation/settings/game_resources.h"
#include "games/party/cut_candy/cut_candy_manager.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::cut_candy {
namespace {

const Vec3 kFacingCharacter(0, 4, 1.5f);
const Vec3 kFacingCharacterTurn(20, 180, 0);
constexpr float kTurnToCharacter = 0.5f;

/// A loss is reported this long after the candy breaks, the player falling in its first second.
constexpr float kUntilFall = 1;
constexpr float kUntilReport = 3;

constexpr float kCoreLift = 0.5f;
constexpr float kSecondChanceSeconds = 10;

constexpr const char* kPlacementSecond = "cutCandySecond";
constexpr const char* kPlacementTry = "cutCandyTry";

void turnToCharacter(Object& eye) {
    // Pitch and heading each run their own way, so that the view swings up and round without rolling over the fence.
    tween::rotate(eye, kFacingCharacterTurn, kTurnToCharacter, tween::Turn::Beyond360).ease(Ease::Linear);
    tween::move(eye, kFacingCharacter, kTurnToCharacter).ease(Ease::Linear);
}

}  // namespace

void CutCandyManager::gameLose(bool isSecond) {
    LevelLife::instance->decide();
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("AppError", 1);
    GameHelper::vibrate(VibrationType::VibrationError);
    movingNeedle->setActive(false);
    restingNeedle->setActive(false);
    if (isSecond) return;

    for (const auto& piece : chosenCandy->outlinePieces) {
        if (!isWhole(*piece)) continue;
        piece->setLocalScale(kCracked);
        piece->translate({0, -kCrackDrop, 0});
    }
    for (Object* part : chosenCandy->stamp->childView()) {
        if (part->localScale().x > kWhole) part->setLocalScale(kCracked);
    }
    closeDot();
    gaugePointer->parent()->setActive(true);
    tooFastWarning->setActive(false);
    // The clock stood at nought when it ran out; too much speed cracks the candy with time still left.
    lossVerdict->text = timeLeft <= 0 ? "TIME'S UP!" : "CRACK!";
    lossOffer->setActive(true);
    tween::kill(*lossOfferTime);
    lossOfferTime->fillAmount = 1;
    tween::fill(*lossOfferTime, 0, kUntilReport).ease(Ease::Linear);
    lossSteps_ = run(reportLoss());
    for (const auto& other : otherContestants) other->setActive(false);
    turnToCharacter(camera->object());
}

Routine CutCandyManager::reportLoss() {
    co_await seconds(kUntilFall);
    blood->setActive(true);
    shotSound->play();
    mainCharacter->crossFade("Dead", 0.1f);
    co_await seconds(kUntilReport - kUntilFall);
    // An advertisement that may still buy the cut back is answered first.
    auto answered = [this] { return !isAwaitingAdvertisement_; };
    co_await until(answered);
    lossOffer->setActive(false);
    AudioController::instance->stopAll();
    AudioController::instance->playOneShot("eff_lose", 1, 0);
    ShellUi::instance->hideHome();
    inPlayScreen->setActive(false);
    GameHost::instance->onLoseGame(false);
}

void CutCandyManager::gameWin() {
    LevelLife::instance->decide();
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Victory", 1);
    closeDot();
    gaugePointer->parent()->setActive(false);
    GameHelper::vibrate(VibrationType::VibrationSuccess);
    tooFastWarning->setActive(false);
    movingNeedle->setActive(false);
    restingNeedle->setActive(false);
    for (const auto& other : otherContestants) other->setActive(false);
    if (overTime == 0) addTo(winsWithoutHelp, 1);
    flow_ = run(reportWin());
}

Routine CutCandyManager::reportWin() {
    Object& core = *chosenCandy->stamp;
    tween::scale(core, Vec3(1), 2).onComplete({this, [this] {
                                                   stateStep = 1;
                                                   mainCharacter->crossFade("Victory", 0.1f);
                                                   turnToCharacter(camera->object());
                                               }});
    co_await tween::moveY(core, core.position().y + kCoreLift, 1);

    Object& eye = camera->object();
    eye.setParent(core);
    eye.setLocalPosition({0, eye.localPosition().y, 0});
    tween::rotateLocal(core, {core.name == "Um" ? 90.0f : -90.0f, 0, 0}, 1).ease(Ease::Linear);
    co_await seconds(1.5f);
    ShellUi::instance->fxFireWork->setActive(true);
    co_await seconds(1.5f);
    showWin();
}

void CutCandyManager::onSecondChance() {
    const int level = GameResources::getLevel(LevelType::Normal);
    if (AdsHelper::instance->showGift(kPlacementSecond, level, {this, &CutCandyManager::revive}, true, true) != 0) {
        GameHost::instance->showNoAds();
        return;
    }
    // A player who has bought advertisements off is answered inside the call.
    if (gameState == GameState::Lost) isAwaitingAdvertisement_ = true;
}

void CutCandyManager::revive(AdState state) {
    if (state != AdRewardOk) {
        if (isEndingState(state) || state == AdShowMissCallback) isAwaitingAdvertisement_ = false;
        return;
    }
    isAwaitingAdvertisement_ = false;
    // Bought back before the loss was reported: the same level plays on.
    LevelLife::instance->restart();
    LevelLife::instance->start();
    timeLeft = kSecondChanceSeconds;
    overTime = 2;
    startClockMark(timeLeft);
    gameState = GameState::Cutting;
    stateStep = 2;
    AudioManager::instance->play("TugOfWarBgSound");
    backToTheCut();
}

void CutCandyManager::backToTheCut() {
    // What is left of the loss would otherwise report it while the cut goes on.
    lossSteps_.stop();
    needleSpeed = 0;
    isHoldingNeedle = false;
    lossOffer->setActive(false);
    blood->setActive(false);
    for (const auto& other : otherContestants) other->setActive(true);
    mainCharacter->crossFade("Idle", 0.1f);

    Object& eye = camera->object();
    tween::kill(eye);
    eye.setPosition({chosenAt.x, kCutEyeHeight, chosenAt.z});
    eye.setEuler(kLookingDown);
    restingNeedle->setActive(true);
    // The clock runs again at once: the player is told how to pick the needle up.
    lessons->setActive(true);
    lessons->child(1).setActive(true);
}

void CutCandyManager::onTryAgain() {
    const int level = GameResources::getLevel(LevelType::Normal);
    if (ShellSettings::typeGameLose.get() != 0) {
        if (GameHost::instance->showAdsFull(kPlacementTry, level, {this, &CutCandyManager::startGame}, 1, true)) {
            isAwaitingAdvertisement_ = gameState == GameState::Lost;
        } else {
            startGame();
        }
        return;
    }
    const AdCallback onState{this, &CutCandyManager::restartAfterAdvertisement};
    if (AdsHelper::instance->showGift("next_round", level, onState, true, true) != 0) {
        GameHost::instance->showNoAds();
        return;
    }
    if (gameState == GameState::Lost) isAwaitingAdvertisement_ = true;
}

void CutCandyManager::restartAfterAdvertisement(AdState state) {
    if (state == AdRewardOk) {
        startGame();
    } else if (isEndingState(state) || state == AdShowMissCallback) {
        isAwaitingAdvertisement_ = false;
    }
}

}  // namespace funfair::cut_candy
