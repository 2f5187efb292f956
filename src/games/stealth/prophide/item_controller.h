#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/prophide/zone_collider.h"

namespace funfair::prophide {

/// On each item's model.
class ItemController : public Component {
public:
    ZoneState zoneState = ZoneState::Zone1;
    Ref<MeshRenderer> meshRenderer;
    /// Its own dance in the tutorial's win, where it has one.
    Ref<Animator> animator;
};

}  // namespace funfair::prophide
