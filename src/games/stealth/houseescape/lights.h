#pragma once

#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

/// The night of one round: the hue of the light from all round in the house, the haze that its far ends fall off into,
/// and the sky over the garden. Each round comes in a night of its own, so that the same walk reads as a new one.
struct Night {
    /// Scales each channel of the house's light from all round, near 1 in brightness, so that every room keeps its
    /// colours and only the night's hue over them changes.
    Vec3 hue{1};
    Colour haze;
    Colour skyTop;
    Colour skyHorizon;
};

/// The house's lamps, which burn lower as the stalker's coming nears, flicker in its last seconds and while it is
/// about, and come up again once it has gone: a player who never meets it still sees the house grow darker.
class HouseLights : public Component {
public:
    /// The nights of the rounds in turn, from the first; after the last, the second again, so that only the first
    /// round's is its own alone. None: the night as it was built, every round.
    std::vector<Night> nights;
    /// The night of the round in play, as an index of `nights`; it changes only as a round begins, so that the garden
    /// over the ending is still the night that was escaped into.
    std::size_t nightIndex() const { return nightIndex_; }
    /// The night of round `round`, as an index of `nights`.
    std::size_t nightOf(int round) const;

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

    /// Takes the night of the round in play, as it begins.
    void takeNight();

    /// The night's light from all round as built, before the round's hue.
    Ambient built_;
    Ambient brightest_;
    std::size_t nightIndex_ = 0;
    int nightRound_ = 0;
    float burning_ = 1;
    float strength_ = 1;
};

}  // namespace funfair::houseescape
