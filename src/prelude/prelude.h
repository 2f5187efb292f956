#pragma once

// What nearly every file above the engine needs: objects, components, templates, routines, tweens, events, maths,
// randomness, time and the log, usable inside namespace funfair without a prefix.

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/tween/motion.h"

namespace funfair {
using namespace engine;
}
