#pragma once

#include "engine/scene/layer.h"
#include "prelude/prelude.h"

namespace funfair::VanTorTab {

/// What every shot of a gun is. The damage upgrade writes it, so later shots carry the bonus.
struct BulletSettings {
    float maxDistance = 1000000;
    float damge = 10;
    /// Added by the damage upgrade.
    float damgeBouns = 0;
    /// Left where a shot strikes the ground.
    Template decalHitWall;
    float floatInfrontOfWall = 0.05f;
    /// Shown where a shot strikes an enemy.
    Template bloodEffect;
    LayerMask ignoreLayer;
};

/// A hit-scan shot: it looks along its forward line each frame until it hits something, for a tenth of a second.
class BulletScrpit : public Component {
public:
    static constexpr float kLifeSeconds = 0.1f;

    explicit BulletScrpit(BulletSettings settings) : settings(std::move(settings)) {}

    BulletSettings settings;

private:
    void onCreate() override { object().destroy(kLifeSeconds); }
    void onFrame() override;
    /// Where the effects go, so that they leave with the game.
    Object& effectsParent() const;
};

}  // namespace funfair::VanTorTab
