#include "engine/audio/openal_output.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <AL/alext.h>

#include "engine/audio/channel.h"
#include "engine/audio/decoder.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

/// Longer clips are streamed instead of being decoded whole and kept.
constexpr float kLongestKeptSeconds = 4.5f;
constexpr int kMostChannels = 64;
/// Copies of one clip add up in step, so a crowd of them is only louder, and drowns everything else.
constexpr int kMostCopies = 4;
/// Channels that are fading out still hold a source.
constexpr int kSources = 4 * kMostChannels;

}  // namespace

OpenAlOutput::OpenAlOutput(ALCdevice* device, std::vector<ALCint> attributes) : device_(device, alcCloseDevice) {
    // The limiter is what keeps a loud moment from clipping.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MONO_SOURCES, kSources, 0});
    if (device) context_ = alcCreateContext(device, attributes.data());
    if (!context_) throw std::runtime_error("no sound device could be opened");
    alcMakeContextCurrent(context_);
}

OpenAlOutput::~OpenAlOutput() {
    channels_.clear();
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
}

void OpenAlOutput::follow(std::span<const Voice> voices) {
    for (const auto& channel : channels_) {
        const auto voice = std::ranges::find(voices, channel->voice().id, &Voice::id);
        channel->follow(voice == voices.end() ? nullptr : &*voice);
    }
    std::erase_if(channels_, std::mem_fn(&Channel::isSpent));

    for (const Voice& voice : voices) {
        if (voice.id <= newestVoice_) continue;
        newestVoice_ = voice.id;
        if (makeRoomFor(voice)) guarded(voice.clip->name(), [&] { begin(voice); });
    }
}

void OpenAlOutput::begin(const Voice& voice) {
    const bool streamed = voice.clip->length() > kLongestKeptSeconds;
    channels_.push_back(std::make_unique<Channel>(voice, streamed ? AL_NONE : bufferOf(*voice.clip)));
}

bool OpenAlOutput::makeRoomFor(const Voice& voice) {
    if (channels_.size() >= kSources) return false;
    const auto keepBelow = [this](int most, const auto& counts) {
        auto counted =
            channels_ | std::views::filter([&](const auto& one) { return !one->isFading() && counts(*one); });
        if (std::ranges::distance(counted) < most) return true;
        // A loop that was given up would never come back.
        const auto oldest = std::ranges::find_if(counted, [](const auto& one) { return !one->voice().loop; });
        if (oldest == counted.end()) return false;
        // It has not been heard yet, and is as good as the new one.
        if ((*oldest)->voice().position == 0) return false;
        (*oldest)->fadeOut();
        return true;
    };
    const auto isCopy = [&](const Channel& other) { return other.voice().clip->path() == voice.clip->path(); };
    return (voice.loop || keepBelow(kMostCopies, isCopy)) &&
           (keepBelow(kMostChannels, [](const Channel&) { return true; }) || voice.loop);
}

ALuint OpenAlOutput::bufferOf(const AudioClip& clip) {
    if (const auto found = buffers_.find(clip.path()); found != buffers_.end()) return found->second;
    Decoder decoder(clip.path());
    return buffers_[clip.path()] = makeBuffer(decoder, decoder.readAll());
}

}  // namespace engine::audio
