/*
 * Carries one pooled chaser through a life: initialize() resets it, onFrame() grows the model and,
 * during InGame, runs it after the crowd and round the turns, and takeDamage(), deadTrap() or
 * die() ends it. The body makes the progress along the road, while Root, the visible model, is
 * shifted and aimed separately. Each of the three endings goes through dieAndReturn(), which takes
 * the chaser off the factory's list, gives it back to the pool and tells the last fight. Once
 * isActive is false, chasing, hits and touches have no effect, even while the body is still in
 * sight.
 */
#include "games/crowd/crowd_runner/enemy_chaser.h"

#include "engine/particles/particle_system.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/ending_defend.h"
#include "games/crowd/crowd_runner/enemy_factory.h"
#include "games/crowd/crowd_runner/game_manager.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kWaitSeconds = 4.5f;
constexpr float kFollowSpeed = 16 * 0.5f;
constexpr float kHomingGain = 1.3f;
constexpr float kStraightSeconds = 4;
constexpr float kLeanReach = 8;
constexpr float kOffRoad = 0.5f;
constexpr float kTurnSeconds = 1;
// A share of the remaining turn per frame, not per second.
constexpr float kTurnShare = 0.025f;
constexpr float kGrowth = 5;
constexpr float kHitSeconds = 1.5f;
constexpr float kDeadSeconds = 2;
constexpr float kSink = 2;
constexpr float kSinkSeconds = 0.3f;

}  // namespace

void TriggerKill::onTriggerEnter(Collider& other) {
    const Ref<AllyRunner> runner = other.object().getInParents<AllyRunner>();
    // A chaser that has died keeps its body for a while, and must take nobody with it.
    if (!runner || !chaser || !chaser->isActive || runner->isDead) return;
    // The chaser goes first: die() clears isActive, so a second runner that touches the same body
    // is spared.
    chaser->die();
    runner->die(0);
    if (CrowdController* crowd = CrowdController::instance.get()) crowd->updateCrowd();
}

// Bodies are reused, so whatever a life changes has to be set back here, including speed, tint,
// the turn in progress and the link to a last fight.
void EnemyChaser::initialize(EnemyFactory& owner, CrowdController& crowd, bool generateEnemy) {
    factory = owner;
    crowdController = crowd;
    triggerKill->chaser = this;
    currentHealthPoint = healthPoint;
    speed = templateSpeed;
    Root->setLocalScale(Vec3(0));
    isActive = true;
    timer = kWaitSeconds;
    animator->setFloat("MoveAmount", 1);
    triggerChanges.clear();
    // A private copy of the markers still ahead. The factory drops a marker when the crowd passes
    // it, but this chaser arrives later and must still turn there.
    for (const auto& marker : owner.triggerChanges) {
        if (marker && glm::dot(marker->object().position() - object().position(), object().forward()) > 0) {
            triggerChanges.push_back(marker);
        }
    }
    invincible = false;
    state = 0;
    endingState = 0;
    endingDefend = {};
    turnAngle = object().euler().y;
    turningTimer = 0;
    skin->tint = matStart;
    generationTime = 0;
    // isStart is set once a level is prepared, so a chaser spawned after that begins with the
    // straight run whatever generateEnemy says.
    isGeneratingEnemies = generateEnemy || owner.isStart;
    isZero = true;
}

void EnemyChaser::onEnable() {
    setRoot();
    generationTime = 0;
    isZero = true;
}

void EnemyChaser::setRoot() {
    isEndDing = false;
    Root->setPosition({static_cast<float>(Random::inclusive(-6, 5)), 0, 0});
}

void EnemyChaser::onFrame() {
    // From scale 0 at 5 per second, the model reaches full size in 0.2 seconds and is held at 1.
    const float grown = std::min(Root->localScale().x + kGrowth * Time::delta(), 1.0f);
    Root->setLocalScale(Vec3(grown));
    if (crowdController && crowdController->isLose) animator->setFloat("MoveAmount", 0);
    if (isActive && GameManager::gameState == GameState::InGame) {
        handleChasing();
        handleRotate();
    }
}

