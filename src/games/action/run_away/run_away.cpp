/*
 * Carries a level through Waiting, Playing and Over. The first frame connects the characters, the
 * camera and the environment, and InitializeGame() puts them at their starting marks; the start
 * button runs IEStartGame(), which sets Playing after the run-in. From then on onFrame() hands out
 * attacks and runs down the clock, until the clock or the player's Die() calls EndGame(). The
 * player, the pursuers and the track read gameState themselves, so changing it is what starts and
 * stops them.
 */
#include "games/action/run_away/run_away.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/render/environment.h"
#include "foundation/device/game_helper.h"
#include "games/action/run_away/keys.h"
#include "shell/shell.h"
#include "shell/util/clock_figures.h"
#include "shell/util/win_dance.h"

namespace funfair::RA {
namespace {

const Vec3 kPlayerStart(0, 0, -35);
constexpr float kImposterStartZ = -40;
constexpr float kFirstAttack[] = {1, 2};
constexpr float kNextAttack[] = {0.3f, 2.5f};
constexpr float kFade = 0.1f;
constexpr float kWallAhead = 10;
const Vec3 kWallView(0, 10, 20);
const Vec3 kDanceView(0, 10, 15);
constexpr float kFlipLength = 20;
constexpr float kFlipHeight = 3;

}  // namespace

void RunAway::onFirstFrame() {
    gameState = GameState::Waiting;
    for (const Ref<RAImposter>& imposter : imposters) imposter->initialize(*this);
    player->initialize(*this);
    cameraHandle->initialize(*this);

    const int map = currentMap(std::ssize(environments));
    currentLevel = instantiate(environments[map], object()).get<RALevelController>();
    // Must come before InitializeGame(), whose ResetMap() reaches the camera through it.
    currentLevel->manager = this;
    // Distance never fades here: the environment's colour shows only behind everything.
    Environment::current().fog.enabled = false;

    btnStart->onClick.add(this, &RunAway::OnClickStart);
    btnHome = ShellUi::instance->homeBtn;
    InitializeGame();
    AdAudioHelper::show(canvas, recAdAudio);
}

void RunAway::InitializeGame() {
    // A run-in still waiting would otherwise set Playing on a level that has just been put back.
    starting.stop();
    gameState = GameState::Waiting;
    startObj->setActive(true);
    btnStart->object().setActive(true);
    inGameUi->setActive(false);
    ingameTutorial->setActive(true);
    endObstacle->setActive(false);
    attackTime = Random::range(kFirstAttack[0], kFirstAttack[1]);

    cameraHandle->ResetCamera();
    currentLevel->ResetMap();
    player->ResetPlayer();
    player->object().setPosition(kPlayerStart);
    levelTime = kLevelSeconds;
    timeText->text = fmt::format("{}:00", maths::truncate(kLevelSeconds));
    for (int i = 0; i < std::ssize(imposters); ++i) {
        imposters[i]->ResetCharacter();
        // Indices 0, 1 and 2 give x = -3.5, 0 and 3.5, the player's own lanes.
        imposters[i]->object().setPosition({RAPlayer::kLaneWidth * (i - 1), 0, kImposterStartZ});
    }
}

void RunAway::OnClickStart() {
    // The state stays Waiting through the run-in, so it is the running task that turns away a
    // second press.
    if (gameState != GameState::Waiting || starting.isRunning()) return;
    startObj->setActive(false);
    btnStart->object().setActive(false);
    ShellUi::instance->inGameUi->closeText();
    starting = run(IEStartGame());
}

Routine RunAway::IEStartGame() {
    constexpr float kRunIn = 2;
    constexpr float kCatchUp = 2.5f;
    constexpr float kHintSeconds = 2;
    player->animator->animator->setFloat("speed", 1);
    tween::moveZ(player->object(), 0, kRunIn).ease(Ease::Linear);
    // They arrive half a second after play starts. The first attack comes a second into play at
    // the earliest, so no dash begins while this slide still moves them.
    for (const Ref<RAImposter>& imposter : imposters) {
        tween::moveZ(imposter->object(), -10, kCatchUp).ease(Ease::Linear);
    }
    cameraHandle->CameraStart();
    co_await seconds(kRunIn);
    inGameUi->setActive(true);
    gameState = GameState::Playing;
    co_await seconds(kHintSeconds);
    ingameTutorial->setActive(false);
}

void RunAway::onFrame() {
    if (gameState != GameState::Playing) return;
    orderAttacks();
    countDown();
}

void RunAway::orderAttacks() {
    attackTime -= Time::delta();
    if (attackTime > 0) return;
    attackTime = Random::range(kNextAttack[0], kNextAttack[1]);
    // A pursuer in the middle of an attack ignores the order and no other takes it; the next
    // chance comes after the new wait.
    Random::pick(imposters)->Attack();
}

void RunAway::countDown() {
    levelTime -= Time::delta();
    showTime();
    if (levelTime <= 0) EndGame(true);
}

void RunAway::showTime() {
    timeText->text = clockText(levelTime, 10);
}

void RunAway::EndGame(bool isWin) {
    // The first ending stands: a late call cannot turn a win into a loss.
    if (gameState == GameState::Over) return;
    gameState = GameState::Over;
    run(IEEndGame(isWin));
}

Routine RunAway::IEEndGame(bool isWin) {
    btnHome->object().setActive(false);
    ingameTutorial->setActive(false);
    if (isWin) {
        co_await IEWin();
    } else {
        co_await IELose();
    }
}

Routine RunAway::IEWin() {
    if (escapedBanner) escapedBanner->setActive(true);
    Object& wall = *endObstacle;
    Object& runner = player->object();
    // The track stands still once play is over, so now the runner itself moves. From z = 0, the
    // wall stands at 10, the pursuers stop at 9 and the flip ends at 20, beyond it.
    wall.setPosition({0, 0, runner.position().z + kWallAhead});
    wall.setActive(true);
    const int count = std::ssize(environments);
    // Stored before the scene plays out, not after it. With 3 environments, 2 is followed by (2 +
    // 1) % 3 = 0.
    Keys::CurrentMap.set((currentMap(count) + 1) % count);
    cameraHandle->CameraEnd(wall.position() + kWallView);
    for (const Ref<RAImposter>& imposter : imposters) imposter->Die(wall.position());
    tween::jump(runner, runner.position() + axis::forward * kFlipLength, 1, {.height = kFlipHeight});
    player->animator->PlayAnimation("Flip", kFade);

    co_await seconds(2);
    tween::rotate(runner, {0, 180, 0}, 0.2f);
    co_await seconds(2);
    sounds->playOneShot("CrowdCheer");
    cameraHandle->CameraEnd(runner.position() + kDanceView);
    tween::rotate(runner, {0, 0, 0}, 0.2f);
    player->animator->PlayAnimation("Dance", kFade);
    co_await seconds(1);
    co_await fireworksThenWin(1);
}

Routine RunAway::IELose() {
    for (const Ref<RAImposter>& imposter : imposters) imposter->animationHandle->animator->setFloat("speed", 0);
    co_await seconds(1);
    for (const Ref<RAImposter>& imposter : imposters) imposter->animationHandle->PlayAnimation("Sing", kFade);
    if (GameHelper::checkLevelXaDu()) AudioController::instance->playOneShot("brumbleVantor");
    co_await seconds(5);
    GameHost::instance->onLoseGame(false);
}

}  // namespace funfair::RA
