/*
 * Drives the ordinary enemies, which wait for the player to come into range, then chase, throw,
 * shoot, lunge or dash. Frame callbacks and long-running routines steer each one through a shared
 * `state`, and since a routine can wake after its enemy has died, the routines test that state
 * before acting. The characterDestroy overrides follow one pattern: return if already in Die, call
 * the base, mark the enemy dead, then remove the object at once or after a short delay. The chest
 * stands apart, with its own health count and no chase.
 */
#include "games/brawler/enemies.h"

#include "engine/physics/physics.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/hud.h"
#include "games/brawler/layers.h"
#include "games/brawler/map.h"
#include "games/brawler/pooling.h"
#include "games/brawler/projectiles.h"

namespace funfair::brawler {
namespace {

constexpr float kFade = 0.1f;
constexpr float kBombScale = 0.75f;
constexpr float kBombSpeedPerUnit = 1.5f;
constexpr float kLungeReach = 5;
constexpr float kBlowUpReach = 2.5f;
constexpr float kBurstHeight = 0.2f;
constexpr float kKamikazeBurstScale = 2;

void setSpeed(const Ref<NavAgent>& agent, float speed) {
    if (agent) agent->speed = speed;
}

// A disabled agent is skipped as well as an absent one, so callers need not check either.
void setDestination(const Ref<NavAgent>& agent, Vec3 point) {
    if (agent && agent->isEnabled()) agent->setDestination(point);
}

/// Switches off every collider of a fallen enemy, its spikes too.
void disarm(Object& body) {
    for (const Ref<Collider>& collider : body.getAllInChildren<Collider>()) collider->setEnabled(false);
}

}  // namespace

// The bomb thrower and the doctor.

void EnemyBombController::onFirstFrame() {
    EnemyController::onFirstFrame();
    setSpeed(pathfinder, speedMovement);
    canAttack = false;
    state = State::Idle;
    fadeTo("Idle", 0);
    run(checkDistance());
}

// Polls once a frame and ends for good once the player is within fovDistance. canAttack is not
// cleared again after that, so the thrower stays awake even if the player moves away.
Routine EnemyBombController::checkDistance() {
    while (true) {
        if (distanceToPlayer() <= fovDistance) {
            canAttack = true;
            co_return;
        }
        if (!hasTarget || state == State::Die || isGameOver()) co_return;
        co_await nextFrame();
    }
}

void EnemyBombController::onFrame() {
    // Sight is needed only until the first active frame sets isFindPlayer; from then on the chase
    // goes on without it. While this branch returns, attackTimer does not advance either.
    if (state == State::Die || isGameOver() || isDead || (!seesTarget() && !isFindPlayer)) {
        setSpeed(pathfinder, 0);
        return;
    }
    if (canAttack) {
        isFindPlayer = true;
        const bool isNear = distanceToPlayer() < minDistance && seesTarget();
        setSpeed(pathfinder, isNear || state == State::Attack ? 0 : speedMovement);
        // This may switch the state to Attack, so the state is tested only afterwards; otherwise
        // Idle or Run would replace the throw animation in the same frame. The agent's speed was
        // set above, so it drops to 0 for the throw on the next frame.
        attackBehavior();
        if (state == State::Attack) {
            facePlayer();
        } else if (isNear) {
            if (state != State::Idle) {
                fadeTo("Idle", 0);
                state = State::Idle;
            }
            facePlayer();
        } else if (state != State::Run) {
            fadeTo("Run", 0);
            state = State::Run;
        }
        if (playerTarget) setDestination(pathfinder, playerTarget->position());
    }
    attackTimer += Time::delta();
}

// Starts a throw when the way straight ahead is open: the ray, raised off the ground, must hit
// nothing or meet the player first. attackTimer starts at 100, so the first throw has no wait
// unless timeDelayAttack is that long.
void EnemyBombController::attackBehavior() {
    if (state == State::Die || isGameOver() || isDead) {
        setSpeed(pathfinder, 0);
        if (animator) animator->play("Idle");
        return;
    }
    const Vec3 from = object().position() + axis::up;
    const std::optional<RayHit> hit = physics::raycast({from, object().forward()}, physics::kUnlimited, aimFilter());
    const bool isClear = !hit || hit->collider->hasTag("Player");
    if (!isClear || attackTimer <= timeDelayAttack || state == State::Attack) return;
    facePlayer();
    fadeTo("Attack", Random::range(0.1f, 0.25f));
    state = State::Attack;
    run(createBomb());
    // Counted from the start of the throw, not from the release of the bomb, so the wind-up is
    // part of the delay.
    attackTimer = 0;
}

// Holds the Attack state for the whole throw, which blocks a second one: 0.81 s of wind-up plus
// 0.4 s makes 1.21 s, or 0.91 s for the doctor.
Routine EnemyBombController::createBomb() {
    co_await seconds(windUp);
    _CreateBomb(0);
    co_await seconds(0.4f);
    // Without this test, a thrower killed during the throw would have its Die state overwritten by
    // Idle or Run.
    if (state == State::Die) co_return;
    if (distanceToPlayer() < minDistance) {
        fadeTo("Idle", 0);
        state = State::Idle;
    } else {
        fadeTo("Run", 0);
        state = State::Run;
    }
}

void EnemyBombController::_CreateBomb(float offset) {
    if (state == State::Die || !bombObj || !playerTarget) return;
    const Vec3 from = attackPosition ? attackPosition->position() : object().position() + axis::up;
    Object& bomb = instantiate(bombObj, mapObject(), {.position = from, .rotation = Quat()});
    if (!isDoctor) bomb.setLocalScale(kBombScale);
    bomb.lookAt(playerTarget->position());
    // Keeps only the yaw that lookAt found, so the bomb stays level even when the player stands
    // higher or lower. The offset turns it sideways from that line.
    bomb.setEuler({0, bomb.euler().y + offset, 0});
    if (const Ref<BulletBomb2> flying = bomb.get<BulletBomb2>()) {
        // A bomb that is thrown always hurts, however weak its thrower.
        flying->damage = isDoctor ? 0 : std::max(1, maths::truncate(damage));
        // The speed grows with the distance at the moment of the throw: 6 for a player 4 units
        // away, 12 for one 8 units away.
        flying->speed = kBombSpeedPerUnit * distanceToPlayer();
    }
    // Remembers the latest bomb so that characterDestroy can set it off when the thrower dies.
    obj = bomb;
}

void EnemyBombController::onTargetDeath() {
    EnemyController::onTargetDeath();
    state = State::Idle;
    if (animator) animator->play("Idle");
}

void EnemyBombController::characterDestroy() {
    if (state == State::Die) return;
    EnemyController::characterDestroy();
    die(kSoundDeath);
    isDead = true;
    state = State::Die;
    object().destroy(3);
    if (obj) {
        if (const Ref<BulletBomb2> flying = obj->get<BulletBomb2>()) flying->explode();
    }
}

// Calls the EnemyController version directly and not the bomb thrower's, which would set Die and
// schedule removal after 3 seconds. Here the flask bursts before die() runs, and the body goes
// after 2.
void EnemyDoctorController::characterDestroy() {
    if (state == State::Die) return;
    EnemyController::characterDestroy();
    isDead = true;
    state = State::Die;
    if (obj) {
        if (const Ref<BulletBomb2> flying = obj->get<BulletBomb2>()) flying->explode();
    }
    die(kSoundDeath);
    object().destroy(2);
}

// The knife chaser and the heavy chaser.

void EnemyKnifeController::onCreate() {
    EnemyController::onCreate();
    // Drawn once per enemy, so chasers of one kind run at different paces: a speedMovement of 3
    // gives anything from 3 to 10.5.
    setSpeed(pathfinder, speedMovement + Random::range(0, 7.5f));
}

void EnemyTankerController::onCreate() {
    EnemyController::onCreate();
    setSpeed(pathfinder, speedMovement + Random::range(0.25f, 2));
}

void EnemyKnifeController::onFirstFrame() {
    EnemyController::onFirstFrame();
    state = State::Idle;
    characterMove(Vec3(0));
}

// The argument is ignored, as the target is always the player. Stopping the earlier routine first
// keeps a repeated call from leaving two chase loops running.
void EnemyKnifeController::characterMove(Vec3) {
    path_.stop();
    path_ = run(updatePathFinder());
}

// Re-aims and tries to hit once every `period` seconds, not every frame. The loop ends when the
// target is lost or the enemy dies; when the player is merely out of range it keeps polling.
Routine EnemyKnifeController::updatePathFinder() {
    while (true) {
        if (!hasTarget) {
            if (isGameOver()) {
                characterIdle();
                setSpeed(pathfinder, 0);
            }
            co_return;
        }
        if (state == State::Die) {
            setSpeed(pathfinder, 0);
            co_return;
        }
        if (distanceToPlayer() <= fovDistance && !isGameOver()) {
            const bool wasRunning = state == State::Run;
            state = State::Run;
            const Vec3 there = playerTarget->position();
            const Vec3 towards = there - object().position();
            // Aims one unit short of the player on the line between them: from x = 0 towards a
            // player at x = 5 the goal is x = 4. When the two almost coincide there is no
            // direction to normalise, so the player's own point is used.
            setDestination(pathfinder, glm::length(towards) < 1e-5f ? there : there - maths::normalised(towards));
            if (!wasRunning && animator) animator->play("Run");
            checkDistanceAttack();
        }
        co_await seconds(period);
    }
}

// Here timeDelayAttack holds the clock time after which the next hit is allowed, not a duration. A
// hit at 10 s with timeBetweenAttacks at 1.5 blocks further hits until 11.5 s has passed.
void EnemyKnifeController::checkDistanceAttack() {
    if (Time::sinceStart() <= timeDelayAttack || !healthController) return;
    // Compares squared distances, so a reachSquared of 2 means about 1.41 units and the heavy
    // chaser's 3 about 1.73. Both exceed the one-unit gap that the path leaves, so a chaser that
    // arrives can hit.
    if (maths::squaredLength(playerTarget->position() - object().position()) >= reachSquared) return;
    timeDelayAttack = static_cast<float>(Time::sinceStart()) + timeBetweenAttacks;
    if (isHeavy) {
        healthController->takeDamage(damage);
        fadeTo("StandAttack", kFade);
        playSound(kSoundMelee);
    } else {
        playSound(kSoundMelee);
        fadeTo("Attack", kFade);
        healthController->takeDamage(damage);
    }
}

void EnemyKnifeController::characterDestroy() {
    if (state == State::Die) return;
    EnemyController::characterDestroy();
    isDead = true;
    state = State::Die;
    die(kSoundDeath);
    object().destroy();
}

// Skips the knife chaser's version, which destroys the object at once, so that the body can stay
// for another 0.25 s.
void EnemyTankerController::characterDestroy() {
    if (state == State::Die) return;
    EnemyController::characterDestroy();
    isDead = true;
    state = State::Die;
    die(kSoundDeath);
    object().destroy(0.25f);
}

// The lunger.

void EnemyGrabController::onCreate() {
    EnemyController::onCreate();
    setSpeed(pathfinder, speedMovement + Random::range(3, 5));
}

void EnemyGrabController::onFirstFrame() {
    EnemyController::onFirstFrame();
    state = State::Idle;
    characterIdle();
    characterMove(Vec3(0));
}

// Moving and attacking are one cycle for this enemy: this call starts the wait for the player,
// which hands over to chaseBehavior, which in turn alternates with attackBehavior.
void EnemyGrabController::characterMove(Vec3) {
    checkDistanceAttack();
}

void EnemyGrabController::checkDistanceAttack() {
    run(checkDistance());
}

Routine EnemyGrabController::checkDistance() {
    while (true) {
        if (distanceToPlayer() <= fovDistance || isDead) {
            run(chaseBehavior());
            co_return;
        }
        if (!hasTarget || state == State::Die || isGameOver()) co_return;
        co_await nextFrame();
    }
}

// Chases for timeDelayAttack seconds, used here as a duration, then tries a lunge. Setting the
// speed at the start matters, because a lunge leaves the agent at 0.
Routine EnemyGrabController::chaseBehavior() {
    float timer = timeDelayAttack;
    setSpeed(pathfinder, speedMovement + Random::range(3, 5));
    fadeTo("Run", kFade);
    while (hasTarget && timer >= 0) {
        timer -= Time::delta();
        if (state == State::Die || isGameOver()) co_return;
        state = State::Run;
        setDestination(pathfinder, playerTarget->position());
        co_await nextFrame();
    }
    run(attackBehavior());
}

Routine EnemyGrabController::attackBehavior() {
    if (state == State::Die || isGameOver()) co_return;
    if (distanceToPlayer() <= kLungeReach) {
        // The agent is halted so that it does not pull against the tween that moves the body.
        setSpeed(pathfinder, 0);
        fadeTo("Attack", kFade);
        facePlayer();
        // The goal is the player's position at this instant, so a player who moves on within the
        // 0.2 s can escape the lunge. The one-second wait covers the tween and leaves about 0.8 s
        // of rest.
        tweenMove = tween::move(object(), playerTarget->position(), 0.2f);
        co_await seconds(1);
    } else {
        co_await seconds(0.1f);
    }
    // A hit switches this collider off. It may come back here before the 0.75 s pause after the
    // hit is over, but isTakeDamage still refuses a second hit until then.
    if (colliderObj) colliderObj->setEnabled(true);
    run(chaseBehavior());
}

void EnemyGrabController::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Player") || isTakeDamage || state == State::Die) return;
    isTakeDamage = true;
    if (colliderObj) colliderObj->setEnabled(false);
    playSound(kSoundHurt);
    if (healthController) healthController->takeDamage(damage);
    run(onlyOneTakeDamage());
}

