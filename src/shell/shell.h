#pragma once

// What the rules of nearly every game need of the shell.

#include "shell/data/shell_settings.h"
#include "shell/game_host.h"
#include "shell/level/level_life.h"
#include "shell/root/in_game_ui.h"
#include "shell/root/shell_ui.h"
#include "shell/sound/audio_controller.h"
