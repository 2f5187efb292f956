/*
 * Turns stick input into walking and dashing, and aims and fires without any input. Movement comes
 * from the joystick's callbacks, while `onFrame` either looks for a target or, once the enemy list
 * is empty, walks the player out. The two paths meet in `state`: Attack lets the aim decide the
 * facing, Dash holds fire, and Win ends the automatic walk. The first press starts the level, and
 * the ends are `characterDestroy` and the elevator trigger.
 */
#include "games/brawler/player.h"

#include "engine/physics/physics.h"
#include "games/brawler/data.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/joystick.h"
#include "games/brawler/keys.h"
#include "games/brawler/layers.h"
#include "games/brawler/map.h"
#include "games/brawler/pooling.h"
#include "games/brawler/shop.h"
#include "games/brawler/weapons.h"

namespace funfair::brawler {
namespace {

constexpr float kFade = 0.1f;
constexpr float kAimHeight = 3;
constexpr float kLockLookSeconds = 1.25f;
constexpr float kTurnSharpness = 15;
constexpr float kWalkTurn = 5;
constexpr float kRearmSeconds = 0.5f;
constexpr float kElevatorSeconds = 1.6f;
const Vec3 kExitBeyondDoor(0, 0, 1.65f);
const Vec3 kIntoElevator(0, 0, 1);

bool isStill(Vec3 vector) {
    // Compares squared lengths, so the limit is a length of 0.00001. Callers use it to avoid
    // deriving a direction from a vector that has none.
    return maths::squaredLength(vector) <= 1e-10f;
}

}  // namespace

void PlayerController::onFirstFrame() {
    init();
    BaseCharacter::onFirstFrame();
}

// Puts health, earned money and the start flag back to their opening values and arms the player
// with the chosen gun. `onFirstFrame` runs it before the base class does its own first-frame work.
void PlayerController::init() {
    isStartGame = false;
    keys::isBossDie.set(0);
    if (const Ref<UIController> hud = UIController::instance.get()) hud->hud().setActive(true);
    getWeapon();
    if (const Ref<HatsController> hats = object().get<HatsController>()) hats->equipHat(DataHats::getIndexHat());
    currentValue = maxValue;
    if (healthImg) healthImg->fillAmount = 1;
    countEarnMoney = 0;
    if (areaHint) areaHint->setActive(true);
    findTargetsWithDelay(0.02f);
    // Attached on each Init, as the walk and the first touch expect: the second copy finds the work done.
    joystick->OnPointerDown.add(this, &PlayerController::onJoystickDown);
    joystick->OnValueChanged.add(this, &PlayerController::onJoystickValue);
}

void PlayerController::getWeapon() {
    weaponPlayer = object().get<WeaponPlayer>();
    weaponPlayer->player = this;
    weaponPlayer->loadGun(Utils::getIndexWeapon(), false);
}

float PlayerController::walkingSpeed() const {
    // Held at zero or above, so a negative upgrade value cannot make the player walk against the
    // stick.
    return std::max(0.0f, speedMovement + DataUpgradeItemMenu::getValueUpgradeSpeed());
}

// The first press starts the level. Until then `characterAttack` finds a stage other than Start
// and does not fire.
void PlayerController::onJoystickDown(Vec2) {
    if (isStartGame) return;
    isStartGame = true;
    if (arrowHide) arrowHide->setActive(true);
    const Ref<GameManager> game = GameManager::instance.get();
    game->gameStage = GameStage::Start;
    if (LevelLife::instance) LevelLife::instance->start();
    game->gameStart();
    playSound(kSoundStart);
    if (const Ref<CameraController> rig = CameraController::instance.get()) rig->doFieldOfview(defaultFieldOfView, 1);
}

void PlayerController::onJoystickValue(Vec2 value) {
    const Ref<GameManager> game = GameManager::instance.get();
    if (!game || game->isOver()) return;
    const Ref<MapController> map = game->mapController();
    // With the boss dead and no enemies left, the stick no longer moves the player.
    if (keys::isBossDie.get() == 1 && map && map->listEnemies.empty()) return;
    characterMove({value.x, value.y, 0});
    characterDash();
}

// The stick's y becomes the world's z, and the step is scaled by the frame time. While attacking,
// the player can still walk, but state and facing are left to the aim; otherwise walking turns the
// player and stops the gun.
void PlayerController::characterMove(Vec3 vec2) {
    if (isStill(vec2)) return;
    const float s = walkingSpeed();
    controller->move(Vec3(vec2.x * s, 0, vec2.y * s) * Time::delta());
    // Kept for the dash, which takes its heading from the last movement that was not still.
    direction = vec2;
    if (state != State::Attack) {
        state = State::Run;
        transRotate({vec2.x, 0, vec2.y}, kWalkTurn);
        cancelAttack();
    }
}

void PlayerController::transRotate(Vec3 target, float smoothRotate) {
    if (isStill(maths::flat(target))) return;
    // The limit is worked out in radians and passed in degrees: at a sharpness of 15 and a frame
    // of 0.02 seconds it is 0.3 radians, about 17 degrees.
    const Vec3 turned = maths::rotateTowards(object().forward(), maths::normalised(maths::flat(target)),
                                             glm::degrees(Time::delta() * smoothRotate));
    if (isStill(maths::flat(turned))) return;
    object().setRotation(maths::euler(0, maths::yawOf(turned), 0));
}

// Starts two routines side by side: `dashDelay` keeps the next dash from starting too soon, and
// `dash` moves the player. The muzzle effect stops as soon as a dash is asked for and allowed.
void PlayerController::characterDash() {
    if (!joystick->isDash || !isDash) return;
    if (currentGun) currentGun->stopMuzzle();
    if (dashCooldown.isRunning()) return;
    dashCooldown = run(dashDelay());
    const Vec3 way(direction.x, 0, direction.y);
    if (!isStill(way)) object().setRotation(maths::lookRotation(way));
    run(dash(way));
}

// `isDash` also gates the lock on an enemy, so for this second the player cannot take aim, even if
// the dash itself is shorter.
Routine PlayerController::dashDelay() {
    isDash = false;
    state = State::Idle;
    co_await seconds(1);
    isDash = true;
}

Routine PlayerController::dash(Vec3 way) {
    const double start = Time::sinceStart();
    if (dashEffect) {
        dashEffect->object().setActive(true);
        dashEffect->play();
    }
    playSound(kSoundDash);
    fadeTo("Dash", kFade);
    // Fixed before the loop, so the dash runs straight even if the stick turns meanwhile.
    const Vec3 along = maths::normalised(way);
    while (Time::sinceStart() - start < dashTime) {
        // Set again on every pass, because the stick's callback can change it to Run between
        // frames. `characterAttack` holds fire while it reads Dash.
        state = State::Dash;
        controller->move(along * dashSpeed * Time::delta());
        // Uses up the flick, including one made during the dash, so that it does not start another
        // dash later.
        joystick->isDash = false;
        co_await nextFrame();
    }
    if (state != State::Die) state = State::Idle;
    co_await seconds(0.5f);
}

// Chooses between fighting and leaving. The fighting branch also runs after the level is completed
// and in Collection maps, where an empty enemy list does not mean that the player should walk out.
void PlayerController::onFrame() {
    const Ref<GameManager> game = GameManager::instance.get();
    if (!game) return;
    const Ref<MapController> map = game->mapController();
    const bool hasEnemies = map && !map->listEnemies.empty();
    if (hasEnemies || game->gameStage == GameStage::GameCompleted || (map && map->gameMode == GameMode::Collection)) {
        characterAttack();
        if (animator) animator->setFloat("Speed", joystick->speed);
        Vec3 at = object().position();
        // Brings the player back to height zero after whatever the controller's movement did to
        // it. The exit walk leaves the height to the pathfinder.
        if (at.y != 0) {
            at.y = 0;
            object().setPosition(at);
        }
    } else {
        isCompleteLevel = true;
        autoMoveOnComplete();
        if (const Ref<CameraController> rig = CameraController::instance.get()) rig->resetRotCamMainUD();
    }
}

void PlayerController::characterAttack() {
    const Ref<GameManager> game = GameManager::instance.get();
    if (state == State::Dash || game->gameStage != GameStage::Start) {
        if (const Ref<CameraController> rig = CameraController::instance.get()) rig->resetRotCamMain();
        return;
    }
    findNearestEnemyAttack();
}

// Picks the nearest enemy first and tests range and sight for that one alone, so a hidden nearest
// enemy means no lock even if a farther one is in plain view. Without a lock, the camera and the
// gun are released.
void PlayerController::findNearestEnemyAttack() {
    const Ref<MapController> map = GameManager::instance->mapController();
    const Vec3 here = object().position();
    Ref<EnemyController> candidate;
    float nearest = std::numeric_limits<float>::max();
    if (map) {
        for (const Ref<EnemyController>& enemy : map->listEnemies) {
            if (!enemy) continue;
            // Squared distances are enough for ranking; the range test below takes the real
            // distance.
            const float distance = maths::squaredLength(enemy->object().position() - here);
            if (distance < nearest) {
                nearest = distance;
                candidate = enemy;
            }
        }
    }
    // The arrow gets the nearest enemy before the range test, so it can point to one that is too
    // far away to shoot.
    hintArrow(candidate ? Ref<Object>(candidate->object()) : Ref<Object>());

    bool isLocked = false;
    if (candidate && candidate->state != State::Die && state != State::Die && isDash) {
        const Vec3 there = candidate->object().position();
        if (glm::distance(here, there) <= fovDistance) {
            // Both ends are raised by the same 3 units, which keeps the slope between the two
            // characters but lifts the ray off the floor.
            const Vec3 from = here + axis::up * kAimHeight;
            const Vec3 to = there + axis::up * kAimHeight;
            const std::optional<RayHit> hit = physics::raycast({from, to - from}, fovDistance, aimFilter());
            // A wall in between is hit first and denies the lock. Another enemy in the way counts
            // as a clear view, though the shot is still aimed at the candidate.
            isLocked = hit && hit->object().get<EnemyController>();
        }
    }

    const Ref<CameraController> rig = CameraController::instance.get();
    if (!isLocked) {
        if (rig) rig->resetRotCamMain();
        // Leaving Attack lets `characterMove` turn the player by the stick again.
        state = State::Idle;
        if (animator) animator->setBool("isLockOn", false);
        cancelAttack();
        return;
    }
    const Vec3 there = candidate->object().position();
    // Looks at the point halfway between the two, so that both stay in the picture.
    if (rig) rig->lookAt((here + there) / 2.0f, kLockLookSeconds);
    transRotate(there - here, kTurnSharpness);
    state = State::Attack;
    const Vec2 stick = maths::normalised(joystick->direction);
    if (animator) {
        animator->setBool("isLockOn", true);
        animator->setFloat("Horizontal", stick.y);
        animator->setFloat("Vertical", stick.x);
    }
    if (currentGun) attack(currentGun->projectileSpawn, candidate->object());
}

void PlayerController::hintArrow(Ref<Object> target) {
    if (!arrowHide) return;
    const Ref<MapController> map = GameManager::instance->mapController();
    // An entry in `visibleTargets` is enough to hide the arrow, even when the nearest enemy is
    // another one.
    if (!target || !map || map->listEnemies.empty() || !visibleTargets.empty()) {
        arrowHide->setActive(false);
        return;
    }
    arrowHide->setActive(true);
    const Vec3 towards = maths::flat(target->position() - arrowHide->position());
    if (!isStill(towards)) arrowHide->setRotation(maths::lookRotation(towards));
}

// Called on each frame of a lock, so `canAttack` is what spaces the shots: it is cleared before
// firing, and the delay routine is started after it.
void PlayerController::attack(std::vector<Ref<Object>>, Ref<Object> target) {
    if (!canAttack || state != State::Attack || !currentGun) return;
    canAttack = false;
    currentGun->shot(currentGun->projectileSpawn, target);
    run(delayTimeAttack());
}

void PlayerController::cancelAttack() {
    if (currentGun) currentGun->cancelAttack();
}

void PlayerController::characterIdle() {
    if (animator) animator->setFloat("Speed", 0);
}

void PlayerController::onTriggerEnter(Collider& other) {
    const Ref<GameManager> game = GameManager::instance.get();
    if (!game || game->isOver()) return;
    // The pathfinder goes off first so that it does not pull against the scripted walk, and the
    // collider goes off so that the lift is entered once. Win keeps `autoMoveOnComplete` from
    // switching the pathfinder on again.
    if (other.hasTag("Elevator")) {
        if (pathfinder) pathfinder->setEnabled(false);
        if (animator) animator->setBool("isLockOn", false);
        if (const Ref<UIController> hud = UIController::instance.get()) hud->hud().setActive(false);
        other.setEnabled(false);
        if (areaHint) areaHint->setActive(false);
        state = State::Win;
        GameManager::raiseMapCounter();
        game->decide(GameStage::GameCompleted);
        if (const Ref<ElevatorController> lift = ElevatorController::instance.get(); lift && lift->animator) {
            lift->animator->crossFade("Open", kFade);
        }
        run(walkIntoElevator(other.object()));
    }
    if (other.hasTag("ItemHealth")) {
        buffHP(1);
        if (healthImg) healthImg->fillAmount = currentValue / maxValue;
        if (const Ref<CreateController> factory = CreateController::instance.get())
            factory->createHealthEffect(object());
        playSound(kSoundPickUp);
        other.object().destroy();
    }
    // Obstacles and enemies each take one point and then disarm their own flag for half a second.
    // A touch of one kind does not shield the player from the other.
    if (other.hasTag("Obstacle") && isHitAttack) {
        takeDamage(1);
        isHitAttack = false;
        shakeCamera(0.1f, 0.35f, 10, false);
        run(rearm(false));
    }
    if (other.hasTag("Enemy") && isHitAttackBoss) {
        takeDamage(1);
        isHitAttackBoss = false;
        shakeCamera(0.1f, 0.35f, 10, false);
        run(rearm(true));
    }
}

Routine PlayerController::rearm(bool isBoss) {
    co_await seconds(kRearmSeconds);
    (isBoss ? isHitAttackBoss : isHitAttack) = true;
}

// Each movement is awaited, so the level is reported complete only after the walk of 1.6 seconds
// and the turn of 0.1.
Routine PlayerController::walkIntoElevator(Ref<Object> elevator) {
    co_await tween::move(object(), elevator->position() + kIntoElevator, kElevatorSeconds);
    co_await tween::rotate(object(), {0, 180, 0}, 0.1f);
    characterIdle();
    GameManager::instance->gameCompleted();
}

void PlayerController::takeDamage(float damage) {
    const Ref<GameManager> game = GameManager::instance.get();
    // Once the level has ended, won or lost, nothing more can happen to it.
    if (isCompleteLevel || !game || game->isOver() || state == State::Die) return;
    currentValue -= damage;
    // The bar is clamped because the value may drop below zero for a moment: 0.5 less 1 gives
    // -0.5, which shows as an empty bar and is then stored as 0.
    if (healthImg) healthImg->fillAmount = std::max(0.0f, currentValue / maxValue);
    playSound(kSoundHurt);
    if (currentValue <= 0) {
        currentValue = 0;
        deadEvent();
    }
}

// Ends the level as lost. Disabling this component stops its frame updates, so no aiming or exit
// walk follows, and the stage is decided before the popup check runs.
void PlayerController::characterDestroy() {
    die(kSoundPlayerDeath);
    state = State::Die;
    if (const Ref<AudioManager> sound = AudioManager::instance.get()) sound->stopMusic();
    cancelAttack();
    if (areaHint) areaHint->setActive(false);
    keys::countDiePlayer.set(keys::countDiePlayer.get() + 1);
    setEnabled(false);
    if (healthImg) healthImg->object().parent()->setActive(false);
    if (const Ref<UIController> hud = UIController::instance.get()) hud->hud().setActive(false);
    shakeCamera(0.5f, 0.5f, 10, true);
    const Ref<GameManager> game = GameManager::instance.get();
    game->decide(GameStage::GameOver);
    game->checkAdsShowPopup(true);
}

void PlayerController::win() {
    if (const Ref<UIController> hud = UIController::instance.get()) hud->hud().setActive(false);
    if (animator) animator->setBool("isLockOn", false);
    cancelAttack();
    const Ref<MapController> map = GameManager::instance->mapController();
    // Maps without a boss go on through the exit: the door is released here and
    // `autoMoveOnComplete` does the walking. Otherwise the player puts the gun away and celebrates
    // on the spot.
    if (map && map->gameMode != GameMode::Boss) {
        if (const Ref<LockDoor> door = LockDoor::instance.get()) door->unlock();
        return;
    }
    if (currentGun) currentGun->object().setActive(false);
    fadeTo("Win", 0.25f);
    tween::rotate(object(), {0, 180, 0}, 0.25f);
}

// Runs on each frame after the map is cleared, so its settings are simply applied again. Only
// Normal and Tutorial maps have this walk, and it stops once the elevator has set Win.
void PlayerController::autoMoveOnComplete() {
    const Ref<MapController> map = GameManager::instance->mapController();
    if (state == State::Win || !map || (map->gameMode != GameMode::Normal && map->gameMode != GameMode::Tutorial))
        return;
    if (!pathfinder) return;
    pathfinder->setEnabled(true);
    // The speed upgrade is not included: a `speedMovement` of 4 with a factor of 1.5 walks at 6.
    pathfinder->speed = endGameSpeed * speedMovement;
    if (animator) {
        // The aim feeds the stick's y into "Horizontal", so 1 and 0 are what a stick pushed
        // straight up would give.
        animator->setFloat("Horizontal", 1);
        animator->setFloat("Vertical", 0);
        animator->setFloat("Speed", 1);
    }
    joystick->object().setActive(false);
    // Aims past the door along the world's z, so the player does not stop in the doorway.
    if (const Ref<LockDoor> door = LockDoor::instance.get())
        pathfinder->setDestination(door->object().position() + kExitBeyondDoor);
}

}  // namespace funfair::brawler
