/*
 * Plays one music track and any number of effects from its own two lists, each kind on its own
 * source, and counts the effects started lately.
 */
#include "shell/sound/audio_manager.h"

#include "engine/audio/audio.h"

namespace funfair {
namespace {

constexpr float kCountedSeconds = 0.2f;

}  // namespace

void AudioManager::play(std::string_view name, bool loops) {
    const AudioClipPtr clip = musics.find(name);
    if (!clip) return;
    musicSource->clip = clip;
    musicSource->volume = 1;
    musicSource->loop = loops;
    musicSource->play();
}

void AudioManager::playOneShot(std::string_view name, float volume) {
    const AudioClipPtr clip = soundsFx.find(name);
    if (!clip) return;
    ++playing;
    // The count goes by start times, not clip lengths: with effects started at 0 s and 0.1 s,
    // `playing` is 2 until 0.2 s, then 1 until 0.3 s.
    after(kCountedSeconds, [this] { --playing; });
    soundSource->clip = clip;
    soundSource->playOneShot(clip, volume);
}

void AudioManager::stop() {
    musicSource->stop();
    soundSource->stop();
}

}  // namespace funfair
