#pragma once

namespace funfair {

/// Asks the player for a rating, and records that today has had its prompt.
void promptForRating();

}  // namespace funfair
