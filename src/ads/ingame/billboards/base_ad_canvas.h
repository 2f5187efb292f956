#pragma once

#include <string>

#include "ads/ingame/billboards/base_ad_canvas_object.h"
#include "ads/ingame/provider.h"

namespace funfair {

enum class AdCanvasType { GadsMe, AdVerty, Bidstack, Google, Greedy, House };

/// What a level asks for; see AdCanvasHelper::genAd.
struct BillboardRequest {
    AdCanvasSize type = AdCanvasSize::Size6x5;
    std::string placement;
    Vec3 pos{0};
    bool isDisableObject = false;
    Vec3 forward{0};
    Ref<Object> target;
    int stateLookat = kLookNever;
    bool isFloowY = false;
};

/// A source of billboards.
class BaseAdCanvas : public InGameProvider {
public:
    AdCanvasType typeAdCanvas = AdCanvasType::GadsMe;

    int typeNumber() const override { return static_cast<int>(typeAdCanvas); }

    virtual void onChangeCamera(Ref<Camera> newCamera) = 0;
    /// A billboard, or none.
    virtual Ref<BaseAdCanvasObject> genAd(const BillboardRequest& request) = 0;
    virtual void initClick(bool /*isClick*/) {}
    virtual void freeAd(Ref<BaseAdCanvasObject> ad) = 0;
    virtual void freeAll() = 0;
    /// Frees every billboard and keeps only what the next level will surely need.
    virtual void clear() { freeAll(); }
};

}  // namespace funfair
