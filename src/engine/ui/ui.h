#pragma once

// The whole interface module, for content. Rules can include just what they hold.

#include "engine/text/emoji.h"
#include "engine/ui/build.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/tweens.h"
