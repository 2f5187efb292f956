#pragma once

#include <vector>

#include "ads/native/ads_native_object.h"
#include "engine/scene/world.h"

namespace funfair {

/// The views of the native slots that are showing, by screen. Only those of the layer that came last take clicks.
class NativeLayers : public Service {
public:
    /// An id of 0 or less makes a layer of its own.
    void join(AdsNativeObject& view, int id);
    void leave(Ref<AdsNativeObject> view);

private:
    struct LayerNativeOb {
        int id;
        std::vector<Ref<AdsNativeObject>> listNativeObject;
    };

    void shareOutClicks();

    std::vector<LayerNativeOb> listLayerNative_;
};

}  // namespace funfair
