#pragma once

#include <functional>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

class AllyController;
class LevelController;
class PlayerController;

/// The seeker: it comes in through the gate, visits each ally in spawn order and then the player, and eats whoever is
/// badly hidden. A well hidden player sees it out; a badly hidden one is eaten.
class BossController : public Component {
public:
    /// How near the body being visited counts as reached, across the floor.
    static constexpr float kReach = 8;
    /// How long the view of the dino's face holds once it sets off for a found player, before the cut behind them.
    static constexpr float kSetOffSeconds = 1.2f;

    bool isActive = false;
    bool isSeekingPlayer = false;
    bool isLeaving = false;
    bool isGoingForPlayer = false;
    bool isAtPlayer = false;
    Ref<Animator> animator;
    Ref<NavAgent> agent;
    int allyVisited = 0;
    Vec3 destination{0};
    /// Where a caught body is held, and where it is thrown.
    Ref<Object> holdPoint, dropPoint;
    Ref<AllyController> allyController;
    Ref<PlayerController> playerController;
    float distanceLeft = 0;
    /// Their heights pick the attack: "Attack1" for the first.
    std::vector<Ref<Object>> heightMarks;
    Ref<LevelController> levelController;
    /// Where a thrown body lands, it bursts into stars and stuffing.
    Ref<ParticleSystem> throwEffect;
    /// Where a grabbed body stood, a puff as it leaves for the dino's hand, so that it is seen to be taken from there.
    Ref<ParticleSystem> grabEffect;
    /// Where the camera stands in the lose scene and in the eating, from the stage spot.
    Vec3 stageCameraAt{0}, stageCameraEnd{0};
    /// It checks a body from some way off, and a newcomer took FOUND! over a toy across the room from it for no one's:
    /// while it checks one, its head turns to it and a dashed line runs from its eyes to it, in the colour of the word
    /// over it, until it grabs the body or, for one it passes, a moment after.
    /// Turns its head towards a body, as far as a neck can, or back ahead with none.
    std::function<void(Ref<Object>)> turnHeadTo;
    Ref<Object> eyes;
    /// Dashes along z from 0 to 1.
    Ref<Object> foundSight, passedSight;
    static constexpr float kPassedLookSeconds = 1.2f;
    /// The body it looks at in this way, if any.
    Ref<Object> lookingAt() const { return lookingAt_; }

    void initialize(LevelController& level);
    void beginEntry() { run(enter()); }
    /// The next body to visit.
    void walkOn();
    void judgeAlly();
    void judgePlayer();
    void pickAttack(Vec3 position);
    void visitNext();
    void walkOut() { run(leave()); }
    void walkToStage();
    void playLoss() { run(stageLoss()); }
    void attackPlayer();
    /// The animation events.
    void die();
    void playerCaught();
    void dropAlly();
    void dropPlayer();

private:
    void onFrame() override;
    void onLateFrame() override;
    /// Looks at `body` for `seconds`, or until told otherwise when none.
    void look(Ref<Object> body, bool isFound, std::optional<float> seconds = std::nullopt);
    void stopLooking();
    Routine enter();
    Routine turnTo(Vec3 point);
    Routine attackAlly();
    Routine attackThePlayer();
    Routine throwAlly();
    Routine throwPlayer(Ref<Object> copy);
    Routine leave();
    Routine stageLoss();
    Routine cutAfterSetOff();
    Routine carryOff();
    void setAgent(bool on);
    void burst();
    void puffAt(Vec3 at);
    Vec3 playerTarget() const;
    float across(Vec3 point) const;

    Ref<Object> lookingAt_;
    std::optional<float> lookSecondsLeft_;
};

/// On the boss's model, for its animations to call.
class BossEvents : public Component {
public:
    Ref<BossController> bossController;

    void attack();
    void destroyEnemy();
    void destroyPlayer();
    void playAudio();
};

}  // namespace funfair::prophide
