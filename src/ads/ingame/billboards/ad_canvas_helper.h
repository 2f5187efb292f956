#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ingame/billboards/base_ad_canvas.h"
#include "ads/ingame/provider_service.h"

namespace funfair {

/// One house advertisement: the frames of its picture, and where it leads.
struct VTAdCanvas {
    std::vector<std::string> urlImgs;
    std::string urlStore;
    /// Those downloaded so far, in the order of `urlImgs`.
    std::vector<std::shared_ptr<Texture>> textures;
};

/// Puts billboards into levels. The static calls do nothing while there is no service, so a level makes them without
/// asking, in this order:
///
///     AdCanvasHelper::freeAll();
///     AdCanvasHelper::onChangeCamera(camera);
///     if (auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "MapController", anchor.position())) {
///         board->object().setRotation(anchor.rotation());
///     }
///     AdCanvasHelper::initClick(true, 5000, "Joystick");
class AdCanvasHelper : public ProviderService {
public:
    using HouseEntry = std::shared_ptr<VTAdCanvas>;
    using HouseCallback = Callback<const HouseEntry&, const std::shared_ptr<Texture>&>;

    static constexpr int kNoProvider = -1;

    static inline Ref<AdCanvasHelper> instance;
    /// 1: a billboard shows before its provider has anything for it.
    static inline int alwaysShow = 1;

    /// A billboard from the next provider that has one, or none. `pos` is where it meets the ground: at scale 1 it is
    /// 3.4 wide and 4 high, with a picture of 3 by 2.5 on both sides. `stateLookat` is one of the kLook constants, and
    /// `isDisableObject` leaves out the frame and stand. The provider of type `typeExclude` loses its turn.
    static Ref<BaseAdCanvasObject> genAd(AdCanvasSize type, const std::string& placement, Vec3 pos,
                                         bool isDisableObject = false, Vec3 forward = Vec3(0), Ref<Object> target = {},
                                         int stateLookat = kLookNever, bool isFloowY = false,
                                         int typeExclude = kNoProvider);
    /// Turns taps on billboards on or off. A control blocks a tap unless its name occurs in `nameUiIgnore`.
    static void initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
    static void freeAd(Ref<BaseAdCanvasObject> adrm);
    static void freeAll();
    /// For a game that is left: its billboards go, and each provider keeps one of each size for the next.
    static void clear();
    static void onChangeCamera(Ref<Camera> newCamera);

    Ref<Camera> mainCam;
    /// Whether a billboard shows its default surface as well as the advertiser's.
    bool useMyDefault = true;
    std::shared_ptr<Texture> textureDefault;

    bool isEnableClick() const { return isEnableClick_; }
    float lenghtRayClick() const { return lenghtRayClick_; }
    const std::string& nameUiObjectIgnore() const { return nameUiObjectIgnore_; }

    /// Rebuilds the rotation of providers.
    void initListAdcanvas(std::string_view dataList);
    /// Rebuilds the pattern that says which billboards are videos: those that meet a 1.
    void initListVideo(std::string_view dataList);
    /// Rebuilds the house advertisements from the stored text.
    void configDefault();
    /// The next house advertisement of this size, or null. `cb` gets its first picture, at once if that is there.
    HouseEntry getVtDefault(AdCanvasSize type, HouseCallback cb);

private:
    struct VTWithTypeAdcanvas {
        int idx = 0;
        std::vector<HouseEntry> list;
    };

    void onCreate() override;
    void onFirstFrame() override;

    AdCanvasSize sizeToAsk(AdCanvasSize wanted, AdCanvasType provider);

    std::vector<int> listVideo_;
    int indexListUse_ = 0;
    int indexVideo_ = 0;
    bool isDeviceStrong_ = false;
    OrderedMap<AdCanvasSize, VTWithTypeAdcanvas> dictionaryDefault_;

    bool isEnableClick_ = false;
    float lenghtRayClick_ = 0;
    std::string nameUiObjectIgnore_;
};

/// The stored switch of billboard taps: off at 0 or less, and otherwise a bit for each provider's click guard.
int billboardClickBits();

}  // namespace funfair
