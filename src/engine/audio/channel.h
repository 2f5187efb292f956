#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <AL/al.h>

#include "engine/audio/decoder.h"
#include "engine/audio/mixer.h"

namespace engine::audio {

/// A new OpenAL buffer of samples that came from `decoder`.
ALuint makeBuffer(const Decoder& decoder, const std::vector<std::int16_t>& samples);

/// The OpenAL source that sounds one voice. Private to this module.
class Channel {
public:
    /// Starts where the voice is. With no buffer, the clip is streamed from its file.
    Channel(const Voice& voice, ALuint buffer);
    Channel(const Channel&) = delete;
    ~Channel();

    /// The voice as it was last seen.
    const Voice& voice() const { return voice_; }
    /// Null once the voice is gone: then the channel rings out if the voice had finished, and otherwise fades.
    void follow(const Voice* voice);
    /// Goes quiet over a moment, since stopping dead would click.
    void fadeOut();
    bool isFading() const { return fadeStepsLeft_.has_value(); }
    /// Nothing more will be heard from it.
    bool isSpent() const;

private:
    void apply();
    void refill();
    ALint get(ALenum property) const;

    Voice voice_;
    std::unique_ptr<Decoder> stream_;
    /// The buffers that the stream has queued, oldest first.
    std::vector<ALuint> chunks_;
    ALuint source_ = 0;
    std::optional<int> fadeStepsLeft_;
};

}  // namespace engine::audio
