/*
 * Takes a level from its start screen to the moment the needle is free to move, then shares each
 * frame between the cut and the clock. startGame resets the state, startPlay sends the camera down
 * to the boxes, a tap picks one, and openBox prepares the path and slides the lid away. gameState
 * and stateStep decide which input counts, and the sequences move them on as their own steps
 * finish. flow_ holds the running sequence, which startGame stops before it resets what that
 * sequence could still change.
 */
#include "games/party/cut_candy/cut_candy_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"
#include "shell/util/clock_figures.h"

namespace funfair::cut_candy {
namespace {

constexpr int kLongestLimit = 35;
constexpr int kShortestLimit = 30;

const Vec3 kStartEye(0, 3.74f, -3.58f);
const Vec3 kStartEyeTurn(18.759f, 0, 0);
const Vec3 kIntroEye(-1.66f, 2.74f, -15.59f);
const Vec3 kIntroEyeTurn(18.759f, 15, 0);

const Vec3 kChoiceOffset(0, 0, 0.2f);
const Vec3 kRestingNeedleOffset(0.259f, 0.13f, 0.226f);
const Vec3 kTipAtRest(0, -0.38f, 0);
constexpr float kLidSlide = 1.2f;

constexpr float kCoreReset = 0.1f;

/// How high the camera must be for all four boxes to show: a narrower screen lifts it.
float overviewHeight() {
    // The casts keep the division from truncating. At 9:16 the height is 4.89, at 1:2 about 5.47,
    // and from an aspect of about 0.572 upward the floor of 4.8 holds.
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    return std::max(4.8f, (aspect - 0.5625f) * -0.71f / 0.0760135f + 4.89f);
}

}  // namespace

void CutCandyManager::onCreate() {
    instance.set(*this);
    // The wired dot becomes the first spare, so takeDot uses it before it makes another.
    freeDots.emplace_back(dotPoint);
    dotPoint->setActive(false);
    playButton->onClick.add(this, &CutCandyManager::startPlay);
}

void CutCandyManager::onFirstFrame() {
    AdAudioHelper::show(canvas, recAdAudio);
}

void CutCandyManager::onEnable() {
    Input::setMultiTouch(false);
    startGame();
}

void CutCandyManager::onDisable() {
    // The games after this one may want two fingers.
    Input::setMultiTouch(true);
}

void CutCandyManager::startGame() {
    // Back at the start screen without a new load, the level waits for PLAY once more; a reported one is the shell's.
    if (!LevelLife::instance->isReported()) LevelLife::instance->restart();
    // Stopped before the fields below are set, or a flight or a pending loss report could wake
    // later and overwrite the new level's state.
    flow_.stop();
    lossSteps_.stop();
    isAwaitingAdvertisement_ = false;
    // A count that damage made negative or huge must not move the limit out of its range.
    const int wins = std::clamp(winsWithoutHelp.get(), 0, kLongestLimit - kShortestLimit);
    // Three unaided wins give 35 - 3 = 32 seconds; from five on it stays at 30.
    timeLeft = static_cast<float>(kLongestLimit - wins);
    gameState = GameState::Start;
    stateStep = 0;
    overTime = 0;
    isHoldingNeedle = false;
    lengthCut = 0;

    Object& eye = camera->object();
    tween::kill(eye);
    // reportWin hangs the camera on the candy's core, so it must be back under this object before
    // the local position below gives the start view.
    if (eye.parent() != &object()) eye.setParent(object());
    eye.setLocalPosition(kStartEye);
    eye.setLocalEuler(kStartEyeTurn);

    gaugePointer->parent()->setActive(true);
    movingNeedle->setActive(false);
    restingNeedle->setActive(true);
    startScreen->setActive(true);
    inPlayScreen->setActive(false);
    lessons->setActive(false);
    tooFastWarning->setActive(false);
    lossOffer->setActive(false);
    blood->setActive(false);
    for (const auto& other : otherContestants) other->setActive(true);
    mainCharacter->crossFade("Idle", 0.1f);

    showTime();
    clockTenths->text = "00";
    resetCandies();
    closeDot();
    // A height of kNoDot or more tells moveNeedle that no trail has begun, so its next step lays a
    // dot at the path's start.
    lastDotAt.y = 1000;
    sinceLastDot = 0;
    setNeedleMoving(false);
}

void CutCandyManager::resetCandies() {
    for (int i = 0; i < std::min<int>(4, std::ssize(candies)); ++i) {
        const Candy& candy = *candies[i];
        Object& lid = candy.lid();
        tween::kill(lid);
        lid.setActive(true);
        lid.setLocalPosition(Vec3(0));

        Object& core = *candy.stamp;
        if (core.localScale().x > 1 || core.localScale().x < kWhole) {
            core.setLocalScale(1);
            core.translate({0, -kCoreReset, 0});
        }
        // A loss shrinks these parts without lowering them, so only their scale comes back.
        for (Object* part : core.childView()) {
            if (!isWhole(*part)) part->setLocalScale(1);
        }
        for (const auto& piece : candy.outlinePieces) {
            // The scale is the sign that a piece was lowered, so it is tested before it is reset;
            // a whole piece raised here would climb 0.01 at every restart.
            if (isWhole(*piece)) continue;
            piece->setLocalScale(1);
            piece->translate({0, kCrackDrop, 0});
        }
    }
}

void CutCandyManager::startPlay() {
    if (gameState != GameState::Start) return;
    LevelLife::instance->start();
    startScreen->setActive(false);
    ShellUi::instance->inGameUi->close();
    gameState = GameState::Intro;
    stateStep = 0;
    Object& eye = camera->object();
    eye.setLocalPosition(kIntroEye);
    eye.setLocalEuler(kIntroEyeTurn);
    flow_ = run(introFlight());
}

Routine CutCandyManager::introFlight() {
    Object& eye = camera->object();
    co_await seconds(0.5f);
    co_await tween::moveLocal(eye, {-1.66f, 2.74f, -3.59f}, 0.6857143f).ease(Ease::Linear);
    stateStep = 1;
    // Not awaited, so the turn runs beside the move and ends just before it.
    tween::rotateLocal(eye, kStartEyeTurn, 0.331f);
    co_await tween::moveLocal(eye, {0, 3.74f, -3.59f}, 0.332f).ease(Ease::Linear);
    stateStep = 2;
    co_await seconds(0.5f);
    tween::rotateLocal(eye, kLookingDown, 0.717f);
    co_await tween::moveLocal(eye, {0, overviewHeight(), 0}, 0.718f).ease(Ease::Linear);
    gameState = GameState::Choosing;
    stateStep = 0;
    lessons->setActive(true);
    lessons->child(0).setActive(true);
    lessons->child(1).setActive(false);
}

void CutCandyManager::onFrame() {
    if (gameState == GameState::Choosing) {
        if (Input::wasPressed()) chooseBox(Input::position());
        return;
    }
    if (gameState != GameState::Cutting) return;
    // Step 0 is the box still opening, step 1 the wait for the first press. That press also falls
    // through to cutStep in the same frame and picks the needle up; the clock does not run before
    // it.
    if (stateStep == 1 && Input::wasPressed()) {
        stateStep = 2;
        lessons->child(1).setActive(false);
        movingNeedle->child(0).setLocalPosition(kTipAtRest);
    }
    if (stateStep != 2) return;
    cutStep();
    // A frame in which the cut ended has ended the level already.
    if (gameState == GameState::Cutting) runTimer();
}

void CutCandyManager::chooseBox(Vec2 touch) {
    const auto hit = physics::raycast(camera->screenPointToRay(touch));
    if (!hit || hit->collider->object().name.find("CANDY BOX") == std::string::npos) return;
    Object& box = hit->collider->object();
    Log::debug("Hit: {}", box.name);

    // Set before the box opens, so that a second tap cannot choose another.
    gameState = GameState::Cutting;
    stateStep = 0;
    chosenAt = box.position() + kChoiceOffset;
    chosenCandy = box.parent()->get<Candy>();
    restingNeedle->setPosition(box.position() + kRestingNeedleOffset);
    lessons->child(0).setActive(false);
    AudioManager::instance->play("TugOfWarBgSound");
    flow_ = run(openBox(box));
}

Routine CutCandyManager::openBox(Ref<Object> box) {
    co_await tween::move(camera->object(), {chosenAt.x, kCutEyeHeight, chosenAt.z}, 0.718f).ease(Ease::Linear);
    // The path must be ready before step 1 lets a press reach cutStep.
    setUpPath();
    co_await seconds(0.1f);
    AudioManager::instance->playOneShot("LidOpen");
    co_await tween::move(box->child(0), box->position() - Vec3(kLidSlide, 0, 0), 1);
    stateStep = 1;
    inPlayScreen->setActive(true);
    lessons->setActive(true);
    lessons->child(1).setActive(true);
}

void CutCandyManager::runTimer() {
    timeLeft -= Time::delta();
    if (timeLeft <= 0) {
        // Held at exactly nought before gameLose, which reads it to choose the verdict.
        timeLeft = 0;
        gameState = GameState::Lost;
        overTime = 2;
        gameLose(false);
    }
    showTime();
}

void CutCandyManager::showTime() {
    showClock(*clockSeconds, *clockTenths, timeLeft, 10);
}

void CutCandyManager::showWin() {
    ShellUi::instance->hideHome();
    // The clock and the gauge would otherwise stand over the shell's end panel.
    inPlayScreen->setActive(false);
    GameHost::instance->onCompleteGame();
}

}  // namespace funfair::cut_candy
