#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "games/action/battle_knife/fighter_model.h"
#include "games/action/battle_knife/projectile.h"

namespace funfair::battle_knife {

class BattleKnife;

/// The animator's bool that is true while an attack plays.
inline constexpr const char* kInteracting = "isInteracting";

/// What a booster has made of a fighter.
enum PlayerState { kNormal = 0, kBoosterShield = 1, kGun = 3 };

/// The skills that the manager hands on from the booster wheel.
enum Skill { kSkillSpeed = 1, kSkillShield = 2, kSkillGun = 3 };

/// A fighter: it holds a weapon, throws it at whoever it has locked on to, and dies of a hit unless a shield takes it.
/// The player and the bots say how they move and choose a target.
class Fighter : public Component {
public:
    Ref<BattleKnife> game;
    /// The models, of which each fighter is given one.
    std::vector<Template> models;
    Ref<FighterModel> model;
    Ref<CharacterController> characterController;
    Template knife, bullet;
    /// What the next weapon put in hand is made from.
    Template weaponTemplate;
    Ref<ParticleSystem> deathFx, explosion;
    Ref<AudioSource> audioSource;
    /// Sounds by the names that are asked for.
    std::vector<AudioClipPtr> sounds;
    Ref<Object> shield;

    Ref<Projectile> currentWeapon;
    Ref<Fighter> target;
    /// Whose knife struck this fighter last, so that a loss can show which foe it was.
    Ref<Fighter> lastStruckBy;
    float reach = 10;
    /// 1 while moving, else 0.
    float moveAmount = 0;
    float speed = 5;
    /// Seconds from one attack to the next. Longer than an attack clip takes to let go.
    float attackSeconds = 1;
    /// Counts down to the next weapon and attack.
    float attackLeft = 0;
    bool isDead = false;
    /// An attack is playing.
    bool isInteracting = false;
    int playerState = kNormal;
    /// The timed shield is up.
    bool isShielded = false;
    /// Game time of the last throw.
    double lastThrow = -1e9;

    virtual void initialize(BattleKnife& manager, int index);
    /// Lets go of the weapon in hand, if there is one.
    virtual void throwKnife();
    virtual void step();
    /// Something has come into the fighter's collider.
    virtual void onTouched(Object& other);
    /// A hit, which a shield takes instead.
    virtual void knockOut(Ref<Object> other);

    void activateBooster(int skill);
    /// Up for three seconds.
    void raiseShield();
    void dropShield();
    void revive();
    void checkEnd();
    /// Puts a new weapon in an empty hand.
    void equipWeapon();
    void playSound(std::string_view clipName, float volume);

protected:
    void fall(Object& groundCheck, float rayLength, LayerMask groundLayer);
    /// The nearest fighter of the manager's list but this one that `isCandidate` accepts, within range; and turns to
    /// face it.
    void lockOnNearest(const std::function<bool(const Fighter&)>& isCandidate);
    /// The nearest fighter of the manager's list but this one, no further than `range`, that `isCandidate` accepts.
    Ref<Fighter> nearestOther(float range, const std::function<bool(const Fighter&)>& isCandidate) const;
    void faceLevel(Vec3 direction);
    Animator& animator() const { return *model->animator; }

private:
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    /// Hits this fighter close by in the moment after a throw, once a throw.
    void strikeAround();
    /// Whether a hit of throw `number` on `victim` counts: each throw hits each fighter once.
    bool claimHit(Fighter& victim, int number);
    void breakShield();
    void die();

    Task hideShieldCall_;
    int throwCount_ = 0;
    std::vector<Ref<Fighter>> struckByThrow_;
};

}  // namespace funfair::battle_knife
