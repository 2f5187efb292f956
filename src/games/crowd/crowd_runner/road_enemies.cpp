/*
 * Runs the enemies that wait on the road. The chasers notice a collected, living member through
 * their volume, follow that one in updateLogic and end in burst, which leaves the blast behind and
 * removes the enemy. The jumpers are made as a row by EnemyJumpSwap and leap one after another
 * once a runner enters its volume. The spawner puts one kind of enemy in its place, and the
 * animation event throws a bomb at the target its enemy has at that moment.
 */
#include "games/crowd/crowd_runner/road_enemies.h"

#include "engine/physics/physics.h"
#include "engine/render/tweens.h"
#include "engine/scene/resources.h"
#include "engine/tween/motion.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/enemy_factory.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "shell/sound/audio_manager.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kStrikeSeconds = 0.4f;
constexpr float kVictimDelay = 1;
constexpr int kBlastVictims = 2;
constexpr float kJumpPower = 11;
constexpr float kJumpSeconds = 1.5f;
constexpr float kJumpDelay = 0.2f;
constexpr float kJumpApart = 0.01f;
constexpr float kBombSeconds = 0.5f;
constexpr float kBombHeight = 2;
/// A jumper that landed beside the crowd lies still for this long, deadly, and then is gone from the road.
constexpr float kLandedSeconds = 0.25f;
const Colour kCreeperRed{1, 0, 0, 1};

// The collider may sit on a part of the runner's body, hence the search through its parents.
// Runners not yet collected, or already dead, come back as an empty reference.
Ref<AllyRunner> collectedMember(Collider& other) {
    const Ref<AllyRunner> member = other.object().getInParents<AllyRunner>();
    return member && member->collected && !member->isDead ? member : Ref<AllyRunner>();
}

/// Its volume no longer notices anybody.
void switchOff(Object& object) {
    if (const Ref<Collider> volume = object.get<Collider>()) volume->setEnabled(false);
}

}  // namespace

void EnemyRoad::stepTowards(Vec3 to, float distance) {
    // The way has a direction only if the two places differ. The callers see to that by stepping
    // only while the target is at least `attackRange` away.
    const Vec3 way = maths::normalised(maths::flat(to - object().position()));
    object().translate(way * distance);
    object().setForward(way);
}

void EnemyRoad::burst() {
    if (deathFx) {
        // The blast's own object goes when it has played.
        Object& blast = instantiate(deathFx, GameManager::instance->root());
        blast.setPosition(object().position() + Vec3(0, 1, 0));
    }
    object().destroy();
}

void Zombie::onFirstFrame() {
    timer = 0;
    state = Chasing;
    animator->setFloat("MoveAmount", 0);
}

void Zombie::triggerEnter(Collider& other) {
    if (active) return;
    const Ref<AllyRunner> member = collectedMember(other);
    if (!member) return;
    // One zombie takes one victim, so it stops noticing others as soon as it has a target.
    switchOff(object());
    target = member;
    active = true;
    animator->setFloat("MoveAmount", 1);
    member->goAhead(object());
    AudioManager::instance->playOneShot(Random::chance(0.5f) ? "EnemyDetect1" : "EnemyDetect2", 1, 0);
}

void Zombie::updateLogic() {
    if (!active || state == Done) return;
    if (state == Chasing && target) {
        const Vec3 to = target->object().position();
        if (glm::length(maths::flat(to - object().position())) < attackRange) {
            state = Striking;
            animator->setFloat("MoveAmount", 0);
            animator->crossFade("Attack", 0.1f);
        } else {
            stepTowards(to, speed * Time::delta());
        }
    } else if (state == Striking) {
        // The timer runs only while striking, so the blow lands a little over 0.4 seconds after
        // the attack animation starts. `Done` is set before the deaths, so that a further update
        // cannot strike again.
        timer += Time::delta();
        if (timer > kStrikeSeconds) {
            state = Done;
            if (target) target->die(kVictimDelay);
            die();
        }
    }
}

void Zombie::die() {
    AudioManager::instance->playOneShot("explosion", 1, 0);
    burst();
}

void Creeper::onFirstFrame() {
    active = false;
    // Replaces any radius set on the object beforehand.
    explodeRadius = 2;
    animator->setFloat("MoveAmount", 0);
}

void Creeper::triggerEnter(Collider& other) {
    // The volume stays on here, unlike the zombie's; `active` alone keeps the first target from
    // being replaced.
    if (active) return;
    const Ref<AllyRunner> member = collectedMember(other);
    if (!member) return;
    target = member;
    active = true;
    animator->setFloat("MoveAmount", 1);
    animator->crossFade("Attack", 0.1f);
    if (render) tween::colour(*render, kCreeperRed, 1).ownedBy(this);
}

