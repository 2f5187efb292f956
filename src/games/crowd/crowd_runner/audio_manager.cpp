/*
 * Looks clips up by name and plays music on one source and effects on another; a play call does
 * nothing when the music switch is off or the name is unknown. Hits and deaths each keep a count
 * of clips still running, which both caps them and picks the next variant.
 */
#include "games/crowd/crowd_runner/audio_manager.h"

#include "shell/sound/audio_controller.h"

namespace funfair::crowd_runner {
namespace {

constexpr int kHitClips = 5;

}  // namespace

bool AudioManager::isOn() {
    return AudioController::musicSetting.get() != 0;
}

void AudioManager::play(std::string_view name, bool loops) {
    if (!isOn()) return;
    const AudioClipPtr clip = musics.find(name);
    if (!clip) return;
    soundSource->stop();
    musicSource->clip = clip;
    musicSource->loop = loops;
    musicSource->play();
}

void AudioManager::stopAudio() {
    musicSource->stop();
    soundSource->stop();
}

void AudioManager::playOneShot(std::string_view clipName, float volume, float delay) {
    if (!isOn()) return;
    const AudioClipPtr clip = soundEffects.find(clipName);
    if (!clip) return;
    if (delay <= 0) return soundSource->playOneShot(clip, volume);
    after(delay, [this, clip, volume] { soundSource->playOneShot(clip, volume); });
}

void AudioManager::playHitEffect(int limitPlay, float volume) {
    // The cap is inclusive: with limitPlay 3, a hit still starts while three are counted, which
    // makes four.
    if (!isOn() || hitEffectsPlaying > limitPlay) return;
    if (const AudioClipPtr clip = soundEffects.find(fmt::format("eff_be_hit{}", hitEffectsPlaying % kHitClips))) {
        playCounted(clip, volume, hitEffectsPlaying);
    }
}

void AudioManager::playDeathEffect(int limitPlay, float volume) {
    if (!isOn() || deathEffectsPlaying > limitPlay) return;
    // With limitPlay 3, counts 0 to 3 give variants 0, 1, 2 and 0. A limit of 0 is handled apart
    // because it cannot be a divisor.
    const int index = limitPlay == 0 ? deathEffectsPlaying : limitPlay == -1 ? 0 : deathEffectsPlaying % limitPlay;
    if (const AudioClipPtr clip = soundEffects.find(fmt::format("eff_zombie_die{}", index))) {
        playCounted(clip, volume, deathEffectsPlaying);
    }
}

void AudioManager::playCounted(const AudioClipPtr& clip, float volume, int& count) {
    ++count;
    soundSource->playOneShot(clip, volume);
    // The callback runs after this function has returned, so `count` must refer to a member and
    // not to a caller's local.
    after(clip->length(), [&count] { --count; });
}

}  // namespace funfair::crowd_runner
