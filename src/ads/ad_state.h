#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// What a request for an advertisement hears. A load hears one outcome. A show hears a sequence: AD_SHOW, for a
/// rewarded one AD_REWARD_OK or AD_REWARD_FAIL, then AD_CLOSE; or only AD_SHOW_FAIL. Grant a reward on AD_REWARD_OK
/// alone, and ignore the states that you have no use for.
enum class AdState {
    AD_NONE = 0,
    AD_LOAD_FAIL = 1,
    AD_LOAD_OK = 2,
    /// Whoever walks networks treats it as AD_LOAD_FAIL.
    AD_LOAD_OK_WAIT = 3,
    AD_SHOW_FAIL = 4,
    AD_SHOW = 5,
    /// The show started, but no closing state came in time. A late one may still follow.
    AD_SHOW_MISS_CB = 6,
    AD_REWARD_FAIL = 7,
    AD_REWARD_OK = 8,
    AD_CLOSE = 9,
    /// A native view holds a used advertisement, hidden, while a new one loads for it.
    AD_LOAD_FROM_EXIST = 10,
    // The states of a second interstitial. Only the last close of the two advertisements is delivered.
    AD_SHOW_FAIL2 = 11,
    AD_SHOW2 = 12,
    AD_CLOSE2 = 13,
};
using enum AdState;

/// Always called on the main thread.
using AdCallback = Callback<AdState>;

/// Whether a game that was paused for a full-screen advertisement should go on.
constexpr bool isEndingState(AdState state) {
    return state == AD_SHOW_FAIL || state == AD_CLOSE || state == AD_SHOW_FAIL2 || state == AD_CLOSE2;
}

enum class BannerPosition { TOP = 0, BOTTOM = 1, CENTER = 2, TOPDOWN = 3 };
enum class AppOpenAdOrientation { Orien_Portraid = 0, Orien_Landscape = 1 };

}  // namespace funfair
