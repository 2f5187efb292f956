#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/action/tug_of_war/keys.h"
#include "prelude/prelude.h"
#include "shell/util/ragdoll.h"
#include "shell/util/sole_instance.h"

namespace funfair {

class AudioManager;

/// One fighter on the rope. It goes limp when its team loses, and dies on the floor of the drop.
class TugCharacter : public Component {
public:
    /// Its whole body, held upright while it pulls.
    Ref<Ragdoll> ragdoll;
    Vec3 startPos{0};
    Ref<Animator> m_Animtor;
    bool m_Grounded = false;
    Ref<Object> m_GroundCheck;
    /// The floor of the drop, and nothing else.
    LayerMask m_WhatIsGround;
    Ref<ParticleSystem> FxDead;
    bool isDead = false;

private:
    static constexpr float kGroundReach = 0.5f;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
};

/// The game: a power bar whose middle gives a hard pull, rivals who pull steadily, and a blade that cuts the rope
/// when one side has gained 7 units or the clock runs out.
class TugWarBoard : public Component {
public:
    /// Either side wins when the rope has moved this far.
    static constexpr float kWinDistance = 7;
    static constexpr float kStartClock = 4000;
    static constexpr int kTeam = 10;

    static inline SoleInstance<TugWarBoard> instance;

    Ref<Camera> mainCam;
    Ref<Object> cam;
    bool startPull = false;
    /// The rope's moving holder: its local z is the rope's place, negative towards the player's side.
    Ref<Object> ObjMove;
    float fillNum = 0;
    float fillBarSpeed = 0.5f;
    /// Hundredths of a second.
    float timeCountDown = kStartClock;
    float timePull = 0;
    float power = 3;
    /// The player's team first, then the rivals.
    std::vector<Ref<Animator>> listAnim;
    Ref<Object> rope;
    Ref<Object> cutRope;
    std::vector<Ref<Object>> admixPos;
    bool isDefeat = false;
    Ref<Object> PlayerGroup, EnemyGroup;
    Ref<AudioManager> audio;

    static int currentLevel() { return TugKeys::Level.get(); }

    void TapToStart();
    void HandleTurn();
    void FinishGame(float clock, float at);
    void RopeFalling();

private:
    static constexpr float kFullPull = 0.3f;
    static constexpr float kWeakPull = 0.1f;
    static constexpr float kRivalPull = 0.3f;
    static constexpr float kMoveSeconds = 1;
    static constexpr float kCutSeconds = 0.2f;
    static constexpr float kDragSeconds = 0.3f;

    void onCreate() override { instance.set(*this); }
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void tap();
    void cut(bool decided, bool won);
    void fall(const Animator& animator);
    Routine SetCamFinish(bool win);
};

/// The heads-up display: the prompt before the start, the power bar and the clock.
class UITugWar : public Component {
public:
    static inline SoleInstance<UITugWar> instance;

    /// Shown before the start; its button starts.
    Ref<Object> TapFaster;
    Ref<ui::Box> powerBar;
    Ref<ui::Box> point;
    Ref<ui::Image> fill;
    Ref<ui::Label> clock, clockS;
    Ref<Object> inGamePannel;

    void UpdateFill(float amount);
    void OnClickDown();
    void UpdateClock(float value);

private:
    static constexpr float kBarLength = 443.3333f;
    /// How long the mark of a tap takes to fade.
    static constexpr float kMarkSeconds = 0.5f;

    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair
