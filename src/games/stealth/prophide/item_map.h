#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/tutorial_line.h"
#include "games/stealth/prophide/zone_collider.h"

namespace funfair::prophide {

/// The root of a map: its zones, the gate, the spots of the boss and the camera, and its water.
class ItemMap : public Component {
public:
    std::vector<Ref<ZoneCollider>> hidingZones;
    Ref<Object> gateDoor;
    Ref<Object> seekCameraSpot;
    /// The camera's angles while it shows the boss.
    Vec3 seekCameraTurn{0};
    Ref<Object> bossSpawn;
    Ref<Object> bossShowCameraSpot;
    Ref<Object> bossStage;
    /// Their z and y bound the camera.
    Ref<Object> zMax, yMax;
    Ref<TutorialLine> tutorialLine;
    Ref<Object> bossSpot;
    float bossYaw = 0;
    /// Clean at first; dirty once the first tutorial level is won.
    Ref<Animator> waterAnimator;
    Ref<ParticleSystem> splashEffect;
    Ref<GameManager> gameManager;

    void initialize(GameManager& manager);
    /// Switches the zones on for a second.
    void switchZonesOn() { run(switchZones()); }
    void openGate();
    void closeGate();
    void changeWater(int id);

private:
    Routine switchZones();
    void setZones(bool active);
};

}  // namespace funfair::prophide
