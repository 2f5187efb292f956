#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "games/stealth/houseescape/audio.h"
#include "games/stealth/houseescape/house.h"
#include "shell/util/clear_sight.h"
#include "shell/util/sole_instance.h"

namespace funfair::houseescape {

class GameManager;
class PlayerManager;
class Stalker;

/// The stalker's model: shown or hidden, and its head turned towards a target.
class StalkerModel : public Component {
public:
    Ref<Object> model;
    /// What the player bumps into: it goes and comes with the model, so that a gone stalker stops nobody where it
    /// last stood.
    Ref<Object> solidBody;
    /// What the model's head watches: the rules move it.
    Ref<Object> aim;
    /// Where the head looks when it has no target, ahead of the stalker.
    Ref<Object> restingAim;
    Ref<Object> head;
    /// How it goes as it comes up to the eye of one turned from it.
    Ref<SeeThrough> nearFade;

    void setActive(bool status) {
        model->setActive(status);
        if (solidBody) solidBody->setActive(status);
    }
    /// Faced, it stays solid however near it comes: faded at arm's length it read as a ghost, not as what takes one.
    /// Turned from, it is not seen over the shoulder: come near the eye, it goes wholly, rather than show its face
    /// faintly at the view's edge while it is said to be behind.
    void showNear(bool isSeen) {
        if (nearFade) nearFade->fadedAlpha = isSeen ? 1.0f : 0.0f;
    }
    void aimAt(const Ref<Object>& target) { aim->setPosition((target ? target : restingAim)->position()); }
};

/// One state of the stalker.
class State {
public:
    State(std::string name, Stalker& owner) : stateLabel(std::move(name)), agent_(owner) {}
    virtual ~State() = default;
    virtual void enterState() {}
    virtual void updateState() = 0;
    virtual void leaveState() {}

    const std::string stateLabel;

protected:
    Stalker& agent_;
};

/// Hidden, until its time is up; then it shows up at the waypoint nearest the player.
class IdleState : public State {
public:
    explicit IdleState(Stalker& owner) : State("idle", owner) {}
    void enterState() override;
    void updateState() override;
    void leaveState() override;
    float idleFor = 0;
};

/// Walks its rounds until it sees the player.
class PatrolState : public State {
public:
    explicit PatrolState(Stalker& owner) : State("patrol", owner) {}
    void updateState() override;
    int waypointIndex = 0;
    float idleFor = 0;
};

/// How the stalker takes the player: by a look held on it too long, or by coming within its grab.
enum class Catch { ByLook, ByReach };

/// After the player: it vanishes if they face away long enough, and kills if they stare at it from near.
class ChaseState : public State {
public:
    /// Looked at from near this long in all, over the whole chase, the player is taken.
    static constexpr float kAttackSeconds = 2;
    /// Faced away from this long in all, over the whole chase, it goes.
    static constexpr float kGoneSeconds = 4;

    explicit ChaseState(Stalker& owner) : State("chase", owner) {}
    void enterState() override;
    void updateState() override;
    void leaveState() override;
    /// How much of the look that takes the player has been spent this chase, from 0 to 1.
    float lookedShare() const { return std::clamp(1 - untilStrike / kAttackSeconds, 0.0f, 1.0f); }
    /// How much of the time faced away that sends it off has been spent this chase, from 0 to 1.
    float awayShare() const { return std::clamp(1 - untilGone / kGoneSeconds, 0.0f, 1.0f); }
    float untilStrike = 0;
    float untilGone = 0;
    /// Whether the look of this frame counted towards the strike.
    bool isLookCounting = false;
    /// Whether the time of this frame counted towards its going, the player faced away.
    bool isAwayCounting = false;
};

class Stalker : public Component {
public:
    static inline SoleInstance<Stalker> instance;

