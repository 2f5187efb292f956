#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "games/stealth/redlight/character.h"
#include "shell/controls/bump_beat.h"
#include "shell/controls/joystick.h"

namespace funfair::redlight {

/// What a booster has made of the player. It lasts for the level, except that a shield breaks.
enum class PlayerState { None, Speed, Invisible, Shield, ShieldBreaking };

/// Runs while a finger is held anywhere on the screen, and is steered sideways by the stick.
class Player : public Character {
public:
    Ref<Joystick> joystick;
    /// The word over the runner that says it is the player's. It shows until the first run: once the crowd closes
    /// in, it would float over the runner ahead, and the marker at the feet says it well enough.
    Ref<Object> nameTag;
    /// The victory sound.
    Ref<AudioSource> source;
    Material invisibleMaterial;
    Ref<Object> speedFx, shield;
    Ref<ParticleSystem> explosionShield;
    /// A puff where the runner meets what blocks its way.
    Ref<ParticleSystem> bumpFx;
    /// A word over the puff, since the runner's legs keep going while a finger is down and the puff alone did not say
    /// that the run got nowhere.
    Ref<Object> bumpWord;
    /// Over the runner while it stands just short of the line: seen from behind and above, its body stood drawn over
    /// the chequered band while its feet, which are what count, had not reached it.
    Ref<Object> lastStepWord;
    /// Over the runner while the doll looks and no finger is down: only a runner held on is caught, blocked or not,
    /// and a runner let go is told at once that it is safe, which the absence of a shot alone did not say.
    Ref<Object> stillWord;
    /// Over the runner while the doll looks and the runner is invisible, in place of STILL: SAFE.
    Ref<Object> invisibleWord;
    /// MOVED! over the runner, and the doll's gaze from its eyes to it, from the frame it is shot: the lose panel comes
    /// soon after, and the catch must read as the doll's, on the player's own runner, before it.
    Ref<Object> caughtWord;
    Ref<LineRenderer> gaze;
    /// The burst of a cork's hit on the runner, as large as a computer runner's, over its stars: the lose panel comes
    /// soon after, and the hit must read before it.
    Ref<ParticleSystem> hitFx;
    /// The marker over the runner, and its ring, which stays on the ground under it.
    Ref<Object> marker, markerRing;
    /// The line across the lane at the runner's feet, which reaches the obstacles level with it.
    Ref<Object> levelLine;
    /// A faint strip up the lane from the runner's toes, as wide as it, out to the next obstacle in its way.
    Ref<Object> laneStrip;
    /// The top of the runner's head, and its height over the feet while standing: the marker rides up and down with
    /// it, so that it stays on the runner through a hop, a dance or a fall.
    Ref<Object> crown;
    float crownHeight = 0;

    PlayerState playerState = PlayerState::None;
    /// What the doll sees: a finger is down, even if an obstacle is in the way.
    bool isMoving = false;
    /// Past the finish line.
    bool isComplete = false;

    /// Back to the start.
    void reset();
    /// Stands up where it fell.
    void revive();
    /// Boosters save it from a shot, but not from the end of time.
    void die(bool isEndTime);
    void takeBooster(PlayerState skill);

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void onLateFrame() override;
    std::string nextIdleState() override;

    void runOn();
    /// Bumps, and shows how to steer round an obstacle, once the player has pushed into it for a moment and got on at
    /// well under its speed.
    void noteBlocked();
    /// Runs into what blocks it: a squash and a puff where it hits, so that a run that gets nowhere reads as held up.
    void bump();
    void rest();
    void rollOut();
    void showStepWords();
    void aimGaze();
    Routine dropShield();

    Vec3 startPoint_{0};
    /// Where the marker stands while the runner stands.
    float markerY_ = 0;
    /// Catches up with `runSpeed` whenever the finger lifts.
    float currentSpeed_ = 0;
    /// The way it crossed the line, and the z at which it stops rolling.
    Vec3 rollDirection_{0};
    float rollEndZ_ = 0;
    int lastIdle_ = 0;
    /// Held up for a moment, it bumps into what is in the way, and again at each interval while it keeps pushing.
    BumpBeat bumpBeat_{0.06f, 0.7f};
    /// How much longer the bump's word shows.
    float bumpWordLeft_ = 0;
    /// Where it was on the ground at the last step, to tell whether it gets on.
    Vec3 lastAt_{0};
    /// Where the runner's feelers last met an obstacle ahead; none while they met nothing.
    std::optional<RayHit> blockerAt_;
    /// Whitens what holds the runner up at each bump, fading out after it: runners pass through each other, so it is
    /// always an obstacle, but one met by the runner's side, among the crowd about it, did not read as the cause.
    void lightUp(Object& blocker);
    void fadeLitBlocker();
    Ref<Object> litBlocker_;
    float litFor_ = 0;
};

}  // namespace funfair::redlight
