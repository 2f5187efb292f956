#pragma once

// Everything that a screen is built from.

#include "engine/ui/ui.h"
#include "kit/widgets/buttons.h"
#include "kit/widgets/hud.h"
#include "kit/widgets/logo.h"
#include "kit/widgets/motion.h"
#include "kit/widgets/panels.h"
#include "kit/widgets/start_screen.h"
#include "kit/widgets/text.h"