    static constexpr float kChaseSpeed = 3;
    static constexpr float kPatrolSpeed = 1;
    /// Beyond this it drops a chase at once.
    static constexpr float kChaseReach = 12;
    static constexpr float kAttackReach = 7;
    static constexpr float kGrabReach = 1;
    static constexpr float kSpotReach = 10;
    static constexpr float kSpotAngle = 90;
    /// The player faces away while the angle between their view and the way from the stalker to them is below this.
    static constexpr float kFacingAway = 60;

    std::vector<Ref<Waypoint>> patrolPoints;
    Ref<StalkerModel> stalkerModel;
    Ref<ParticleSystem> appearEffect;
    Ref<AudioPlayer> chaseAudio;
    /// Heard as it comes out of its cloud, under the sound switch, where the chase counts as music: with the music
    /// off, its coming was silent.
    Ref<AudioPlayer> cloudAudio;
    AudioClipPtr comingSound;
    Ref<NavAgent> pathAgent;
    /// The door sensor.
    Ref<Object> rayOrigin;
    LayerMask reachLayers;
    /// What stops the player's eye on its way to it.
    LayerMask sightLayers;
    float rayLength = 3;
    float viewHalfAngle = 35;
    bool isActive = false;

    Ref<GameManager> manager;
    Ref<PlayerManager> player;

    std::unique_ptr<IdleState> idleState;
    std::unique_ptr<PatrolState> patrolState;
    std::unique_ptr<ChaseState> chaseState;
    State* currentState = nullptr;

    void initialize(GameManager& owner);
    void activate();
    void switchTo(State& newState);
    void goTo(Vec3 target, float speed);
    void showUp(Vec3 position);
    /// Where it shows up when its hiding time runs out: the waypoint nearest the player among those within reach,
    /// the first of equals, else the world's origin. Its warning points there before it comes.
    Vec3 showUpPlace() const;
    void disappear();
    bool seesTarget(float range, float halfAngle) const;
    /// Whether, on its rounds, it has its back to `at`: it would not spot one there however near, and one who
    /// slips off from there goes unseen while it keeps so. Told to sneak, the player is told so only then.
    bool hasBackTo(Vec3 at) const;
    /// Further round than its sight, so that one told to sneak off is not seen at the first turn of its head.
    static constexpr float kBackTurned = kSpotAngle + 20;
    /// Whether the player faces away from it, which is what saves them from a chase.
    bool isFacedAway() const;
    /// Whether the player would face away from it with the view level, as seen from above, with `margin` degrees to
    /// spare: while they do and yet are not faced away, it is the view tipped up or down that shows it their face.
    bool isFacedAwayLevel(float margin = 0) const;
    /// Whether the player's eye has it in sight: drawn, a good part of it in the picture (or, close up, filling a good
    /// part of it), with no wall, door or furniture between the eye and its middle. Only then does a look on it count:
    /// what takes the player is seen first, and one who turns to where it is to come, or to a wall it stands behind,
    /// is not taken by a bear that the screen never showed.
    bool isInPlayersSight() const;
    /// Whether nothing stands between the player's eye and its middle, in the picture or not.
    bool isInTheOpenFromTheEye() const;
    /// Whether the player faces it from within its attack's reach with it in sight, which is what spends the look
    /// that takes them in a chase: the screen says so by this, at the moment the look counts.
    bool isFacedFromNear() const { return !isFacedAway() && seesTarget(kAttackReach, 179) && isInPlayersSight(); }
    void lockOn(const Ref<Object>& target) { stalkerModel->aimAt(target); }
    /// Takes the player, for looking at it too long or for being within its grab.
    void catchPlayer(Catch how = Catch::ByLook);
    /// How long since it last showed up: its warning stands from then, wherever it stands.
    float shownFor = 0;
    /// Whether it has shown up since the round began: a win then is a getting away from it too.
    bool hasComeThisRound = false;
    /// How it last took the player, which the loss says.
    Catch caughtBy = Catch::ByLook;
    /// Hidden at set-up, so that it is not seen through the intro.
    void conceal();

private:
    void onCreate() override { instance.set(*this); }
    void onFrame() override;
    void senseDoors();
};

}  // namespace funfair::houseescape
