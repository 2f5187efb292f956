#include "games/crowd/crowd_runner/crowd_movement.h"

#include "engine/input/input.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"

namespace funfair::MCR {
namespace {

constexpr float kRunSpeed = 16;
constexpr float kBackwardSpeed = 8;
constexpr float kTurnRate = 16;
constexpr float kPullBack = 0.1f;
constexpr float kPullSeconds = 0.3f;
constexpr float kEdgeStop = 7;
constexpr float kDecreaseRate = 150;

}  // namespace

void CrowdMovement::readTouch() {
    const bool down = Input::isHeld();
    if (down) touchX = Input::position().x;
    if (down && !held) {
        isLoopAudio = false;
        prePos = touchX;
        XAxisInput = 0;
        speedmoveHozi = 0;
    } else if (!down && held) {
        XAxisInput = 0;
        speedmoveHozi = 0;
        prePos = touchX;
    }
    held = down;
}

void CrowdMovement::UpdateLogic() {
    if (GameManager::gameState != GameState::INGAME) {
        held = false;
        return;
    }
    CrowdController& crowd = *crowdController;
    const bool backward = GameManager::gameMode == GAMEMODE::BACKWARD;
    projection = LevelController::instance->GetProject(object().position());
    const float dt = Time::delta();

    if (crowd.centerChar && projection) {
        const Vec3 ahead = projection->sample.forward;
        if (backward) {
            // Up onto a raised lane and down again with the crowd.
            const Vec3 lane(0, crowd.centerChar->object().localPosition().y, 0);
            CameraController::instance->HandleFollow(object().position() + lane, -ahead);
        } else {
            CameraController::instance->HandleFollow(crowd.centerChar->object().position(), ahead);
        }
    }
    readTouch();

    if (projection) {
        const Vec3 ahead = projection->sample.forward;
        object().translate(ahead * (backward ? kBackwardSpeed : kRunSpeed) * dt);
        const Quat facing = maths::lookRotation(backward ? -ahead : ahead);
        object().setRotation(maths::slerp(object().rotation(), facing, kTurnRate * dt));
    }

    if (crowd.isItem) {
        const Vec3 at = crowd.holder->localPosition();
        crowd.holder->setLocalPosition(maths::moveTowards(at, {crowd.PosX, at.y, at.z}, kPullBack));
        timeDelay += dt;
        if (timeDelay >= kPullSeconds) {
            timeDelay = 0;
            crowd.isItem = false;
        }
    }

    held ? MoveHorizontal(touchX) : DecreaseRotation();
    for (const auto& member : crowd.crowd) member->animatorHandle->SetFloat("MoveAmount", moveAmount);
}

void CrowdMovement::MoveHorizontal(float x) {
    const bool backward = GameManager::gameMode == GAMEMODE::BACKWARD;
    if (XAxisInput < -kcheckzero && x - prePos > kcheckpx) {
        XAxisInput = 0;
        currRotaionY = -2;
    } else if (XAxisInput > kcheckzero && prePos - x > kcheckpx) {
        XAxisInput = 0;
        currRotaionY = 2;
    }
    XAxisInput += (x - prePos) / kConvertPxtoWorldUnit;
    prePos = x;
    if (std::abs(XAxisInput) > kcheckzero) {
        MoveHorizontally();
    } else if (++count4DesreaseRot > 0) {
        DecreaseRotation();
    }
    moveAmount = backward ? -1 : 1;
}

void CrowdMovement::MoveHorizontally() {
    CrowdController& crowd = *crowdController;
    // In the moment between the last member's death and the loss, the edge members are gone.
    if (!projection || crowd.crowd.empty()) return;
    const bool backward = GameManager::gameMode == GAMEMODE::BACKWARD;
    edgeCheck = kEdgeStop;
    const Vec3 right = backward ? -projection->sample.right : projection->sample.right;
    if (std::abs(XAxisInput) <= kcheckzero) return;

    count4DesreaseRot = 0;
    IncreaseSpeed();
    CalculateRotation();
    const float step = keys::IsMoveFollowATouch.get() == 1 ? maxMoveWhen1 : speedmoveHozi * Time::delta();
    float move = std::clamp(XAxisInput, -step, step);
    XAxisInput -= move;

    const bool atLeft = move < 0 && crowd.leftChar && crowd.leftChar->GetWorldPos().x <= -edgeCheck;
    const bool atRight = move > 0 && crowd.rightChar && crowd.rightChar->GetWorldPos().x >= edgeCheck;
    if (atLeft || atRight) {
        XAxisInput = 0;
        currRotaionY /= 2;
        move = 0;
    }
    if (std::abs(XAxisInput) < kcheckzero) XAxisInput = 0;
    if (!backward) applyRotation();
    if (!crowd.isItem) crowd.holder->translate(right * move);
}

void CrowdMovement::IncreaseSpeed() {
    const float s = std::abs(XAxisInput);
    const float t = maths::inverseLerp(mindxin, maxndxin, s);
    maxSpeedHori = maths::lerp(minsh, maxsh, t);
    kIncreaseSpeedHori = maths::lerp(minksh, maxksh, t);
    const float top = kSpeedCurr * maxSpeedHori;
    if (speedmoveHozi >= top) return;
    const bool slow = speedmoveHozi < top / 4 && kIncreaseSpeedHori >= 1;
    speedmoveHozi = std::min(speedmoveHozi + (slow ? 0.8f : 1.0f) * kIncreaseSpeedHori, top);
}

void CrowdMovement::CalculateRotation() {
    if (std::abs(XAxisInput) <= kcheckzero) {
        CurrRotationY = 0;
        return;
    }
    const float yaw = std::clamp(60 * XAxisInput, -70.0f, 70.0f);
    CurrRotationY = XAxisInput > 0 ? std::max(yaw, 25.0f) : std::min(yaw, -25.0f);
}

void CrowdMovement::applyRotation() {
    const bool crosses = (currRotaionY > 0 && CurrRotationY < 0) || (currRotaionY < 0 && CurrRotationY > 0);
    currRotaionY = maths::moveTowards(currRotaionY, CurrRotationY, (crosses ? 360 : 120) * Time::delta());
    for (const auto& member : crowdController->crowd) member->object().setLocalEuler({0, currRotaionY, 0});
}

void CrowdMovement::DecreaseRotation() {
    if (GameManager::gameMode == GAMEMODE::BACKWARD) return;
    currRotaionY = maths::moveTowards(currRotaionY, 0, kDecreaseRate * Time::delta());
    for (const auto& member : crowdController->crowd) member->object().setLocalEuler({0, currRotaionY, 0});
}

}  // namespace funfair::MCR
