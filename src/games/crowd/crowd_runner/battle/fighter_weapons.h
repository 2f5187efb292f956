#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "games/crowd/crowd_runner/weapons.h"

namespace funfair::crowd_runner {
class Controller;
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner::battle {

/// One move of a weapon: the animator state that plays it, and its sounds.
struct MoveSetInfo {
    std::string animationName;
    /// At the blow for ordinary fighters, at the start of the move for the player's own.
    std::string activeSound;
    /// When a ranged move lands.
    std::string impactSound;
    float stunTime = 0;
    float stunForce = 0;
};

/// What delivers a fighter's blow, when its attack clip reaches the moment of impact.
class Weapon : public Component {
public:
    /// The reach that the player's own fighter uses; the others use their stats.
    float attackRange = 2;
    std::vector<MoveSetInfo> moveSets;

    virtual void triggerSkill(Controller& attacker, Controller* target) = 0;
};

/// Hits at once, spreading the fighter's damage over its combo of slashes.
class Melee : public Weapon {
public:
    /// The slash effects, each made at its own spawn point.
    std::vector<Template> fxSkills;
    std::vector<Ref<Object>> tfSpawns;
    int indexCombo = 0;

    void triggerSkill(Controller& attacker, Controller* target) override;
};

/// Launches a homing shot that hits when it arrives.
class Range : public Weapon {
public:
    Template projectile;
    Ref<Object> spawnPosition;
    bool isGun = false;
    Ref<ParticleSystem> Gun;

    void triggerSkill(Controller& attacker, Controller* target) override;
};

/// A homing shot that keeps its height; it goes when the fight ends.
class SimpleProjectile : public Component {
public:
    bool isActive = false;
    std::string impactSound;
    Ref<Object> display;
    Ref<Object> impact;
    DamageInfo damageInfo;
    Ref<Controller> target;
    float speed = 40;
    float lifeTime = 5;

    virtual void activate(Controller* aim, DamageInfo info, std::string sound);
    virtual void collision();
    virtual void autoDestroy() { object().destroy(); }

private:
    void onFrame() override;
};

/// A ball of light that flies as any shot does.
class MagicBall : public SimpleProjectile {};

/// A bolt that strikes where the target stands, at once.
class Thunder : public SimpleProjectile {
public:
    void activate(Controller* aim, DamageInfo info, std::string sound) override;
};

/// A spell that harms the target it is cast at, with a burst of light.
class Magic : public Weapon {
public:
    Ref<ParticleSystem> fxSkill;
    float timeLife = 1;

    void triggerSkill(Controller& attacker, Controller* target) override;
};

/// Where the game puts what is made without a parent, so that it goes with the game.
Object& gameRoot();

}  // namespace funfair::crowd_runner::battle
