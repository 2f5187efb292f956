#pragma once

#include <vector>

#include "ads/ingame/billboards/ad_canvas_helper.h"

namespace engine {
class MeshRenderer;
}

namespace funfair {

/// The layer of billboards. It collides with nothing, and is there for the ray of a tap.
inline constexpr const char* kBillboardLayer = "AdCanvasLayer";

/// One surface of a billboard.
struct BaseAdInfo {
    /// Where the provider draws. Its object's parent has a renderer too, which backs it.
    Ref<MeshRenderer> mesh;
    /// A second surface for the default picture; there need not be one.
    Ref<MeshRenderer> defaultMesh;
    bool isLoadDefault = false;
    bool isAdLoaded = false;
};

/// What the billboards of all providers do: stay hidden until there is something to show, and follow and face a target.
class Billboard : public BaseAdCanvasObject {
public:
    std::vector<BaseAdInfo> listAdInfo;
    /// The frame and stand.
    std::vector<Ref<Object>> listObjectBoard;

    void initAds(BaseAdCanvas& adHelper, const std::string& label, const std::shared_ptr<Texture>& ttdf) override;
    void onUpdate() override;
    bool isLoaded() override;
    void enableMesh() override { yWillSet_ = 0; }
    void setFollowY(bool isfl, float yTaget) override;
    void setStatusObject(bool isDisable) override;

    /// Puts the next house advertisement on each surface that has had none, and runs through its frames.
    void setTextDefault();

protected:
    /// The provider's own part of `initAds`, while the billboard is hidden.
    virtual void prepare(const std::shared_ptr<Texture>& /*ttdf*/) {}
    /// Whether it shows straight after `initAds`.
    virtual bool startsShown();
    virtual void setSurfacesShown(bool shown);

    virtual void showAds();
    void hideAds();
    /// Content has arrived for the surface on this object.
    void markLoaded(const Object& surface);

    bool isAdLoaded_ = false;

private:
    void followHeight();

    void showHousePicture(const AdCanvasHelper::HouseEntry& entry, const std::shared_ptr<Texture>& first);
    void putOnSurfaces(const std::shared_ptr<Texture>& picture);
    Routine runThroughFrames(AdCanvasHelper::HouseEntry entry);

    bool isFollowY_ = false;
    float yTagetOrigin_ = 0;
    float preYtaget_ = 0;
    /// The climb that it has still to make.
    float yWillSet_ = 0;
    Task houseFrames_;
};

}  // namespace funfair
