#pragma once

namespace funfair {

/// The channel through which the player came to install the game. Stored by number.
enum class MediaSourceType {
    GoogleadwordsInt = 0,
    MintegralInt = 1,
    ApplovinInt = 2,
    FacebookAds = 3,
    UnityadsInt = 4,
    AfCrossPromotion = 5,
    IronsourceInt = 6,
    BytedanceglobalInt = 7,
    restricted = 8,
    AppleSearchAds = 9,
    UnKnown = 10,
};

}  // namespace funfair
