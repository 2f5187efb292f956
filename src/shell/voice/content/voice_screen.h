#pragma once

#include "shell/voice/guess_voice.h"

namespace funfair::shell {

/// Adds the voice game's screen, hidden.
GuessVoice& addGuessVoice(Object& parent);

}  // namespace funfair::shell
