#include "games/stealth/redlight/player.h"

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/ui_manager.h"

namespace funfair::HideAndSeek {
namespace {

constexpr float kReach = 0.55f;
constexpr float kFeelerSpread = 0.25f;
constexpr float kShieldBreakSeconds = 3;
/// Where a roll that would leave the field is aimed instead.
constexpr float kInsideEdge = 17;

}  // namespace

void Player::reset() {
    object().setPosition(startPoint);
    showVariant(Random::below(0, std::ssize(characters)));
    speedMove = difficulty().playerSpeed;
    nameTxt->setActive(true);
    Revive();
}

void Player::Revive() {
    isMoving = isComplete = false;
    curSpeedMove = speedMove;
    standUp();
}

void Player::onPhysicsStep() {
    if (!LevelLife::instance->isPlaying() || isDeaded) {
        halt();
        joystick->reset();
    } else if (isComplete) {
        rollOut();
    } else {
        Input::isHeld() ? runOn() : rest();
    }
}

void Player::runOn() {
    UIManager::instance->SetActiveHand(false);
    nameTxt->setActive(false);
    Vec3 targetDir(joystick->horizontal(), 0, 1);
    const float x = object().position().x;
    if (std::abs(x) > kFieldHalfWidth && targetDir.x * x > 0) targetDir.x = 0;
    runAlong(targetDir, curSpeedMove);
    if (feelsObstacle(targetDir * Vec3(1, 1, kReach), {.length = kReach, .spread = kFeelerSpread})) {
        targetDir.z = 0;
        body->setVelocity(targetDir * curSpeedMove);
    }

    isComplete = isOverTheLine();
    isMoving = !isComplete;
    if (!isComplete) return;
    dir = {targetDir.x, 0, 1};
    offEnd = Random::range(-1, 0);
    roll();
}

void Player::rest() {
    standIdle();
    isMoving = false;
    curSpeedMove = speedMove;
    joystick->reset();
}

void Player::rollOut() {
    const Vec3 here = object().position();
    if (here.z > offEnd) {
        source->play();
        dance();
        GameManager::instance->onCompleteGame();
        return;
    }
    Vec3 goal = here + dir;
    if (std::abs(goal.x) > kFieldHalfWidth) goal.x = std::copysign(kInsideEdge, goal.x);
    body->setVelocity((goal - here) * speedMove);
}

std::string Player::nextIdleState() {
    const int last = preIdleState;
    while (preIdleState == last) preIdleState = Random::inclusive(1, 4);
    return fmt::format("Idle_{}", preIdleState);
}

void Player::OnDie(bool isEndTime) {
    if (isDeaded || isComplete) return;
    if (!isEndTime) {
        if (playerState == PlayerState::Shield) run(DeactiveShield());
        if (playerState == PlayerState::ShieldBreaking || playerState == PlayerState::Invisible) return;
    }
    isMoving = false;
    fallDead();
    GameManager::instance->onLoseGame();
}

Routine Player::DeactiveShield() {
    playerState = PlayerState::ShieldBreaking;
    co_await seconds(kShieldBreakSeconds);
    playerState = PlayerState::None;
    shield->setActive(false);
    explosionShield->play();
}

void Player::ActiveSkill(PlayerState skill) {
    playerState = skill;
    if (skill == PlayerState::Speed) {
        speedMove *= 2;
        speedFX->setActive(true);
    } else if (skill == PlayerState::Shield) {
        shield->setActive(true);
    } else if (skill == PlayerState::Invisible) {
        for (const auto& renderer : object().getAllInChildren<MeshRenderer>()) {
            Material ghost = invisibleMaterial;
            ghost.texture = renderer->shownMaterial().texture;
            renderer->material = makeMaterial(ghost);
        }
    }
}

}  // namespace funfair::HideAndSeek
