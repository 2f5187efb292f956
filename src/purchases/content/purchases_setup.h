#pragma once

#include <array>

#include "prelude/prelude.h"

namespace funfair {

/// The ids of the built-in products.
namespace products {

inline constexpr const char* kRemoveAds = "removeads";
/// From the smallest up. The catalogue lists their gems as the money "gold".
inline constexpr std::array kGemPacks{"gems_handful", "gems_pouch", "gems_bucket", "gems_barrow"};
/// The shop that sells them says what is in them.
inline constexpr std::array kBundles{"bundle_starter", "bundle_champion"};

}  // namespace products

/// Puts the built-in catalogue in the resource store, and the purchase facade on an object that lasts the whole run.
void addPurchases(Object& sdk);

}  // namespace funfair
