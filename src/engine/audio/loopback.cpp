/*
 * Installs an OpenAL loopback device as the mixer's output, then renders from it in each audio
 * phase, appending to a buffer that take() empties.
 */
#include "engine/audio/loopback.h"

#include "engine/audio/openal_output.h"
#include "engine/core/time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine::audio {

Loopback::Loopback(int sampleRate) {
    constexpr int kChannels = 2;
    auto output = std::make_unique<OpenAlOutput>(
        alcLoopbackOpenDeviceSOFT(nullptr), std::vector<ALCint>{ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                                ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    // Fetched before the output is moved into the mixer, which owns the device from then on.
    ALCdevice* device = output->device();
    service<Mixer>().output = std::move(output);

    World::current().phase(Phase::Audio).add(this, [this, device, sampleRate] {
        // Subtracting rounded-down running totals carries remainders over: 10 samples across 7
        // frames would go 1, 1, 2 and so on, without drift.
        const auto mixedBy = [&](std::int64_t frame) { return frame * sampleRate / Time::kFramesPerSecond; };
        const auto count = mixedBy(Time::frameCount() + 1) - mixedBy(Time::frameCount());
        const std::size_t end = samples_.size();
        samples_.resize(end + count * kChannels);
        alcRenderSamplesSOFT(device, &samples_[end], count);
    });
}

}  // namespace engine::audio
