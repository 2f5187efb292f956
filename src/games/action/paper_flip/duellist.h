#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"
#include "shell/util/ragdoll.h"
#include "shell/util/sole_instance.h"

namespace funfair::paper_flip {

class Paper;
class Pointer;

/// One duellist: it takes its paper, throws it at its pointer, and slaps the other when the other's paper flips.
class Duellist : public Component {
public:
    static constexpr int kFullHitPoints = 100;
    /// How far a duellist walks to slap, along its own facing.
    static constexpr float kReach = 2;

    Ref<Animator> animator;
    /// Where the other's paper lies for this one's throw, at the middle of the aim area.
    Ref<Object> startPoint;
    Ref<Object> rightHand;
    Ref<Object> handHold;
    Ref<Duellist> other;
    Ref<Paper> paper;
    Ref<Pointer> pointer;
    int damage = 10;
    int hitPoints = kFullHitPoints;
    bool isMyTurn = false;
    float healthLeft = 1;
    Ref<ParticleSystem> knockOutEffect;
    Ref<Ragdoll> ragdoll;

    /// Its paper goes to its hand and the other's to the floor before it; then it may throw.
    void takeTurn();
    virtual void throwTurn() = 0;
    virtual void slapTurn() = 0;
    void takeDamage(int damage);

    // Called by the marks of its clips.
    void throwPaper();
    virtual void slap() = 0;
    void jumpBack();
    void standBack();

protected:
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kFade = 0.2f;
    static constexpr float kWalkSeconds = 1;
    static constexpr float kBackSeconds = 0.5f;
    static constexpr float kBackAfter = 0.5f;

    void onEnable() override;
    /// Walks `kReach` towards the other and plays the punch once there.
    void walkUp();
    virtual void tookPaper() = 0;
    virtual void knockedOut() = 0;

private:
    Routine goBack();
    Routine takeOwn();
    Routine layOther();
};

class PlayerDuellist : public Duellist {
public:
    static inline SoleInstance<PlayerDuellist> instance;

    bool isShowingPowerBar = false;

    void throwTurn() override;
    void slapTurn() override;
    void slap() override;
    /// From the power bar, once it stops.
    void slapWith(int chosen);

private:
    static constexpr float kFastestPointer = 3;
    static constexpr float kPointerSpeedUp = 0.5f;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void tookPaper() override;
    void knockedOut() override;
    void showPowerBar();
};

class BotDuellist : public Duellist {
public:
    /// Divides the spread of its aim.
    int intelligence = 2;

    void throwTurn() override;
    void slapTurn() override;
    void slap() override;

private:
    void tookPaper() override;
    void knockedOut() override;
};

}  // namespace funfair::paper_flip
