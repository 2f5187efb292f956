/*
 * Keeps a pool for each billboard size, split into free and in-use lists. Billboards are built
 * from templates and filed under the size they report themselves. A request moves one from free to
 * in use, making one if none is spare; freeing moves it back and switches it off, with its content
 * kept for the next request. Only those in use are updated. Building reads
 * AdCanvasHelper::instance, so that service must exist before onAwake.
 */
#include "ads/ingame/billboards/pooled_provider.h"

#include <algorithm>

#include "ads/ingame/billboards/ad_canvas_helper.h"

namespace funfair {

PooledProvider::PooledProvider(AdCanvasType type, std::string label, std::size_t mostInUse)
    : label_(std::move(label)), mostInUse_(mostInUse) {
    typeAdCanvas = type;
}

void PooledProvider::onAwake() {
    for (const Template& build : adsPrefabs) {
        // The size is known only after building, so a duplicate is made first and then destroyed,
        // and the earlier template keeps its place.
        BaseAdCanvasObject& first = make(build);
        if (pools_.contains(first.adType)) {
            Log::error("{} has two templates of size {}", object().name, static_cast<int>(first.adType));
            first.object().destroy();
        } else {
            pools_[first.adType] = {.build = build, .free = {first}};
        }
    }
}

BaseAdCanvasObject& PooledProvider::make(const Template& build) {
    const auto switchedOff = [&](Object& root) {
        build(root);
        root.setActive(false);
    };
    BaseAdCanvasObject& billboard = *instantiate(switchedOff, object()).get<BaseAdCanvasObject>();
    billboard.initAds(*this, label_, AdCanvasHelper::instance->textureDefault);
    return billboard;
}

Ref<BaseAdCanvasObject> PooledProvider::getAdsWithType(const BillboardRequest& request) {
    Pool* pool = pools_.find(request.type);
    // The limit holds for each size and counts only billboards in use. With a limit of 1, a second
    // request gets nothing until the first billboard is freed.
    if (!pool || pool->inUse.size() >= mostInUse_) return {};
    if (pool->free.empty()) pool->free.emplace_back(make(pool->build));

    const auto loaded = std::ranges::find_if(pool->free, [](const auto& spare) { return spare->isLoaded(); });
    // With none loaded, the front one is taken, which has been waiting longest.
    const Ref<BaseAdCanvasObject> billboard = loaded != pool->free.end() ? *loaded : pool->free.front();
    std::erase(pool->free, billboard);
    pool->inUse.push_back(billboard);

    billboard->pos = request.pos;
    billboard->forward = request.forward;
    billboard->target = request.target;
    billboard->stateLookAt = request.stateLookat;
    billboard->object().setPosition(request.pos);
    billboard->object().setActive(true);
    billboard->setPlacement(request.placement);
    billboard->setFollowY(request.isFloowY, BaseAdCanvasObject::kPresentHeight);
    // In a Billboard this clears the climb still to make, so a reused one does not finish an
    // earlier move.
    billboard->enableMesh();
    return billboard;
}

Ref<BaseAdCanvasObject> PooledProvider::genAd(const BillboardRequest& request) {
    const Ref<BaseAdCanvasObject> billboard = getAdsWithType(request);
    if (!billboard) return {};
    billboard->disableObject = request.isDisableObject;
    if (request.isDisableObject) billboard->setStatusObject(true);
    billboard->object().setLocalScale(1);
    return billboard;
}

void PooledProvider::onUpdate() {
    for (const auto& [size, pool] : pools_) {
        for (const Ref<BaseAdCanvasObject>& billboard : pool.inUse) billboard->onUpdate();
    }
}

void PooledProvider::freeAd(Ref<BaseAdCanvasObject> ad) {
    // The pool is found through adType, so that must keep the value it was filed under.
    Pool* pool = ad ? pools_.find(ad->adType) : nullptr;
    // Nothing is erased for a billboard that is already free, so freeing twice cannot list it
    // twice.
    if (!pool || std::erase(pool->inUse, ad) == 0) return;
    pool->free.push_back(ad);
    ad->object().setActive(false);
}

void PooledProvider::freeAll() {
    for (auto& [size, pool] : pools_) {
        while (!pool.inUse.empty()) freeAd(pool.inUse.back());
    }
}

void PooledProvider::clear() {
    freeAll();
    for (auto& [size, pool] : pools_) {
        if (pool.free.size() < 2) continue;
        // One that has its content already is the one worth keeping.
        const auto loaded =
            std::ranges::find_if(pool.free, [](const auto& spare) { return spare && spare->isLoaded(); });
        // If the third of three spares is loaded, it swaps to the front and the other two are
        // destroyed. With none loaded, the front swaps with itself and stays.
        std::iter_swap(pool.free.begin(), loaded != pool.free.end() ? loaded : pool.free.begin());
        for (auto spare = pool.free.begin() + 1; spare != pool.free.end(); ++spare) {
            if (*spare) (*spare)->object().destroy();
        }
        pool.free.resize(1);
    }
}

}  // namespace funfair
