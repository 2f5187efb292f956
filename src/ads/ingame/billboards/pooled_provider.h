#pragma once

#include <string>
#include <vector>

#include "ads/ingame/billboards/base_ad_canvas.h"
#include "engine/core/ordered_map.h"

namespace funfair {

/// A provider that keeps its billboards below its own object and uses them over and over, content and all.
class PooledProvider : public BaseAdCanvas {
public:
    static constexpr std::size_t kMostInUse = 15;

    /// One for each size. Each puts a BaseAdCanvasObject on its root.
    std::vector<Template> adsPrefabs;

    void onAwake() override;
    void onUpdate() override;
    void onChangeCamera(Ref<Camera> newCamera) override { mainCamera_ = newCamera; }
    Ref<BaseAdCanvasObject> genAd(const BillboardRequest& request) override;
    void freeAd(Ref<BaseAdCanvasObject> ad) override;
    void freeAll() override;
    /// Which provider and size serve a level's billboards changes with each level, as they take turns, so a pool
    /// that kept all it had ever made would grow from one visit to the next.
    void clear() override;

    /// Takes a billboard from the pool, or makes one, and stands it up. None if there is no template of the size, or
    /// too many of it are in use.
    virtual Ref<BaseAdCanvasObject> getAdsWithType(const BillboardRequest& request);

protected:
    /// `label` is the placement of a billboard that nobody has asked for yet.
    PooledProvider(AdCanvasType type, std::string label, std::size_t mostInUse = kMostInUse);

    bool hasSizes() const { return !pools_.empty(); }

    Ref<Camera> mainCamera_;

private:
    struct Pool {
        Template build;
        std::vector<Ref<BaseAdCanvasObject>> free;
        std::vector<Ref<BaseAdCanvasObject>> inUse;
    };

    /// A new billboard, switched off.
    BaseAdCanvasObject& make(const Template& build);

    std::string label_;
    std::size_t mostInUse_;
    OrderedMap<AdCanvasSize, Pool> pools_;
};

}  // namespace funfair
