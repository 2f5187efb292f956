/*
 * Runs a level as timed routines over shared state: stepLevel holds the colours, currentStep the
 * player's place in them, and isRepeating whether taps count. onClickPlay starts showLevel, which
 * flares the sequence and then opens the board; taps pass from a lamp through onLampTapped to
 * checkStep. A finished stage starts nextStage and showLevel side by side, while a wrong tap or
 * the last stage leads to endGame. prepareLevel has to run before play, since it stops the old
 * routines and makes the first sequence.
 */
#include "games/party/memory_light/game_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "games/party/memory_light/keys.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::memory_light {
namespace {

const Vec3 kGroupAtRest(0, 0, 1);
constexpr float kGroupRiseDelay = 2;
const Vec3 kFacingCamera(0, 180, 0);
const Vec3 kFacingLamps(0, 0, 0);

// The lamps wait 2 s and rise for 1 s, so they are still from 3 s on and the first flare comes at
// 4 s.
constexpr float kFirstShowDelay = 4;
// Must stay longer than kUntilNextStage: makeStage replaces the sequence at 0.5 s, and showLevel
// begins to read it at 1 s.
constexpr float kLaterShowDelay = 1;
constexpr float kBetweenFlares = 1;
constexpr float kUntilNextStage = 0.5f;

}  // namespace

int GameManager::lightCount() {
    // A damaged setting must still give a sequence that the markers can show.
    return std::clamp(lampCountKey.get(), 1, kLongestSequence);
}

void GameManager::setLightCount(int count) {
    // Stored as given; the range is applied on reading, so a stored 9 is read back as 6.
    lampCountKey.set(count);
}

int GameManager::stageCount() {
    return std::clamp(stageCountKey.get(), 1, kMostStages);
}

void GameManager::setStageCount(int count) {
    stageCountKey.set(count);
}

void GameManager::onCreate() {
    instance.set(*this);
    playButton->onClick.add(this, &GameManager::onClickPlay);
    for (const auto& ball : lamps) ball->initialize(*this);
}

void GameManager::onFirstFrame() {
    prepareLevel();
    AdAudioHelper::show(canvas, audioAdPlace);
}

void GameManager::prepareLevel() {
    // Stopped before anything is reset, so that no waiting routine resumes later and alters the
    // fresh level.
    showing_.stop();
    staging_.stop();
    ending_.stop();
    cameraRig->reset();
    tut->text = "";
    // The rise may still be waiting or under way, and would carry the group off again after it is
    // put back.
    tween::kill(*lightGroup);
    lightGroup->setLocalPosition(kGroupAtRest);
    inGameUi->setActive(false);

    player->reset();
    Object& figure = player->object();
    tween::kill(figure);
    figure.setLocalEuler(kFacingCamera);

    showStages(0);
    LevelLife::instance->restart();
    isRepeating = false;
    currentStage = 1;
    makeStage();
}

void GameManager::showStages(int done) {
    stageText->text = fmt::format("<color=#00ff00ff>{}</color>/{}", done, stageCount());
}

void GameManager::makeStage() {
    currentStep = 0;
    isRepeating = false;

    const int count = lightCount();
    while (std::ssize(steps) < count) {
        // Markers are added only when a sequence is longer than any before it; later stages and
        // levels reuse them.
        Object& marker = instantiate(stepPrefab, stepHolder);
        steps.emplace_back(marker.get<StepMarker>());
    }
    for (int i = 0; i < count; ++i) steps[i]->reset();

    // Ascending runs that end at green: red is always followed by yellow, and yellow by green.
    stepLevel.assign(count, 0);
    int colour = Random::below(0, kColourCount);
    for (int& step : stepLevel) {
        step = colour;
        // With four steps and a first draw of 1, the sequence is 1, 2, then a new draw, say 0,
        // followed by 1.
        if (++colour == kColourCount) colour = Random::below(0, kColourCount);
    }
}

