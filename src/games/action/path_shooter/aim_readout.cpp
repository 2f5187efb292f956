/*
 * Colours the ring and the dart count afresh each late frame from the state of the game's gun. The
 * colours they were made in are kept on the first frame and return when no warning applies. The
 * on-target test repeats the cast a shot makes, with the gun's own bullet settings.
 */
#include "games/action/path_shooter/aim_readout.h"

#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/player.h"
#include "shell/shell.h"

namespace funfair::path_shooter {
namespace {

/// The share of the magazine under which its count turns coral.
constexpr float kFewDarts = 0.2f;

}  // namespace

bool AimReadout::isOnTarget() {
    const Ref<PathShooterGame> game = PathShooterGame::instance.get();
    if (!game || !game->player || !game->player->gun) return false;
    const Gun& gun = *game->player->gun;
    if (!gun.bullet) return false;
    const auto hit = firstStruck(*gun.bullet, {gun.muzzle->position(), gun.muzzle->forward()});
    return hit && hit->object().hasTag("Enemy");
}

void AimReadout::onFirstFrame() {
    ringColour_ = ring->shape.outlineColour;
    ammoColour_ = ammo->colour;
}

void AimReadout::onLateFrame() {
    const Ref<PathShooterGame> game = PathShooterGame::instance.get();
    if (!game || !game->player || !game->player->gun) return;
    const Gun& gun = *game->player->gun;
    const bool isLive = LevelLife::instance->isPlaying() && !game->player->isOnPath;
    const Colour plain = gun.isReloading ? ringColour_.withAlpha(kReloadingFade) : ringColour_;
    // The cast comes last, so it is skipped while the gun reloads, the level isn't playing or the
    // player is on a path.
    ring->shape.outlineColour = isLive && !gun.isReloading && isOnTarget() ? aimedColour : plain;
    // The share is cut to a whole number: a magazine of 30 turns coral at 6 darts or fewer.
    const bool isFew = gun.bulletsLeft <= static_cast<int>(kFewDarts * static_cast<float>(gun.magazine()));
    ammo->colour = isFew ? fewColour : ammoColour_;
}

}  // namespace funfair::path_shooter
