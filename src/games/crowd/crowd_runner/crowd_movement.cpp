/*
 * Moves the crowd along the road each frame and turns finger drags into sideways travel.
 * updateLogic projects the crowd onto the road, aims the camera, reads the touch, advances, and
 * then spends the drag. A drag adds to xAxisInput, a distance still owed, which moveHorizontally
 * pays out in limited steps by shifting the holder while the members lean into the turn. The road
 * projection is taken once per frame and shared by these steps, so it has to be refreshed before
 * them.
 */
#include "games/crowd/crowd_runner/crowd_movement.h"

#include "engine/input/input.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kRunSpeed = 16;
constexpr float kBackwardSpeed = 8;
constexpr float kTurnRate = 16;
// A distance per frame, not per second.
constexpr float kPullBack = 0.1f;
constexpr float kPullSeconds = 0.3f;
constexpr float kEdgeStop = 7;
constexpr float kDecreaseRate = 150;

}  // namespace

void CrowdMovement::readTouch() {
    const bool down = Input::isHeld();
    if (down) touchX = Input::position().x;
    // A new press takes the finger's present place as its reference, so the crowd does not jump by
    // the distance between two touches.
    if (down && !held) {
        isLoopAudio = false;
        previousTouchX = touchX;
        xAxisInput = 0;
        horizontalSpeed = 0;
    } else if (!down && held) {
        xAxisInput = 0;
        horizontalSpeed = 0;
        previousTouchX = touchX;
    }
    held = down;
}

void CrowdMovement::updateLogic() {
    if (GameManager::gameState != GameState::InGame) {
        // A finger that stays down while play is stopped counts as a new press when play resumes.
        held = false;
        return;
    }
    CrowdController& crowd = *crowdController;
    const bool backward = GameManager::gameMode == GameMode::Backward;
    projection = LevelController::instance->getProject(object().position());
    const float dt = Time::delta();

    if (crowd.centerCharacter && projection) {
        const Vec3 ahead = projection->sample.forward;
        if (backward) {
            // Up onto a raised lane and down again with the crowd.
            const Vec3 lane(0, crowd.centerCharacter->object().localPosition().y, 0);
            CameraController::instance->handleFollow(object().position() + lane, -ahead);
        } else {
            CameraController::instance->handleFollow(crowd.centerCharacter->object().position(), ahead);
        }
    }
    readTouch();

    if (projection) {
        const Vec3 ahead = projection->sample.forward;
        // The crowd travels along the road's forward direction in both modes; in Backward mode it
        // goes at half the speed and faces the other way.
        object().translate(ahead * (backward ? kBackwardSpeed : kRunSpeed) * dt);
        const Quat facing = maths::lookRotation(backward ? -ahead : ahead);
        object().setRotation(maths::slerp(object().rotation(), facing, kTurnRate * dt));
    }

    // While a gain is settling, the holder is drawn towards positionX and keeps its other
    // coordinates. After 0.3 seconds the flag drops and drags shift the holder again.
    if (crowd.isItem) {
        const Vec3 at = crowd.holder->localPosition();
        crowd.holder->setLocalPosition(maths::moveTowards(at, {crowd.positionX, at.y, at.z}, kPullBack));
        timeDelay += dt;
        if (timeDelay >= kPullSeconds) {
            timeDelay = 0;
            crowd.isItem = false;
        }
    }

    held ? moveHorizontal(touchX) : decreaseRotation();
    for (const auto& member : crowd.crowd) member->animatorHandle->setFloat("MoveAmount", moveAmount);
}

void CrowdMovement::moveHorizontal(float x) {
    const bool backward = GameManager::gameMode == GameMode::Backward;
    // When the finger reverses by more than 2 pixels, the distance still owed to the old side is
    // dropped so the crowd answers at once. With -0.5 owed, a move of 9 pixels to the right leaves
    // 0.2, not -0.3. The yaw is left 2 degrees on the old side, which makes applyRotation use its
    // faster rate.
    if (xAxisInput < -kcheckzero && x - previousTouchX > kcheckpx) {
        xAxisInput = 0;
        currentYaw = -2;
    } else if (xAxisInput > kcheckzero && previousTouchX - x > kcheckpx) {
        xAxisInput = 0;
        currentYaw = 2;
    }
    // At 45 pixels to a unit, a drag of 90 pixels owes 2 units.
    xAxisInput += (x - previousTouchX) / kConvertPxtoWorldUnit;
    previousTouchX = x;
    if (std::abs(xAxisInput) > kcheckzero) {
        moveHorizontally();
    } else if (++framesSinceTurn > 0) {
        decreaseRotation();
    }
    moveAmount = backward ? -1 : 1;
}

