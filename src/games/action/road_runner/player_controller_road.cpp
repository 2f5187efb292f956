/*
 * Takes the player along the course while input is held and settles the level as won or lost. The
 * first frame has the map manager make the course, and each later frame moves the camera, then the
 * player, then the progress bar. Passing the last waypoint leads to `finish`, and touching an
 * obstacle leads to the fall. Both clear `isMove`, which stops the work of each frame and shuts
 * out a second ending.
 */
#include "games/action/road_runner/player_controller_road.h"

#include "engine/input/input.h"
#include "games/action/road_runner/camera_follow_road.h"
#include "games/action/road_runner/hazards.h"
#include "games/action/road_runner/map_manager.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Road {
namespace {

constexpr int kDances = 3;
constexpr float kDanceDelay = 1;

}  // namespace

void PlayerControllerRoad::onFirstFrame() {
    nextPos = 0;
    isMove = true;
    HandlePlayer(PlayerController::idle);
    mapManager = *MapManager::instance;

    const int level = GameHost::instance->curGameLevel;
    // Levels count from 1 and the list from 0: with 10 courses, level 10 takes index 9, while
    // level 0 or 11 gets a random course.
    if (level >= 1 && level <= std::ssize(mapManager->mapControllerList)) {
        mapManager->GenMap(level - 1);
    } else {
        mapManager->GenMapRandom();
    }

    ragdoll->recover();
    start_ = object().position();
    // This needs the waypoints that the course has just supplied, and at least one of them, as
    // `front` on an empty list is undefined.
    humanbase->lookAt(mapManager->posMoveList.front()->position());
    AudioManager::instance->play("BackGround", false);
    IsShow = true;
    btnPlay->onClick.add(this, &PlayerControllerRoad::onStart);
    btnHome = ShellUi::instance->homeBtn;
}

void PlayerControllerRoad::onFrame() {
    if (!isMove) return;
    CameraFollowRoad::instance->follow();
    HandlePlayer(Input::isHeld() ? PlayerController::move : PlayerController::idle);
    // Read after the move, so the step that ends the course also fills the bar.
    if (progressFill) progressFill->fillAmount = progress();
}

float PlayerControllerRoad::progress() const {
    const auto& waypoints = mapManager->posMoveList;
    if (waypoints.empty() || nextPos >= std::ssize(waypoints)) return 1;
    // Along the way from the runner's start, through each waypoint in turn.
    const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
    float whole = glm::distance(flat(start_), flat(waypoints.front()->position()));
    float covered = 0;
    for (int index = 0; index < std::ssize(waypoints); ++index) {
        if (index > 0)
            whole += glm::distance(flat(waypoints[index - 1]->position()), flat(waypoints[index]->position()));
        // The way up to this waypoint, less what is left to it. From z 0 with waypoints at z 10
        // and 30, a runner at z 16 heading for the second has covered 30 - 14 = 16, a share of
        // 0.53.
        if (index == nextPos)
            covered = whole - glm::distance(flat(object().position()), flat(waypoints[index]->position()));
    }
    // A course with no length on the ground counts as done, which avoids dividing by zero.
    return whole > 0 ? maths::clamp01(covered / whole) : 1;
}

void PlayerControllerRoad::onStart() {
    // After the level has ended the button can still be pressed in the frame that hides it.
    if (!isMove) return;
    HandlePlayer(PlayerController::move);
    tutorials->setActive(false);
    // Only the first press finds the flag set, so the level text is closed once.
    if (!std::exchange(IsShow, false)) return;
    ShellUi::instance->inGameUi->closeText();
}

void PlayerControllerRoad::HandlePlayer(PlayerController next) {
    state = next;
    switch (next) {
        case PlayerController::move: return move();
        case PlayerController::idle: return animator->setFloat("speed", 0);
        case PlayerController::die: return animator->crossFade("Die", kFade);
        case PlayerController::dance:
            return animator->crossFade(fmt::format("Dance{}", Random::inclusive(1, kDances)), kFade);
    }
}

void PlayerControllerRoad::move() {
    const auto& waypoints = mapManager->posMoveList;
    if (nextPos < std::ssize(waypoints) &&
        glm::distance(object().position(), waypoints[nextPos]->position()) < kReach) {
        reachWaypoint();
    }
    // Checked after `reachWaypoint`, which may have moved `nextPos` past the end; the lookup below
    // would then be out of range.
    if (nextPos >= std::ssize(waypoints)) return finish();

    Vec3 way = waypoints[nextPos]->position() - object().position();
    // Dropped before normalising, so the runner keeps its height and its full speed over the
    // ground.
    way.y = 0;
    object().setPosition(object().position() + maths::normalised(way) * speed * Time::delta());
    animator->setFloat("speed", 1);
}

void PlayerControllerRoad::reachWaypoint() {
    const auto& waypoints = mapManager->posMoveList;
    if (++nextPos >= std::ssize(waypoints)) return;
    RotatePlayer();
    const Vec3 way = waypoints[nextPos]->position() - humanbase->position();
    CameraFollowRoad& camera = *CameraFollowRoad::instance;
    // The longer axis picks the camera's turn: a way of x 6, z -2 turns it right. Equal lengths go
    // by z.
    if (std::abs(way.x) > std::abs(way.z)) {
        way.x > 0 ? camera.OnTurnRight() : camera.OnTurnLeft();
    } else {
        way.z > 0 ? camera.OnTurnForward() : camera.OnTurnBack();
    }
}

void PlayerControllerRoad::RotatePlayer() {
    const Vec3 way = mapManager->posMoveList[nextPos]->position() - humanbase->position();
    // With x given first, yaw 0 faces along +z and a way along +x gives 90 degrees.
    anglessss = glm::degrees(std::atan2(way.x, way.z));
    humanbase->setEuler({0, anglessss, 0});
}

void PlayerControllerRoad::finish() {
    isMove = false;
    animator->setFloat("speed", 0);
    after(kDanceDelay, [this] { DelayCamera(); });
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Win");
    btnHome->object().setActive(false);
    GameHost::instance->onCompleteGame();
}

void PlayerControllerRoad::DelayCamera() {
    CameraFollowRoad::instance->HandleCamera(CameraFollowRoad::CameraController::action);
    HandlePlayer(PlayerController::dance);
}

void PlayerControllerRoad::onTriggerEnter(Collider& other) {
    // A hazard may still brush the runner after the win, or after its fall.
    if (!isMove || other.object().layer() != Layer(kObstacleLayer)) return;
    isMove = false;
    HandlePlayer(PlayerController::die);
    capsule->setEnabled(false);
    ragdoll->goLimp();
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Hurt");
    bloodFalling->play();
    CameraFollowRoad::instance->showHit();
    btnHome->object().setActive(false);
    GameHost::instance->onLoseGame(false);
}

}  // namespace funfair::Road