Routine EnemyGrabController::onlyOneTakeDamage() {
    co_await seconds(0.75f);
    isTakeDamage = false;
    // The state is tested so that a dead lunger's collider is not switched on again.
    if (colliderObj && state != State::Die) colliderObj->setEnabled(true);
}

void EnemyGrabController::onTargetDeath() {
    state = State::Idle;
    if (animator) animator->play("Idle");
    EnemyController::onTargetDeath();
    // Repeated after the base call, so the lunger ends up in Idle whatever that call did to the
    // state or the animation.
    state = State::Idle;
    if (animator) animator->play("Idle");
}

void EnemyGrabController::characterDestroy() {
    if (state == State::Die) return;
    EnemyController::characterDestroy();
    // Stops a lunge that is still under way before its object is destroyed.
    tweenMove.kill();
    isDead = true;
    state = State::Die;
    die(kSoundDeath);
    object().destroy();
}

// The kamikaze.

void EnemyBonusController::onCreate() {
    EnemyController::onCreate();
    setSpeed(pathfinder, speedMovement + Random::range(0, 2.5f));
}

void EnemyBonusController::onFirstFrame() {
    EnemyController::onFirstFrame();
    state = State::Idle;
}

void EnemyBonusController::onFrame() {
    // The flag makes this a single start: the homing routine is launched on the first frame after
    // the stage leaves Ready.
    if (isStartGame && stageNow() != GameStage::Ready) {
        isStartGame = false;
        run(moveRandom());
    }
}