void EnemyChaser::handleChasing() {
    if (!crowdController || crowdController->crowd.empty()) return;
    const auto projection = LevelController::instance->getProject(object().position());
    const float dt = Time::delta();

    // The first 4.5 seconds run at templateSpeed, then speed drops to 8 for a random 0.5 to 2
    // seconds. When that runs out, a chaser facing exactly against the crowd object's forward
    // moves to state 2 at 8 * 1.3 = 10.4. The facing is tested only on that one frame; otherwise
    // the chaser stays in state 1.
    if (timer > 0) {
        timer -= dt;
        if (timer <= 0 && state == 0) {
            state = 1;
            speed = kFollowSpeed;
            timer = Random::range(0.5f, 2.0f);
        } else if (timer <= 0 && state == 1 &&
                   maths::squaredLength(object().forward() + crowdController->object().forward()) < maths::kTiny) {
            state = 2;
            speed *= kHomingGain;
        }
    }

    const Ref<AllyRunner> centre = crowdController->centerCharacter;
    Vec3 direction = object().forward();
    // On the road this only decides where the model looks, since the body follows the road's own
    // forward there. During a turn the aim is left alone.
    if (state == 2 && turningTimer <= 0 && centre) {
        direction = maths::normalised(maths::flat(centre->object().position() - object().position()));
    }

    // For its first 4 seconds the body keeps its own heading and ignores the road's projection, so
    // neither the lean nor checkError() applies yet.
    if (isGeneratingEnemies) {
        object().translate(maths::normalised(direction) * speed * dt);
        generationTime += dt;
        if (generationTime >= kStraightSeconds) isGeneratingEnemies = false;
    } else if (!isEndDing && projection) {
        object().translate(projection->sample.forward * speed * dt);
        if (centre && glm::distance(centre->object().position(), Root->position()) < kLeanReach) {
            const Vec3 target = centre->object().position();
            Root->setPosition(
                maths::moveTowards(Root->position(), {target.x, Root->position().y, target.z}, speed * dt));
            // With the local z put back to 0 the model leans sideways only; its progress along the
            // road stays that of the body.
            Root->setLocalPosition({Root->localPosition().x, Root->localPosition().y, 0});
        }
        checkError(projection->sample.position);
    }

    if (turningTimer > 0) {
        turningTimer -= dt;
        const Quat heading = maths::euler(0, turnAngle, 0);
        // Each frame closes 2.5% of the angle that is left, which alone would never arrive. The
        // last frame sets the heading exactly, and the facing test for state 2 depends on that.
        object().setRotation(turningTimer <= 0 ? heading : maths::slerp(object().rotation(), heading, kTurnShare));
    } else {
        Root->setForward(maths::flat(direction));
    }
}

void EnemyChaser::handleRotate() {
    // One turn at a time: a further marker waits until the current turn has ended.
    if (turningTimer > 0) return;
    for (auto marker = triggerChanges.begin(); marker != triggerChanges.end(); ++marker) {
        if (!*marker || glm::dot((*marker)->object().position() - object().position(), object().forward()) > 0)
            continue;
        // The sign is the reverse of the factory's angle. A chaser on the first stretch has yaw
        // 180; direction 1 takes it to 90, the yaw that the factory gives new chasers at angle 90.
        turnAngle += (*marker)->direction == 1 ? -90 : 90;
        turningTimer = kTurnSeconds;
        triggerChanges.erase(marker);
        // The erase has invalidated the iterator, so the loop must end here.
        return;
    }
}

void EnemyChaser::checkError(const Vec3& projected) {
    const Vec3 at = object().position();
    if (glm::distance(at, projected) < kOffRoad) return;
    const float turn = factory ? factory->angle : 0;
    // Only the axis across the road is corrected, so the pull neither speeds up nor holds back the
    // run: z when the road has turned by 90 degrees either way, otherwise x.
    const Vec3 target = turn == 90 || turn == -90 ? Vec3(at.x, at.y, projected.z) : Vec3(projected.x, at.y, at.z);
    object().setPosition(maths::moveTowards(at, target, speed * Time::delta()));
}

void EnemyChaser::takeDamage(DamageInfo damageInfo) {
    if (!isActive) return;
    currentHealthPoint -= damageInfo.damage;
    if (factory && !hitFx.pool.empty()) {
        // The burst appears at the model, which may stand well to the side of the body.
        Object& fx = factory->pools->take(hitFx, {}, {.position = Root->position() + Vec3(0, 1, 0)});
        if (const auto burst = fx.getInChildren<ParticleSystem>()) burst->play();
        factory->pools->giveBack(fx, kHitSeconds);
    }
    AudioManager* audio = AudioManager::instance.get();
    if (currentHealthPoint > 0) {
        audio->playHitEffect(6, 0.5f);
        return;
    }
    // Cleared before the death plays, so that further hits in the 2 seconds until the body goes
    // back do not kill it twice.
    isActive = false;
    audio->playDeathEffect(3, 0.5f);
    audio->playOneShot("impact", 0.5f, 0);
    animator->crossFade(fmt::format("Dead{}", Random::inclusive(1, 3)), 0.1f);
    dieAndReturn(kDeadSeconds);
}

// Kills whatever health is left, and lets the body sink 2 units within 0.3 seconds, well before it
// is given back.
void EnemyChaser::deadTrap() {
    if (!isActive || invincible) return;
    currentHealthPoint = 0;
    isActive = false;
    tween::moveY(object(), object().position().y - kSink, kSinkSeconds).ease(Ease::Linear);
    animator->crossFade(fmt::format("Falling{}", Random::inclusive(1, 2)), 0.1f);
    dieAndReturn(kDeadSeconds);
}

void EnemyChaser::die() {
    if (!isActive) return;
    isActive = false;
    skin->tint = matStart;
    dieAndReturn(0);
}

// onEnemyDie() erases from the factory's list, so no caller may be looping over that list. The
// last fight is told at the end, when the list no longer holds this chaser.
void EnemyChaser::dieAndReturn(float delay) {
    if (delay > 0) skin->tint = matDeath;
    if (factory) {
        factory->onEnemyDie(*this);
        factory->despawn(*this, delay);
    }
    if (endingDefend) endingDefend->onUnitDie();
}

}  // namespace funfair::crowd_runner
