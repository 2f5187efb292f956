#pragma once

#include <string_view>

#include "platform/ad_outcomes.h"

namespace funfair::desktop {

/// Where a banner is asked for. Lengths are in dp.
struct BannerPlace {
    /// As the plug-ins number it: 0 the top, 2 the middle, anything else the bottom.
    int pos = 1;
    /// Too small a number asks for the usual one, which for a banner is the screen's.
    float width = 0;
    /// From the middle to the right, and away from the edge.
    float dx = 0;
    float dy = 0;

    bool operator==(const BannerPlace&) const = default;
};

/// The virtual pixels of one dp.
float pixelsPerDp();

/// Puts up the placeholder of a banner or a rectangle, which is the button "ad_banner". With `onCollapsed` a larger
/// view rises from it, until its button "ad_collapse" is pressed, the device's `ad_seconds` pass or it is removed.
Object& showBannerView(std::string_view network, AdFormat format, const BannerPlace& place, Callback<> onClick,
                       Callback<> onCollapsed);
void removeBannerView(Object& view);

}  // namespace funfair::desktop