Routine EnemyBonusController::moveRandom() {
    while (true) {
        if (!hasTarget || stageNow() != GameStage::Start) co_return;
        timeLeft -= Time::delta();
        // timeLeft is 0 by default, so the first pass already heads for the player.
        if (timeLeft <= 0) {
            if (state == State::Die) {
                setSpeed(pathfinder, 0);
                co_return;
            }
            if (animator) animator->play("Run");
            setDestination(pathfinder, playerTarget->position());
            // Reaching the player goes through the same death as being shot, so the burst below
            // appears in both cases.
            if (distanceToPlayer() <= kBlowUpReach && state != State::Die) characterDestroy();
            timeLeft = 0.1f;
        } else if (state == State::Die || isGameOver()) {
            setSpeed(pathfinder, 0);
            co_return;
        }
        co_await seconds(0.1f);
    }
}

void EnemyBonusController::characterDestroy() {
    if (state == State::Die) return;
    EnemyController::characterDestroy();
    isDead = true;
    state = State::Die;
    playSound(kSoundBomb);
    if (bombExplosion) {
        const Vec3 at = object().position();
        // Spawned under the map and not under the enemy, which is destroyed a few lines below. The
        // burst keeps the enemy's x and z but sits at a fixed height.
        Object& burst =
            instantiate(bombExplosion, mapObject(), {.position = Vec3(at.x, kBurstHeight, at.z), .rotation = Quat()});
        burst.setLocalScale(kKamikazeBurstScale);
    }
    die(kSoundDeath);
    object().destroy();
}

