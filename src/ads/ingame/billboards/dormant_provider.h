#pragma once

#include "ads/ingame/billboards/pooled_provider.h"

namespace funfair {

/// A provider that keeps its pools but serves nothing: a request that reaches it goes on to the next.
class DormantProvider : public PooledProvider {
public:
    void onUpdate() override {}
    Ref<BaseAdCanvasObject> genAd(const BillboardRequest&) override { return {}; }

    /// Whether a point is in front of a camera and strictly inside its picture.
    static bool pointInCameraView(Vec3 point, const Camera& camera);
    static bool is01(float a) { return a > 0 && a < 1; }

protected:
    using PooledProvider::PooledProvider;

    /// The bit of the stored click switch that arms the guards of these providers.
    static constexpr int kGuardMask = 16;

    /// The request as providers with one kind of billboard read it: that size, always facing its target.
    static BillboardRequest standardised(BillboardRequest request);
};

}  // namespace funfair
