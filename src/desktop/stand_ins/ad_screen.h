#pragma once

#include <string_view>

#include "platform/ad_outcomes.h"

namespace funfair::desktop {

/// Puts up the placeholder of a full-screen advertisement. It halts game time and sound and takes all input until the
/// device's `ad_seconds` have passed or its button "ad_close" is pressed. `onClosed` is told whether it ran to its end.
Object& showAdScreen(std::string_view network, AdFormat format, Callback<bool> onClosed);

}  // namespace funfair::desktop
