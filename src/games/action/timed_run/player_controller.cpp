/*
 * Runs the player through one level: the first frame sets the scene, each later frame steps the
 * camera, the clock and the run, and triggers end the level. allowAction and allowMove gate the
 * run, and allowMove also gates the clock. The start button leads through HandleUI and the camera
 * to CharacterAction, which sets allowMove once the player has turned. The level ends through hit,
 * finish or the clock; the first two report it to GameManage themselves.
 */
#include "games/action/timed_run/player_controller.h"

#include "engine/input/input.h"
#include "games/action/timed_run/camera_controller.h"
#include "games/action/timed_run/game_manage.h"
#include "games/action/timed_run/keys.h"
#include "games/action/timed_run/obstacles.h"
#include "games/action/timed_run/sky_box_controler.h"
#include "games/action/timed_run/time_road.h"
#include "shell/sound/audio_manager.h"

namespace funfair::GT {
namespace {

constexpr float kFade = 0.1f;
constexpr float kTurnSeconds = 0.5f;
constexpr int kDances = 3;
constexpr int kDance = 4;
// CharacterAnim tells its animations apart by these two numbers.
constexpr int kDie = 3;

}  // namespace

void PlayerController::onFirstFrame() {
    const int id = theMap();
    SkyBoxControler::instance->HandleSky(id);
    AudioManager::instance->play("BackGround", false);
    GameManage& game = *GameManage::instance;
    // Past the last course the number no longer names one, so a random course is loaded and the
    // ground keeps the tint it has. With 10 courses, 9 loads the last and 10 a random one.
    if (id < std::ssize(game.mapList)) {
        game.LoadMap(id);
        SkyBoxControler::instance->HandlePlane(id);
    } else {
        game.LoadMapRandom();
    }
    allowAction = true;
    // Time spent on the start screen costs nothing, because the clock is counted down only while
    // this is true.
    allowMove = false;
    playerDie = true;

    CameraController::instance->CameraStart();
    HandleUI::instance->startBtn->onClick.add(&*HandleUI::instance, &HandleUI::OnStartGame);
}

void PlayerController::onFrame() {
    CameraController::instance->follow();
    // The check comes before the countdown. If 0.01 seconds are left and a frame takes 0.016,
    // CountDown sets the time to 0 and reports the loss, and the fall starts on the next frame.
    // playerDie keeps the fall from starting again while the time stays at 0.
    if (TimeRoad::instance->time <= 0 && playerDie) runOutOfTime();
    if (allowMove) TimeRoad::instance->CountDown();
    CharacterMove();
}

void PlayerController::CharacterMove() {
    const bool isRunning = Input::isHeld() && allowAction && allowMove;
    moveAmount = isRunning ? 1 : 0;
    // Set on idle frames too, so that letting go brings the value back to 0.
    animator->setFloat("speed", moveAmount);
    if (!isRunning) return;
    HandleUI::instance->tutorialStart->setActive(false);
    object().setPosition(object().position() + object().forward() * speed * Time::delta());
}

// Shows the fall without calling OnLose, since TimeRoad reported the loss when it reached 0.
void PlayerController::runOutOfTime() {
    allowAction = allowMove = playerDie = false;
    capsule->setEnabled(false);
    CharacterAnim(kDie);
    bloodFalling->play();
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Shotgun");
    AudioManager::instance->playOneShot("Hurt");
}

void PlayerController::onTriggerEnter(Collider& other) {
    // The finish's trigger and the obstacles stay where they are once the level has ended.
    if (GameManage::instance->isOver()) return;
    const Layer layer = other.object().layer();
    if (layer == Layer(kObstacleLayer)) {
        hit();
    } else if (layer == Layer(kWinLayer)) {
        finish();
    } else if (layer == Layer(kElevatorLayer) && Elevator::instance) {
        Elevator::instance->ElevatorManage("open");
    }
}

void PlayerController::hit() {
    allowAction = allowMove = false;
    // With the capsule off, the fallen player sets off no more triggers.
    capsule->setEnabled(false);
    TimeRoad::instance->StopCountDown();
    CharacterAnim(kDie);
    bloodFalling->play();
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Hurt");
    GameManage::instance->OnLose();
}

void PlayerController::finish() {
    animator->crossFade("RunningEndGame", kFade);
    CameraController::instance->allowCameraFollow = false;
    // Clearing allowMove here stops both the run and the clock's countdown from the next frame on.
    allowAction = allowMove = false;
    TimeRoad::instance->StopCountDown();
    CharacterAction("end");
    CameraController::instance->CameraHandle(CameraController::MyCamera::end);
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Win");
    TheMap.set(theMap() + 1);
    GameManage::instance->OnWin();
}

void PlayerController::CharacterAction(std::string_view action) {
    if (action == "start") {
        // It waits facing the camera, and turns to run down the course, along +z.
        tween::rotate(object(), {0, 0, 0}, kTurnSeconds).onComplete({this, [this] {
                                                                         // The level may end during the half second of the
                                                                         // turn, and a player who is out must not be set free
                                                                         // to move.
                                                                         if (!GameManage::instance->isOver()) {
                                                                             allowMove = true;
                                                                         }
                                                                     }});
    } else if (action == "end") {
        PlayerRotate();
    }
}

void PlayerController::PlayerRotate() {
    // The dance waits for the end of the turn, so it is seen from the front.
    tween::rotate(object(), {0, 180, 0}, kTurnSeconds).onComplete({this, [this] { CharacterAnim(kDance); }});
}

void PlayerController::CharacterAnim(int anim_ID) {
    if (anim_ID == kDance) {
        // Draws Dance1, Dance2 or Dance3; both ends of the range count.
        animator->crossFade(fmt::format("Dance{}", Random::inclusive(1, kDances)), kFade);
    } else if (anim_ID == kDie) {
        animator->crossFade("Die", kFade);
    }
}

}  // namespace funfair::GT
