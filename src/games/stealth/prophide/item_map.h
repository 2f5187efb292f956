#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/prophide/game_manager.h"

namespace funfair::HN {

/// The kinds of zone. An item belongs in the zones of its own kind.
enum class ZoneState { Zone1, Zone2, Zone3, Zone4, Zone5, Zone6, Zone7, Zone8, Zone9, Zone10 };

/// A part of the room where items of one kind hide. Its trigger is on only for the moment the boss arrives.
class ZoneCollider : public Component {
public:
    ZoneState zoneState = ZoneState::Zone1;
    /// Reached by a jump, as into water.
    bool isJump = false;
    /// Where allies and the boss head for.
    Ref<Object> posJump;
    /// Opposite corners of where an ally settles.
    Ref<Object> PosMin, PosMax;
};

/// Throws whoever enters onto a landing point, which lies outside it.
class JumpCollider : public Component {
public:
    Ref<Animator> animator;
    /// A jump with `fxWater` is the tutorial's water jump. `fxWaterBan` is its splash once the water is dirty.
    Ref<ParticleSystem> fxWater, fxWaterBan;
    Ref<Object> posJump, posStartJump;

    void JumpAction() { animator->play("JumpAction"); }
    void FallAction() { animator->play("JumpAction_2"); }
};

/// On each item's model.
class ItemController : public Component {
public:
    ZoneState zoneState = ZoneState::Zone1;
    Ref<MeshRenderer> meshRenderer;
    /// Its own dance in the tutorial's win, where it has one.
    Ref<Animator> animator;
};

/// The guide of the first tutorial level: a line from the player to where the player's item belongs.
class TutLine : public Component {
public:
    /// Stretched along its z from the first point to the second.
    Ref<Object> lineRenderer;
    Ref<Object> posTut;
    Ref<Object> posPlayer;
    /// Shown while the player is far off, and the hand once near.
    Ref<Object> teddy, handTut;
    float disMax = 6;
    float dis = 0;

private:
    void onFirstFrame() override;
    void onFrame() override;
    /// The hand is the in-game screen's, and must not outlast the line.
    void onDisable() override {
        if (handTut) handTut->setActive(false);
    }
};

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

    void Initialize(GameManager& manager);
    /// Switches the zones on for a second.
    void actionZone() { run(switchZones()); }
    void activeZone() { actionZone(); }
    void openGate();
    void closeGate();
    void changerWater(int id);

private:
    Routine switchZones();
    void setZones(bool active);
};

}  // namespace funfair::HN
