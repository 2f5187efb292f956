/*
 * Turns touch input into the player's movement and reacts to what the player runs into. Each
 * frame, steer sets direction first, then the move, the facing and the camera use it, and gravity
 * comes last. A controller hit needs that same direction to shove a bot.
 */
#include "games/action/perfect_match/player.h"

#include "engine/input/input.h"
#include "games/action/perfect_match/perfect_match.h"

namespace funfair::perfect_match {
namespace {

using GameState = PerfectMatchGame::GameState;

constexpr float kLeastDirection = 0.00001f;
/// Below this deflection the player creeps without running.
constexpr float kRunDeflection = 0.1f;
const Vec3 kCameraOffset(0, 5.2f, -5.3f);
constexpr float kCameraCatchUp = 0.3f;
constexpr float kShoveReach = 2;
constexpr float kShoveSeconds = 0.5f;

}  // namespace

void Player::onFrame() {
    steer();
    const GameState state = PerfectMatchGame::instance->gameState();
    // Walking stops once the game is won, lost or paused, but gravity below still applies, so a
    // falling player keeps falling.
    if (state != GameState::GameWin && state != GameState::GameLose && state != GameState::GamePause) {
        controller->move(direction * kSpeed * Time::delta());
        face(direction);
        const Vec3 goal = object().position() + kCameraOffset;
        // Closes 0.3 of the remaining gap each frame: a gap of 10 shrinks to 7, then 4.9.
        cameraRig->setPosition(maths::lerp(cameraRig->position(), goal, kCameraCatchUp));
    }
    applyGravity();
}

void Player::steer() {
    if (!Input::isHeld()) {
        direction = Vec3(0);
        animator->setBool("IsRun", false);
        return;
    }
    const Vec3 deflection(joystick->horizontal(), 0, joystick->vertical());
    // Normalizing a zero vector would divide by zero, hence the threshold. The result is 1 long,
    // so the amount of deflection does not change the speed.
    direction = glm::length(deflection) > kLeastDirection ? glm::normalize(deflection) : Vec3(0);
    if (glm::length(deflection) > kRunDeflection && !isShoving) animator->setBool("IsRun", true);
    hint->setActive(false);
}

void Player::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Lose")) {
        PerfectMatchGame::instance->audioManager->playOneShot("Woo_6", 1);
        PerfectMatchGame::instance->onLose();
        animator->crossFade("SweepFall", kFade);
        countFall();
    } else if (other.object().hasTag("Ground")) {
        land(1);
    }
}

void Player::onControllerHit(const ControllerHit& hit) {
    // A player who stands still shoves nobody, as there is no direction to push in.
    if (!hit.other.object().hasTag("Enemy") || direction == Vec3(0)) return;
    const Ref<Bot> bot = hit.other.object().get<Bot>();
    if (!bot) return;
    isShoving = true;
    after(kShoveSeconds, [this] { endShove(); });
    // The point lies 2 units beyond the bot: one at (3, 0, 1) hit along (1, 0, 0) gets (5, 0, 1).
    bot->takeShove(bot->object().position() + direction * kShoveReach, body);
}

}  // namespace funfair::perfect_match
