#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// Gives the SDK object the networks' adapters, the facade and the receiver of the device's messages, in that order.
void addAds(Object& sdk);

}  // namespace funfair
