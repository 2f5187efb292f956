/*
 * Controls a source by editing the mixer's shared list of voices. The source keeps no playing
 * state of its own: what it reports is read from the voices that point back to it. Starting goes
 * through the mixer, while pausing and stopping flag or erase voices directly.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <ranges>

#include "engine/audio/mixer.h"

namespace engine {

namespace {

using audio::Mixer;
using audio::Voice;

auto voicesOf(const AudioSource* source) {
    return service<Mixer>().voices |
           std::views::filter([source](const Voice& voice) { return voice.source.get() == source; });
}

}  // namespace

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    Mixer& mixer = service<Mixer>();
    // Drops this source's main voice unless it is a paused one of the same clip, which is kept to
    // go on from its position. One-shots stay.
    std::erase_if(mixer.voices, [this](const Voice& voice) {
        return voice.source.get() == this && !voice.oneShot && !(voice.paused && voice.clip == clip);
    });
    resume();
    // Also true when no voice is left, so a new one starts unless a paused one was kept.
    if (std::ranges::all_of(voicesOf(this), &Voice::oneShot)) {
        mixer.start({.clip = clip, .source = this, .oneShot = false});
    }
}

void AudioSource::playOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (isActiveAndEnabled()) service<Mixer>().start({.clip = shot, .source = this, .volumeScale = volumeScale});
}

void AudioSource::pause() {
    for (Voice& voice : voicesOf(this)) voice.paused = true;
}

void AudioSource::resume() {
    for (Voice& voice : voicesOf(this)) voice.paused = false;
}

void AudioSource::stop() {
    std::erase_if(service<Mixer>().voices, [this](const Voice& voice) { return voice.source.get() == this; });
}

// With no voices all_of is true, so this gives false.
bool AudioSource::isPlaying() const {
    return !std::ranges::all_of(voicesOf(this), &Voice::paused);
}

float AudioSource::time() const {
    for (const Voice& voice : voicesOf(this)) {
        if (!voice.oneShot) return static_cast<float>(voice.position);
    }
    return 0;
}

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace engine
