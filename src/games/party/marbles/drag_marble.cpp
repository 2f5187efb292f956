/*
 * Turns a swipe into a throw and a throw into one landing test. While the marble is in hand, each
 * frame follows the finger and feeds the power gauge; the release sets the body's velocity, the
 * first contact starts a timed wait, and the controller then judges the landing. `isThrown` and
 * `hasLanded` let each step happen once until `resetMarble`.
 */
#include "games/party/marbles/drag_marble.h"

#include "engine/input/input.h"
#include "games/party/marbles/ball_pit.h"
#include "games/party/marbles/marbles_camera.h"
#include "games/party/marbles/marbles_controller.h"
#include "games/party/marbles/marbles_screens.h"
#include "shell/level/level_life.h"
#include "shell/sound/audio_manager.h"

namespace funfair::marbles {
namespace {

/// Its way in the camera's frame for a swipe that points straight up: 1.5 up for each 1 forward.
constexpr float kUpward = 1.5f;
constexpr float kForward = 1;
/// A release nearer than this to its press was a tap, not a swipe that went wrong.
constexpr float kLeastSwipe = 60;
constexpr float kThrowFade = 0.05f;

}  // namespace

void DragMarble::resetMarble() {
    // A wait left from an earlier throw would otherwise end in a landing test for the new game.
    settling_.stop();
    freeing_.stop();
    hasPress_ = false;
    isThrown = false;
    hasLanded = false;
    marbleBody->setUsesGravity(false);
    marbleBody->setKinematic(true);
    // Gravity stays off when the body is freed, so the marble floats in hand until a throw.
    freeing_ = after(kHeldSeconds, [body = marbleBody] { body->setKinematic(false); });
}

std::optional<Vec3> DragMarble::flick(Vec2 press, Vec2 release, Quat camera) {
    // Points from the release back to the press, so an upward swipe has a negative y. From (500,
    // 200) to (500, 530) it is (0, -330): the way is (0, -1), the factor 330 / 165 = 2, and the
    // velocity in the camera's frame (0, 3, 2).
    const Vec2 swipe = press - release;
    const Vec2 way = maths::normalised(swipe);
    // Negated so that a direction that is not a number throws nothing either.
    if (!(way.y < kMostDownward && std::abs(way.x) < kMostSideways)) return std::nullopt;
    return glm::length(swipe) / kPixelsPerSpeed * (camera * Vec3(-way.x, kUpward, kForward));
}

void DragMarble::onFrame() {
    if (isThrown || LevelLife::instance->isDecided()) return;
    if (Input::wasPressed()) {
        BallPit::instance->aimMarker().setActive(true);
        pressedAt = Input::position();
        hasPress_ = true;
    }
    if (Input::wasReleased() && hasPress_) {
        release(Input::position());
    } else if (hasPress_) {
        const Vec2 at = Input::position();
        // Only whether it throws matters here, so the camera's turn is left out.
        const bool throws = flick(pressedAt, at, Quat(1, 0, 0, 0)).has_value();
        MarblesController::instance->screens->showPower(glm::distance(pressedAt, at) / kFullPowerSwipe, throws);
    }
}

void DragMarble::release(Vec2 at) {
    hasPress_ = false;
    MarblesController::instance->screens->hidePower();
    const Quat camera = MarblesCamera::instance->eye->object().rotation();
    const std::optional<Vec3> velocity = flick(pressedAt, at, camera);
    if (!velocity) {
        Log::debug("Flick Foward");
        if (glm::distance(pressedAt, at) >= kLeastSwipe) {
            MarblesController::instance->screens->showWrongFlick();
        }
        return;
    }
    isThrown = true;
    marbleBody->setUsesGravity(true);
    BallPit::instance->aimMarker().setActive(false);
    marbleBody->setVelocity(*velocity);
    AudioManager::instance->playOneShot("Throw");
    MarblesController::instance->animatorPlayer->crossFade("Throw", kThrowFade);
}

void DragMarble::onCollisionEnter(const Collision& /*collision*/) {
    // The marble in hand touches nothing; only a thrown one settles.
    if (hasLanded || !isThrown) return;
    // Set before the wait, so later bounces neither repeat the sound nor restart the two seconds.
    hasLanded = true;
    AudioManager::instance->playOneShot("Land");
    settling_ = run(settling());
}

Routine DragMarble::settling() {
    co_await seconds(kSettleSeconds);
    marbleBody->setKinematic(true);
    MarblesController::instance->checkLanding();
    co_await seconds(kHeldSeconds);
    marbleBody->setKinematic(false);
}

}  // namespace funfair::marbles
