#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "prelude/prelude.h"

// The baked sounds by name. docs/kit/sound.md lists them, and tells how to add one.
namespace funfair::kit {

/// A baked sound, such as "coin" or "music_menu". A name that was not baked is an error and gives no clip.
AudioClipPtr audioClip(std::string_view baked);
/// The same sound going by `name`, for rules that look their clips up by name.
AudioClipPtr audioClip(std::string_view name, std::string_view baked);
/// A game's table of them: `kit::audioClips({{"Ready", "ready"}, {"music_battle", "music_battle"}})`.
std::vector<AudioClipPtr> audioClips(std::initializer_list<std::pair<std::string_view, std::string_view>> table);

/// Adds a source that is ready to play a baked sound: `kit::sound(root, "music_chase", {.loop = true})`.
AudioSource& sound(Object& object, std::string_view baked, AudioSettings settings = {});

/// Plays a baked sound once and forgets it, unless the player has turned sound off. For widgets and effects.
void playSound(std::string_view baked, float volume = 1, float pitch = 1);
/// Gives playSound the player's setting, which it asks each time. Until then sound is on.
void setSoundSwitch(std::function<bool()> isOn);

}  // namespace funfair::kit
