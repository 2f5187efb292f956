#pragma once

// Everything for building a place; see docs/kit/places.md.

#include "kit/places/cloudscape.h"
#include "kit/places/fairground.h"
#include "kit/places/playroom.h"
#include "kit/places/props.h"
#include "kit/places/surroundings.h"
#include "kit/places/text_map.h"
