#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"
#include "prelude/prelude.h"
#include "shell/controls/joystick.h"
#include "shell/util/covered_silhouette.h"

namespace funfair::escape {

class MapController;
class PlayerInput;
class Lift;
class Guard;

/// What ended the player's run: each says so in its own words.
enum class Loss { Caught, Trapped, TimeUp };

/// What a loss says: its cause over the player, and under it on the lose panel what to do about it.
struct LossWords {
    std::string cause;
    std::string advice;
};

/// The player: walks by the stick, bites the guards that come within reach, dies at a strike, a trap or the end of the
/// clock, may be revived once, and wins by walking into the elevator.
class PlayerController : public Component {
public:
    /// Seconds that the revive shield lasts.
    static constexpr float kShieldSeconds = 5;

    Vec3 startPosition{0};
    float speed = 6;
    Ref<Object> model;
    /// The figure inside the model: it leans at the guard it bites and back, while the player stands where it is.
    Ref<Object> figure;
    /// A streak one unit long along +z that shoots from the player to the guard it bites, so that a bite from afar
    /// reads as the player's reach.
    Ref<Object> reach;
    Ref<Animator> animator;
    /// Between two bites.
    float biteSeconds = 1;
    Ref<CharacterController> controller;
    float biteCooldown = 0;
    bool isDead = false;
    Ref<ParticleSystem> hit;
    /// Played where the teeth meet the bitten guard.
    Ref<ParticleSystem> biteMark;
    bool isWin = false;
    /// The camera, whose parent is its rig.
    Ref<Object> camera;
    Ref<Object> deathPanel;
    /// On the death panel: says why the level is lost, a guard, a trap or the clock, before the shell's panel comes.
    Ref<ui::Label> deathCause;
    /// Under the cause, after a trap's kill: which trap it was.
    Ref<ui::Label> deathTrap;
    LossWords caughtWords, trappedWords, timeUpWords;
    Ref<Object> shield;
    /// The ring at the player's feet: it flashes while the feet stand on a trap's mark, where a trap can hit.
    Ref<MeshRenderer> feetRing;
    /// The poses of the camera's rig and of the camera in play.
    Ref<Object> cameraRigStart, cameraStart;
    /// How much of the way from the player to the middle line of the map the camera's rig stands, so that a player who
    /// hugs a wall sees the guards across the floor rather than the scenery beyond the wall.
    float cameraPull = 0.9f;
    int level = 1, lastLevel = 1;
    float attackRange = 6;
    bool isRevive = false;
    Ref<MapController> manager;
    Ref<PlayerInput> playerInput;

    void initialize(MapController& mapController);
    void walk(float xDirection, float zDirection);
    /// `trap` names the trap that killed, if one did, and `advice`, if given, says how to get by it in place of the
    /// cause's own advice.
    void die(Loss cause, std::string trap = {}, std::string advice = {});
    /// The bite lands: the first living guard in reach dies.
    void landBite();
    void onCompleteGame();
    void onSecondChance();
    void shakeCamera();
    /// The camera frames the guard that strikes along with the player, until the player is revived.
    void watchStrike(Ref<Object> guard);
    /// Turns what of a trap hit the player red until the player is revived, so that the frames of the loss show which
    /// trap hit, where an axe that swung on away left the player lying on spikes that had not yet risen.
    void markWhatHit(Object& part);
    /// The red of what hit the player.
    static constexpr Colour kHitMark = Colour::hex(0xff2a2a);
    void rideLift(Lift& lift);

private:
    void onTriggerEnter(Collider& other) override;
    void bite();
    void debugKeys();
    void frameView();
    /// Whether a figure standing here shows well inside the frame, clear of the screen's edges and the clock.
    bool isWellInFrame(Vec3 place) const;
    /// The nearest living guard whose gauge fills on the player, if any.
    Ref<Object> nearestWatcher() const;
    Routine lunge(Ref<Guard> guard);
    /// The way a bitten guard is thrown: back the way the bite came, or, while the player walks, off its way.
    Vec3 throwWay(Vec3 back) const;
    Routine revive();
    Routine lose(Loss cause, std::string trap, std::string advice);
    const LossWords& wordsOf(Loss cause) const;
    void walkedIn(Ref<Lift> lift);

    Task losing_, reviving_, lunging_;
    Ref<Object> striker_;
    /// What hit the player, marked red, with their own tints.
    std::vector<std::pair<Ref<MeshRenderer>, Colour>> hitMarks_;
    /// How far across the map the view lags behind a walk, a little way to either side of the player, so that the
    /// player is seen to move on the screen before the floor slides under it; and where the feet stood the frame
    /// before.
    float viewLag_ = 0;
    std::optional<Vec3> lastFeet_;
    /// The view settles in time after a jump, until the player walks.
    bool isSettling_ = true;
};

/// Reads the stick while a finger is down, once the start button has been pressed.
class PlayerInput : public Component {
public:
    Ref<PlayerController> player;
    Ref<Joystick> joystick;
    float xDirection = 0, zDirection = 0;
    Ref<ui::TouchArea> startArea;
    bool isStarted = false;

    void onStart() { isStarted = true; }

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// On the model: its animation events.
class PlayerAnimator : public Component {
public:
    Ref<PlayerController> playerController;

    void onBite() { playerController->landBite(); }
    void playSound();
};

/// A trigger on the player: whatever tagged "trap" comes into it kills, unless the shield is up.
class CheckTrap : public Component {
public:
    Ref<PlayerController> player;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::escape
