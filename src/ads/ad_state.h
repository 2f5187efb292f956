#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// What a request for an advertisement hears. A load hears one outcome. A show hears a sequence: AdShow, for a
/// rewarded one AdRewardOk or AdRewardFail, then AdClose; or only AdShowFail. Grant a reward on AdRewardOk
/// alone, and ignore the states that you have no use for.
enum class AdState {
    AdNone = 0,
    AdLoadFail = 1,
    AdLoadOk = 2,
    /// Whoever walks networks treats it as AdLoadFail.
    AdLoadOkWait = 3,
    AdShowFail = 4,
    AdShow = 5,
    /// The show started, but no closing state came in time. A late one may still follow.
    AdShowMissCallback = 6,
    AdRewardFail = 7,
    AdRewardOk = 8,
    AdClose = 9,
    /// A native view holds a used advertisement, hidden, while a new one loads for it.
    AdLoadFromExist = 10,
    // The states of a second interstitial. Only the last close of the two advertisements is delivered.
    AdShowFail2 = 11,
    AdShow2 = 12,
    AdClose2 = 13,
};
using enum AdState;

/// Always called on the main thread.
using AdCallback = Callback<AdState>;

/// Whether a game that was paused for a full-screen advertisement should go on.
constexpr bool isEndingState(AdState state) {
    return state == AdShowFail || state == AdClose || state == AdShowFail2 || state == AdClose2;
}

enum class BannerPosition { Top = 0, Bottom = 1, Center = 2, TopDown = 3 };
enum class AppOpenAdOrientation { OrientationPortrait = 0, OrientationLandscape = 1 };

}  // namespace funfair
