#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/mixer.h"

namespace engine::audio {

class Channel;

/// Plays voices through an OpenAL device. There can be one at a time. Private to this module.
class OpenAlOutput : public Output {
public:
    /// Takes over the device. Throws if it is null or does not work.
    explicit OpenAlOutput(ALCdevice* device, std::vector<ALCint> attributes = {});
    ~OpenAlOutput() override;

    ALCdevice* device() const { return device_.get(); }
    void follow(std::span<const Voice> voices) override;

private:
    void begin(const Voice& voice);
    /// Gives up older sounds where needed. False if the voice has to go unheard.
    bool makeRoomFor(const Voice& voice);
    ALuint bufferOf(const AudioClip& clip);

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
    ALCcontext* context_ = nullptr;
    /// The short clips that have been heard, by path.
    std::map<std::string, ALuint> buffers_;
    /// Oldest first.
    std::vector<std::unique_ptr<Channel>> channels_;
    std::uint64_t newestVoice_ = 0;
};

}  // namespace engine::audio
