/*
 * Moves the player by the joystick and handles falls, landings and shoves. onFrame reads the stick
 * before anything else, so movement and facing follow this frame's input, and AutoFall runs at the
 * end. Hits on bots reuse the direction that steer stored.
 */
#include "games/action/perfect_match/player_fg_movement.h"

#include "engine/input/input.h"
#include "games/action/perfect_match/perfect_match_manager.h"

namespace funfair::FallGuys {
namespace {

using StateGame = PerfectMatchManager::StateGame;

constexpr float kLeastDirection = 0.00001f;
/// Below this deflection the player creeps without running.
constexpr float kRunDeflection = 0.1f;
const Vec3 kCameraOffset(0, 5.2f, -5.3f);
constexpr float kCameraCatchUp = 0.3f;
constexpr float kShoveReach = 2;
constexpr float kShoveSeconds = 0.5f;

}  // namespace

void PlayerFGMovement::onFrame() {
    steer();
    const StateGame state = PerfectMatchManager::instance->GetStateGame();
    // InGame and EndGame still allow walking. AutoFall stays outside the check, so the fall goes
    // on after a win or a loss.
    if (state != StateGame::GameWin && state != StateGame::GameLose && state != StateGame::GAMEPAUSE) {
        controller->move(direction * kSpeed * Time::delta());
        face(direction);
        // The camera aims 5.2 above the player and 5.3 back along z: for a player at (1, 0, 2) the
        // goal is (1, 5.2, -3.3).
        const Vec3 goal = object().position() + kCameraOffset;
        m_Camera->setPosition(maths::lerp(m_Camera->position(), goal, kCameraCatchUp));
    }
    AutoFall();
}

void PlayerFGMovement::steer() {
    if (!Input::isHeld()) {
        direction = Vec3(0);
        anim->setBool("IsRun", false);
        return;
    }
    const Vec3 deflection(joystick->horizontal(), 0, joystick->vertical());
    direction = glm::length(deflection) > kLeastDirection ? glm::normalize(deflection) : Vec3(0);
    // A shove under way keeps the run animation from being switched on. Once on, it is switched
    // off here only by letting go, not by a smaller deflection.
    if (glm::length(deflection) > kRunDeflection && !atk) anim->setBool("IsRun", true);
    m_BgJoystickTest->setActive(false);
}

void PlayerFGMovement::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Lose")) {
        PerfectMatchManager::instance->audioManager->playOneShot("Woo_6", 1);
        PerfectMatchManager::instance->OnGameLose();
        anim->crossFade("SweepFall", kFade);
        countFall();
    } else if (other.object().hasTag("Ground")) {
        land(1);
    }
}

void PlayerFGMovement::onControllerHit(const ControllerHit& hit) {
    if (!hit.other.object().hasTag("Enemy") || direction == Vec3(0)) return;
    const Ref<BotCharacter> bot = hit.other.object().get<BotCharacter>();
    // The tag alone does not prove that the object carries a BotCharacter, so the lookup is
    // checked before use.
    if (!bot) return;
    atk = true;
    // Ends the shove after half a second, which lets steer start the run animation again.
    after(kShoveSeconds, [this] { setAtk(); });
    bot->ImpactPlayer(bot->object().position() + direction * kShoveReach, bodyTransform);
}

}  // namespace funfair::FallGuys
