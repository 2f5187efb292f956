#pragma once

#include "prelude/prelude.h"

namespace funfair {

/// Puts the foundation's popups, managers, flags and notification schedule in the resource store.
void registerFoundationContent();

/// Gives the SDK object the main-thread queue, the server client, the downloaders and the device facade, on which all
/// its other components rely.
void addDeviceServices(Object& sdk);

/// Gives the SDK object the start-up object and its canvases.
void addStartUp(Object& sdk);

}  // namespace funfair
