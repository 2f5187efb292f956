#pragma once

#include "ads/native/ads_native_wrapper.h"
#include "engine/ui/build.h"

namespace funfair {

/// A native slot with its view: a wide card, usually 980 by 340, or an upright one, usually 480 by 760. While it has
/// nothing to show it has no height, so a layout closes up around it.
AdsNativeWrapper& nativeSlot(ui::Parent parent, NativePlacement placement, const ui::Place& place = {},
                             NativeOrientation orientation = NativeOrientation::Horizontal);

}  // namespace funfair
