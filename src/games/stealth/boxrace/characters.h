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

namespace funfair::boxrace {

class GameManager;
class MysteryBox;
class LevelManager;
class Player;

enum class AiState { Idle, AutoMove, FindItem, ReturnItem };
enum class BossState { Idle, AutoMove, MoveRandom, StartAttack };

/// Where bots take the boxes that they carry.
inline const Vec3 kGreenAreaPoint(5, 0, 5);

/// A computer player: it wanders between the waypoints, fetches boxes to the green area, and pulls a box over itself
/// when the boss comes near.
class Bot : public Component {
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
    Ref<Object> carriedBox;
    Ref<Object> deadBody;
    Ref<ParticleSystem> deathEffect;
    Ref<AudioSource> audioSource;
    Ref<NavAgent> agent;
    /// Its own collider, which sets off triggers.
    Ref<Collider> bodyCollider;
    Vec3 destination{0};
    Ref<LevelManager> levelManager;
    Ref<Player> player;
    float waited = 0;
    float idleFor = 1;
    bool isDead = false;
    bool isHidden = false;
    /// The boss has come near since it last took its disguise off.
    bool isNearby = false;
    bool isFull = false;
    Ref<MysteryBox> targetBox;
    /// Where a carried box sits.
    Ref<Object> carryPoint;
    std::string botName;
    Ref<ui::Label> nameTag;
    /// A marker over its head, in its colour, that points to the player.
    Ref<Object> arrow;
    std::vector<Colour> looks;
    /// Draws the colour of its body.
    Ref<SkinChar> skin;
    float bossDistance = 0;

    void initialize(LevelManager& level);
    void setName(std::string name);
    void die();
    void dropBox();
    /// Its colour, as drawn by `initialize`.
    Colour colour() const;

    void onTriggerEnter(Collider& other) override;

private:
    void onFrame() override;
    void step();
    void takeCover();
    void pickUp(MysteryBox& box);
    void deliver();
    Routine dying();
    /// Takes itself off the level's list of living bots.
    void leaveLevel();
    static float idleSeconds();

    RoutineSlot death_;
};

/// The boss: it walks between waypoints, circles the middle of the map, and goes for the first player or bot in the
/// open that walks into its view.
class Boss : public Component {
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
    /// Across the floor, half the box that a hidden player or bot wears, and the boss's own half-breadth: it walks
    /// round such a box, as round a crate, rather than through it.
    static constexpr float kPlayerBoxHalf = 1.3f;
    static constexpr float kBotBoxHalf = 1.05f;
    static constexpr float kHalfBreadth = 0.7f;
    /// Held this long against such a box, as where one stands in a doorway too narrow to go round it, it turns back and
    /// takes a way that goes clear of every such box: it squeezed through the box there, and one who hid saw the boss
    /// walk through them. Round one in the open it has slid well before then.
    static constexpr float kTurnBackSeconds = 2.5f;
    /// Within this much of going round such a box, it is still held up by it.
    static constexpr float kHeldUpReach = 1.5f;
    /// A box that a hidden player or bot wears, across the floor: its middle, and how near the boss's middle may come
    /// to it, the round that takes in its corners grown by the boss's breadth.
    struct WornBox {
        Vec3 middle{0};
        float keepOff = 0;
    };
    /// Every such box on the map now.
    std::vector<WornBox> wornBoxes() const;

    BossState state = BossState::Idle;
    /// Its models; one is shown.
    std::vector<Ref<Animator>> boss;
    Ref<Animator> animator;
    Ref<NavAgent> agent;
    Ref<CharacterController> characterController;
    float speed = kPatrolSpeed;
    Ref<LevelManager> levelManager;
    Ref<GameManager> gameManager;
    Vec3 destination{0};
    float waypointDistance = 0;
    /// The trigger that it sees with.
    Ref<Collider> sight;
    Ref<Object> prey;
    float preyDistance = 0;
    bool isStriking = false;
    float waited = 0;
    float idleFor = 1;
    float turnsLeft = 1;
    int circlingSign = 1;
    /// How long it has been held up against a hidden player's or bot's box.
    float heldUpFor = 0;
    /// How many times it has turned back from such a box.
    int turnedBack = 0;
    Ref<AudioSource> audioSource;
    AudioClipPtr rainbowSound, chainsawSound;
    /// What the walls that it turns at are on.
    LayerMask groundLayer;

    void initialize(GameManager& game, LevelManager& level);
    void startGame();
    /// Something walked into its view.
    void detect(Collider& other);
    void chase();
    void backToPatrol();
    void circle();
    void turnAtWall();
    void reverseCircling();
    /// The way it heads while circling.
    Vec3 heading() const;
    /// Whom it goes for, if anyone.
    Ref<Object> target() const { return state == BossState::StartAttack ? prey : Ref<Object>(); }
    /// How far from it, along the floor, its view reaches to take in a figure of this breadth.
    float sightReach(float breadth) const;
    /// The least time in which it could come within reach of a figure of this breadth, standing at `at` and walking
    /// with `velocity`, if the figure stays in the open: at its attack speed if it already goes for them, else first
    /// at the pace that it goes at now (its patrol speed at least) until its view takes them in, then at its attack
    /// speed. Infinite if it never closes in.
    float secondsToCatch(const Object& figure, Vec3 velocity, float breadth) const;

private:
    void onFrame() override;
    /// Steps out of any box that a hidden player or bot wears: the way on the floor knows nothing of those boxes,
    /// which come and go, and its walk went through them.
    void onLateFrame() override;
    void giveUp();
    void toAutoMove();
    /// Held up by a box it cannot go round: it walks on to a waypoint whose way goes clear of all of `boxes`, or,
    /// where none does, to the one whose way keeps furthest off them. Stood waiting beside the box for a clear way, it
    /// stayed there as long as the player hid, pushed back to the same spot at each try.
    void turnBack(const std::vector<WornBox>& boxes);
    /// Its waypoint lies under such a box, which it stands against: as near as it can come, so it has reached it, as
    /// its walk to a waypoint has where nothing stands on it. Kept from it by the box, it walked at it for as long as
    /// the player hid there.
    bool isWaypointUnderABox() const;
    static float idleSeconds();

    Tween turning_;
};

/// The boss's view: tells it of whatever walks in.
class BossSight : public Component {
public:
    Ref<Boss> boss;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::boxrace
