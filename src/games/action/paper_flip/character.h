#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "prelude/prelude.h"
#include "shell/util/ragdoll.h"
#include "shell/util/sole_instance.h"

namespace funfair::FP {

class Paper;
class Pointer;

/// One duellist: it takes its paper, throws it at its pointer, and slaps the other when the other's paper flips.
class Character : public Component {
public:
    static constexpr int kFullHp = 100;
    /// How far a duellist walks to slap, along its own facing.
    static constexpr float kReach = 2;

    Ref<Animator> m_Animator;
    /// Where the other's paper lies for this one's throw, at the middle of the aim area.
    Ref<Object> startPoint;
    Ref<Object> rightHand;
    Ref<Object> posInHand;
    Ref<Character> other;
    Ref<Paper> paper;
    Ref<Pointer> pointer;
    int dame = 10;
    int hp = kFullHp;
    bool myTurn = false;
    float percent = 1;
    Ref<ParticleSystem> fxDie;
    Ref<Ragdoll> ragdoll;

    /// Its paper goes to its hand and the other's to the floor before it; then it may throw.
    void HandleTake();
    virtual void HandleThrow() = 0;
    virtual void HandleSlap() = 0;
    void TakeDame(int damage);

    // Called by the marks of its clips.
    void Throw();
    virtual void Slap() = 0;
    void GoBack();
    void Stand();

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

class PlayerCtrl : public Character {
public:
    static inline SoleInstance<PlayerCtrl> instance;

    bool isShowingPB = false;

    void HandleThrow() override;
    void HandleSlap() override;
    void Slap() override;
    /// From the power bar, once it stops.
    void GetDame(int damage);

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

class BotCtrl : public Character {
public:
    /// Divides the spread of its aim.
    int intelligence = 2;

    void HandleThrow() override;
    void HandleSlap() override;
    void Slap() override;

private:
    void tookPaper() override;
    void knockedOut() override;
};

}  // namespace funfair::FP
