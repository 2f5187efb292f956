#pragma once

#include <cstdint>

namespace funfair {

/// The show rule of one placement. All but `flagShow` concern the collapsible banner.
struct AdConfigPlacement {
    /// 0 is off. Below 0 is off for interstitials and the collapsible preload only. For an interstitial, one less than
    /// this is its kind.
    int flagShow = 2;
    int levelStart = -1;
    /// The limit for one level is passed when `countShow` exceeds this.
    int maxShow = 100;
    /// The least seconds between two shows.
    int delTime = 5;
    int numberOver = 1;
    /// 1 makes the banner obey the every-N-th rules.
    int applyInterval = 0;
    /// The last show, in Unix seconds.
    std::int64_t timeShow = 0;
    /// The level whose shows `countShow` counts.
    int level4countShow = -1;
    int countShow = 0;
    /// Other than 0 preloads the native collapsible format instead.
    int typeAd = 0;

    /// The rule that the further names of one configuration key get.
    AdConfigPlacement copyWithoutTypeAd() const {
        AdConfigPlacement copy = *this;
        copy.typeAd = 0;
        return copy;
    }
};

}  // namespace funfair
