#pragma once

#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::path_shooter {

class Enemy;

/// A foam rocket that an air enemy looses at the player.
class Rocket : public Component {
public:
    float speed = 50;
    Ref<Object> rocket;
    Ref<Enemy> enemy;
    Ref<ParticleSystem> explosionFx;
    bool active = false;

    void explode();

private:
    static constexpr float kLingerSeconds = 1.5f;

    void onPhysicsStep() override;
};

}  // namespace funfair::path_shooter
