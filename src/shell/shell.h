#pragma once

// What the rules of nearly every game need of the shell.

#include "shell/data/prefs_utils.h"
#include "shell/game_master.h"
#include "shell/level/level_life.h"
#include "shell/root/ingame_ui.h"
#include "shell/root/my_ui.h"
#include "shell/sound/audio_controller.h"
