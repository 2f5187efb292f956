/*
 * Swaps in the default picture before Billboard::initAds shows the surfaces; a null picture leaves
 * their textures alone.
 */
#include "ads/ingame/billboards/ad_test_helper.h"

#include "engine/render/mesh_renderer.h"

namespace funfair {

void AdTestObject::prepare(const std::shared_ptr<Texture>& ttdf) {
    if (!ttdf) return;
    for (const BaseAdInfo& info : listAdInfo) {
        if (info.mesh->shownMaterial().texture) info.mesh->ownMaterial().texture = ttdf;
    }
}

}  // namespace funfair
