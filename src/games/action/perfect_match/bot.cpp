/*
 * Drives a bot that alternates between waiting and running, and that can be shoved or drop out.
 * headFor sets the goal and starts the run, and isWalking carries it on frame by frame until
 * arrival makes the bot Idle. A shove takes over as a routine, during which the status is Dead and
 * headFor is ignored. Entering the lose zone sets Falling, which also stops headFor.
 */
#include "games/action/perfect_match/bot.h"

#include "games/action/perfect_match/perfect_match.h"

namespace funfair::perfect_match {
namespace {

constexpr float kShortestIdle = 2.5f;
constexpr float kLongestIdle = 8;
constexpr float kArrival = 0.1f;
constexpr float kLeastDirection = 0.00001f;
constexpr float kRestingHeightAfter = 1;

constexpr float kJumpSeconds = 0.7f;
constexpr float kBackwardJump = 1;
constexpr float kForwardJump = 1.2f;
constexpr float kDownSeconds = 1.2f;
constexpr float kRiseSeconds = 1;
constexpr float kStandSeconds = 0.8f;
constexpr int kPunches = 2;

}  // namespace

void Bot::onCreate() {
    Contestant::onCreate();
    // Read a second after creation rather than now; shoved later brings the body back to this
    // height.
    after(kRestingHeightAfter, [this] { baseHeight = body->localPosition().y; });
}

bool Bot::isWalking() {
    switch (status) {
        case Status::Idle:
            animator->setBool("IsRun", false);
            idleLeft -= Time::delta();
            if (idleLeft >= 0) return true;
            // False is returned only here, in the frame when the wait runs out. The next wait is
            // already drawn, so a bot that gets no destination idles for another 2.5 to 8 s.
            idleLeft = Random::range(kShortestIdle, kLongestIdle);
            return false;
        case Status::Run: {
            controller->move(heading * kSpeed * Time::delta());
            face(heading);
            animator->setBool("IsRun", true);
            const Vec3 at = object().position();
            if (std::abs((at.x - goal.x) + (at.z - goal.z)) < kArrival) status = Status::Idle;
            return true;
        }
        case Status::Dead:
        case Status::Falling: return true;
    }
    return true;
}

void Bot::headFor(Vec3 destination) {
    if (PerfectMatchGame::instance->gameState() != PerfectMatchGame::GameState::InGame) return;
    if (status != Status::Run && status != Status::Idle) return;
    goal = destination;
    const Vec3 way(destination.x - object().position().x, 0, destination.z - object().position().z);
    // A way of (3, 0, 4) becomes (0.6, 0, 0.8). At the goal itself there is no direction to
    // normalize, so the heading is zero.
    heading = glm::length(way) > kLeastDirection ? glm::normalize(way) : Vec3(0);
    status = Status::Run;
}

void Bot::onTriggerEnter(Collider& other) {
    AudioManager& audio = *PerfectMatchGame::instance->audioManager;
    if (other.object().hasTag("Lose")) {
        audio.playOneShot("Woo_6", 0.2f);
        // Set before the win check, so that the check finds this bot already out.
        status = Status::Falling;
        PerfectMatchGame::instance->checkWinAfterBotFall();
        ragdoll->goLimp();
        countFall();
    } else if (other.object().hasTag("Ground")) {
        land(0.5f);
    }
}

void Bot::onControllerHit(const ControllerHit& hit) {
    if (status == Status::Falling) return;
    const Object& other = hit.other.object();
    if (other.hasTag("Player") || other.hasTag("Enemy")) status = Status::Idle;
}

void Bot::takeShove(Vec3 point, Ref<Object> shover) {
    if (status == Status::Dead) return;
    run(shoved(point, std::move(shover)));
}

Routine Bot::shoved(Vec3 point, Ref<Object> shover) {
    PerfectMatchGame::instance->audioManager->playOneShot(fmt::format("Punch{}", Random::inclusive(1, kPunches)), 1);
    status = Status::Dead;
    controller->setEnabled(false);

    // Opposite facings give a negative product, so a shove from the front uses the sweep and the
    // lower jump.
    const bool faceToFace = glm::dot(shover->forward(), body->forward()) < 0;
    animator->crossFade(faceToFace ? "SweepFall" : "Fall_forward", kFade);
    const tween::Jump jump{.height = faceToFace ? kBackwardJump : kForwardJump};
    tween::jump(object(), point, kJumpSeconds, jump).onComplete({this, [this] { controller->setEnabled(true); }});
    if (sink != 0) tween::moveLocalY(*body, baseHeight - sink, kJumpSeconds);

    // Counted from the shove, the jump ends at 0.7 s, the rise starts at 1.2 s and the bot is Idle
    // at 2 s.
    co_await seconds(kDownSeconds);
    tween::moveLocalY(*body, baseHeight, kRiseSeconds);
    co_await seconds(kStandSeconds);
    // A bot that entered the lose zone meanwhile must not be set back to Idle.
    if (status == Status::Falling) co_return;
    status = Status::Idle;
    animator->crossFade("Idle", kFade);
}

}  // namespace funfair::perfect_match
