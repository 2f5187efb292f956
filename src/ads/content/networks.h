#pragma once

#include "prelude/prelude.h"

namespace funfair {

class AdsHelper;

/// Adds every network's adapter and bridge, and then the facade, wired to them.
AdsHelper& addFacadeWithNetworks(Object& sdk);

}  // namespace funfair
