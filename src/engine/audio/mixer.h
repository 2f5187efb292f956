#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine::audio {

/// One playing of a clip.
struct Voice {
    AudioClipPtr clip;
    /// None for a sound that was played without one.
    Ref<AudioSource> source;
    bool oneShot = true;
    float volumeScale = 1;
    float pitch = 1;

    /// Never used twice, and greater for a later voice.
    std::uint64_t id = 0;
    /// Seconds into the clip.
    double position = 0;
    bool paused = false;

    // Worked out by the mixer from the source and the listener.
    float gain = 1;
    bool loop = false;
    bool standing = false;

    bool isFinished() const;
};

/// Something that makes voices heard.
class Output {
public:
    virtual ~Output() = default;
    /// Brings what is heard in line with `voices`. A finished voice is shown once, and may be left to ring out.
    virtual void follow(std::span<const Voice> voices) = 0;
};

/// Keeps the voices and moves them along with the clock. Other modules use audio.h and AudioSource instead.
class Mixer : public Service {
public:
    float listenerVolume = 1;
    bool paused = false;
    Event<const AudioClip&> onPlay;
    std::vector<Voice> voices;
    std::unique_ptr<Output> output;

    Mixer();

    /// A one-shot of a clip that the same source started less than kTogetherSeconds ago joins that voice instead.
    void start(Voice voice);
    void addHolds(int count);

    static constexpr double kTogetherSeconds = 0.05;

private:
    void step();
    void refresh(Voice& voice) const;
    void publish();

    std::uint64_t lastId_ = 0;
    int holds_ = 0;
};

}  // namespace engine::audio
