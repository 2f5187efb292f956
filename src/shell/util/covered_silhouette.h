#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "prelude/prelude.h"

namespace funfair {

/// A figure drawn again over everything, shown only while a wall or cover stands between the camera and the one it
/// stands for, so that a player below a hedge is still seen and one in the open looks as it is. The drawn copy is built
/// by `kit::addSilhouette`; a game without one is unchanged.
class CoveredSilhouette : public Component {
public:
    Ref<Object> silhouette;
    Ref<Object> player;
    LayerMask walls;
    /// Above the player's position, up to the figure's middle: hidden when the camera's sight of all of them is
    /// blocked. A figure whose legs alone were hid, by a hedge's top edge or a plinth, turned all dark while most of it
    /// showed, with no cover seen over it.
    std::vector<Vec3> sightPoints{{0, 0.4f, 0}, {0, 1.0f, 0}};
    /// Set by a game while it wants the figure rimmed in the open too: a coral figure was lost in the red of a guard's
    /// cone that filled, and its rim keeps it apart.
    bool isInCone = false;

    /// Whether a wall or cover hides the player from the camera, from the feet up to its middle at least.
    bool isCovered() const;

private:
    void onLateFrame() override {
        if (silhouette) silhouette->setActive(isInCone || isCovered());
    }
};

}  // namespace funfair
