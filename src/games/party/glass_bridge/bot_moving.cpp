/*
 * Runs one bot's crossing as two routines: decide chooses when and where to go, and BotJump
 * carries it out. JumpCount links them as the index of the next pair, and isJumping keeps a second
 * jump from starting during the first. A drop below kFallenHeight ends both.
 */
#include "games/party/glass_bridge/bot_moving.h"

#include "games/party/glass_bridge/glass_bridge.h"
#include "games/party/glass_bridge/leap.h"
#include "games/party/glass_bridge/player_manager.h"
#include "games/party/glass_bridge/ui_controler.h"
#include "shell/sound/audio_manager.h"

namespace funfair::Bridge {

void BotMoving::RandomBotWay() {
    if (isDie) return;
    // Ends the loop of an earlier call, so that a single loop chooses this bot's jumps.
    decisions_.stop();
    decisions_ = run(decide());
}

Routine BotMoving::decide() {
    // Staggers the crowd: bot 0 begins its first wait at once, bot 3 after 10.5 seconds.
    co_await seconds(static_cast<float>(id) * kStartGap);
    while (!isDie) {
        co_await seconds(waitBeforeJump());
        const Vec3 target = pickTarget();
        if (isJumping || !PlayerManager::instance->OnPlay) continue;
        if (GlassBridge::instance->isDefeat) co_return;
        jump_ = run(BotJump(target));
        if (isWin) co_return;
    }
}

float BotMoving::waitBeforeJump() const {
    const SetUpBridge& bridge = *SetUpBridge::instance;
    const int pairs = std::ssize(bridge.Glasses);
    const bool isBlocked = JumpCount < pairs && bridge.Glasses[JumpCount]->isBlock;
    if (JumpCount >= pairs || isBlocked || (id >= 1 && id <= 3)) return kShortWait;
    // With a timePlay of 40 and five pairs, bot 9 draws between 4 and 8 seconds.
    return Random::range(static_cast<float>(id / 2), UiControler::instance->timePlay / static_cast<float>(pairs));
}

Vec3 BotMoving::pickTarget() {
    const SetUpBridge& bridge = *SetUpBridge::instance;
    const bool isBold = Random::below(0, 2) == 1;
    if (JumpCount >= std::ssize(bridge.Glasses)) {
        // Set while picking, before the last jump starts: decide then leaves its loop, and BotJump
        // goes on to the dance.
        isWin = true;
        return bridge.ColliderEnd->object().position();
    }
    const Glass& safe = *bridge.Glasses[JumpCount];
    const Glass& breaks = *bridge.GlassesBreak[JumpCount];
    // A broken panel, or somebody standing on the other, gives the safe side away.
    if (isBold && breaks.status != GlassStatus::Broken && !safe.isBlock) return breaks.object().position();
    return safe.object().position();
}

Routine BotMoving::BotJump(Vec3 target) {
    if (isDie) co_return;
    const SetUpBridge& bridge = *SetUpBridge::instance;
    isJumping = true;
    ++JumpCount;
    // The last pair has been reached, so the next jump goes to the platform, whose collider must
    // be on by then.
    if (JumpCount == std::ssize(bridge.Glasses)) bridge.ColliderEnd->setEnabled(true);
    animator->crossFade("Jump", 0.1f);
    co_await seconds(0.3f);
    co_await leap(object(), body, target, Ease::Linear, JumpCount);
    botMove = true;
    isJumping = false;
    if (!isWin) co_return;
    tween::rotateLocal(object(), {0, 180, 0}, 1, tween::Turn::Relative);
    tween::moveLocalX(object(), target.x + static_cast<float>(Random::below(0, 2)), 0.2f);
    animator->crossFade(fmt::format("Dance{}", Random::inclusive(1, 4)), 0.1f);
}

void BotMoving::onFrame() {
    // b_ lets this run once; otherwise each frame below the height would start the falling
    // animation again.
    if (b_ || object().localPosition().y >= kFallenHeight) return;
    b_ = true;
    stopRoutines();
    animator->crossFade("Falling", 0.1f);
}

void BotMoving::onCollisionEnter(const Collision& collision) {
    if (collision.other.object().name == "Plane") FXDeath->play();
}

// Leaves the routines running; onFrame stops them when the bot has dropped far enough.
void BotMoving::fall() {
    AudioManager::instance->playOneShot("Scream", 1);
    animator->crossFade("Falling", 0.1f);
    isFail = true;
}

void BotMoving::shoot() {
    animator->crossFade("Dead", 0.1f);
    AudioManager::instance->playOneShot("gun_rifle_shot_04", 0.8f);
    // Bots 0 and 2 play the effect when shot, 1 and 3 do not.
    if (id % 2 == 0) FXDeath->play();
}

}  // namespace funfair::Bridge