void GameManager::onClickPlay() {
    // A second press finds the screen already closed and cannot start the showing twice.
    if (!startScreen->isActive()) return;
    startScreen->setActive(false);
    cameraRig->showPlay();
    tween::moveLocalY(*lightGroup, kGroupAtRest.y + kLampsRise, 1).ease(Ease::Linear).delay(kGroupRiseDelay);
    inGameUi->setActive(true);
    tween::rotateLocal(player->object(), kFacingLamps, 1).ease(Ease::Linear);
    ShellUi::instance->inGameUi->close();
    LevelLife::instance->start();
    music->play();
    showing_ = run(showLevel(kFirstShowDelay));
}

Routine GameManager::showLevel(float flashGap) {
    tut->text = "FOCUS ON THOSE LIGHT!";
    co_await seconds(flashGap);
    // By index, since the next stage's sequence may be made during the first wait.
    for (int i = 0; i < std::ssize(stepLevel); ++i) {
        for (const auto& ball : lamps) {
            // Two lamps of one colour would flare in turn, 1 s apart, yet stand for a single step
            // to repeat.
            if (ball->colourIndex != stepLevel[i]) continue;
            ball->flare();
            co_await seconds(kBetweenFlares);
        }
    }
    tut->text = "NOW REPEAT IT!";
    // Taps count from here; the 2 s that follow only keep the words on screen.
    isRepeating = true;
    co_await seconds(2);
    tut->text = "";
}

void GameManager::onLampTapped(int _color) {
    for (const auto& ball : lamps) {
        if (ball->colourIndex == _color) ball->flare();
    }
    checkStep(_color);
}

void GameManager::checkStep(int _color) {
    // In the moment between a stage repeated in full and the showing of the next, a tap only flares.
    if (currentStep >= std::ssize(stepLevel)) return;
    if (_color != stepLevel[currentStep]) {
        playSound(loseSound, 1);
        endGame(false);
        return;
    }
    // In range, since makeStage has made at least as many markers as the sequence has steps.
    steps[currentStep]->setColour(_color);
    ++currentStep;
    if (currentStep == std::ssize(stepLevel) && checkStage()) endGame(true);
}

bool GameManager::checkStage() {
    // Shown before currentStage moves on, so finishing stage 1 of 2 reads 1/2.
    showStages(currentStage);
    const bool isLast = currentStage >= stageCount();
    if (!isLast) {
        ++currentStage;
        staging_ = run(nextStage());
        showing_ = run(showLevel(kLaterShowDelay));
    }
    return isLast;
}

Routine GameManager::nextStage() {
    co_await seconds(kUntilNextStage);
    makeStage();
}

void GameManager::endGame(bool isWin) {
    // The level is reported once, however it ends.
    if (!LevelLife::instance->decide()) return;
    ending_ = run(endLevel(isWin));
}

Routine GameManager::endLevel(bool isWin) {
    ShellUi::instance->hideHome();
    co_await seconds(1);
    music->stop();
    Object& figure = player->object();
    if (isWin) {
        cameraRig->showEnd();
        playSound(winSound, 1);
        tween::rotateLocal(figure, kFacingCamera, 0.5f);
        co_await seconds(0.5f);
        co_await danceWithFireworks(player->animator);
        // Stored before the host hears of the win; a loss skips this and keeps the same
        // difficulty.
        advance();
        inGameUi->setActive(false);
        GameHost::instance->onCompleteGame();
    } else {
        cameraRig->showLoss();
        co_await seconds(1.5f);
        playSound(biteSound, 1);
        player->die();
        co_await seconds(3);
        inGameUi->setActive(false);
        GameHost::instance->onLoseGame(false);
    }
}

void GameManager::advance() {
    int lights = lightCount() + 1;
    int stages = stageCount();
    // From 3 lamps and 2 stages, wins give 4, 5 and 6 lamps; the next would be 7, so it stays at 6
    // and the stages become 3.
    if (lights > kLongestSequence) {
        lights = kLongestSequence;
        ++stages;
    }
    setLightCount(lights);
    setStageCount(std::min(stages, kMostStages));
}

void GameManager::playSound(const AudioClipPtr& clip, float volume) {
    if (clip) audioSource->playOneShot(clip, volume);
}

}  // namespace funfair::memory_light
