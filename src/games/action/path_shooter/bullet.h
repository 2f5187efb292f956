#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/layer.h"
#include "prelude/prelude.h"

namespace funfair::path_shooter {

/// What every shot of a gun is. The damage upgrade writes it, so later shots carry the bonus.
struct BulletSettings {
    float maxDistance = 1000000;
    float damage = 10;
    /// Added by the damage upgrade.
    float damageBonus = 0;
    /// Left where a shot strikes the ground.
    Template wallDecal;
    float decalLift = 0.05f;
    /// Shown where a shot strikes an enemy.
    Template bloodEffect;
    LayerMask ignoreLayer;
};

/// What a shot along `line` strikes first, as the shot itself sees it.
std::optional<RayHit> firstStruck(const BulletSettings& settings, const Ray& line);

/// A hit-scan shot: it looks along its forward line each frame until it hits something, for a tenth of a second.
class Bullet : public Component {
public:
    static constexpr float kLifeSeconds = 0.1f;

    explicit Bullet(BulletSettings settings) : settings(std::move(settings)) {}

    BulletSettings settings;

private:
    void onCreate() override { object().destroy(kLifeSeconds); }
    void onFrame() override;
    /// Where the effects go, so that they leave with the game.
    Object& effectsParent() const;
};

}  // namespace funfair::path_shooter
