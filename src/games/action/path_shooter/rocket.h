#pragma once

#include "engine/particles/particle_system.h"
#include "prelude/prelude.h"

namespace funfair::VanTorTab {

class VantorTabEnemy;

/// A foam rocket that an air enemy looses at the player.
class Rocket : public Component {
public:
    float speed = 50;
    Ref<Object> rocket;
    Ref<VantorTabEnemy> enemy;
    Ref<ParticleSystem> bomVfx;
    bool active = false;

    void Bum();

private:
    static constexpr float kLingerSeconds = 1.5f;

    void onPhysicsStep() override;
};

}  // namespace funfair::VanTorTab
