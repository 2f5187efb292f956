#pragma once

#include <cstdint>
#include <optional>

#include "ads/native/ads_native_object.h"

namespace funfair {

/// Each value's name is the placement's.
enum class NativePlacement {
    NativeDefault,
    NativeChoiceLanguage,
    NativeSplash,
    NativeMain,
    NativeShop,
    NativeLoading,
    NativeWin,
    NativeLose,
    NativeSetting,
    NativeProfile,
    NativeOther1,
    NativeOther2,
    NativeOther3,
};

/// A place on a screen for a native advertisement. It asks for one, refreshes it, and shows one of the maker's other
/// games while there is none. Of slots on stacked screens, only those of the layer shown last take clicks.
class AdsNativeWrapper : public Component {
public:
    NativePlacement placement = NativePlacement::NativeDefault;
    /// The show flag if the placement has no rule.
    int defaultShow = 1;
    NativeOrientation adOrientation = NativeOrientation::Horizontal;
    /// Slots with the same positive number share a layer. Any other is a layer of its own.
    int layerObject = -1;
    /// Seconds: between refreshes (at least 20), the age at which showing the slot again refreshes it (at least 15),
    /// and before the first request.
    int timeRefresh = 45;
    int timeRefreshWhenEnable = 60;
    int timeDelayShow = 0;
    bool stillShowWhenRmAd = true;
    /// On a child object.
    Ref<AdsNativeObject> adNativeObject;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;

    void start();
    bool isSwitchedOff() const;
    bool hideIfRemoved();
    void refresh();
    void getAd();
    void onAnswer(AdState state);
    void fetchPromotedGame();
    void loadPromotedGame();
    void pushPromotedGame(const PromoGameObject& game, std::shared_ptr<Texture> icon, std::shared_ptr<Texture> content);

    bool isStart_ = false;
    /// An advertisement has been shown.
    bool isLoaded_ = false;
    /// The promoted game is showing.
    bool isShowRoRoru_ = false;
    std::optional<PromoGameObject> roRoruPromo_;
    /// The last refresh or show, in Unix milliseconds.
    std::int64_t tLoadAd_ = 0;
    float tCount4CheckRefresh_ = 0;
};

}  // namespace funfair
