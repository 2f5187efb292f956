/*
 * Moves the pieces around the runner: the lift's doors, the officer, the camera and the cars. The
 * first three are called at set moments by the runner's routines and hand the movement to tweens,
 * so a caller that has to wait awaits a returned tween or a delay. The car is moved frame by frame
 * instead.
 */
#include "games/party/bridge_runner/story.h"

#include "engine/physics/collider.h"
#include "games/party/bridge_runner/game_manager.h"

namespace funfair::bridge_runner {
namespace {

constexpr float kDoorTravel = 5;
constexpr float kDoorSeconds = 2;
constexpr float kCameraSeconds = 1.5f;
constexpr float kNearWaypoint = 1;

}  // namespace

void Lift::initialize(Runner& rider, GameManager& master) {
    runner = rider;
    game = master;
}

void Lift::openDoors() {
    game->playOneShot("ting", 1);
    if (const Ref<Collider> collider = object().get<Collider>()) collider->setEnabled(false);
    // The travel counts from where the door stands at the call: a right door at x 1 goes to 6, and
    // closeDoors() brings it back to 1 only if the opening has finished.
    tween::moveLocalX(*rightDoor, rightDoor->localPosition().x + kDoorTravel, kDoorSeconds);
    tween::moveLocalX(*leftDoor, leftDoor->localPosition().x - kDoorTravel, kDoorSeconds);
}

Tween Lift::closeDoors() {
    tween::moveLocalX(*rightDoor, rightDoor->localPosition().x - kDoorTravel, kDoorSeconds);
    return tween::moveLocalX(*leftDoor, leftDoor->localPosition().x + kDoorTravel, kDoorSeconds);
}

void Police::runAndPunch(Vec3 pos) {
    animator->crossFade("Fast Run", 0.1f);
    tween::moveLocal(object(), pos, 1.8f).ease(Ease::Linear).onComplete({this, [this] {
                                                                             animator->crossFade("Standing Melee Punch",
                                                                                                 0.1f);
                                                                             game->playOneShot("dap", 1);
                                                                         }});
}

// The target is relative to the officer's parent. The run takes 1 second whatever the distance, so
// a farther start means a faster run.
void Police::runAndStand(Vec3 pos) {
    animator->crossFade("Fast Run", 0.1f);
    tween::moveLocal(object(), pos, 1).ease(Ease::Linear).onComplete({this, [this] {
                                                                          animator->crossFade("Great Sword Idle", 0.1f);
                                                                      }});
}

void CameraViews::goToView(int view) {
    if (view < 0 || view >= std::ssize(paths)) return;
    const Object& node = *paths[view];
    // Tweens still running towards an earlier view would pull against the new ones.
    tween::kill(object());
    tween::rotateLocal(object(), node.localEuler(), kCameraSeconds);
    tween::moveLocal(object(), node.localPosition(), kCameraSeconds);
}

void Car::onFrame() {
    if (waypoints.empty() || state == 0) return;
    idx = std::clamp(idx, 0, static_cast<int>(std::ssize(waypoints)) - 1);
    Object& car = object();
    const Vec3 target = waypoints[idx];
    const Vec3 way = target - car.localPosition();
    if (glm::length(way) > kNearWaypoint) {
        const Vec3 ahead = glm::normalize(way);
        // The heading is measured from the z axis: a way along +z gives 0 degrees, and one along
        // +x gives 90.
        car.setLocalEuler(Vec3(0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0));
        car.setLocalPosition(car.localPosition() + ahead * std::min(speed * Time::delta(), glm::length(way)));
        return;
    }
    // With three waypoints, going on from index 2 gives 3, which is set back to 2 with state -1;
    // the next frame finds that waypoint still near and goes on to 1.
    idx += state;
    if (idx >= std::ssize(waypoints)) {
        idx = static_cast<int>(std::ssize(waypoints)) - 1;
        state = -1;
    } else if (idx < 0) {
        idx = 0;
        state = 1;
    }
}

}  // namespace funfair::bridge_runner