// The turret.

void EnemyShooterController::onFirstFrame() {
    characterIdle();
    EnemyController::onFirstFrame();
}

// Runs every frame and keeps no timer of its own, so it calls characterAttack on each frame that
// the player is in range and in sight.
void EnemyShooterController::checkDistanceAttack() {
    if (isGameOver() || state == State::Die) return;
    if (distanceToPlayer() > fovDistance || !seesTarget()) return;
    state = State::Attack;
    facePlayer();
    characterAttack();
}

void EnemyShooterController::characterDestroy() {
    if (state == State::Die) return;
    EnemyController::characterDestroy();
    isDead = true;
    state = State::Die;
    die(kSoundDeath);
    object().destroy(2);
}

// The roaming shooter.

void EnemyNova::onFirstFrame() {
    EnemyController::onFirstFrame();
    canAttack = false;
    state = State::Idle;
    fadeTo("Idle", 0);
    // The two markers are read once, in world space, so moving them later does not shift the
    // rectangle. A missing marker puts its corner at the enemy's own position.
    minPos = minPosLocal ? minPosLocal->position() : object().position();
    maxPos = maxPosLocal ? maxPosLocal->position() : object().position();
}

// Alternates between standing to shoot and running to a new point. characterAttack leads to
// switchToMoving, which sets isMoving a second later; arriving within 0.1 of `des` clears it, and
// the next frame with the player in view attacks again.
void EnemyNova::onFrame() {
    if (state == State::Die || isGameOver() || isDead) {
        setSpeed(pathfinder, 0);
        return;
    }
    canAttack = distanceToPlayer() <= fovDistance && seesTarget();
    if (canAttack) {
        if (isMoving) {
            if (state != State::Run) {
                state = State::Run;
                setSpeed(pathfinder, speedMovement);
                fadeTo("Run", 0);
            }
            if (glm::distance(object().position(), des) <= 0.1f) isMoving = false;
        } else if (state != State::Attack) {
            state = State::Attack;
            setSpeed(pathfinder, 0);
            characterAttack();
        }
        // While it stands to shoot, its own position is the destination, so the agent has nowhere
        // to go.
        setDestination(pathfinder, isMoving ? des : object().position());
    } else if (state != State::Idle && timer > 1) {
        setSpeed(pathfinder, 0);
        state = State::Idle;
        characterIdle();
    }
    timer += Time::delta();
}

