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
}

namespace funfair::tug_of_war {

/// One fighter on the rope. It goes limp when its team loses, and dies on the floor of the drop.
class Fighter : public Component {
public:
    /// Its whole body, held upright while it pulls.
    Ref<Ragdoll> ragdoll;
    Vec3 startPosition{0};
    Ref<Animator> animator;
    bool isGrounded = false;
    Ref<Object> groundCheck;
    /// The floor of the drop, and nothing else.
    LayerMask groundLayers;
    Ref<ParticleSystem> deathEffect;
    /// The team's name over the head of the front fighter; it does not go down into the drop with it.
    Ref<Object> teamLabel;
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

    Ref<Camera> mainCamera;
    Ref<Object> watcher;
    /// The rope's moving holder: its local z is the rope's place, negative towards the player's side.
    Ref<Object> ropeHolder;
    float barFill = 0;
    float barSpeed = 0.5f;
    /// Hundredths of a second.
    float clockHundredths = kStartClock;
    float pullLeft = 0;
    float power = 3;
    /// The player's team first, then the rivals.
    std::vector<Ref<Animator>> animators;
    Ref<Object> rope;
    Ref<Object> blade;
    std::vector<Ref<Object>> billboardPlaces;
    bool isDefeated = false;
    Ref<Object> playerGroup, rivalGroup;
    Ref<AudioManager> audio;

    static int currentLevel() { return TugKeys::Level.get(); }

    void tapToStart();
    void turnBar();
    void finishGame(float clock, float at);
    void dropRope();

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
    Routine watchFinish(bool win);
};

/// What a tap on the power bar came to.
enum class Pull { Full, Weak, None };

/// The heads-up display: the prompt before the start, the power bar and the clock; over them, how far the rope has
/// gone towards either side's win, and what each tap came to.
class TugScreens : public Component {
public:
    static inline SoleInstance<TugScreens> instance;

    /// Shown before the start; its button starts.
    Ref<Object> readyScreen;
    Ref<ui::Box> powerBar;
    Ref<ui::Box> point;
    Ref<ui::Image> fill;
    Ref<ui::Label> clock, clockFraction;
    Ref<Object> inGamePanel;
    /// The power bar with its hint and its word: what a tap reads. It goes as the pull ends, since taps count no more.
    Ref<Object> tapping;
    /// The knot on the gauge of the rope, and half that gauge's length.
    Ref<ui::Box> knot;
    float gaugeHalf = 0;
    /// A word over the bar that tells what the last tap did.
    Ref<ui::Label> pullWord;

    void updateFill(float amount);
    void markTap();
    void updateClock(float value);
    /// The rope's holder stands at `at`, negative towards the player's side.
    void showRope(float at);
    void showPull(Pull pull);

private:
    static constexpr float kBarLength = 443.3333f;
    static constexpr float kWordSeconds = 0.25f;
    /// How long the mark of a tap takes to fade.
    static constexpr float kMarkSeconds = 0.5f;

    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::tug_of_war
