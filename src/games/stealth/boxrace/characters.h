#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/shop/skin_char.h"

namespace funfair::D {

class D_GameManager;
class D_ItemController;
class D_LevelManager;
class D_Player;

enum class AiState { Idle, AutoMove, FindItem, ReturnItem };
enum class BossState { Idle, AutoMove, MoveRandom, StartAttack };

/// Where bots take the boxes that they carry.
inline const Vec3 kGreenAreaPoint(5, 0, 5);

/// A computer player: it wanders between the waypoints, fetches boxes to the green area, and pulls a box over itself
/// when the boss comes near.
class D_AiCharacter : public Component {
public:
    static constexpr int kSpeed = 10;
    static constexpr int kHiddenSpeed = 2;
    /// The boss alarms it within this.
    static constexpr float kBossNear = 10;
    /// A draw of 0 to 99 above this leaves it in the open.
    static constexpr int kStaysOut = 70;
    static constexpr float kWaypointReached = 5;
    /// Out of the middle band of the map, where the player and the boss start.
    static constexpr float kClearOfMiddle = 4.5f;
    static constexpr float kFootstepReach = 50;
    /// Of the body, out of its disguise.
    static constexpr float kBodyScale = 1.5f;

    int speed = kSpeed;
    AiState aiState = AiState::Idle;
    /// Its object is the body.
    Ref<Animator> animator;
    /// The box disguise.
    Ref<Object> animBox;
    Ref<Object> objDead;
    Ref<ParticleSystem> fxDeath;
    Ref<AudioSource> audioSource;
    Ref<NavAgent> navMeshAgent;
    /// Its own collider, which sets off triggers.
    Ref<Collider> bodyCollider;
    Vec3 posMove{0};
    Ref<D_LevelManager> levelManager;
    Ref<D_Player> player;
    float timeWait = 0;
    float timeDelayRandom = 1;
    bool isDead = false;
    bool isHide = false;
    /// The boss has come near since it last took its disguise off.
    bool isNearby = false;
    bool isHold = false;
    Ref<D_ItemController> itemController;
    /// Where a carried box sits.
    Ref<Object> posItem;
    std::string nameBot;
    Ref<ui::Label> nameUI;
    /// A marker over its head, in its colour, that points to the player.
    Ref<Object> arrowObj;
    std::vector<Colour> colors;
    /// Draws the colour of its body.
    Ref<SkinChar> skinChar;
    float dirBoss = 0;

    void init(D_LevelManager& level);
    void selectName(std::string name);
    void botDead();
    void openBox();
    /// Its colour, as drawn by `init`.
    Colour colour() const;

    void onTriggerEnter(Collider& other) override;

private:
    void onFrame() override;
    void step();
    void takeCover();
    void pickUp(D_ItemController& box);
    void deliver();
    Routine dying();
    /// Takes itself off the level's list of living bots.
    void leaveLevel();
    static float idleSeconds();

    RoutineSlot death;
};

/// The boss: it walks between waypoints, circles the middle of the map, and goes for the first player or bot in the
/// open that walks into its view.
class D_BossController : public Component {
public:
    static constexpr float kPatrolSpeed = 7;
    static constexpr float kAttackSpeed = 15;
    static constexpr float kWaypointReached = 2;
    static constexpr float kCircleSeconds = 5;
    static constexpr float kChaseSeconds = 10;
    static constexpr float kBotReach = 3;
    static constexpr float kPlayerReach = 5;
    /// The wall ahead is looked for this far, from this high.
    static constexpr float kWallLook = 3;
    static constexpr float kEyeHeight = 1;

    BossState bossState = BossState::Idle;
    /// Its models; one is shown.
    std::vector<Ref<Animator>> boss;
    Ref<Animator> animator;
    Ref<NavAgent> navMeshAgent;
    Ref<CharacterController> characterController;
    float speed = kPatrolSpeed;
    Ref<D_LevelManager> levelManager;
    Ref<D_GameManager> gameManager;
    Vec3 posMove{0};
    float dir = 0;
    /// The trigger that it sees with.
    Ref<Collider> colliderCheckAttack;
    Ref<Object> posAttack;
    float dirBot = 0;
    bool isAttack = false;
    float timeWait = 0;
    float timeDelayRandom = 1;
    float countMoveRandom = 1;
    int directRevert = 1;
    Ref<AudioSource> audioSource;
    AudioClipPtr rainBowSound, chansawSound;
    /// What the walls that it turns at are on.
    LayerMask groundLayer;

    void initialize(D_GameManager& game, D_LevelManager& level);
    void startGame();
    /// Something walked into its view.
    void detect(Collider& other);
    void attackCharacter();
    void delayAttack();
    void TaticMoveAround();
    void CheckGroundInfront();
    void RevertDirect();
    /// The way it heads while circling.
    Vec3 heading() const;
    /// Whom it goes for, if anyone.
    Ref<Object> target() const { return bossState == BossState::StartAttack ? posAttack : Ref<Object>(); }

private:
    void onFrame() override;
    void giveUp();
    void toAutoMove();
    static float idleSeconds();

    Tween turning;
};

/// The boss's view: tells it of whatever walks in.
class D_ColliderAttack : public Component {
public:
    Ref<D_BossController> bossController;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::D
