#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/native/ads_native_admob.h"
#include "analytics/promo_game_object.h"

namespace engine {
class Texture;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace funfair {

/// The view of a native slot: it shows a network's native advertisement, or one of the maker's other games. Its object
/// is active only while it has something to show. Parts that it lacks are skipped.
class AdsNativeObject : public Component {
public:
    enum class AdType { Native, PromotedGame };

    Ref<ui::Image> contentImage, iconImage, adChoicesLogoImage, starRatingImage;
    Ref<ui::Label> headlineText, bodyText, callActionText, advertiserText, starRatingText, storeText, priceText;
    /// Both cover the view. The first, on the view's own object, takes clicks for the network; the second for the game.
    Ref<ui::Button> boxCollider, btntGame;
    /// Whether the advertisement chooses the words on the button.
    bool isReplaceTextCallAc = true;

    /// It has been filled with an advertisement.
    bool isLoaded = false;
    /// The adapter's record of what it holds, set as a fill succeeds.
    std::shared_ptr<AdsNativeAdmob> adNative;

    /// Hands what it held back through the facade's `freeNative`, shows `ad` and answers AdLoadOk. With no `ad` it
    /// hides and answers AdLoadFail.
    virtual void fill(const std::string& placement, std::shared_ptr<NativeAd> ad, AdCallback cb);
    /// Does nothing unless there is at least one picture.
    void pushPromoToNative(const PromoGameObject& game, std::shared_ptr<Texture> ttIcon,
                           std::shared_ptr<Texture> ttContent);

    void initAd();
    AdType adType() const { return adType_; }
    void switchAdType(AdType type);
    void setEnableClick(bool isEnable);
    bool isActiveIcon() const;

private:
    void onCreate() override;
    void onDestroy() override { isDestroyObject_ = true; }

    void applyClicks();
    void showDetails(const NativeAd* ad);
    void onClickPromotedGame();

    AdType adType_ = AdType::Native;
    bool isEnableClick_ = true;
    bool isDestroyObject_ = false;
    std::optional<PromoGameObject> roRoruPromo_;
};

}  // namespace funfair
