/*
 * Runs a level from the start screen to its report. onFirstFrame introduces the parts to each
 * other and makes the track, initializeGame puts everything in its waiting state, and the play
 * button runs startLevel, which starts the LevelLife after the run-in. From then on onFrame orders
 * bites and counts the clock down, until endGame hands over to the scene of a win or a loss.
 * Clicks, frames and endings each ask LevelLife first whether they may act.
 */
#include "games/action/run_away/game_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/render/environment.h"
#include "foundation/device/game_helper.h"
#include "games/action/run_away/keys.h"
#include "shell/shell.h"
#include "shell/util/clock_figures.h"
#include "shell/util/win_dance.h"

namespace funfair::run_away {
namespace {

const Vec3 kPlayerStart(0, 0, -35);
constexpr float kImposterStartZ = -40;
// Counted only during play, whose first half second the pursuers still spend closing up; a wait of
// 1 or more lets them arrive before the first order.
constexpr float kFirstAttack[] = {1, 2};
constexpr float kNextAttack[] = {0.3f, 2.5f};
constexpr float kFade = 0.1f;
constexpr float kWallAhead = 10;
const Vec3 kWallView(0, 10, 20);
const Vec3 kDanceView(0, 10, 15);
constexpr float kFlipLength = 20;
constexpr float kFlipHeight = 3;

}  // namespace

void GameManager::onFirstFrame() {
    for (const Ref<Pursuer>& imposter : imposters) imposter->initialize(*this);
    player->initialize(*this);
    cameraHandle->initialize(*this);

    const int map = currentMap(std::ssize(environments));
    currentLevel = instantiate(environments[map], object()).get<TrackScroller>();
    currentLevel->manager = this;
    // Distance never fades here: the environment's colour shows only behind everything.
    Environment::current().fog.enabled = false;

    startButton->onClick.add(this, &GameManager::onClickStart);
    homeButton = ShellUi::instance->homeButton;
    // Comes after the set-up above because it resets the track, the runner and the pursuers, which
    // must exist and know their manager.
    initializeGame();
    AdAudioHelper::show(canvas, audioAdPlace);
}

void GameManager::initializeGame() {
    // Ends a run-in that is still waiting, which would otherwise go on to start the life of the
    // level just reset.
    starting.stop();
    LevelLife::instance->restart();
    startScreen->setActive(true);
    startButton->object().setActive(true);
    inGameUi->setActive(false);
    ingameTutorial->setActive(true);
    endObstacle->setActive(false);
    attackTime = Random::range(kFirstAttack[0], kFirstAttack[1]);

    cameraHandle->reset();
    currentLevel->reset();
    player->reset();
    player->object().setPosition(kPlayerStart);
    levelTime = kLevelSeconds;
    timeText->text = fmt::format("{}:00", maths::truncate(kLevelSeconds));
    for (int i = 0; i < std::ssize(imposters); ++i) {
        imposters[i]->reset();
        // Lanes -1, 0 and 1, each 5 behind the runner's own start at -35.
        imposters[i]->object().setPosition({Runner::kLaneWidth * (i - 1), 0, kImposterStartZ});
    }
}

void GameManager::onClickStart() {
    // The second test covers the run-in, when the level has not started yet but a click must not
    // begin another.
    if (!LevelLife::instance->isReady() || starting.isRunning()) return;
    startScreen->setActive(false);
    startButton->object().setActive(false);
    ShellUi::instance->inGameUi->closeText();
    starting = run(startLevel());
}

Routine GameManager::startLevel() {
    constexpr float kRunIn = 2;
    constexpr float kCatchUp = 2.5f;
    constexpr float kHintSeconds = 2;
    player->animator->animator->setFloat("speed", 1);
    // The runner covers 35 in 2 seconds and each pursuer 30 in 2.5, so the gap grows from 5 to 16
    // as play begins, then closes to 10 half a second later.
    tween::moveZ(player->object(), 0, kRunIn).ease(Ease::Linear);
    for (const Ref<Pursuer>& imposter : imposters) {
        tween::moveZ(imposter->object(), -10, kCatchUp).ease(Ease::Linear);
    }
    cameraHandle->showPlay();
    co_await seconds(kRunIn);
    inGameUi->setActive(true);
    LevelLife::instance->start();
    co_await seconds(kHintSeconds);
    ingameTutorial->setActive(false);
}

void GameManager::onFrame() {
    if (!LevelLife::instance->isPlaying()) return;
    orderAttacks();
    countDown();
}

void GameManager::orderAttacks() {
    attackTime -= Time::delta();
    if (attackTime > 0) return;
    // The new wait replaces what was left of the old one, so a frame gives one order at most,
    // however long it lasted.
    attackTime = Random::range(kNextAttack[0], kNextAttack[1]);
    Random::pick(imposters)->attack();
}

void GameManager::countDown() {
    levelTime -= Time::delta();
    showTime();
    if (levelTime <= 0) endGame(true);
}

void GameManager::showTime() {
    timeText->text = clockText(levelTime, 10);
}

void GameManager::endGame(bool isWin) {
    // Asked before a scene starts: where it returns false nothing runs, so a bite and the clock
    // cannot each bring on an ending.
    if (!LevelLife::instance->decide()) return;
    run(endLevel(isWin));
}

Routine GameManager::endLevel(bool isWin) {
    homeButton->object().setActive(false);
    ingameTutorial->setActive(false);
    if (isWin) {
        co_await showWin();
    } else {
        co_await showLoss();
    }
}

Routine GameManager::showWin() {
    if (escapedBanner) escapedBanner->setActive(true);
    Object& wall = *endObstacle;
    Object& runner = player->object();
    // Placed before the camera and the pursuers are sent off, since both take their goals from its
    // position.
    wall.setPosition({0, 0, runner.position().z + kWallAhead});
    wall.setActive(true);
    const int count = std::ssize(environments);
    // Stored before the scene plays, so that leaving during it keeps the progress. Of three
    // environments, 2 is followed by 0.
    Keys::environmentNumber.set((currentMap(count) + 1) % count);
    cameraHandle->showEnd(wall.position() + kWallView);
    for (const Ref<Pursuer>& imposter : imposters) imposter->die(wall.position());
    // The wall is 10 ahead and the jump is 20 long, so the runner comes down 10 beyond it.
    tween::jump(runner, runner.position() + axis::forward * kFlipLength, 1, {.height = kFlipHeight});
    player->animator->playState("Flip", kFade);

    co_await seconds(2);
    tween::rotate(runner, {0, 180, 0}, 0.2f);
    co_await seconds(2);
    sounds->playOneShot("CrowdCheer");
    // Read after the jump has ended, so the view is set from where the runner landed; the second
    // waited below is the length of the camera's move.
    cameraHandle->showEnd(runner.position() + kDanceView);
    tween::rotate(runner, {0, 0, 0}, 0.2f);
    player->animator->playState("Dance", kFade);
    co_await seconds(1);
    co_await fireworksThenWin(1);
}

Routine GameManager::showLoss() {
    // The legs stop first, the song follows a second later, and the loss is reported 6 seconds
    // after this scene began.
    for (const Ref<Pursuer>& imposter : imposters) imposter->animationHandle->animator->setFloat("speed", 0);
    co_await seconds(1);
    for (const Ref<Pursuer>& imposter : imposters) imposter->animationHandle->playState("Sing", kFade);
    if (GameHelper::showsOptionalContent()) AudioController::instance->playOneShot("brumbleVantor");
    co_await seconds(5);
    GameHost::instance->onLoseGame(false);
}

}  // namespace funfair::run_away
