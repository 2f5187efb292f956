/*
 * Keeps the showing views in layers, in the order in which the layers were made, and lets only the
 * last layer take clicks. Both join and leave end by sharing out clicks anew, so when the top
 * layer empties, the one beneath gets them back.
 */
#include "ads/native/native_layers.h"

namespace funfair {

void NativeLayers::join(AdsNativeObject& view, int id) {
    const auto shared = std::ranges::find(listLayerNative_, id, &LayerNativeOb::id);
    // A layer that is joined keeps its position: with layers 1 and 2, another view for 1 leaves 2
    // on top.
    if (id > 0 && shared != listLayerNative_.end()) {
        shared->listNativeObject.emplace_back(view);
    } else {
        listLayerNative_.push_back({id, {view}});
    }
    shareOutClicks();
}

void NativeLayers::leave(Ref<AdsNativeObject> view) {
    for (LayerNativeOb& layer : listLayerNative_) {
        // References whose view is gone are dropped as well, so they cannot keep a layer alive.
        std::erase_if(layer.listNativeObject,
                      [&](const Ref<AdsNativeObject>& other) { return !other || other == view; });
    }
    std::erase_if(listLayerNative_, [](const LayerNativeOb& layer) { return layer.listNativeObject.empty(); });
    shareOutClicks();
}

void NativeLayers::shareOutClicks() {
    for (const LayerNativeOb& layer : listLayerNative_) {
        for (const Ref<AdsNativeObject>& view : layer.listNativeObject) {
            // Layers are compared by address, since several can have the same id, such as -1.
            if (view) view->setEnableClick(&layer == &listLayerNative_.back());
        }
    }
}

}  // namespace funfair
