#pragma once

#include "ads/ads_helper.h"

namespace funfair {

/// Gives the facade its cover and its banner backing, both hidden, and registers the template of AdsEditorController.
void addAdOverlays(AdsHelper& ads);

}  // namespace funfair
