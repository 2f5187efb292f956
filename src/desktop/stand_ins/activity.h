#pragma once

namespace funfair::desktop {

/// Provides the player class and its running activity: that of a phone with no navigation bar.
void installActivity();

}  // namespace funfair::desktop
