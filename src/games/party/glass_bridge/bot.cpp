/*
 * Moves a bot over the bridge by a loop that waits, picks a panel and starts a jump. jumpCount
 * ties these steps together: it is the index of the next pair, and once it equals the number of
 * pairs the target is the end platform. Beside the loop, the frame callbacks fade a bot that
 * blocks the view and end its routines after a fall.
 */
#include "games/party/glass_bridge/bot.h"

#include "games/party/glass_bridge/game_manager.h"
#include "games/party/glass_bridge/leap.h"
#include "games/party/glass_bridge/player.h"
#include "games/party/glass_bridge/screens.h"
#include "shell/sound/audio_manager.h"

namespace funfair::glass_bridge {

void Bot::startDeciding() {
    if (isStopped) return;
    decisions_.stop();
    decisions_ = run(decide());
}

Routine Bot::decide() {
    co_await seconds(static_cast<float>(id) * kStartGap);
    while (!isStopped) {
        co_await seconds(waitBeforeJump());
        const Vec3 target = pickTarget();
        // A turn that comes during a jump, or while the player is not playing, is dropped: the
        // loop waits and picks again.
        if (isJumping || !Player::instance->isPlaying) continue;
        if (GameManager::instance->isDefeat) co_return;
        jump_ = run(jump(target));
        if (isWin) co_return;
    }
}

float Bot::waitBeforeJump() const {
    const Bridge& bridge = *Bridge::instance;
    const int pairs = std::ssize(bridge.safePanels);
    const bool isBlocked = jumpCount < pairs && bridge.safePanels[jumpCount]->isOccupied;
    if (jumpCount >= pairs || isBlocked || (id >= 1 && id <= 3)) return kShortWait;
    // Whole-number division sets the lower bound, so bots 4 and 5 both draw from 2 seconds up to
    // an even share of the play time.
    return Random::range(static_cast<float>(id / 2), Screens::instance->timePlay / static_cast<float>(pairs));
}

// Also sets isWin once no pair is left; decide and jump both read it afterwards.
Vec3 Bot::pickTarget() {
    const Bridge& bridge = *Bridge::instance;
    const bool isBold = Random::below(0, 2) == 1;
    if (jumpCount >= std::ssize(bridge.safePanels)) {
        isWin = true;
        return bridge.endLanding->object().position();
    }
    const Panel& safe = *bridge.safePanels[jumpCount];
    const Panel& breaks = *bridge.breakingPanels[jumpCount];
    // A broken panel, or somebody standing on the other, gives the safe side away.
    if (isBold && breaks.status != PanelStatus::Broken && !safe.isOccupied) return breaks.object().position();
    return safe.object().position();
}

Routine Bot::jump(Vec3 target) {
    if (isStopped) co_return;
    const Bridge& bridge = *Bridge::instance;
    isJumping = true;
    // Counted before the leap, so the next pick looks one pair ahead. With five pairs, the fifth
    // jump makes this 5 and enables the landing area in time for the sixth.
    ++jumpCount;
    if (jumpCount == std::ssize(bridge.safePanels)) bridge.endLanding->setEnabled(true);
    animator->crossFade("Jump", 0.1f);
    co_await seconds(0.3f);
    co_await leap(object(), body, target, Ease::Linear, jumpCount);
    hasLeftTheStart = true;
    isJumping = false;
    if (!isWin) co_return;
    tween::rotateLocal(object(), {0, 180, 0}, 1, tween::Turn::Relative);
    tween::moveLocalX(object(), target.x + static_cast<float>(Random::below(0, 2)), 0.2f);
    animator->crossFade(fmt::format("Dance{}", Random::inclusive(1, 4)), 0.1f);
}

// With the player at z 6, a bot that has jumped is faded at z 4.5 but not at 4.
void Bot::onLateFrame() {
    /// Further behind the player than the pair it left, a bot is below the camera's view of the next pair.
    constexpr float kBehindPlayer = 2;
    const Player& player = *Player::instance;
    // The crowd still waiting at the start stands below the view, beside the player at first.
    const bool isInTheWay = player.isPlaying && !player.isWin && !player.isFail && (hasLeftTheStart || isJumping) &&
                            object().position().z > player.object().position().z - kBehindPlayer;
    if (seeThrough) seeThrough->fade(isInTheWay ? 1 : 0);
}

void Bot::onFrame() {
    if (isFallNoticed_ || object().localPosition().y >= kFallenHeight) return;
    isFallNoticed_ = true;
    // Ends the decision loop and a jump under way, so that neither goes on moving a fallen bot.
    stopRoutines();
    animator->crossFade("Falling", 0.1f);
}

void Bot::onCollisionEnter(const Collision& collision) {
    if (collision.other.object().name == "Plane") deathFx->play();
}

void Bot::fall() {
    AudioManager::instance->playOneShot("Scream", 1);
    animator->crossFade("Falling", 0.1f);
    isFail = true;
}

void Bot::shoot() {
    animator->crossFade("Dead", 0.1f);
    AudioManager::instance->playOneShot("gun_rifle_shot_04", 0.8f);
    if (id % 2 == 0) deathFx->play();
}

}  // namespace funfair::glass_bridge
