#pragma once

#include "shell/wheel/lucky_spin.h"

namespace funfair {

/// A piece whose picture is an emoji: `emojiPiece(3, "🛡️", "SHIELD")`.
WheelPiece emojiPiece(int id, std::string_view emoji, std::string label, int amount = 1);

/// Builds the screen of a wheel that has its pieces, below the wheel's object, and puts its BoosterPanel on that
/// object's parent.
void buildWheelScreen(LuckySpin& wheel, ui::Button& opener, std::string title);

}  // namespace funfair
