#include "ads/native/native_layers.h"

namespace funfair {

void NativeLayers::join(AdsNativeObject& view, int id) {
    const auto shared = std::ranges::find(listLayerNative, id, &LayerNativeOb::id);
    if (id > 0 && shared != listLayerNative.end()) {
        shared->listNativeOb.emplace_back(view);
    } else {
        listLayerNative.push_back({id, {view}});
    }
    shareOutClicks();
}

void NativeLayers::leave(Ref<AdsNativeObject> view) {
    for (LayerNativeOb& layer : listLayerNative) {
        std::erase_if(layer.listNativeOb, [&](const Ref<AdsNativeObject>& other) { return !other || other == view; });
    }
    std::erase_if(listLayerNative, [](const LayerNativeOb& layer) { return layer.listNativeOb.empty(); });
    shareOutClicks();
}

void NativeLayers::shareOutClicks() {
    for (const LayerNativeOb& layer : listLayerNative) {
        for (const Ref<AdsNativeObject>& view : layer.listNativeOb) {
            if (view) view->setEnableClick(&layer == &listLayerNative.back());
        }
    }
}

}  // namespace funfair
