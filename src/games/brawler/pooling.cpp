/*
 * Reuses shots and effects instead of building new ones each time. The `create` methods work out a
 * position and a facing, `place` fetches a copy and applies them, and `createPooling` finds an
 * inactive copy or builds one. A copy returns to the pool simply by being deactivated, so whoever
 * ends an effect must switch it off.
 */
#include "games/brawler/pooling.h"

#include "games/brawler/game_manager.h"
#include "games/brawler/projectiles.h"

namespace funfair::brawler {
namespace {

/// The game's root, where everything that the factory makes goes, so that it leaves with the game.
Ref<Object> gameRoot() {
    const Ref<GameManager> game = GameManager::instance.get();
    return game ? Ref<Object>(game->object()) : Ref<Object>();
}

Quat upright(Quat rotation) {
    return maths::euler(0, maths::eulerAngles(rotation).y, 0);
}

}  // namespace

Object& ObjectPooling::createPooling(const Pooled& pooled, Ref<Object> parent) {
    std::vector<Ref<Object>>& copies = dic_PoolingObject[pooled.name];
    // Copies already marked for destruction go too, since one handed out now would soon vanish in
    // use.
    std::erase_if(copies, [](const Ref<Object>& copy) { return !copy || copy->isDoomed(); });
    for (const Ref<Object>& copy : copies) {
        if (!copy->isActive()) {
            // Switched on before `place` moves it, so code that runs on activation cannot rely on
            // the new position.
            copy->setActive(true);
            return *copy;
        }
    }
    Object& made = instantiate(pooled.build, parent);
    made.name = pooled.name;
    copies.emplace_back(made);
    return made;
}

Object& CreateController::place(const Pooled& pooled, Vec3 at, Quat rotation) {
    const Ref<Object> root = gameRoot();
    // Without a running game, the factory itself becomes the parent.
    Object& made = ObjectPooling::createPooling(pooled, root ? root : Ref<Object>(object()));
    made.setPosition(at);
    made.setRotation(rotation);
    made.setActive(true);
    return made;
}

Ref<Darts> CreateController::createBulletDarts(const Pooled& dart, Object& point, Object& rot) {
    // Adds a whole number of degrees from -5 to 4, so a yaw of 90 ends up between 85 and 94.
    const float yaw = maths::eulerAngles(rot.rotation()).y + static_cast<float>(Random::inclusive(-5, 4));
    return place(dart, point.position(), maths::euler(0, yaw, 0)).get<Darts>();
}

Ref<BulletAddForce> CreateController::createBulletAddForce(const Pooled& bomb, Object& rot) {
    return place(bomb, rot.position(), upright(rot.rotation())).get<BulletAddForce>();
}

Ref<BulletController> CreateController::createBullet(const Pooled& bullet, Object& rot, Ref<Object> target) {
    const Vec3 from = rot.position();
    Quat facing = rot.rotation();
    if (target) {
        const Vec3 towards = target->position() - from;
        // A target right at the muzzle gives no direction, so the facing of `rot` stands.
        // `upright` then drops the pitch, and the shot flies level even at a lower target.
        if (maths::squaredLength(towards) > 1e-8f) facing = maths::lookRotation(towards);
    }
    return place(bullet, from, upright(facing)).get<BulletController>();
}

void CreateController::createBlood(Vec3 at) {
    if (bloodSplash) place(bloodSplash, at, Quat());
}

void CreateController::createDecalBlood(Vec3 at) {
    // Here `at.y` is an angle, not a height: 30 lays the splat on the floor with a yaw of -30.
    if (bloodDecal) place(bloodDecal, {at.x, 0, at.z}, maths::euler(0, -at.y, 0));
}

Object& CreateController::createMoneyEffect(Vec3 at) {
    return place(fxMoney, at, Quat());
}

void CreateController::createHealthEffect(Object& character) {
    if (!fxHealth) return;
    Object& made = place(fxHealth, character.position() + axis::up * 0.25f, Quat());
    // Moved from the game's root to the character, so it also goes when the character is
    // destroyed; the next lookup then drops it.
    made.setParent(character);
}

}  // namespace funfair::brawler
