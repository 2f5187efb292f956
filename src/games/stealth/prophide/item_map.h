#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/tut_line.h"
#include "games/stealth/prophide/zone_collider.h"

namespace funfair::HN {

/// The root of a map: its zones, the gate, the spots of the boss and the camera, and its water.
class ItemMap : public Component {
public:
    std::vector<Ref<ZoneCollider>> zoneColliders;
    Ref<Object> Gate;
    Ref<Object> posSeekCam;
    /// The camera's angles while it shows the boss.
    Vec3 posRot{0};
    Ref<Object> posSpawnBoss;
    Ref<Object> posCamShowBoss;
    Ref<Object> PosBosEnd;
    /// Their z and y bound the camera.
    Ref<Object> Zmax, Ymax;
    Ref<TutLine> tutLine;
    Ref<Object> posBossMove;
    float RosBoss = 0;
    /// Clean at first; dirty once the first tutorial level is won.
    Ref<Animator> meshWater;
    Ref<ParticleSystem> fxNuocBan;
    Ref<GameManager> gameManager;

    void initialize(GameManager& manager);
    /// Switches the zones on for a second.
    void actionZone() { run(switchZones()); }
    void openGate();
    void closeGate();
    void changerWater(int id);

private:
    Routine switchZones();
    void setZones(bool active);
};

}  // namespace funfair::HN
