#pragma once

#include "games/stealth/prophide/item_controller.h"

namespace funfair::prophide {

/// Gives a settled item the look of one that hides: `look`, over the item's own picture.
inline void giveHiddenLook(ItemController& item, const Material& look) {
    Material& own = item.meshRenderer->ownMaterial();
    Material hidden = look;
    hidden.texture = own.texture;
    own = hidden;
}

}  // namespace funfair::prophide
