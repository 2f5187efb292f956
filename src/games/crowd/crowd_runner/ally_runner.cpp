#include "games/crowd/crowd_runner/ally_runner.h"

#include "engine/scene/resources.h"
#include "engine/tween/motion.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/ending_defend.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/hazards.h"
#include "games/crowd/crowd_runner/level_controller.h"
#include "games/crowd/crowd_runner/road_triggers.h"

namespace funfair::MCR {
namespace {

constexpr float kBackwardScale = 0.8f;
constexpr float kRoadEdge = 6.5f;
constexpr float kGravity = 85.37f;
constexpr float kLanding = 0.6f;
constexpr float kChargeSpeed = 16 * 1.5f;
constexpr float kReach = 2;
constexpr float kFallHeight = 2;
constexpr float kFallSeconds = 1;
constexpr float kLaneSeconds = 1;
constexpr float kLaneJumpHeight = 5;
constexpr float kPathJumpHeight = 30;
constexpr float kPathJumpSeconds = 1.5f;

}  // namespace

void AllyShooter::activate() {
    isActive = true;
    EquipWeapon(CrowdController::instance->current);
}

void AllyShooter::deactivate() {
    isActive = false;
    if (currentWeapon) currentWeapon->object().destroy();
    currentWeapon = {};
}

void AllyShooter::EquipWeapon(const std::string& weapon) {
    if (currentWeapon) currentWeapon->object().destroy();
    Object& gun = instantiate(weapon, allyRunner->object());
    currentWeapon = gun.get<WeaponItem>();
    currentWeapon->activate(allyRunner->object());
}

void AllyShooter::UpdateLogic() {
    if (isActive && currentWeapon && GameManager::gameState != GameState::MENU) currentWeapon->UpdateLogic();
}

void AllyGatherer::initialize(AllyRunner& owner) {
    runner = owner;
    coll = object().get<Collider>();
}

void AllyGatherer::onTriggerEnter(Collider& other) {
    if (!runner || runner->isDead || runner->collected || GameManager::gameState != GameState::INGAME) return;
    const Ref<AllyRunner> member = other.object().getInParents<AllyRunner>();
    if (!member || !member->collected || CrowdController::instance->isFull()) return;
    runner->OnCollect(true);
    object().setActive(false);
    AudioManager::instance->playOneShot("Add1", 1, 0);
}

void AllyRunner::initialize() {
    if (!std::exchange(hasInit, true)) {
        gatherer->initialize(*this);
        animatorHandle->initialize(*fighter);
        allyShooter->allyRunner = this;
        allyShooter->isActive = false;
    }
    ResetCharacter();
}

void AllyRunner::ResetCharacter() {
    hasSlot = false;
    endState = 0;
    object().setLocalScale(Vec3(GameManager::gameMode == GAMEMODE::BACKWARD ? kBackwardScale : 1));
    allyShooter->deactivate();
    target = {};
    animatorHandle->ResetAnimator();
    animatorHandle->SetFloat("CountIdle", static_cast<float>(Random::inclusive(0, 2)));
    gatherer->ResetScript();
    characterController->setEnabled(true);
    isDead = collected = isJumping = moveAttack = falling_ = false;
}

void AllyRunner::OnCollect(bool playSound) {
    collected = true;
    if (playSound) AudioManager::instance->playOneShot("ConnectAllies", 1, 0);
    if (GameManager::gameMode == GAMEMODE::BACKWARD && GameManager::gameState == GameState::INGAME) {
        allyShooter->activate();
    }
    gatherer->object().setActive(false);
    CrowdController::instance->AddAlly(*this);
}

void AllyRunner::DetachFromList(float delay) {
    if (collected) CrowdController::instance->RemoveAlly(*this, delay);
}

void AllyRunner::Die(float delay) {
    if (isDead) return;
    isDead = true;
    hasSlot = false;
    object().setActive(false);
    // It leaves the crowd but not the game, so that it goes if the game goes first.
    object().setParent(GameManager::instance->root());
    AudioManager::instance->playOneShot("death", 1, 0);
    DetachFromList(delay);
    object().destroy();
    if (endingDefend) endingDefend->OnUnitDie();
}

void AllyRunner::GoAhead(Object& enemy) {
    characterController->setEnabled(false);
    target = enemy;
    moveAttack = true;
    object().setParent(LevelController::instance->object());
    DetachFromList(1);
}

void AllyRunner::Jump() {
    jumpingTime = 0;
    isJumping = true;
    animatorHandle->PlayAnimation("Jump", 0.1f);
}

void AllyRunner::SwitchLane(bool jumpUp) {
    animatorHandle->PlayAnimation("Jump", 0.1f);
    const Vec3 at = object().localPosition();
    tween::jumpLocal(object(), {at.x, CrowdController::instance->yPosCrowd, at.z}, kLaneSeconds,
                     {.height = kLaneJumpHeight})
        .ease(jumpUp ? Ease::Linear : Ease::InCubic)
        .ownedBy(this);
}

void AllyRunner::FallTo(Vec3 to) {
    if (isDead || falling_) return;
    falling_ = true;
    hasSlot = isJumping = false;
    characterController->setEnabled(false);
    // Out of the crowd, but still within the game, so that a game left during the fall takes it along.
    object().setParent(GameManager::instance->root());
    DetachFromList(0);
    animatorHandle->PlayAnimation("Jump", 0.1f);
    tween::jump(object(), to, kFallSeconds, {.height = kFallHeight}).ownedBy(this).onComplete({this, [this] {
                                                                                                   Die(0);
                                                                                               }});
}

void AllyRunner::onTriggerEnter(Collider& other) {
    if (isDead || falling_ || !collected) return;
    Object& zone = other.object();
    if (zone.get<ObstacleCollider>()) {
        if (GameManager::gameMode == GAMEMODE::BACKWARD) CrowdController::instance->UpdateCrowd();
        DetachFromList(0);
        Die(0);
    } else if (const Ref<TriggerBridge> bridge = zone.get<TriggerBridge>()) {
        bridge->StartBridge();
    } else if (const Ref<TrapTNT> tnt = zone.get<TrapTNT>()) {
        tnt->StartTNT();
    } else if (const Ref<TriggerDeath> gap = zone.get<TriggerDeath>(); gap && gap->PosEnd) {
        const Vec3 end = gap->PosEnd->position();
        FallTo({object().position().x, end.y, end.z});
    } else if (const Ref<TriggerEdge> edge = zone.get<TriggerEdge>(); edge && edge->PosEnd) {
        const Vec3 end = edge->PosEnd->position();
        FallTo({end.x, end.y, object().position().z});
    } else if (const Ref<PathJump> leap = zone.get<PathJump>(); leap && leap->posJump && !zone.get<BattleTrigger>()) {
        if (leap->collider) leap->collider->setEnabled(false);
        AudioManager::instance->playOneShot("Jump", 1, 0);
        tween::jump(CrowdController::instance->object(), leap->posJump->position(), kPathJumpSeconds,
                    {.height = kPathJumpHeight})
            .ownedBy(&*CrowdController::instance);
    }
}

Vec3 AllyRunner::GetWorldPos() const {
    const Vec3 own = object().localPosition();
    const Ref<Object> parent = object().parent();
    return parent ? own + parent->localPosition() : own;
}

void AllyRunner::onFrame() {
    if (GameManager::gameState != GameState::INGAME) return;
    if (isJumping) {
        jumpingTime += Time::delta();
        const float t = jumpingTime;
        float height = t * startJumpingSpeed - 0.5f * kGravity * t * t;
        if (t > kLanding && height < 0.1f) {
            height = 0;
            isJumping = false;
        }
        const Vec3 at = object().position();
        object().setPosition({at.x, height, at.z});
    }
    if (moveAttack) {
        if (!target) return;
        const Vec3 towards = maths::flat(target->position() - object().position());
        if (glm::length(towards) <= kReach) {
            animatorHandle->SetFloat("MoveAmount", 0);
            animatorHandle->PlayAnimation("Attack", 0.1f);
        } else {
            const Vec3 way = maths::normalised(towards);
            object().translate(way * kChargeSpeed * Time::delta());
            object().setForward(way);
        }
    } else if (hasSlot) {
        followSlot();
    }
    allyShooter->UpdateLogic();
}

void AllyRunner::followSlot() {
    CrowdController& crowd = *CrowdController::instance;
    float x = GetWorldPos().x;
    if (x >= -kRoadEdge && x <= kRoadEdge) {
        slot.y = crowd.yPosCrowd;
        object().setLocalPosition(maths::moveTowards(object().localPosition(), slot, formationSpeed * Time::delta()));
        x = GetWorldPos().x;
    }
    if (x > kRoadEdge) crowd.PosMax = std::max(crowd.PosMax, x - kRoadEdge);
    if (x < -kRoadEdge) crowd.PosMax = std::min(crowd.PosMax, x + kRoadEdge);
    crowd.PosX = crowd.holder->position().x - crowd.PosMax;
}

}  // namespace funfair::MCR
