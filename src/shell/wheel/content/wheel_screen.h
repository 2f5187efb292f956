#pragma once

#include "shell/wheel/lucky_spin.h"

namespace funfair {

/// Builds the screen of a wheel that has its pieces, below the wheel's object, and puts its BoosterPanel on that
/// object's parent.
void buildWheelScreen(LuckySpin& wheel, ui::Button& opener, std::string title);

}  // namespace funfair