void CrowdMovement::moveHorizontally() {
    CrowdController& crowd = *crowdController;
    // In the moment between the last member's death and the loss, the edge members are gone.
    if (!projection || crowd.crowd.empty()) return;
    const bool backward = GameManager::gameMode == GameMode::Backward;
    edgeCheck = kEdgeStop;
    const Vec3 right = backward ? -projection->sample.right : projection->sample.right;
    if (std::abs(xAxisInput) <= kcheckzero) return;

    framesSinceTurn = 0;
    increaseSpeed();
    calculateRotation();
    const float step = keys::isMoveFollowATouch.get() == 1 ? maxMoveWhen1 : horizontalSpeed * Time::delta();
    // Pays at most one step and keeps the rest: with 2 units owed and a speed of 12, a frame of
    // 1/60 second moves 0.2 and leaves 1.8.
    float move = std::clamp(xAxisInput, -step, step);
    xAxisInput -= move;

    const bool atLeft = move < 0 && crowd.leftCharacter && crowd.leftCharacter->getWorldPosition().x <= -edgeCheck;
    const bool atRight = move > 0 && crowd.rightCharacter && crowd.rightCharacter->getWorldPosition().x >= edgeCheck;
    if (atLeft || atRight) {
        // Dropping the rest of the drag means that pushing on against the edge stores no distance
        // to be undone later.
        xAxisInput = 0;
        currentYaw /= 2;
        move = 0;
    }
    if (std::abs(xAxisInput) < kcheckzero) xAxisInput = 0;
    if (!backward) applyRotation();
    if (!crowd.isItem) crowd.holder->translate(right * move);
}

// The top speed and the gain per call both grow with the distance owed. At 0.525 units the blend
// is 0.5, so the top is 13.5 and the gain 1.3, cut to 1.04 while the speed is below 3.375. A speed
// already above a lowered top is kept until the touch changes.
void CrowdMovement::increaseSpeed() {
    const float s = std::abs(xAxisInput);
    const float t = maths::inverseLerp(mindxin, maxndxin, s);
    maxSpeedHori = maths::lerp(minsh, maxsh, t);
    kIncreaseSpeedHori = maths::lerp(minksh, maxksh, t);
    const float top = kCurrentSpeed * maxSpeedHori;
    if (horizontalSpeed >= top) return;
    const bool slow = horizontalSpeed < top / 4 && kIncreaseSpeedHori >= 1;
    horizontalSpeed = std::min(horizontalSpeed + (slow ? 0.8f : 1.0f) * kIncreaseSpeedHori, top);
}

void CrowdMovement::calculateRotation() {
    if (std::abs(xAxisInput) <= kcheckzero) {
        targetYaw = 0;
        return;
    }
    // Sixty degrees per unit owed, held between 25 and 70 either way: 0.1 units give 25, 0.8 give
    // 48 and 2 give 70.
    const float yaw = std::clamp(60 * xAxisInput, -70.0f, 70.0f);
    targetYaw = xAxisInput > 0 ? std::max(yaw, 25.0f) : std::min(yaw, -25.0f);
}

void CrowdMovement::applyRotation() {
    const bool crosses = (currentYaw > 0 && targetYaw < 0) || (currentYaw < 0 && targetYaw > 0);
    // Crossing zero goes at three times the usual rate, so a change of direction shows quickly.
    // The members turn, not the holder, which leaves the formation's layout alone.
    currentYaw = maths::moveTowards(currentYaw, targetYaw, (crosses ? 360 : 120) * Time::delta());
    for (const auto& member : crowdController->crowd) member->object().setLocalEuler({0, currentYaw, 0});
}

void CrowdMovement::decreaseRotation() {
    // Backward mode applies no lean, so there is none to undo.
    if (GameManager::gameMode == GameMode::Backward) return;
    currentYaw = maths::moveTowards(currentYaw, 0, kDecreaseRate * Time::delta());
    for (const auto& member : crowdController->crowd) member->object().setLocalEuler({0, currentYaw, 0});
}

}  // namespace funfair::crowd_runner
