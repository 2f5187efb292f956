#pragma once

#include <deque>
#include <map>

#include "ads/ads_base.h"
#include "ads/native/ads_native_admob.h"
#include "platform/native_ad.h"

namespace funfair {

/// AdMob's native advertisements, from the request to their destruction. Each is in one place at a time: preloaded
/// under a placement, in use by one or more views, or free to be used again. Only a free one is ever destroyed.
class NativePool : public Tracked {
public:
    explicit NativePool(AdsBase& adapter) : adapter_(adapter) {}

    Callback<> onClicked;
    Callback<NativeAdLoader::Payment> onPaid;

    /// With no view it preloads.
    void load(const std::string& placement, Ref<AdsNativeObject> view, AdCallback cb);
    /// One request, for the rung `idxId`. A failure moves on to the next.
    void request(AdPlacementNative& adpl, int idxId, Ref<AdsNativeObject> view, AdCallback cb);
    /// Fills the view from what is preloaded, or else asks for one.
    void show(const std::string& placement, Ref<AdsNativeObject> view, bool isRefresh, const AdCallback& cb);
    /// Takes the view's advertisement back, and forgets that the view waits for one.
    void free(AdsNativeObject& view);
    void freeAll();

private:
    using Ad = std::shared_ptr<AdsNativeAdmob>;
    struct Loan {
        Ad ad;
        std::vector<Ref<AdsNativeObject>> views;
    };

    void onLoaded(const std::string& name, int idRequest, const Ad& ad);
    void onFailed(const std::string& name, int idRequest, int idxId);
    Object4LoadNative takeWaiting(int idRequest);
    Ad getNativeMem(const std::string& placement);
    void fill(const std::string& placement, Ref<AdsNativeObject> view, const Ad& ad, const AdCallback& cb);
    void lend(const Ad& ad, AdsNativeObject& view);
    void takeBack(AdsNativeObject& view);

    AdsBase& adapter_;
    int lastRequest_ = 0;
    /// The views that wait, by request.
    std::map<int, Object4LoadNative> dictionaryAdsNative_;
    // Oldest first.
    std::map<std::string, AdsNativeMemAdmob> dictionaryMemNew_;
    std::vector<Loan> listAdNativeUse_;
    std::deque<Ad> listAdNativeFree_;
};

}  // namespace funfair
