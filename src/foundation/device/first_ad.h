#pragma once

#include <string>

namespace funfair::first_ad {

/// The placement of an interstitial that stands in for the app-open advertisement.
inline const std::string kPlacement = "full_splash";
/// Passed as the level of a start-up interstitial, so that no level gate holds it back.
inline constexpr int kAnyLevel = 99;

// The configured types of app-open advertisement that fall back on the other kind.
inline constexpr int kPluginThenInterstitial = 2;
inline constexpr int kInterstitialThenPlugin = 3;

/// Whether this type begins with the plug-in's own advertisement. Every other begins with an interstitial.
constexpr bool startsWithPlugin(int type) {
    return type == 0 || type == kPluginThenInterstitial || type == 4;
}

}  // namespace funfair::first_ad