void Creeper::updateLogic() {
    if (!active || !target) return;
    // The speed builds up throughout the chase by `kIncreSpeed` for each second.
    speed += kIncreSpeed * Time::delta();
    const Vec3 to = target->object().position();
    if (glm::length(maths::flat(to - object().position())) >= attackRange) {
        stepTowards(to, speed * Time::delta());
        return;
    }
    // Cleared before the blast, so that it happens once.
    active = false;
    animator->setFloat("MoveAmount", 0);
    int killed = 0;
    // The victims are the first two members that the overlap reports, and the chased one is not
    // singled out. Bodies that belong to no member are skipped and do not use up the count.
    for (const auto& body : physics::overlapSphere(object().position(), explodeRadius, layerTarget)) {
        if (killed == kBlastVictims) break;
        const Ref<AllyRunner> member = body->object().getInParents<AllyRunner>();
        if (!member) continue;
        ++killed;
        member->die(kVictimDelay);
    }
    die();
}

void Creeper::die() {
    if (::funfair::AudioManager::instance) ::funfair::AudioManager::instance->playOneShot("explosion", 1);
    burst();
}

void EnemyRoadAnimationEvent::throwBomb() {
    if (!bomb || !enemyRoad || !enemyRoad->target) return;
    Object& thrown = *bomb;
    // Emptied at once, so a repeat of the animation event finds no bomb and returns.
    bomb = {};
    // Out of the hand, but still within the game, so that a game left during the throw takes it along.
    thrown.setParent(GameManager::instance->root());
    if (!thrown.children().empty()) {
        if (const Ref<ParticleSystem> fuse = thrown.children().front()->get<ParticleSystem>()) fuse->play();
    }
    // The landing place is fixed at the throw, so the bomb does not follow a target that moves on.
    // Its removal needs nothing from the thrower, which may be gone before the half second is
    // over.
    tween::jump(thrown, enemyRoad->target->object().position() + Vec3(0, 1, 0), kBombSeconds, {.height = kBombHeight})
        .onComplete({&thrown, [&thrown] { thrown.destroy(); }});
}

void EnemySpawner::onFirstFrame() {
    if (enemyOnRoads.empty()) return;
    if (isRandom) enemyID = Random::inclusive(0, static_cast<int>(enemyOnRoads.size()) - 1);
    // An ID beyond the list gives the last kind: 7 with three kinds becomes index 2.
    instantiate(enemyOnRoads[std::clamp<std::size_t>(enemyID, 0, enemyOnRoads.size() - 1)], object());
}

void EnemyJump::onFirstFrame() {
    animator->setFloat("Idle", static_cast<float>(Random::inclusive(1, 2)));
}

// `position` is local to the jumper's parent. On landing the model is hidden but the object stays,
// because its volume must remain for the deadly moment and the effect has to play.
void EnemyJump::jump(Vec3 position) {
    animator->crossFade("Jump", 0.1f);
    tween::jumpLocal(object(), position, kJumpSeconds, {.height = kJumpPower})
        .delay(kJumpDelay)
        .ease(Ease::Linear)
        .ownedBy(this)
        .onComplete({this, [this] {
                         model->setActive(false);
                         if (fx) fx->play();
                         after(kLandedSeconds, [this] { switchOff(object()); });
                     }});
}

void EnemyJump::onTriggerEnter(Collider& other) {
    if (!other.object().getInParents<AllyRunner>()) return;
    // A jumper's volume notices one runner and is then off, even in mid-leap.
    switchOff(object());
}

void EnemyJumpSwap::onFirstFrame() {
    for (int i = 0; i < countSwap; ++i) {
        Object& made = instantiate(enemyJump, object());
        EnemyJump& jumper = *made.get<EnemyJump>();
        jumper.jumpEndPosition = endPosition;
        // Places fan out from the middle, as `position` grows at every odd jumper: starting at 0,
        // five of them stand at 0, -1, 1, -2 and 2.
        float x = static_cast<float>(position);
        if (i % 2 == 1) {
            ++position;
            x = -static_cast<float>(position);
        }
        made.setLocalPosition({x, 0, 0});
        made.setLocalRotation(glm::angleAxis(glm::radians(180.0f), Vec3(0, 1, 0)));
        listEnemyJump.emplace_back(jumper);
    }
}

void EnemyJumpSwap::onTriggerEnter(Collider& other) {
    if (!other.object().getInParents<AllyRunner>()) return;
    // The row leaps once; later runners no longer start it.
    switchOff(object());
    jumps_ = run(jumpInTurn());
}

Routine EnemyJumpSwap::jumpInTurn() {
    const Vec3 end = endPosition->localPosition();
    const float angle = EnemyFactory::instance->angle;
    // The crowd's place is read once, before the first leap, so the whole row aims at the same
    // spot although the crowd may move on.
    const Vec3 holder = CrowdController::instance->holder->localPosition();
    for (int i = 0; i < std::ssize(listEnemyJump); ++i) {
        if (const Ref<EnemyJump> jumper = listEnemyJump[i]) {
            const bool across = angle == 90 || angle == -90;
            // On a road turned by 90 degrees either way the landings are spread along x, 2 apart:
            // with five jumpers and end.x 0 they are -5, -3, -1, 1 and 3. Otherwise all of them
            // come down at the crowd's x.
            jumper->jump(
                across ? Vec3(end.x - static_cast<float>(countSwap) + 2.0f * static_cast<float>(i), end.y, holder.z)
                       : Vec3(holder.x, end.y, end.z));
        }
        co_await seconds(kJumpApart);
    }
}

}  // namespace funfair::crowd_runner
