#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bake {

/// Enough for everything below 16 kHz, and a quarter less to render and to store than the usual rate.
constexpr int kSampleRate = 32000;
/// Music is stored with what lies below 11 kHz, which is more than a phone's speaker gives, in a quarter less room
/// again. Effects keep the full rate: their sharp edges need it.
constexpr int kMusicSampleRate = 24000;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

double gainOf(double decibels);

/// Sound in memory, with full scale at 1.
struct Wave {
    int channels = 1;
    /// Frames a second. Everything but resampledLoop works at kSampleRate.
    int rate = kSampleRate;
    /// Interleaved.
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / channels; }
    void resize(std::size_t frames) { samples.resize(frames * channels); }
    float peak() const;
    /// The root mean square of the stretches that are near the loudest, so that rests and tails do not count.
    double loudness() const;

    void scale(double gain);
    /// Adds a wave with as many channels, and grows to hold it.
    void mix(const Wave& other, double atSeconds = 0, double gain = 1);
    Wave mono() const;
    /// Takes out any offset from zero, and rumble too low to hear.
    void removeSubsonics();
    /// Cuts off the end from where it has died away.
    void trim();
    void fadeOut(double seconds);
    /// Lays whatever rings on after `seconds` over the beginning, which makes a loop with no seam.
    void wrap(double seconds);
    /// The whole wave as a loop at another rate, read round its seam so that it stays a loop with no seam.
    Wave resampledLoop(int newRate) const;
};

void writeOgg(const Wave& wave, const std::string& path);

}  // namespace bake
