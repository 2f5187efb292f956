#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "games/stealth/redlight/character.h"
#include "shell/controls/joystick.h"

namespace funfair::HideAndSeek {

/// What a booster has made of the player. It lasts for the level, except that a shield breaks.
enum class PlayerState { None, Speed, Invisible, Shield, ShieldBreaking };

/// Runs while a finger is held anywhere on the screen, and is steered sideways by the stick.
class Player : public Character {
public:
    Ref<Joystick> joystick;
    /// The word over the runner that says it is the player's. It shows until the first run: once the crowd closes
    /// in, it would float over the runner ahead, and the marker at the feet says it well enough.
    Ref<Object> nameTxt;
    /// The victory sound.
    Ref<AudioSource> source;
    Material invisibleMaterial;
    Ref<Object> speedFX, shield;
    Ref<ParticleSystem> explosionShield;

    PlayerState playerState = PlayerState::None;
    /// What the doll sees: a finger is down, even if an obstacle is in the way.
    bool isMoving = false;
    /// Past the finish line.
    bool isComplete = false;

    /// Back to the start.
    void reset();
    /// Stands up where it fell.
    void Revive();
    /// Boosters save it from a shot, but not from the end of time.
    void OnDie(bool isEndTime);
    void ActiveSkill(PlayerState skill);

private:
    void onCreate() override { startPoint = object().position(); }
    void onPhysicsStep() override;
    std::string nextIdleState() override;

    void runOn();
    void rest();
    void rollOut();
    Routine DeactiveShield();

    Vec3 startPoint{0};
    /// Catches up with `speedMove` whenever the finger lifts.
    float curSpeedMove = 0;
    /// The way it crossed the line, and the z at which it stops rolling.
    Vec3 dir{0};
    float offEnd = 0;
    int preIdleState = 0;
};

}  // namespace funfair::HideAndSeek