void EnemyNova::characterIdle() {
    fadeTo("Idle", 0.5f);
}

void EnemyNova::characterAttack() {
    timer = 0;
    facePlayer();
    fadeTo("Shot", kFade);
    run(delayShot());
    run(delayTimeAttack());
    run(switchToMoving());
}

Routine EnemyNova::switchToMoving() {
    co_await seconds(1);
    // Nothing waits between these two lines, so onFrame cannot see isMoving set with the previous
    // destination.
    isMoving = true;
    calculateNewDestination();
}

// Picks one axis at random and stays in the outer quarter of the half it already stands in, while
// the other axis is free over its whole range. With z from 0 to 8 the middle is 4: from z = 6 the
// new z lies between 6 and 8, from z = 2 between 0 and 2. The height is kept.
void EnemyNova::calculateNewDestination() {
    const Vec3 here = object().position();
    Vec3 next = here;
    if (Random::below(0, 2) == 1) {
        const float mid = (minPos.z + maxPos.z) / 2;
        next.z = here.z > mid ? Random::range((mid + maxPos.z) / 2, maxPos.z)
                              : Random::range(minPos.z, (mid + minPos.z) / 2);
        next.x = Random::range(minPos.x, maxPos.x);
    } else {
        const float mid = (minPos.x + maxPos.x) / 2;
        next.x = here.x > mid ? Random::range((mid + maxPos.x) / 2, maxPos.x)
                              : Random::range(minPos.x, (mid + minPos.x) / 2);
        next.z = Random::range(minPos.z, maxPos.z);
    }
    des = next;
}

void EnemyNova::onTargetDeath() {
    EnemyController::onTargetDeath();
    state = State::Idle;
    if (animator) animator->play("Idle");
}

void EnemyNova::characterDestroy() {
    if (state == State::Die) return;
    EnemyController::characterDestroy();
    isDead = true;
    state = State::Die;
    die(kSoundDeath);
    object().destroy(3);
}

// The charger.

void EnemyCharge::onFirstFrame() {
    EnemyController::onFirstFrame();
    canAttack = false;
    state = State::Idle;
    fadeTo("Idle", 0);
    isMoving = false;
}

