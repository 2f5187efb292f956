#pragma once

namespace funfair::desktop {

/// Provides this world with a stand-in for every platform interface and Java class.
void installStandIns();

}  // namespace funfair::desktop
