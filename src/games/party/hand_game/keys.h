#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

// Every setting that the hand game stores or reads. Only the count of wins is ever written.
namespace funfair::hand_game {

/// Wins so far, 0 to 6: it gives the difficulty.
inline constexpr StoredInt countDiffHandGame{"CountDiffHandGame", 0};
/// Seconds that the bot's pointer sweeps before it stops; a whole number 2 to 4 drawn at each read while unset.
inline constexpr StoredInt delayCheckHand{"DelayCheckHand", 0};
/// The match clock, in seconds.
inline constexpr StoredFloat timeDownCheck{"TimeDownCheck", 120};

/// Every stored key that this game owns. A key that another game declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{countDiffHandGame.key, delayCheckHand.key, timeDownCheck.key};

}  // namespace funfair::hand_game
