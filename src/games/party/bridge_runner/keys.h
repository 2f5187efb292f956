#pragma once

#include <array>

#include "foundation/settings/shared_settings.h"

// Every setting that the bridge runner stores.
namespace funfair::bridge_runner {

/// The player's record, as JSON: a key of its own, so that no other game's record replaces it.
inline constexpr StoredText recordKey{"billy_data", ""};
/// The made-up players of the board, numbered from 1 after these: their names, points and flags.
inline constexpr std::string_view kMemberName = "mem_name";
inline constexpr std::string_view kMemberPoint = "mem_point";
inline constexpr std::string_view kMemberCountry = "mem_country";

/// Every stored key that this game owns (the board's are these prefixes with a number). A key that another game
/// declares too fails the catalogue's test.
inline constexpr std::array kStoredKeys{recordKey.key, kMemberName, kMemberPoint, kMemberCountry};

}  // namespace funfair::bridge_runner
