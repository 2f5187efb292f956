#pragma once

#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

/// The house's lamps, which burn lower as the stalker's coming nears, flicker in its last seconds and while it is
/// about, and come up again once it has gone: a player who never meets it still sees the house grow darker.
class HouseLights : public Component {
public:
    /// The pools of light that the lamps throw: their colours are scaled by the lamps' strength.
    std::vector<MaterialPtr> lamplight;
    /// The lamps' shades, which glow: scaled too, but never below a share that keeps a dark shade's shape and colour
    /// in sight, rather than a black cut-out against the ceiling.
    std::vector<MaterialPtr> shades;
    /// The night in the rooms, whose light from all round is scaled too, by less.
    Ref<Environment> night;

    /// How strong the lamps burn at this moment, 1 in a quiet house.
    float strength() const { return strength_; }
    /// The same, leaving out the flicker: how far they have burnt down.
    float steadyStrength() const { return burning_; }

    /// What the lamps burn down to just before it shows, and while it walks the house.
    static constexpr float kLowest = 0.25f;
    /// How long before its warning the lamps begin to burn down: until then they stay up, but for a gutter now and
    /// then, so that dimming lamps always mean that it is on its way, and a round won before it comes never sees them
    /// go down for nothing.
    static constexpr float kDimmingSeconds = 10;

private:
    /// Of strength a second: the lamps go down and come back as a flame does, not at a switch.
    static constexpr float kChangeRate = 0.6f;
    static constexpr float kGutterEvery = 7;
    static constexpr float kGutterSeconds = 0.5f;
    static constexpr float kShadeLeast = 0.4f;
    /// The share of the night's light from all round that goes with the lamps.
    static constexpr float kAmbientShare = 0.6f;

    void onFirstFrame() override;
    void onFrame() override;
    /// How low the lamps burn for the stalker's state now, before any flicker.
    float burning();
    /// Whether the lamps flicker now.
    bool isFlickering() const;

    Ambient brightest_;
    float burning_ = 1;
    float strength_ = 1;
};

}  // namespace funfair::houseescape
