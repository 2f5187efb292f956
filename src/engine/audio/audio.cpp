/*
 * Each call looks up the current world's Mixer and works on its public fields. A new volume or
 * pause is only stored, and reaches the voices when the mixer next publishes; a Hold publishes at
 * once.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace engine::audio {

void play(const AudioClipPtr& clip, float volume, float pitch) {
    service<Mixer>().start({.clip = clip, .volumeScale = volume, .pitch = pitch});
}

void setListenerVolume(float volume) {
    service<Mixer>().listenerVolume = volume;
}

float listenerVolume() {
    return service<Mixer>().listenerVolume;
}

void setPaused(bool paused) {
    service<Mixer>().paused = paused;
}

bool isPaused() {
    return service<Mixer>().paused;
}

Event<const AudioClip&>& onPlay() {
    return service<Mixer>().onPlay;
}

int playingCount() {
    return static_cast<int>(std::ranges::count(service<Mixer>().voices, false, &Voice::paused));
}

Hold::Hold() : mixer_(service<Mixer>()) {
    mixer_->addHolds(1);
}

// Releases the same mixer that was held, unless that mixer has gone first.
Hold::~Hold() {
    if (mixer_) mixer_->addHolds(-1);
}

}  // namespace engine::audio
