#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "prelude/prelude.h"

namespace funfair::battle_knife {

class Fighter;

/// A knife or a bullet: held in a fighter's hand until it is thrown, then spinning straight ahead until it hits
/// someone or cover, or five seconds have passed.
class Projectile : public Component {
public:
    /// The part that is seen, which spins in flight.
    Ref<Object> mesh;
    Ref<Collider> collider;
    /// Plays where cover stops it.
    Ref<ParticleSystem> stopped;
    /// Its place in the hand: Euler angles and a position.
    Vec3 heldRotation{0};
    Vec3 heldPosition{0};
    /// Units a second.
    float speed = 20;
    /// A bullet is not seen until it is fired.
    bool isBullet = false;

    /// Who holds or threw it. Its own weapon never hurts a fighter.
    Ref<Fighter> owner;
    /// Which of its owner's throws it is.
    int throwNumber = 0;
    bool isFlying = false;

    /// Puts it in the hand of `holder`.
    void initialize(Fighter& holder);
    /// Throws it along `direction`, level, as the owner's throw number `number`.
    void activate(Vec3 direction, int number);

private:
    void onFrame() override;
};

}  // namespace funfair::battle_knife
