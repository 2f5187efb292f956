/*
 * Runs a bot as a small state machine on botStatus. CheckMove steps it once per call, and a false
 * return asks the caller for a destination, which SetDirection takes to start a run; arriving or
 * bumping into a character ends the run. A shove puts the bot in Dead, and the shoved routine
 * later returns it to Idle, while the lose zone puts it in Falling, where CheckMove and
 * SetDirection leave it alone.
 */
#include "games/action/perfect_match/bot_character.h"

#include "games/action/perfect_match/perfect_match_manager.h"

namespace funfair::FallGuys {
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

void BotCharacter::onCreate() {
    BaseCharacter::onCreate();
    after(kRestingHeightAfter, [this] { yOrigin = bodyTransform->localPosition().y; });
}

bool BotCharacter::CheckMove() {
    switch (botStatus) {
        case BotStatus::Idle:
            anim->setBool("IsRun", false);
            m_TimeIdle -= Time::delta();
            if (m_TimeIdle >= 0) return true;
            // Drawn as one spell ends, so this is the length of the next one. m_TimeIdle starts at
            // 0, so a new bot asks for a destination at once instead of waiting.
            m_TimeIdle = Random::range(kShortestIdle, kLongestIdle);
            return false;
        case BotStatus::Run: {
            controller->move(m_Direction * kSpeed * Time::delta());
            face(m_Direction);
            anim->setBool("IsRun", true);
            const Vec3 at = object().position();
            if (std::abs((at.x - m_PosMove.x) + (at.z - m_PosMove.z)) < kArrival) botStatus = BotStatus::Idle;
            return true;
        }
        case BotStatus::Dead:
        case BotStatus::Falling: return true;
    }
    return true;
}

void BotCharacter::SetDirection(Vec3 destination) {
    if (PerfectMatchManager::instance->GetStateGame() != PerfectMatchManager::StateGame::InGame) return;
    if (botStatus != BotStatus::Run && botStatus != BotStatus::Idle) return;
    m_PosMove = destination;
    const Vec3 way(destination.x - object().position().x, 0, destination.z - object().position().z);
    // Normalizing a zero vector would give NaN, so a destination underfoot gives no direction
    // instead.
    m_Direction = glm::length(way) > kLeastDirection ? glm::normalize(way) : Vec3(0);
    botStatus = BotStatus::Run;
}

void BotCharacter::onTriggerEnter(Collider& other) {
    AudioManager& audio = *PerfectMatchManager::instance->audioManager;
    if (other.object().hasTag("Lose")) {
        audio.playOneShot("Woo_6", 0.2f);
        // Set before the check below, so that BotsManager::CheckHaveBot no longer counts this bot
        // as standing.
        botStatus = BotStatus::Falling;
        PerfectMatchManager::instance->CheckWinWhenBotFall();
        ragdoll->goLimp();
        countFall();
    } else if (other.object().hasTag("Ground")) {
        land(0.5f);
    }
}

void BotCharacter::onControllerHit(const ControllerHit& hit) {
    if (botStatus == BotStatus::Falling) return;
    const Object& other = hit.other.object();
    if (other.hasTag("Player") || other.hasTag("Enemy")) botStatus = BotStatus::Idle;
}

void BotCharacter::ImpactPlayer(Vec3 point, Ref<Object> playerTf) {
    if (botStatus == BotStatus::Dead) return;
    run(shoved(point, std::move(playerTf)));
}

Routine BotCharacter::shoved(Vec3 point, Ref<Object> playerTf) {
    PerfectMatchManager::instance->audioManager->playOneShot(fmt::format("Punch{}", Random::inclusive(1, kPunches)), 1);
    botStatus = BotStatus::Dead;
    // The jump tween moves the object itself, so the controller is off for those 0.7 seconds and
    // comes back when the jump completes.
    controller->setEnabled(false);

    const bool faceToFace = glm::dot(playerTf->forward(), bodyTransform->forward()) < 0;
    anim->crossFade(faceToFace ? "SweepFall" : "Fall_forward", kFade);
    const tween::Jump jump{.height = faceToFace ? kBackwardJump : kForwardJump};
    tween::jump(object(), point, kJumpSeconds, jump).onComplete({this, [this] { controller->setEnabled(true); }});
    if (yOffSet != 0) tween::moveLocalY(*bodyTransform, yOrigin - yOffSet, kJumpSeconds);

    // Counted from the shove, not from the end of the jump. Idle returns at 1.2 + 0.8 = 2 seconds,
    // 0.2 before the one-second rise ends.
    co_await seconds(kDownSeconds);
    tween::moveLocalY(*bodyTransform, yOrigin, kRiseSeconds);
    co_await seconds(kStandSeconds);
    // The bot may have entered the lose zone meanwhile; going back to Idle would count it as
    // standing again.
    if (botStatus == BotStatus::Falling) co_return;
    botStatus = BotStatus::Idle;
    anim->crossFade("Idle", kFade);
}

}  // namespace funfair::FallGuys
