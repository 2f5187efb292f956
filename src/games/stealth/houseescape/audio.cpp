/*
 * Starts music and sounds on their sources, each behind its own saved switch. The switches are
 * read as a sound is asked for, so turning one off does not silence what already plays; `stop`
 * does that.
 */
#include "games/stealth/houseescape/audio.h"

#include "games/stealth/houseescape/keys.h"

namespace funfair::houseescape {

bool AudioManager::musicOn() {
    // The key holds "off", so 0 means on.
    return Keys::musicOff.get() == 0;
}

bool AudioManager::soundOn() {
    return Keys::soundOff.get() == 0;
}

void AudioManager::play(const AudioClipPtr& clip, bool isLooping) {
    if (!musicOn() || !clip) return;
    musicSource->clip = clip;
    musicSource->loop = isLooping;
    musicSource->play();
}

void AudioManager::playOneShot(const AudioClipPtr& clip, float volume, float delay) {
    if (!soundOn() || !clip) return;
    if (delay <= 0) {
        soundSource->playOneShot(clip, volume);
        return;
    }
    // The clip is captured by value, as the caller's reference may be gone once the delay ends.
    after(delay, [this, clip, volume] { soundSource->playOneShot(clip, volume); });
}

void AudioManager::stop() {
    musicSource->stop();
}

void AudioPlayer::onCreate() {
    source_ = object().get<AudioSource>();
    if (!source_) source_ = object().add<AudioSource>();
    if (playOnAwake) {
        // At most one of the two sounds, as each checks `isOneShot` the opposite way.
        play();
        playOneShot(volume);
    }
}

void AudioPlayer::play() {
    if (!AudioManager::musicOn() || isOneShot || !audioClip) return;
    source_->clip = audioClip;
    source_->loop = isLoop;
    source_->volume = volume;
    source_->play();
}

void AudioPlayer::playOneShot(float shotVolume) {
    if (AudioManager::soundOn() && isOneShot && audioClip) source_->playOneShot(audioClip, shotVolume);
}

void AudioPlayer::playOneShot(const AudioClipPtr& clip, float shotVolume) {
    // Takes any clip, whatever `isOneShot` says.
    if (AudioManager::soundOn() && clip) source_->playOneShot(clip, shotVolume);
}

void AudioPlayer::stop() {
    source_->stop();
}

}  // namespace funfair::houseescape
