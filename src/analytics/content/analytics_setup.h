#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// Gives the SDK object the analytics object and the attribution wrappers, and registers the house popups.
void addAnalytics(Object& sdk);

}  // namespace funfair
