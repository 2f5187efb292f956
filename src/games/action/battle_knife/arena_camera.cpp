/*
 * Poses the camera for each stage of a level: a fixed pose behind the player on reset, an eased
 * follow in each late frame of play, and a pair of tweens for a win. The follow aims at a point
 * held inside the map's floor, so the camera can stop while the player walks on to the fence. The
 * manager must be bound first, since the player is reached through it.
 */
#include "games/action/battle_knife/arena_camera.h"

#include "games/action/battle_knife/battle_knife.h"

namespace funfair::battle_knife {
namespace {

const Vec3 kWaitingOffset(0, 7, -18);
const Vec3 kWinOffset(0, 7, -15);
const Vec3 kLowAngle(20, 0, 0);
constexpr float kWinSeconds = 1;
/// Shares of the way that it goes in each frame.
constexpr float kFollowShare = 0.3f;
constexpr float kTurnShare = 0.1f;

}  // namespace

void ArenaCamera::reset() {
    object().setPosition(game->player->object().position() + kWaitingOffset);
    object().setEuler(kLowAngle);
}

void ArenaCamera::onLateFrame() {
    // Outside play the follow stops, so it does not pull against the waiting pose or the win
    // tweens.
    if (!LevelLife::instance->isPlaying()) return;
    const Vec3 goal = framedPoint() + followOffset;
    object().setPosition(maths::lerp(object().position(), goal, kFollowShare));
    object().setRotation(maths::slerp(object().rotation(), maths::euler(angles), kTurnShare));
}

Vec3 ArenaCamera::framedPoint() const {
    const Vec3 player = game->player->object().position();
    const Ref<MapMarks> map = game->mapMarks;
    if (!map) return player;
    const Vec3 centre = map->object().position();
    const Vec2 half = map->size / 2.0f;
    // An inset wider than the floor leaves the view on the floor's middle.
    const auto keep = [](float at, float low, float high) {
        return low < high ? std::clamp(at, low, high) : (low + high) / 2;
    };
    // With the centre at x 0, a width of 40 and a side inset of 8, x stays within -12 and 12, so a
    // player at 17 is framed at 12.
    return {keep(player.x, centre.x - half.x + sideInset, centre.x + half.x - sideInset), player.y,
            keep(player.z, centre.z - half.y + nearInset, centre.z + half.y - farInset)};
}

void ArenaCamera::frameTheWin() {
    tween::move(object(), game->player->object().position() + kWinOffset, kWinSeconds);
    tween::rotate(object(), kLowAngle, kWinSeconds);
}

}  // namespace funfair::battle_knife
