/*
 * Sets the camera behind the player on reset, eases it after them while the game state is Playing,
 * and tweens it closer for a win. The manager must be bound first, because each pose is measured
 * from its player.
 */
#include "games/action/battle_knife/bk_camera.h"

#include "games/action/battle_knife/battle_knife.h"

namespace funfair::BK {
namespace {

const Vec3 kWaitingOffset(0, 7, -18);
const Vec3 kWinOffset(0, 7, -15);
const Vec3 kLowAngle(20, 0, 0);
constexpr float kWinSeconds = 1;
/// Shares of the way that it goes in each frame.
constexpr float kFollowShare = 0.3f;
constexpr float kTurnShare = 0.1f;

}  // namespace

void BKCamera::ResetCamera() {
    object().setPosition(battleKnife->player->object().position() + kWaitingOffset);
    object().setEuler(kLowAngle);
}

void BKCamera::onLateFrame() {
    if (battleKnife->gameState != GameState::Playing) return;
    const Vec3 goal = battleKnife->player->object().position() + followOffset;
    // The share is taken of what remains: a gap of 10 shrinks to 7, then to 4.9, if the goal
    // stands still.
    object().setPosition(maths::lerp(object().position(), goal, kFollowShare));
    object().setRotation(maths::slerp(object().rotation(), maths::euler(eulers), kTurnShare));
}

void BKCamera::WinCamera() {
    tween::move(object(), battleKnife->player->object().position() + kWinOffset, kWinSeconds);
    tween::rotate(object(), kLowAngle, kWinSeconds);
}

}  // namespace funfair::BK
