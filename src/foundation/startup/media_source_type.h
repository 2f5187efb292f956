#pragma once

namespace funfair {

/// The channel through which the player came to install the game. Stored by number.
enum class MediaSourceType {
    GoogleAdwordsInt = 0,
    MintegralInt = 1,
    ApplovinInt = 2,
    FacebookAds = 3,
    UnityAdsInt = 4,
    AfCrossPromotion = 5,
    IronSourceInt = 6,
    BytedanceGlobalInt = 7,
    Restricted = 8,
    AppleSearchAds = 9,
    Unknown = 10,
};

}  // namespace funfair
