#pragma once

#include <cstdint>

#include "ads/ingame/billboards/billboard.h"
#include "ads/ingame/billboards/pooled_provider.h"

namespace funfair {

class ClickGuard;
class GadsmePlacement;

/// A billboard with a GadsmePlacement on the object of each surface.
class GadsmeObject : public Billboard {
private:
    void prepare(const std::shared_ptr<Texture>& ttdf) override;
    void showAds() override;
    void onContentFailedEvent();
};

/// The one provider that looks for taps on its billboards itself.
class GadsmeHelper : public PooledProvider {
public:
    GadsmeHelper() : PooledProvider(AdCanvasType::GadsMe, "cvgm_default") {}

    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onChangeCamera(Ref<Camera> newCamera) override;
    void onCmpOk(const std::string& iAbtCv2String) override;

private:
    /// False if it needed a camera and there is none, which ends the frame's work.
    bool notePress();
    void noteRelease();

    Ref<ClickGuard> guard_;
    Vec2 positionClick_{0};
    Ref<GadsmePlacement> placementClick_;
    std::int64_t tClickDown_ = 0;
};

}  // namespace funfair
