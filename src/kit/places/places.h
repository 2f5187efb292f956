#pragma once

// Everything for building a place; see docs/kit/places.md.

#include "kit/places/fairground.h"
#include "kit/places/props.h"
