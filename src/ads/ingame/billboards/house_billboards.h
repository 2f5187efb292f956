#pragma once

#include <vector>

#include "ads/ingame/billboards/billboard.h"
#include "ads/ingame/billboards/dormant_provider.h"

namespace engine::ui {
class Canvas;
}

namespace funfair {

class ClickGuard;

struct HouseAdFace {
    /// Holds the native advertisement.
    Ref<Object> face;
    Ref<ui::Canvas> cvAd;
};

/// A billboard that shows a native advertisement on a canvas in the scene. It has faces in place of surfaces.
class HouseBillboard : public Billboard {
public:
    std::vector<HouseAdFace> faces;

    void setAdLoaded();
    void onchangeCamera(Ref<Camera> cam) override;
    bool isLoaded() override { return isAdLoaded_; }

private:
    bool startsShown() override { return isAdLoaded_; }
    void setSurfacesShown(bool shown) override;
};

/// Goes on a native advertisement's object, and shows its billboard when that is switched on.
class HouseBillboardSwitch : public Component {
public:
    Ref<HouseBillboard> adObject;

private:
    void onEnable() override { adObject->setAdLoaded(); }
};

/// Fits the nine pieces of a frame round a face. Left and right are as seen from the front, which is +z.
class HouseAdFrame : public Component {
public:
    Vec2 sizeAd{1};
    Ref<Object> center, cornerTopLeft, cornerTopRight, cornerBottomLeft, cornerBottomRight, top, buttom, left, right;

    void setSize(Vec2 size);

private:
    void onFirstFrame() override { setSize(sizeAd); }
};

/// House billboards, which float above the place that is asked for.
class HouseBillboards : public DormantProvider {
public:
    static inline Ref<HouseBillboards> instance;

    HouseBillboards() : DormantProvider(AdCanvasType::House, "cvgd_default") {}

    void onAwake() override;
    /// None for a place that its camera does not see.
    Ref<BaseAdCanvasObject> getAdsWithType(const BillboardRequest& request) override;

    /// For a template to bind to a click.
    void onClickHouseAd();

private:
    Ref<ClickGuard> guard_;
};

}  // namespace funfair
