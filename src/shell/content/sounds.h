#pragma once

#include "kit/sound/sound.h"
#include "shell/sound/audio_controller.h"
#include "shell/sound/audio_manager.h"

namespace funfair::shell {

/// Pairs of the name that rules ask for and the baked sound that answers to it.
using SoundTable = std::initializer_list<std::pair<std::string_view, std::string_view>>;

/// Adds clips to the AudioController's lists for as long as `root` is active. `music` also takes what is played as
/// ambience or as the player's sound.
///
///     shell::addSounds(root, {{"Shoot", "cork"}, {"Die", "knockout"}}, {{"Theme", "music_chase"}});
void addSounds(Object& root, SoundTable effects, SoundTable music = {});

/// The older sound service, for a game whose rules use it. Add it before the components that play as they are created.
AudioManager& addAudioManager(Object& root, SoundTable effects, SoundTable music = {});

}  // namespace funfair::shell
