#include "ads/native/native_layers.h"

namespace funfair {

void NativeLayers::join(AdsNativeObject& view, int id) {
    const auto shared = std::ranges::find(listLayerNative, id, &LayerNativeOb::id);
    if (id > 0 && shared != listLayerNative.end()) {
        shared->listNativeObject.emplace_back(view);
    } else {
        listLayerNative.push_back({id, {view}});
    }
    shareOutClicks();
}

void NativeLayers::leave(Ref<AdsNativeObject> view) {
    for (LayerNativeOb& layer : listLayerNative) {
        std::erase_if(layer.listNativeObject,
                      [&](const Ref<AdsNativeObject>& other) { return !other || other == view; });
    }
    std::erase_if(listLayerNative, [](const LayerNativeOb& layer) { return layer.listNativeObject.empty(); });
    shareOutClicks();
}

void NativeLayers::shareOutClicks() {
    for (const LayerNativeOb& layer : listLayerNative) {
        for (const Ref<AdsNativeObject>& view : layer.listNativeObject) {
            if (view) view->setEnableClick(&layer == &listLayerNative.back());
        }
    }
}

}  // namespace funfair
