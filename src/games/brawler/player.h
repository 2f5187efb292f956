#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "games/brawler/character.h"

namespace funfair::brawler {

class Joystick;
class WeaponPlayer;

/// The player's toy: walks where the stick points, dashes on a flick, shoots the nearest enemy in sight by itself,
/// and walks out through the exit once the map is cleared.
class PlayerController : public BaseCharacter {
public:
    Ref<CharacterController> controller;
    /// Money counted in this level, paid out with the win.
    int countEarnMoney = 0;
    Ref<Joystick> joystick;
    /// Times `speedMovement` for the walk to the exit.
    float endGameSpeed = 1.5f;
    float defaultFieldOfView = 75;
    float dashTime = 1;
    float dashSpeed = 1;
    Ref<ParticleSystem> dashEffect;
    /// Whether a dash may start: false for a second after one began.
    bool isDash = true;
    Vec3 direction{0};
    /// Points at the nearest enemy while none is in sight.
    Ref<Object> arrowHide;
    /// The ring under the player while the level runs.
    Ref<Object> areaHint;
    bool isHitAttack = true;
    bool isHitAttackBoss = true;
    bool isStartGame = false;
    /// Cleared: no more harm.
    bool isCompleteLevel = false;
    Ref<WeaponPlayer> weaponPlayer;
    /// Where it stands at the start of every map.
    Vec3 startPosition{0};

    void takeDamage(float damage) override;
    void init() override;
    void attack(std::vector<Ref<Object>> direction, Ref<Object> target) override;
    void characterIdle() override;
    void characterMove(Vec3 vec2) override;
    void characterAttack() override;
    void characterDestroy() override;
    void cancelAttack();
    void getWeapon();
    void characterDash();
    /// Turns towards `target` by at most frame time x `smoothRotate` radians, upright.
    void transRotate(Vec3 target, float smoothRotate);
    void findNearestEnemyAttack();
    void hintArrow(Ref<Object> target);
    /// The map is cleared.
    void win();
    void autoMoveOnComplete();
    /// The speed of walking, with the upgrade.
    float walkingSpeed() const;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onJoystickDown(Vec2 position);
    void onJoystickValue(Vec2 value);
    Routine dashDelay();
    Routine dash(Vec3 way);
    Routine rearm(bool isBoss);
    Routine walkIntoElevator(Ref<Object> elevator);
    Task dashCooldown;
};

}  // namespace funfair::brawler
