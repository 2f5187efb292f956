#pragma once

#include <span>
#include <string_view>

/// What the shell knows of each game id, whether or not that game is in the catalogue.
namespace funfair::game_table {

inline constexpr int kIdCount = 28;
/// The id under which the menu's side screens open. It loads nothing.
inline constexpr int kSideScreen = 99;

// The games that the shell treats specially.
inline constexpr int kDozozurOzoror = 0;
inline constexpr int kHorrorGame = 18;
inline constexpr int kBabyHideAndSeek = 19;
inline constexpr int kDedizAzido = 22;
inline constexpr int kThudrik = 24;
inline constexpr int kPropAndSeek = 25;

/// Empty for an id that is not a game's.
std::string_view analyticsName(int id);
/// Empty for the games that the menu cannot load.
std::string_view templatePath(int id);
bool isLandscape(int id);

struct Offer {
    int id;
    /// In medals.
    int price;
};

/// The games of the menu, in its usual order.
std::span<const Offer> offers();

}  // namespace funfair::game_table
