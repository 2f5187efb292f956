#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace engine::audio {

/// Mixes into memory instead of a sound card, a frame's worth each frame: `service<audio::Loopback>()`. For tests.
class Loopback : public Service {
public:
    static constexpr int kDefaultSampleRate = 48000;

    explicit Loopback(int sampleRate = kDefaultSampleRate);

    /// What has been mixed since the last call: left and right in turn, with full scale at 1.
    std::vector<float> take() { return std::exchange(samples_, {}); }

private:
    std::vector<float> samples_;
};

}  // namespace engine::audio
