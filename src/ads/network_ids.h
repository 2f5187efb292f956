#pragma once

namespace funfair {

/// The numbers by which configuration names the networks.
namespace network_id {
inline constexpr int kAdmob = 0;
inline constexpr int kIron = 3;
inline constexpr int kMax = 6;
inline constexpr int kMyTarget = 8;
inline constexpr int kYandex = 9;
inline constexpr int kAdmobLow = 10;
inline constexpr int kMaxLow = 11;
inline constexpr int kTopon = 12;
/// As a second interstitial this id stands for the network's native interstitial.
inline constexpr int kMaxMy = 60;
// Other formats of those networks, which an order may list in place of an interstitial.
inline constexpr int kAdmobNativeFull = 20;
inline constexpr int kAdmobOpenAd = 21;
inline constexpr int kMaxMyOpenAd = 61;
}  // namespace network_id

}  // namespace funfair
