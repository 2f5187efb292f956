/*
 * Casts a ray from the shot each frame and settles the first hit: an enemy takes damage and shows
 * its effect, ground gets a decal, and the shot is destroyed whatever it struck. firstStruck holds
 * the cast on its own, so that the aim readout can ask what a shot would hit.
 */
#include "games/action/path_shooter/bullet.h"

#include "engine/physics/physics.h"
#include "games/action/path_shooter/enemy.h"
#include "games/action/path_shooter/path_shooter.h"

namespace funfair::path_shooter {

std::optional<RayHit> firstStruck(const BulletSettings& settings, const Ray& line) {
    // ignoreLayer names the layers to pass through, so it is inverted to give those that can be
    // hit.
    return physics::raycast(line, settings.maxDistance, QueryFilter(~settings.ignoreLayer).solidOnly());
}

Object& Bullet::effectsParent() const {
    const Ref<PathShooterGame> game = PathShooterGame::instance.get();
    return game ? game->object() : object();
}

void Bullet::onFrame() {
    const Vec3 from = object().position();
    const Vec3 ahead = object().forward();
    const auto hit = firstStruck(settings, {from, ahead});
    if (!hit) return;
    const Quat facing = maths::lookRotation(hit->normal);
    if (hit->object().hasTag("Enemy")) {
        if (const Ref<Enemy> enemy = hit->object().get<Enemy>()) {
            enemy->takeDamage(settings.damage + settings.damageBonus, ahead);
        }
        if (settings.bloodEffect) instantiate(settings.bloodEffect, effectsParent(), {hit->point, facing});
    } else if (hit->object().hasTag("Ground") && settings.wallDecal) {
        // Lifted along the normal, so the decal doesn't lie in the surface's own plane.
        instantiate(settings.wallDecal, effectsParent(), {hit->point + hit->normal * settings.decalLift, facing});
    }
    object().destroy();
}

}  // namespace funfair::path_shooter
