#pragma once

#include "games/action/perfect_match/base_character.h"

namespace funfair::FallGuys {

/// A bot: it wanders from tile to tile, runs for the target when one is drawn, stops when it bumps into someone, and
/// can be shoved aside.
class BotCharacter : public BaseCharacter {
public:
    /// How far the body sinks while shoved; 0 for not at all.
    float yOffSet = 0;
    Vec3 m_PosMove{0};
    /// Towards the destination, along the ground, at most 1 long.
    Vec3 m_Direction{0};
    /// Seconds of idling left.
    float m_TimeIdle = 0;
    /// The body's height at rest.
    float yOrigin = 0;

    /// False when an idle spell has just ended, and the bot wants somewhere to go.
    bool CheckMove();
    /// Sets off, unless the level is between turns or the bot is shoved or out.
    void SetDirection(Vec3 destination);
    /// Knocked towards `point` by the player.
    void ImpactPlayer(Vec3 point, Ref<Object> playerTf);

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onControllerHit(const ControllerHit& hit) override;
    Routine shoved(Vec3 point, Ref<Object> playerTf);
};

}  // namespace funfair::FallGuys
