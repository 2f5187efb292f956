#pragma once

#include "games/action/perfect_match/contestant.h"

namespace funfair::perfect_match {

/// A bot: it wanders from tile to tile, runs for the target when one is drawn, stops when it bumps into someone, and
/// can be shoved aside.
class Bot : public Contestant {
public:
    /// How far the body sinks while shoved; 0 for not at all.
    float sink = 0;
    Vec3 goal{0};
    /// Towards the destination, along the ground, at most 1 long.
    Vec3 heading{0};
    /// Seconds of idling left.
    float idleLeft = 0;
    /// The body's height at rest.
    float baseHeight = 0;

    /// False when an idle spell has just ended, and the bot wants somewhere to go.
    bool isWalking();
    /// Sets off, unless the level is between turns or the bot is shoved or out.
    void headFor(Vec3 destination);
    /// Knocked towards `point` by the player.
    void takeShove(Vec3 point, Ref<Object> shover);

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onControllerHit(const ControllerHit& hit) override;
    Routine shoved(Vec3 point, Ref<Object> shover);
};

}  // namespace funfair::perfect_match
