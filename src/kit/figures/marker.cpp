/*
 * Builds the ring and bobbing arrow that mark the player's figure, and works out the arrow's
 * height from the figure's mesh.
 */
#include "kit/figures/marker.h"

#include "engine/animation/clip_player.h"
#include "kit/mesh/model.h"

namespace funfair::kit {

float markerHeight(const Figure& figure) {
    // The arrow's point is at its origin; this much air keeps it off the tallest ears as it bobs.
    constexpr float kClearance = 0.15f;
    return figure.renderer().mesh->bounds().max.y + kClearance;
}

Object& addMarker(Object& parent, float height, Colour colour) {
    Object& marker = parent.addChild("Marker");
    const MeshPtr ring = model("marker ring", [](Model& m) {
        m.lathe({{0.64f, 0.03f}, {0.53f, 0.03f}}, palette::white).sides(32).glowing();
    });
    // White, so that the tint alone gives the arrow its colour.
    const MeshPtr arrow = model("marker arrow", [](Model& m) {
        m.cone(0.02f, 0.3f, palette::white, 0.23f, 0.04f).fineness(1.6f).glowing(0.45f);
    });
    marker.addChild("Ring").add<MeshRenderer>({.mesh = ring, .castsShadow = false});
    marker.addChild("Arrow", {.at = {0, height, 0}})
        .add<MeshRenderer>({.mesh = arrow, .tint = colour, .castsShadow = false});

    auto& player = marker.add<ClipPlayer>();
    // The clip finds its targets by name, so `Arrow` and `Ring` must match the children added
    // above.
    player.add(Clip("Bob", 0.9f, Repeat::Loop)
                   .move("Arrow", {{0, {0, height, 0}}, {0.5f, {0, height + 0.18f, 0}}})
                   .scale("Ring", {{0, 1}, {0.5f, {1.1f, 1, 1.1f}}}));
    player.playsOnEnable = true;
    // Adding the player may already have enabled it, before the flag was set, so the first play is
    // started here.
    if (player.isActiveAndEnabled()) player.play();
    return marker;
}

}  // namespace funfair::kit
