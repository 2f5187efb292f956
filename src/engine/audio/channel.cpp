#include "engine/audio/channel.h"

#include <AL/alext.h>

namespace engine::audio {

namespace {

/// A stream stays this far ahead, which outlasts the loading of a level.
constexpr int kChunksAhead = 6;
constexpr double kChunkSeconds = 0.2;
constexpr float kMostGain = 16;
/// OpenAL ramps to a new gain when it next mixes, which is within a few frames.
constexpr int kFadeSteps = 5;
/// The third of OpenAL Soft's resamplers. The default, linear, makes bright sounds harsh.
constexpr ALint kCubicResampler = 2;

}  // namespace

ALuint makeBuffer(const Decoder& decoder, const std::vector<std::int16_t>& samples) {
    // OpenAL would place a mono sound in space, and lose some of its level doing so.
    std::vector<std::int16_t> doubled;
    if (decoder.channels() == 1) {
        doubled.resize(2 * samples.size());
        for (std::size_t i = 0; i < doubled.size(); ++i) doubled[i] = samples[i / 2];
    }
    const std::span stereo(decoder.channels() == 1 ? doubled : samples);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), stereo.size_bytes(), decoder.sampleRate());
    return buffer;
}

Channel::Channel(const Voice& voice, ALuint buffer)
    : voice_(voice), stream_(buffer ? nullptr : std::make_unique<Decoder>(voice.clip->path())) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, kCubicResampler);
    alSourcef(source_, AL_MAX_GAIN, kMostGain);
    if (stream_) {
        stream_->seek(voice.position);
    } else {
        alSourcei(source_, AL_BUFFER, buffer);
        alSourcef(source_, AL_SEC_OFFSET, voice.position);
    }
    apply();
}

Channel::~Channel() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(chunks_.size(), chunks_.data());
}

void Channel::follow(const Voice* voice) {
    if (isFading()) {
        --*fadeStepsLeft_;
    } else if (voice) {
        voice_ = *voice;
        apply();
    } else if (!voice_.isFinished()) {
        fadeOut();
    }
}

void Channel::fadeOut() {
    alSourcef(source_, AL_GAIN, 0);
    fadeStepsLeft_ = kFadeSteps;
}

bool Channel::isSpent() const {
    return isFading() ? *fadeStepsLeft_ <= 0 : voice_.isFinished() && get(AL_SOURCE_STATE) != AL_PLAYING;
}

void Channel::apply() {
    alSourcef(source_, AL_GAIN, voice_.gain);
    alSourcef(source_, AL_PITCH, voice_.pitch);
    if (stream_) {
        refill();
    } else {
        alSourcei(source_, AL_LOOPING, voice_.loop);
    }

    const ALint state = get(AL_SOURCE_STATE);
    // The card may reach the end before the clock does; only a stream that ran dry has more to play then.
    const bool hasMore = stream_ ? !chunks_.empty() : state != AL_STOPPED || voice_.loop;
    if (voice_.standing) {
        alSourcePause(source_);
    } else if (state != AL_PLAYING && hasMore) {
        alSourcePlay(source_);
    }
}

void Channel::refill() {
    const ALint played = get(AL_BUFFERS_PROCESSED);
    if (played > 0) {
        alSourceUnqueueBuffers(source_, played, chunks_.data());
        alDeleteBuffers(played, chunks_.data());
        chunks_.erase(chunks_.begin(), chunks_.begin() + played);
    }
    // A stopped source counts whatever is queued on it as played.
    if (get(AL_SOURCE_STATE) == AL_STOPPED && chunks_.empty()) alSourceRewind(source_);
    while (chunks_.size() < kChunksAhead) {
        const auto samples = stream_->read(kChunkSeconds, voice_.loop);
        if (samples.empty()) break;
        chunks_.push_back(makeBuffer(*stream_, samples));
        alSourceQueueBuffers(source_, 1, &chunks_.back());
    }
}

ALint Channel::get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace engine::audio
