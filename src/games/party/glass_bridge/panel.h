#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::glass_bridge {

enum class PanelStatus { Breaks = 0, Safe = 1, Broken = 3 };

/// One panel of the bridge. A safe one holds whoever lands on it; the other breaks under the first.
class Panel : public Component {
public:
    /// The pair, from 0.
    int id = 0;
    PanelStatus status = PanelStatus::Breaks;
    /// Somebody stands on it.
    bool isOccupied = false;
    /// What takes the flash's colour.
    Ref<MeshRenderer> pane;
    Colour baseColour;
    Colour flashColour{0, 1, 0, 1};
    /// The shards, each with a body, that fly when it breaks.
    Ref<Object> shards;
    /// The whole pane, and what is left of it once broken.
    Ref<Object> intact, broken;
    Ref<ParticleSystem> breakFx;
    /// The edge pieces of the left and the right row.
    Ref<Object> leftEdge, rightEdge;
    /// The pair's number, from 1, between the two rows, so that the flashed path can be told row by row.
    Ref<ui::Label> rowNumber;

    void flicker(Colour currentColor);
    /// Shows the flash colour for a while; with `resets`, goes back unless the whole path is being shown for good, or a
    /// later flash has begun meanwhile.
    Routine flashFor(float lasting, bool resets);
    /// Breaks it, with its sound, and lets the shards fly.
    void breakApart();
    /// The break of the collapse at the end of a level, a moment later.
    Routine onVictory(float _TimeFlicker);

private:
    void onCreate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

    /// Counts the flashes begun, so that the end of one never cuts short another: the last pair's own flash ends in
    /// the frame in which the whole path lights.
    int flashes_ = 0;
};

}  // namespace funfair::glass_bridge
