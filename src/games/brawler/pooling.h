#pragma once

#include <map>

#include "games/brawler/weapons.h"
#include "shell/util/sole_instance.h"

namespace funfair::brawler {

class BulletController;
class Darts;
class BulletAddForce;

/// Hands out copies of pooled templates by name, reusing one that has switched itself off.
class ObjectPooling : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<ObjectPooling> instance;

    /// By template name; a copy that has been destroyed is dropped at the next lookup.
    static inline std::map<std::string, std::vector<Ref<Object>>, std::less<>> dic_PoolingObject;

    /// An active copy, below `parent` when it is new.
    static Object& createPooling(const Pooled& pooled, Ref<Object> parent);
};

/// Marks an effect that the pool hands out; it switches itself off once it has played.
class Explosion : public Component {};

/// Takes objects from the pool and puts them in place, below the game's root.
class CreateController : public Component {
    void onCreate() override { instance.set(*this); }

public:
    static inline SoleInstance<CreateController> instance;

    /// Where a shot hits, where a character falls, a coin burst, and the healing sparkle.
    Pooled bloodSplash, bloodDecal, fxMoney, fxHealth;

    /// Facing the target when there is one, else as `rot` does; upright.
    Ref<BulletController> createBullet(const Pooled& bullet, Object& rot, Ref<Object> target);
    /// At `point`, with the yaw of `rot` turned by a few degrees either way.
    Ref<Darts> createBulletDarts(const Pooled& dart, Object& point, Object& rot);
    /// At `rot`, with only the yaw of its own rotation.
    Ref<BulletAddForce> createBulletAddForce(const Pooled& bomb, Object& rot);
    void createBlood(Vec3 at);
    /// A splat of paint on the floor.
    void createDecalBlood(Vec3 at);
    Object& createMoneyEffect(Vec3 at);
    /// It follows `character`.
    void createHealthEffect(Object& character);

private:
    Object& place(const Pooled& pooled, Vec3 at, Quat rotation);
};

/// Relays animation events to whatever the template bound.
class AnimationEvent : public Component {
public:
    std::vector<Callback<>> action;
    void Invoke(int index) const {
        if (index >= 0 && index < std::ssize(action)) action[index]();
    }
};

}  // namespace funfair::brawler
