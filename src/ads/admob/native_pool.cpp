/*
 * Moves native advertisements between the preload lists, the loans to views and the free queue,
 * and sends the requests that bring new ones in. A waiting view is kept under its request's
 * number; the answer takes that entry out and fills the view or, with no view, adds to the
 * preloads. A show draws on the preloads first and otherwise loads, lending one already in hand
 * meanwhile if it can. `lend` and `takeBack` keep the loans and each view's `adNative` in step, so
 * changes to either belong there.
 */
#include "ads/admob/native_pool.h"

#include "ads/adapters/relay.h"
#include "ads/native/ads_native_object.h"
#include "foundation/util/sdk_helpers.h"
#include "platform/registry.h"

namespace funfair {
namespace {

/// The preload that any placement may draw on.
constexpr const char* kSharedPreload = "nt_default_more";
constexpr float kRefillSeconds = 3;
constexpr float kFillSeconds = 0.001f;
constexpr std::size_t kMostFree = 3;

}  // namespace

void NativePool::load(const std::string& placement, Ref<AdsNativeObject> view, AdCallback cb) {
    AdPlacementNative* adpl = adapter_.getPlacementNative(placement);
    if (!adpl) return cb(AdLoadFail);
    const auto isForView = [&](const auto& entry) { return entry.second.adNative == view; };
    // A view waits on one request at a time: the earlier callback stays in charge, and this `cb`
    // is not called.
    if (view && std::ranges::any_of(dictionaryAdsNative_, isForView)) return;
    adapter_.tryLoadNative(*adpl, 0, view, std::move(cb));
}

void NativePool::request(AdPlacementNative& adpl, int idxId, Ref<AdsNativeObject> view, AdCallback cb) {
    if (idxId >= std::ssize(adpl.adEcpm.list)) return cb(AdLoadFail);
    adpl.isLoading = true;
    const int idRequest = ++lastRequest_;
    if (view) dictionaryAdsNative_[idRequest] = {view, std::move(cb)};

    // The answers come after this call has ended, so they hold copies and look the record up again
    // by name.
    const std::string name = adpl.placement;
    const std::string unitId = adpl.adEcpm.list[idxId].adsId;
    const auto loaded = [=, this](std::shared_ptr<NativeAd> ad) {
        const AdsNativeAdmob record{std::move(ad), unitId, true, SdkHelpers::currentTimeMillis()};
        onLoaded(name, idRequest, std::make_shared<AdsNativeAdmob>(record));
    };
    const auto failed = [=, this](const std::string& /*error*/) { onFailed(name, idRequest, idxId); };
    platform::get<NativeAdLoader>().load(unitId, {.loaded = onMainThread<std::shared_ptr<NativeAd>>({this, loaded}),
                                                  .failed = onMainThread<const std::string&>({this, failed}),
                                                  .clicked = onMainThread(onClicked),
                                                  .paid = onMainThread(onPaid)});
}

// `free` may have removed the entry. The result then has no view, and an advertisement that
// arrives late is kept as a preload.
Object4LoadNative NativePool::takeWaiting(int idRequest) {
    const auto waiting = dictionaryAdsNative_.extract(idRequest);
    return waiting ? waiting.mapped() : Object4LoadNative();
}

void NativePool::onLoaded(const std::string& name, int idRequest, const Ad& ad) {
    adapter_.getPlacementNative(name)->isLoading = false;
    const Object4LoadNative waiting = takeWaiting(idRequest);
    if (!waiting.adNative) return dictionaryMemNew_[name].listAdNativeNew.push_back(ad);

    MainThreadQueue::enqueue({this, [=, this] { fill(name, waiting.adNative, ad, waiting.callbackLoad); }},
                             kFillSeconds);
    // The shared preload is kept up only once somebody has asked for it.
    const auto shared = dictionaryMemNew_.find(kSharedPreload);
    // `find` is needed here, as `[]` would create the entry and make the first test true from then
    // on.
    if (shared != dictionaryMemNew_.end() && shared->second.listAdNativeNew.empty()) {
        MainThreadQueue::enqueue({this, [this] { load(kSharedPreload, {}, {}); }}, kRefillSeconds);
    }
}

void NativePool::onFailed(const std::string& name, int idRequest, int idxId) {
    AdPlacementNative& adpl = *adapter_.getPlacementNative(name);
    adpl.isLoading = false;
    const Object4LoadNative waiting = takeWaiting(idRequest);
    adapter_.tryLoadNative(adpl, idxId + 1, waiting.adNative, waiting.callbackLoad);
}

NativePool::Ad NativePool::getNativeMem(const std::string& placement) {
    // For "shop" the order is "shop", "shop_more", the shared preload, then the default placement.
    for (const std::string& name :
         {placement, placement + "_more", {kSharedPreload}, {AdsBase::placementNativeDefault}}) {
        const auto found = dictionaryMemNew_.find(name);
        if (found == dictionaryMemNew_.end() || found->second.listAdNativeNew.empty()) continue;
        std::vector<Ad>& ads = found->second.listAdNativeNew;
        const Ad oldest = ads.front();
        ads.erase(ads.begin());
        return oldest;
    }
    return nullptr;
}

void NativePool::show(const std::string& placement, Ref<AdsNativeObject> view, bool isRefresh, const AdCallback& cb) {
    if (!view) return cb(AdLoadFail);
    if (const Ad preloaded = getNativeMem(placement)) {
        fill(placement, view, preloaded, cb);
        if (view && view->adNative == preloaded) cb(AdLoadOk);
        return;
    }
    view->object().setActive(isRefresh);
    // This is a stopgap: `cb` hears AdLoadFromExist now, and the load below still goes ahead with
    // the same `cb`.
    if (!isRefresh && !(listAdNativeFree_.empty() && listAdNativeUse_.empty())) {
        // The copy is needed because `lend` changes both containers, and a reference into either
        // could be left dangling.
        lend(Ad(listAdNativeFree_.empty() ? listAdNativeUse_.front().ad : listAdNativeFree_.front()), *view);
        cb(AdLoadFromExist);
    }
    load(placement, view, cb);
}

/// A fill hands the view's present advertisement back, so the view gets the new one's record only after that.
void NativePool::fill(const std::string& placement, Ref<AdsNativeObject> view, const Ad& ad, const AdCallback& cb) {
    const auto onFilled = [=, this](AdState state) {
        // A failed fill returns the advertisement under the placement asked for, even if it was
        // drawn from the shared preload.
        state == AdLoadOk ? lend(ad, *view) : dictionaryMemNew_[placement].listAdNativeNew.push_back(ad);
        if (view) cb(state);
    };
    if (!view) return onFilled(AdLoadFail);
    view->fill(placement, ad->nativeAd, {this, onFilled});
}

void NativePool::lend(const Ad& ad, AdsNativeObject& view) {
    // Without this test `takeBack` could free the very advertisement being lent, leaving it both
    // free and in use.
    if (view.adNative == ad) return;
    // This must precede `takeBack`. With three free and `ad` the oldest, a fourth coming back
    // would push `ad` out and destroy it.
    std::erase(listAdNativeFree_, ad);
    takeBack(view);
    view.adNative = ad;
    const auto loan = std::ranges::find(listAdNativeUse_, ad, &Loan::ad);
    if (loan == listAdNativeUse_.end()) return listAdNativeUse_.push_back({ad, {view}});
    loan->views.push_back(view);
}

void NativePool::takeBack(AdsNativeObject& view) {
    const auto loan = std::ranges::find(listAdNativeUse_, std::exchange(view.adNative, nullptr), &Loan::ad);
    if (loan == listAdNativeUse_.end()) return;
    // Views that no longer exist are dropped too, so they cannot hold a loan open.
    std::erase_if(loan->views, [&](const Ref<AdsNativeObject>& other) { return !other || other.get() == &view; });
    if (!loan->views.empty()) return;
    listAdNativeFree_.push_back(loan->ad);
    listAdNativeUse_.erase(loan);
    for (; listAdNativeFree_.size() > kMostFree; listAdNativeFree_.pop_front()) {
        listAdNativeFree_.front()->nativeAd->destroy();
    }
}

void NativePool::free(AdsNativeObject& view) {
    takeBack(view);
    std::erase_if(dictionaryAdsNative_, [&](const auto& entry) { return entry.second.adNative.get() == &view; });
}

void NativePool::freeAll() {
    // The free queue is not trimmed here: two free and five on loan make seven, until the next
    // loan to end cuts them to three.
    for (const Loan& loan : std::exchange(listAdNativeUse_, {})) {
        listAdNativeFree_.push_back(loan.ad);
        for (const Ref<AdsNativeObject>& view : loan.views) {
            if (view) view->adNative = nullptr;
        }
    }
    dictionaryAdsNative_.clear();
}

}  // namespace funfair
