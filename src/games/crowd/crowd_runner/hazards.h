#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner {

/// A hazard that a floor button sets off.
class TriggeredObstacle : public Component {
public:
    virtual void changeTrapStatus() {}
};

/// A hazard that moves in a loop of steps from its first frame for as long as it exists: each step starts where the
/// one before it stopped, and the last starts the first again.
class LoopingObstacle : public Component {
protected:
    virtual int steps() const = 0;
    /// The tween of step `index`, not yet started.
    virtual Tween step(int index) = 0;
    virtual int firstStep() const { return 0; }
    void runStep(int index);

private:
    void onFirstFrame() override { runStep(firstStep()); }
};

/// An axe that swings across the road.
class SwingingAxe : public LoopingObstacle {
    int steps() const override { return 2; }
    Tween step(int index) override;
};

/// A hammer that slams down onto the road and rises again.
class SlamHammer : public LoopingObstacle {
    int steps() const override { return 2; }
    Tween step(int index) override;
};

/// A bar that spins for ever about one of its axes.
class SelfSpinner : public LoopingObstacle {
public:
    enum Axis { X, Y, Z };
    int spinningAxis = Y;
    float timePerRound = 2;
    bool clockwise = true;

private:
    int steps() const override { return 1; }
    Tween step(int index) override;
};

/// A pit of spikes that slides from side to side.
class SlidingSpikePit : public LoopingObstacle {
public:
    float movingTime = 2;

private:
    int steps() const override { return 2; }
    Tween step(int index) override;
};

/// Something deadly that slides across the road and back, pausing at each end.
class SideMover : public LoopingObstacle {
public:
    bool moving = true;
    float movingRange = 6;
    float movingTime = 1.5f;
    float stallTime = 0.3f;

private:
    int steps() const override { return moving ? 2 : 0; }
    Tween step(int index) override;
    void onFirstFrame() override;
};

/// Spikes that shoot up out of the floor, again and again, from the first frame or from the first press of a button.
class StabbingSpikes : public TriggeredObstacle {
public:
    bool stabbing = true;

    void changeTrapStatus() override { stab(); }
    void stab();

private:
    void onFirstFrame() override;
};

/// A floor button that sets off its hazards once.
class TriggerButton : public Component {
public:
    std::vector<Ref<TriggeredObstacle>> trapElements;
    bool usingScript = true;
    bool buttonEnabled = true;

    void onButtonTriggered();
};

/// What presses a floor button: the first runner that steps on it, and the button sinks.
class ButtonPlate : public Component {
public:
    Ref<TriggerButton> button;
    Ref<Object> cap;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A pad that drops two crates of explosives ahead of the runner who steps on it; they go off a moment after landing.
class TrapTNT : public Component {
public:
    Ref<Object> colliderAttack[2];
    Ref<MeshRenderer> upBridgeButton;
    Ref<ParticleSystem> fx[2];

    /// Each call starts the whole drop again.
    void startTNT();

private:
    void onFirstFrame() override;
    void blowUp();
};

/// A pad that throws every runner that crosses it into the air.
class JumperTrigger : public Component {
public:
    bool isTrigged = false;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::crowd_runner
