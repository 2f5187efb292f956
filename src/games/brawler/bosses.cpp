/*
 * Drives the brawler's bosses, which share a life cycle: they wait until the player is within
 * sight, wake, alternate between moving and attacking, and run through common steps on death. Some
 * act from onFrame behind the canAttack flag, others from routines that start one another. Where a
 * routine's handle is kept, the death of the boss or of its target stops it, and tweens must be
 * killed separately because they run on without the routine. The state field is what the parts
 * share: Die ends attacks, and several loops read it to know when to stop.
 */
#include "games/brawler/bosses.h"

#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/keys.h"
#include "games/brawler/map.h"
#include "games/brawler/player.h"
#include "games/brawler/pooling.h"
#include "games/brawler/projectiles.h"
#include "games/brawler/traps.h"

namespace funfair::brawler {
namespace {

constexpr float kFade = 0.1f;
/// Within this squared distance an attack is a swing, beyond it a throw.
constexpr float kMeleeSquared = 10;
// How long the knife boss stands in one attack before it runs again.
constexpr float kAttackSeconds = 2;
// The least time between two hits by touch, so at most four a second.
constexpr float kRearmSeconds = 0.25f;
/// A fallen boss stays this long, which outlasts the wait before the win.
constexpr float kBodySeconds = 3;
/// The bomber stands and throws within this squared distance, and its bombs carry that far.
constexpr float kBomberReachSquared = 500;
/// The flame boss chases beyond the first, and shoots within the second.
constexpr float kFlameChaseSquared = 550;
// Between this and the chase limit, about 20 to 23.5 units away, the boss stands and plays its
// attack without a shot.
constexpr float kFlameShotSquared = 400;
constexpr float kSpearReachSquared = 45;
constexpr int kMeteorCount = 5;
/// The corners of the floor where meteors fall, in whole units of the world.
constexpr glm::ivec2 kMeteorMin(-10, -30), kMeteorMax(9, -11);
/// The rectangle within which the nova super runs, on the floor's x and z.
constexpr Vec2 kNovaSuperMin(-16, -23), kNovaSuperMax(9, 2);

/// What a boss's shots hurt by: its damage without the fraction, but never less than 1.
int atLeastOne(float damage) {
    // A damage of 7.9 becomes 7, and 0.4 becomes 1.
    return std::max(1, static_cast<int>(damage));
}

/// The yaw from `from` towards `to`, in degrees.
float yawTowards(Vec3 from, Vec3 to) {
    const Vec3 way = maths::flat(to - from);
    // One point straight above the other has no direction on the floor, so the yaw falls back to
    // 0.
    if (maths::squaredLength(way) < 1e-8f) return 0;
    // With x first, +z is 0 degrees and +x is 90, which suits a turn about the vertical axis.
    return glm::degrees(std::atan2(way.x, way.z));
}

}  // namespace

// What every boss shares.

void Boss::fallAsleep() {
    // Holds back the bosses that act from onFrame until their wake() sets it.
    canAttack = false;
    state = State::Idle;
    fadeTo("Idle", kFade);
    run(checkDistance());
}

void Boss::gloat() {
    EnemyController::onTargetDeath();
    // Set after the base call, so that Win is the state that remains.
    state = State::Win;
    fadeTo("Idle", kFade);
}

// Looks for the player once a frame and ends as soon as it has woken the boss, so one run wakes it
// at most once.
Routine Boss::checkDistance() {
    while (true) {
        if (distanceToPlayer() <= fovDistance) {
            wake();
            co_return;
        }
        // Without a target, or once the boss or the game is finished, there is nothing left to
        // wait for.
        if (!hasTarget || state == State::Die || isGameOver() || isAsleepForGood()) co_return;
        co_await nextFrame();
    }
}

// Hurts the player by touch. isAttack means that the touch is armed: it is cleared here and set
// again by delayTakeDamage, so a player who goes in and out of the collider is not hit each time.
void Boss::onTriggerEnter(Collider& other) {
    EnemyController::onTriggerEnter(other);
    if (!other.hasTag("Player") || !isAttack || hasDied_) return;
    isAttack = false;
    run(delayTakeDamage());
    if (const Ref<HealthController> receiver = other.object().get<HealthController>()) receiver->takeHit(damage, other);
}

Routine Boss::delayTakeDamage() {
    co_await seconds(kRearmSeconds);
    isAttack = true;
}

// Runs the shared steps of dying once, however many hits arrive afterwards, so the door and the
// reward are not set off twice. Subclasses add their own through beforeDeath and afterDeath.
void Boss::characterDestroy() {
    // A trap's kill marks it dead before it gets here, so the test is of its own.
    if (std::exchange(hasDied_, true)) return;
    // Comes before the base class and the death animation, so a subclass can stop what would still
    // move or hurt.
    beforeDeath();
    EnemyController::characterDestroy();
    isDead = true;
    keys::isBossDie.set(1);
    die(kSoundDeath);
    state = State::Die;
    object().destroy(kBodySeconds);
    if (unlocksDoor()) {
        if (const Ref<LockDoor> door = LockDoor::instance.get()) door->unlock();
    }
    // A level that is lost stays lost: a knife in flight or a trap cannot win it afterwards.
    if (stageNow() != GameStage::GameOver) run(UIController::delayShowPanelReward());
    afterDeath();
}

// The knife boss and its twin.

void BossKnife::onFirstFrame() {
    EnemyController::onFirstFrame();
    canAttack = false;
    state = State::Idle;
    if (pathfinder) pathfinder->speed = speedMovement;
    fadeTo("Idle", kFade);
    run(checkDistance());
}

// Starts the loop in which bossRunBehavior and bossAttackBehavior take turns. Neither tests for
// death, so stopRoutines has to end them.
void BossKnife::wake() {
    runTask = run(bossRunBehavior());
}

// Chases the player for timeDelayAttack seconds, setting the goal anew each frame because the
// player moves, then hands over to the attack.
Routine BossKnife::bossRunBehavior() {
    if (pathfinder) pathfinder->speed = speedMovement;
    fadeTo(runState, kFade);
    state = State::Run;
    float timer = timeDelayAttack;
    while (timer > 0) {
        if (pathfinder && pathfinder->isEnabled() && playerTarget) pathfinder->setDestination(playerTarget->position());
        timer -= Time::delta();
        co_await nextFrame();
    }
    // The handle must be kept, or stopRoutines could not reach the attack.
    attackTask = run(bossAttackBehavior());
}

Routine BossKnife::bossAttackBehavior() {
    if (pathfinder) pathfinder->speed = 0;
    state = State::Attack;
    // Measured once, as the attack begins. Up to about 3.2 units away it swings, further off it
    // throws, and without a target the value is pushed past the limit to give a throw.
    const float squared =
        playerTarget ? maths::squaredLength(playerTarget->position() - object().position()) : kMeleeSquared + 1;
    fadeTo(squared <= kMeleeSquared ? meleeState : rangedState, kFade);
    float timer = kAttackSeconds;
    while (timer > 0) {
        // Turning is left to a method of its own, which lets the twin face elsewhere.
        faceWhileAttacking();
        timer -= Time::delta();
        co_await nextFrame();
    }
    runTask = run(bossRunBehavior());
}

void BossKnife::throwKnife() {
    // Six knives, 60 degrees apart, make a full ring, the first of them aimed at the player.
    for (const float offset : {0.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f}) {
        if (Object* knife = createBullet(offset)) {
            if (const Ref<BulletMagic1> magic = knife->get<BulletMagic1>()) {
                magic->damage = atLeastOne(damage);
            }
        }
    }
}

// Gives null when the boss is dead or a part or the target is unset, which the caller must test.
Object* BossKnife::createBullet(float offset) {
    if (!bullet || !attackPosition || !playerTarget || state == State::Die) return nullptr;
    const Vec3 from = attackPosition->position();
    // With the player at 90 degrees, an offset of 120 sends the knife off at 210.
    const float yaw = yawTowards(from, playerTarget->position()) + offset;
    return &instantiate(bullet, mapObject(), {.position = from, .rotation = maths::euler(0, yaw, 0)});
}

void BossKnife::stopRoutines() {
    attackTask.stop();
    runTask.stop();
}

void BossKnife::onTargetDeath() {
    EnemyController::onTargetDeath();
    state = State::Win;
    fadeTo("Idle", kFade);
    stopRoutines();
}

// Stops the loop, and sends the player's figure back to its idle pose as well.
void BossKnife::afterDeath() {
    stopRoutines();
    if (const Ref<GameManager> game = GameManager::instance.get();
        game && game->playerCharacter && game->playerCharacter->animator) {
        game->playerCharacter->animator->crossFade("Idle", kFade);
    }
}

void BossWolverine::faceWhileAttacking() {
    // It turns to the middle of the arena, not to the player.
    if (!playerTarget) return;
    const Vec3 towards = maths::flat(Vec3(0, playerTarget->position().y, 0) - object().position());
    // At the very middle there is no direction to look in, so it keeps the one it has.
    if (maths::squaredLength(towards) > 1e-8f) object().setRotation(maths::lookRotation(towards));
}

// The routines stop first, so neither can set the state or the animation again after this.
void BossWolverine::onTargetDeath() {
    stopRoutines();
    state = State::Idle;
    if (animator) animator->play("Idle");
    EnemyController::onTargetDeath();
}

void BossWolverine::beforeDeath() {
    if (const Ref<ObjectEnableCollider> cycle = object().get<ObjectEnableCollider>()) cycle->setEnabled(false);
}

// The bomber.

void BossBomber::onFirstFrame() {
    EnemyController::onFirstFrame();
    // Must come before the attack logic runs, which sets the speed to 0 and back.
    if (pathfinder) pathfinder->speed = speedMovement;
    fallAsleep();
}

void BossBomber::wake() {
    canAttack = true;
    fadeTo("Run", kFade);
}

// Once awake, either stands and faces the player within about 22.4 units or chases from further
// off.
void BossBomber::onFrame() {
    if (!canAttack) return;
    if (state == State::Die || state == State::Win || isGameOver() || isDead) {
        if (pathfinder) pathfinder->speed = 0;
        return;
    }
    if (!playerTarget) return;
    if (maths::squaredLength(playerTarget->position() - object().position()) <= kBomberReachSquared) {
        facePlayer();
        // Speed, animation and state change on entering the attack and not on each frame, which
        // would start the fade over and over.
        if (state != State::Attack) {
            if (pathfinder) pathfinder->speed = 0;
            fadeTo("Attack", kFade);
            state = State::Attack;
        }
    } else {
        // The goal follows the player on each frame, while speed and animation are again set once,
        // on the change.
        if (pathfinder && pathfinder->isEnabled()) pathfinder->setDestination(playerTarget->position());
        if (state != State::Run) {
            if (pathfinder) pathfinder->speed = speedMovement;
            fadeTo("Run", kFade);
            state = State::Run;
        }
    }
}

void BossBomber::createBomb() {
    if (state == State::Die || !playerTarget) return;
    // Drawn anew for each throw. After three single bombs the fourth throw is a volley if 3 comes
    // up; if 4 does, it is one more single and the fifth is the volley.
    const int bound = Random::inclusive(3, 4);
    if (attackTime < bound) {
        ++attackTime;
        _CreateBomb(0);
    } else {
        attackTime = 0;
        for (const float offset : {0.0f, -20.0f, 20.0f}) _CreateBomb(offset);
    }
}

// Reads playerTarget without a test, since createBomb has made one. Another caller must do the
// same.
void BossBomber::_CreateBomb(float offset) {
    if (!bombObj || !attackPosition) return;
    const Vec3 from = attackPosition->position();
    const float yaw = yawTowards(from, playerTarget->position()) + offset;
    // Under the map, so that it leaves with the game.
    Object& bomb = instantiate(bombObj, mapObject(), {.position = from, .rotation = maths::euler(0, yaw, 0)});
    if (const Ref<BulletBomb> thrown = bomb.get<BulletBomb>()) thrown->damage = atLeastOne(damage);
}

// The flame boss.

void BossFlame::onFirstFrame() {
    EnemyController::onFirstFrame();
    if (pathfinder) pathfinder->speed = speedMovement;
    fallAsleep();
}

void BossFlame::wake() {
    canAttack = true;
    // The first attack also waits the full delay after waking.
    delayTime = timeDelayAttack;
}

// Chases from about 23.5 units outwards, otherwise stands and attacks by the timer. The timer
// rests during the chase and goes on from where it was.
void BossFlame::onFrame() {
    if (!canAttack || state == State::Die || state == State::Win || isGameOver() || isDead || !playerTarget) return;
    facePlayer();
    const float squared = maths::squaredLength(playerTarget->position() - object().position());
    if (squared >= kFlameChaseSquared) {
        if (pathfinder) {
            pathfinder->speed = speedMovement;
            if (pathfinder->isEnabled()) pathfinder->setDestination(playerTarget->position());
        }
        fadeTo("Run", kFade);
        return;
    }
    if (pathfinder) pathfinder->speed = 0;
    delayTime -= Time::delta();
    if (delayTime < 0) {
        delayTime = timeDelayAttack;
        // The shot needs the player within 20 units, but the animation plays and the timer
        // restarts either way.
        if (squared <= kFlameShotSquared) shotNormal();
        fadeTo("Attack", kFade);
    }
}

void BossFlame::shotNormal() {
    if (!flameBullet || !attackPosition || !playerTarget) return;
    const Vec3 from = attackPosition->position();
    Object& flame =
        instantiate(flameBullet, mapObject(),
                    {.position = from, .rotation = maths::euler(0, yawTowards(from, playerTarget->position()), 0)});
    if (const Ref<BulletMagic1> shot = flame.get<BulletMagic1>()) shot->damage = atLeastOne(damage);
}

void BossFlame::shotAddForce() {
    if (currentGun && state != State::Die) currentGun->shotAddForce();
}

// The magic boss.

void BossMagic::onFirstFrame() {
    EnemyController::onFirstFrame();
    fallAsleep();
}

// Turns to the player, and each time the delay runs out draws one of three attacks.
void BossMagic::onFrame() {
    if (!canAttack || state == State::Die || isGameOver() || isDead) return;
    facePlayer();
    delayTime -= Time::delta();
    if (delayTime >= 0) return;
    // 1 to 50 is the first attack, 51 to 80 the second and 81 to 100 the third, so 50, 30 and 20
    // per cent. The rarer ones have longer rests: with a delay of 3 seconds, the waits are 2, 4
    // and 5.
    const int draw = Random::inclusive(1, 100);
    if (draw <= 50) {
        delayTime = timeDelayAttack - 1;
        fadeTo("Attack1", kFade);
    } else if (draw <= 80) {
        delayTime = timeDelayAttack + 1;
        fadeTo("Attack2", kFade);
        // The meteors are made at once, as the animation starts.
        createBomb2();
    } else {
        delayTime = timeDelayAttack + 2;
        fadeTo("Attack3", kFade);
    }
}

Object& BossMagic::bolt(Vec3 at, float yaw) {
    // Under the game's root, which it leaves with.
    const Ref<GameManager> game = GameManager::instance.get();
    // Without a game manager the map takes the bolt. bombObj must be set, which both callers test.
    Object& made = instantiate(bombObj, game ? Ref<Object>(game->object()) : mapObject(),
                               {.position = at, .rotation = maths::euler(0, yaw, 0)});
    if (const Ref<BulletMagic1> shot = made.get<BulletMagic1>()) shot->damage = atLeastOne(damage);
    return made;
}

void BossMagic::createBomb() {
    if (!bombObj || !attackPosition || !playerTarget || state == State::Die) return;
    shakeCamera(0.15f, 0.25f, 10, true);
    const Vec3 from = attackPosition->position();
    bolt(from, yawTowards(from, playerTarget->position()));
}

// Drops five meteors on whole units, x from -10 to 9 and z from -30 to -11. The draws are
// independent, so two may share a spot.
void BossMagic::createBomb2() {
    if (!meteorObj) return;
    const Ref<GameManager> game = GameManager::instance.get();
    for (int i = 0; i < kMeteorCount; ++i) {
        const int x = Random::inclusive(kMeteorMin.x, kMeteorMax.x);
        // The y of these two-part corners stands for z on the floor.
        const int z = Random::inclusive(kMeteorMin.y, kMeteorMax.y);
        Object& meteor = instantiate(meteorObj, game ? Ref<Object>(game->object()) : mapObject(),
                                     {.position = Vec3(x, 0.1f, z), .rotation = Quat()});
        if (const Ref<BulletMagic2> strike = meteor.get<BulletMagic2>()) strike->damage = atLeastOne(damage);
    }
}

void BossMagic::createBomb3() {
    if (!bombObj || state == State::Die) return;
    shakeCamera(0.3f, 0.75f, 10, true);
    // Ten bolts, 36 degrees apart, close the circle. They start one unit above the boss and do not
    // aim at the player.
    for (int i = 0; i < 10; ++i) bolt(object().position() + axis::up, 36.0f * i);
}

// The golem.

void BossGolem::onCreate() {
    EnemyController::onCreate();
    if (pathfinder) pathfinder->speed = speedMovement + Random::range(3, 5);
}

void BossGolem::onFirstFrame() {
    EnemyController::onFirstFrame();
    state = State::Idle;
    fadeTo("Idle", kFade);
    characterMove(Vec3(0));
}

// Ignores the direction it is given and starts the watch for the player.
void BossGolem::characterMove(Vec3) {
    run(checkDistance());
}

void BossGolem::wake() {
    chaseTask = run(chaseBehavior());
    fadeTo("Run", kFade);
}

// Runs after the player until the timer falls below zero, then starts attackBehavior, which starts
// this again. The speed is drawn anew for each chase.
Routine BossGolem::chaseBehavior() {
    float timer = timeDelayAttack;
    if (pathfinder) pathfinder->speed = speedMovement + Random::range(3, 5);
    fadeTo("Run", kFade);
    while (hasTarget && timer >= 0) {
        timer -= Time::delta();
        if (state == State::Die || isGameOver()) co_return;
        state = State::Run;
        if (pathfinder && pathfinder->isEnabled() && playerTarget) pathfinder->setDestination(playerTarget->position());
        co_await nextFrame();
    }
    // The loop also ends when the target is lost, and then no attack follows.
    if (!hasTarget) co_return;
    attackTask = run(attackBehavior());
}

// Winds up, dashes at the player and rests before the next chase.
Routine BossGolem::attackBehavior() {
    if (pathfinder) pathfinder->speed = 0;
    float windUp = 0;
    // Beyond 1 unit it shows its skill and winds up for a second. Closer in it picks one of three
    // attacks and has no wind-up.
    if (distanceToPlayer() > 1) {
        if (animator) animator->play("Skill");
        windUp = 1;
    } else if (animator) {
        animator->play("Attack" + std::to_string(Random::inclusive(0, 2)));
    }
    // Goes round at least once, so that even without a wind-up the boss turns to the player before
    // it dashes.
    do {
        windUp -= Time::delta();
        facePlayer();
        co_await nextFrame();
    } while (windUp >= 0);
    if (dashFx) dashFx->play();
    // The goal is where the player stands now, so one who moves within the quarter of a second can
    // get clear.
    if (playerTarget) dash_ = tween::move(object(), playerTarget->position(), 0.25f);
    // Counts from the start of the dash, which leaves about three quarters of a second of rest.
    co_await seconds(1);
    chaseTask = run(chaseBehavior());
}

void BossGolem::onTriggerEnter(Collider& other) {
    EnemyController::onTriggerEnter(other);
    // isCheckAttack blocks further hits until resetAttack clears it half a second later.
    if (!other.hasTag("Player") || isCheckAttack || state == State::Die) return;
    isCheckAttack = true;
    run(resetAttack());
    playSound(kSoundHurt);
    if (healthController) healthController->takeDamage(damage);
}

Routine BossGolem::resetAttack() {
    co_await seconds(0.5f);
    isCheckAttack = false;
}

void BossGolem::stopRoutines() {
    attackTask.stop();
    chaseTask.stop();
}

void BossGolem::onTargetDeath() {
    state = State::Idle;
    if (animator) animator->play("Idle");
    stopRoutines();
    // The dash is a tween and not part of the routine, so stopping the routines would leave it
    // moving.
    dash_.kill();
    EnemyController::onTargetDeath();
}

void BossGolem::beforeDeath() {
    if (const Ref<ObjectEnableCollider> cycle = object().get<ObjectEnableCollider>()) cycle->setEnabled(false);
    stopRoutines();
    dash_.kill();
}

// The spear boss.

void BossSpear::onCreate() {
    EnemyController::onCreate();
    if (pathfinder) pathfinder->speed = speedMovement;
    // Kept aside, because the attack sets the pathfinder's speed to 0 and checkDistanceAttack
    // needs the value to restore it.
    speed = speedMovement;
}

void BossSpear::onFirstFrame() {
    EnemyController::onFirstFrame();
    state = State::Idle;
    characterMove(Vec3(0));
}

void BossSpear::characterMove(Vec3) {
    run(updatePathFinder());
}

// Looks again every 0.65 seconds instead of each frame, sets a goal near the player and tries an
// attack. It ends for good when the target is lost, the boss dies or the game is over.
Routine BossSpear::updatePathFinder() {
    while (true) {
        if (!hasTarget) co_return;
        if (state == State::Die) {
            if (pathfinder) pathfinder->speed = 0;
            co_return;
        }
        if (isGameOver()) {
            fadeTo("Idle", kFade);
            if (pathfinder) pathfinder->speed = 0;
            co_return;
        }
        if (playerTarget && distanceToPlayer() <= fovDistance) {
            const Vec3 off = playerTarget->position() - object().position();
            // Normalising a zero vector would divide by zero, so a boss on the player's spot gets
            // no direction.
            const Vec3 way = glm::length(off) <= 1e-5f ? Vec3(0) : maths::normalised(off);
            // Stops short of the player on the line between them: with a radius of 0.5 and a
            // threshold of 2, the goal lies 2 units in front.
            const Vec3 goal = playerTarget->position() - way * (targetColRadius * 2 + attackDistanceThreshold * 0.5f);
            if (pathfinder && pathfinder->isEnabled()) pathfinder->setDestination(goal);
            state = State::Run;
            if (animator) animator->play("Run");
            checkDistanceAttack();
        }
        co_await seconds(0.65f);
    }
}

void BossSpear::checkDistanceAttack() {
    // Here timeDelayAttack is a moment on the clock and not a span. Until it has passed, the
    // method returns with the speed untouched, so after a stab the boss stays where it is.
    if (static_cast<float>(Time::now()) <= timeDelayAttack || !playerTarget) return;
    const Vec3 off = playerTarget->position() - object().position();
    // Reach is about 6.7 units. The flag adds a second wait of two seconds, so stabs are never
    // closer together than the longer of that and timeBetweenAttacks.
    if (maths::squaredLength(off) < kSpearReachSquared && isStabReady_) {
        if (pathfinder) pathfinder->speed = 0;
        facePlayer();
        timeDelayAttack = static_cast<float>(Time::now()) + timeBetweenAttacks;
        playSound(kSoundMelee);
        if (animator) animator->play("Attack");
        isStabReady_ = false;
        run(delayAttack());
    } else if (pathfinder) {
        pathfinder->speed = speed;
    }
}

Routine BossSpear::delayAttack() {
    co_await seconds(2);
    isStabReady_ = true;
}

// The ninja.

void BossNinja::onFirstFrame() {
    EnemyController::onFirstFrame();
    state = State::Idle;
}

void BossNinja::onFrame() {
    if (distanceToPlayer() <= fovDistance) {
        if (state == State::Die && isGameOver()) {
            tween::kill(object());
            state = State::Idle;
        } else if (!isStarted_ && state != State::Die) {
            // The moves start one another from here on, so the chain must be started just once.
            isStarted_ = true;
            moveToPoint();
        }
    }
    // throwDart sets this state, and the turning lasts for as long as it waits.
    if (state == State::Attack) facePlayer();
}

// Steps one place back or forwards at random and wraps round: with four points, back from 0 is 3
// and on from 3 is 0. The list must not be empty, which moveToPoint tests.
int BossNinja::pathIndex() {
    const int count = static_cast<int>(pathMove.size());
    if (Random::inclusive(0, 1) == 1) {
        pointIndex = pointIndex == 0 ? count - 1 : pointIndex - 1;
    } else {
        pointIndex = pointIndex >= count - 1 ? 0 : pointIndex + 1;
    }
    // Cycles through 0, 1 and 2, and 2 means a dash, so one move in three is a dash.
    dashIndex = dashIndex >= 2 ? 0 : dashIndex + 1;
    return pointIndex;
}

Vec3 BossNinja::getPos() const {
    return object().parent() ? object().parent()->position() : Vec3(0);
}

// Runs or dashes to the next point. A run starts the following move when it is complete; a dash
// throws first, and throwDart then calls this again.
void BossNinja::moveToPoint() {
    if (isDead || pathMove.empty()) return;
    if (animator) animator->resetTrigger("dash");
    const Ref<Object> point = pathMove[pathIndex()];
    if (!point) return;
    const Vec3 target = point->position();
    // It faces the point that it runs to.
    tween::lookAtLevel(object(), target, 0.12f);
    const bool isDash = dashIndex == 2;
    // Used as the length of the move in seconds, so a larger value makes this boss slower.
    float duration = speedMovement;
    Ease ease = Ease::Linear;
    if (isDash) {
        duration = timeDash;
        if (animator) animator->play("Dash");
        ease = Ease::InOutQuad;
    } else {
        fadeTo("Run", kFade);
    }
    // The delay equals the time of the turn, so the boss faces the point before it sets off.
    tween::move(object(), target, duration)
        .delay(0.12f)
        .ease(ease)
        .onStart({this,
                  [this, isDash] {
                      if (isDash && dashFx) dashFx->play();
                  }})
        .onComplete({this, [this, isDash] {
                         if (isDash) {
                             run(throwDart());
                         } else {
                             moveToPoint();
                         }
                     }});
}

Routine BossNinja::throwDart() {
    if (isDead) co_return;
    state = State::Attack;
    co_await seconds(0.16f);
    if (animator) animator->setTrigger("atk");
    co_await seconds(2.1f);
    // The boss may have died during the wait, and must not set off again.
    if (isDead) co_return;
    state = State::Run;
    moveToPoint();
}

// Sends a dart from each point that is set, with a speed of its own from 15 to 19, so a volley
// spreads out in flight.
void BossNinja::attack() {
    const Ref<CreateController> factory = CreateController::instance.get();
    if (!factory || !dartPrefab || state == State::Die) return;
    for (const Ref<Object>& point : positionAttack) {
        if (!point) continue;
        const Ref<Darts> dart = factory->createBulletDarts(dartPrefab, *point, object());
        if (!dart) continue;
        dart->speed = static_cast<float>(Random::inclusive(15, 19));
        dart->damage = static_cast<float>(atLeastOne(damage));
    }
}

// The nova bosses.

void BossNova::onFirstFrame() {
    fadeTo("Idle", kFade);
    EnemyController::onFirstFrame();
    // The attack fires from the gun's own muzzles.
    if (currentGun) positionAttack = currentGun->projectileSpawn;
}

void BossNova::checkDistanceAttack() {
    if (isGameOver() || distanceToPlayer() > fovDistance || state == State::Die) return;
    state = State::Attack;
    facePlayer();
    characterAttack();
}

void BossNovaSuper::onFirstFrame() {
    fadeTo("Idle", kFade);
    EnemyController::onFirstFrame();
    if (currentGun) positionAttack = currentGun->projectileSpawn;
    if (pathfinder) pathfinder->speed = speedMovement;
    // The same handle holds the watch now and the attack cycle later, so stopping it ends
    // whichever is running.
    movementTask = run(checkDistance());
}

void BossNovaSuper::wake() {
    movementTask = run(startAttack());
}

// One round: run across the arena, turn to the player, attack, rest a second and start over.
Routine BossNovaSuper::startAttack() {
    if (isGameOver() || !hasTarget) co_return;
    co_await nextFrame();
    canAttack = true;
    state = State::Run;
    const Vec3 here = object().position();
    float limit = 0;
    // Heads for the other half of the floor. From x = 5 a draw of -10 leads to -5; from -2 a draw
    // of 14 would lead to 12 and is held at 9.
    if (here.x > 0) {
        randomDistance = Random::range(-16, -7);
        limit = kNovaSuperMin.x;
    } else {
        randomDistance = Random::range(7, 16);
        limit = kNovaSuperMax.x;
    }
    // Leftwards it goes no further than the left limit, rightwards no further than the right.
    const float x = here.x > 0 ? std::max(here.x + randomDistance, limit) : std::min(here.x + randomDistance, limit);
    // Depth changes by a little, from 5 less to 3 more, and stays between -23 and 2.
    const float z = std::clamp(here.z + Random::range(-5, 3), kNovaSuperMin.y, kNovaSuperMax.y);
    const Vec3 target(x, here.y, z);
    // It faces where it runs.
    tween::lookAtLevel(object(), target, 0.3f);
    // Time is distance over speed: 12 units at speed 6 take 2 seconds. The floor of 0.1 prevents a
    // division by zero.
    const float runTime = glm::distance(here, target) / std::max(0.1f, speedMovement);
    tween::move(object(), target, runTime).delay(0.15f).ease(Ease::Linear);
    // Matches the delay of the move, so the running animation begins with the motion.
    co_await seconds(0.15f);
    fadeTo("Run", kFade);
    // Waits out the move itself, so that the attack comes after the boss has arrived.
    co_await seconds(runTime);
    if (playerTarget) tween::lookAtLevel(object(), playerTarget->position(), 0.12f);
    co_await seconds(0.12f);
    characterAttack();
    co_await seconds(1);
    // Starts the next round as a new routine and keeps its handle in place of this one's.
    if (!isGameOver() && hasTarget) movementTask = run(startAttack());
}

void BossNovaSuper::characterAttack() {
    state = State::Attack;
    EnemyController::attack(positionAttack, {});
}

void BossNovaSuper::onTargetDeath() {
    if (animator) animator->play("Idle");
    movementTask.stop();
    // The move runs apart from the routine, and would carry the boss on to its goal.
    tween::kill(object());
    EnemyController::onTargetDeath();
}

void BossNovaSuper::afterDeath() {
    movementTask.stop();
    tween::kill(object());
}

}  // namespace funfair::brawler