// Cycles between turning in Attack and dashing in Run. switchToMoving ends the turn by setting
// isMoving, and the end of the dash clears it. The dash itself is a tween started once, on entry
// to Run.
void EnemyCharge::onFrame() {
    if (state == State::Die || isGameOver() || isDead) {
        setSpeed(pathfinder, 0);
        return;
    }
    canAttack = distanceToPlayer() <= fovDistance && seesTarget();
    if (canAttack && isMoving && state != State::Run) {
        state = State::Run;
        const Vec3 here = object().position();
        const Vec3 ahead = maths::normalised(maths::flat(object().forward()));
        const std::optional<RayHit> hit =
            physics::raycast({here + axis::up * 0.5f, ahead}, dashRange, QueryFilter(layerMask).solidOnly());
        // Stops 2 units short of an obstacle: a wall 6 units ahead gives a dash of 4, and an open
        // way gives the full dashRange.
        Vec3 goal = hit ? Vec3(hit->point.x, here.y, hit->point.z) - ahead * 2.0f : here + ahead * dashRange;
        goal.y = here.y;
        const float length = glm::distance(goal, here);
        if (length > 0.3f) {
            fadeTo("Run", 0);
            // Dividing the length by the speed keeps the pace equal for long and short dashes: 8
            // units at speed 4 take 2 s. The 0.1 floor guards against a speed of zero.
            cor = tween::move(object(), goal, length / std::max(speedMovement, 0.1f))
                      .ease(Ease::Linear)
                      .onComplete({this, [this] {
                                       isMoving = false;
                                       isMove = true;
                                   }});
        } else {
            isMoving = false;
            // With 0.3 units or less to go there is no dash. isMove then tells the next turn not
            // to fade to Idle, since Run was never shown.
            isMove = false;
        }
    } else if (canAttack && !isMoving) {
        if (state != State::Attack) {
            state = State::Attack;
            if (isMove) fadeTo("Idle", 0);
            run(switchToMoving());
        }
        if (playerTarget) {
            const Vec3 towards = maths::flat(playerTarget->position() - object().position());
            if (maths::squaredLength(towards) > 1e-8f) {
                // Covers a fixed share of the remaining angle each frame. With timeRotate at 0.8
                // the share is 0.64, so a gap of 90 degrees shrinks to about 32 after one frame.
                // The test above skips a player at the same flat position, where there is no
                // direction to face.
                object().setRotation(
                    maths::slerp(object().rotation(), maths::lookRotation(towards), std::min(1.0f, timeRotate * 0.8f)));
            }
        }
    } else if (!canAttack && state != State::Idle && !(isMoving && state == State::Run)) {
        setSpeed(pathfinder, 0);
        state = State::Idle;
        characterIdle();
    }
}

Routine EnemyCharge::switchToMoving() {
    co_await seconds(timeRotate);
    isMoving = true;
}

void EnemyCharge::onTargetDeath() {
    EnemyController::onTargetDeath();
    state = State::Idle;
    if (animator) animator->play("Idle");
}

void EnemyCharge::characterDestroy() {
    if (state == State::Die) return;
    EnemyController::characterDestroy();
    isDead = true;
    state = State::Die;
    // The body stays for 2 more seconds, so the dash is stopped and the colliders are switched
    // off, or its spikes could go on hurting the player.
    cor.kill();
    disarm(object());
    die(kSoundDeath);
    object().destroy(2);
}

// The chest.

void EnemyChest::onCreate() {
    currentHealth = maxHealt;
    if (!animator) animator = object().getInChildren<Animator>(Search::IncludeInactive);
    if (!colliderObj) colliderObj = object().get<Collider>();
}

void EnemyChest::onTriggerEnter(Collider& other) {
    if (!other.hasTag("Bullet")) return;
    if (animator) animator->play("FXD_Vali");
    // Each bullet counts for hitDamage, whatever its own strength: the default 1 against 5 health
    // opens the chest on the fifth hit.
    takeDamage(static_cast<float>(hitDamage));
    other.object().setActive(false);
}

void EnemyChest::takeDamage(float amount) {
    currentHealth -= amount;
    // Health may keep falling below zero, so the flag ensures that the chest opens and pays out
    // only once.
    if (currentHealth <= 0 && !isOpenVali) {
        isOpenVali = true;
        openChest();
    }
}

void EnemyChest::openChest() {
    playSound(kSoundSuitcase);
    shakeCamera(0.1f, 0.5f, 10, false);
    // The chest remains for another 0.25 s, and without its collider it takes no more bullets in
    // that time.
    if (colliderObj) colliderObj->setEnabled(false);
    if (coinBurst) {
        if (const Ref<CreateController> factory = CreateController::instance.get()) {
            factory->createMoneyEffect(object().position() + axis::up * 0.6f);
        }
    }
    object().destroy(0.25f);
}

}  // namespace funfair::brawler
