#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine::audio {

bool Voice::isFinished() const {
    return !loop && Time::hasReached(position, clip->length());
}

Mixer::Mixer() {
    World::current().phase(Phase::Audio).add(this, &Mixer::step);
}

void Mixer::start(Voice voice) {
    const AudioClipPtr clip = voice.clip;
    if (!clip) return;
    // Copies of one sound started together add up in step, to a roar that the limiter can only flatten: they are
    // heard as one, at the loudest of their volumes.
    const auto together = std::ranges::find_if(voices, [&](const Voice& playing) {
        return playing.oneShot && voice.oneShot && playing.clip == clip && playing.source == voice.source &&
               playing.position < kTogetherSeconds;
    });
    if (together != voices.end()) {
        together->volumeScale = std::max(together->volumeScale, voice.volumeScale);
    } else if (clip->length() > 0) {
        voice.id = ++lastId_;
        voices.push_back(std::move(voice));
    }
    onPlay(*clip);
}

void Mixer::addHolds(int count) {
    holds_ += count;
    publish();
}

void Mixer::step() {
    // The output comes first, so that it meets a new voice at its very beginning.
    publish();
    for (Voice& voice : voices) {
        if (voice.standing) continue;
        voice.position += Time::unscaledDelta() * voice.pitch;
        if (voice.loop) voice.position = std::fmod(voice.position, voice.clip->length());
    }
    const auto finished = std::mem_fn(&Voice::isFinished);
    if (std::ranges::none_of(voices, finished)) return;
    if (output) output->follow(voices);
    std::erase_if(voices, finished);
}

void Mixer::refresh(Voice& voice) const {
    const AudioSource* source = voice.source.get();
    const bool heedsListener = !source || !source->ignoresListener;
    voice.gain = voice.volumeScale * (heedsListener ? listenerVolume : 1);
    if (source) {
        voice.gain *= source->mute ? 0 : source->volume;
        voice.pitch = source->pitch;
        voice.loop = source->loop && !voice.oneShot;
    }
    voice.gain = std::max(0.0f, voice.gain);
    voice.pitch = std::max(0.0f, voice.pitch);
    voice.standing = voice.paused || holds_ > 0 || (paused && heedsListener) || voice.pitch == 0;
}

void Mixer::publish() {
    for (Voice& voice : voices) refresh(voice);
    if (output) output->follow(voices);
}

}  // namespace engine::audio
