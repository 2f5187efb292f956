#pragma once

#include "ads/ingame/billboards/billboard.h"
#include "ads/ingame/billboards/pooled_provider.h"

namespace funfair {

class AdvertyUnit;

/// A billboard with an AdvertyUnit on the object of each surface, two levels below its own.
class AdvertyObject : public Billboard {
public:
    void unitActivated(const Object& ad) { markLoaded(ad); }
};

/// Its library handles taps by itself, so it has no click guard.
class AdvertyHelper : public PooledProvider {
public:
    AdvertyHelper() : PooledProvider(AdCanvasType::AdVerty, "cvav_default") {}

    void onStart() override;
    /// None stands for the scene's main camera.
    void onChangeCamera(Ref<Camera> newCamera) override;
    void onCmpOk(const std::string& iAbtCv2String) override;

private:
    void unitActivated(AdvertyUnit& unit);
};

}  // namespace funfair
