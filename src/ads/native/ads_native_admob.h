#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_state.h"

// The records of the AdMob adapter's pool of native advertisements.
namespace funfair {

class AdsNativeObject;
class NativeAd;

/// One loaded advertisement. The pool and the view that shows it share the record.
struct AdsNativeAdmob {
    std::shared_ptr<NativeAd> nativeAd;
    std::string adUnitId;
    bool isLoaded = false;
    /// Unix milliseconds.
    std::int64_t tLoaded = 0;
};

/// What has been preloaded for one placement.
struct AdsNativeMemAdmob {
    std::vector<std::shared_ptr<AdsNativeAdmob>> listAdNativeNew;
};

/// A view that waits for a load.
struct Object4LoadNative {
    Ref<AdsNativeObject> adNative;
    AdCallback callbackLoad;
};

}  // namespace funfair
