/*
 * Looks for a hit along the shot's forward line each frame and, at the first one, applies damage
 * or leaves a mark before destroying the shot. With no hit it does nothing and tries again next
 * frame, until the timed destroy set at creation ends it.
 */
#include "games/action/path_shooter/bullet_scrpit.h"

#include "engine/physics/physics.h"
#include "games/action/path_shooter/enemy.h"
#include "games/action/path_shooter/game_manager.h"

namespace funfair::VanTorTab {

Object& BulletScrpit::effectsParent() const {
    const Ref<VantorTabGameManager> game = VantorTabGameManager::instance.get();
    return game ? game->object() : object();
}

void BulletScrpit::onFrame() {
    const Vec3 from = object().position();
    const Vec3 ahead = object().forward();
    const auto hit =
        physics::raycast({from, ahead}, settings.maxDistance, QueryFilter(~settings.ignoreLayer).solidOnly());
    if (!hit) return;
    const Quat facing = maths::lookRotation(hit->normal);
    if (hit->object().hasTag("Enemy")) {
        if (const Ref<VantorTabEnemy> enemy = hit->object().get<VantorTabEnemy>()) {
            enemy->Damge(settings.damge + settings.damgeBouns, ahead);
        }
        // Stands outside the component check, so an object tagged Enemy shows the effect even
        // without a VantorTabEnemy on it.
        if (settings.bloodEffect) instantiate(settings.bloodEffect, effectsParent(), {hit->point, facing});
    } else if (hit->object().hasTag("Ground") && settings.decalHitWall) {
        instantiate(settings.decalHitWall, effectsParent(),
                    {hit->point + hit->normal * settings.floatInfrontOfWall, facing});
    }
    object().destroy();
}

}  // namespace funfair::VanTorTab
