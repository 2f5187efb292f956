/*
 * Measures and edits interleaved sound. mono and resampledLoop give a new wave, while the other
 * edits work in place. Times in seconds become frames through framesIn, which counts at
 * kSampleRate, so edits that take seconds belong before resampledLoop changes the rate.
 */
#include "bake/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace bake {

double gainOf(double decibels) {
    // 20 decibels are a factor of ten in amplitude, so -46 gives about 0.005.
    return std::pow(10.0, decibels / 20);
}

float Wave::peak() const {
    float most = 0;
    for (const float sample : samples) most = std::max(most, std::abs(sample));
    return most;
}

double Wave::loudness() const {
    constexpr double kStretchSeconds = 0.1;
    constexpr double kNearLoudest = 0.1;
    const std::size_t stretch = framesIn(kStretchSeconds) * channels;
    // The extra entry takes the remainder. If there is none it stays 0, and the gate drops it
    // unless the whole wave is silent.
    std::vector<double> powers(samples.size() / stretch + 1);
    for (std::size_t i = 0; i < samples.size(); i += stretch) {
        const auto part = std::span(samples).subspan(i, std::min(stretch, samples.size() - i));
        powers[i / stretch] = std::inner_product(part.begin(), part.end(), part.begin(), 0.0);
    }

    // These are sums of squares, so a tenth is 10 decibels down. Sums of 100, 50 and 5 give a gate
    // of 10 and leave the first two. The loudest always passes its own gate, so the division below
    // has something to divide by.
    const double gate = std::ranges::max(powers) * kNearLoudest;
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return std::sqrt(std::reduce(powers.begin(), powers.end()) / (powers.size() * stretch));
}

void Wave::scale(double gain) {
    for (float& sample : samples) sample *= gain;
}

void Wave::mix(const Wave& other, double atSeconds, double gain) {
    const std::size_t start = framesIn(atSeconds);
    // New frames start as silence. Nothing clips the sums, so a mix may go past full scale.
    resize(std::max(frames(), start + other.frames()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start * channels + i] += other.samples[i] * gain;
}

Wave Wave::mono() const {
    Wave result;
    result.resize(frames());
    // Dividing before adding gives the average: two channels at 1 make 1, not 2.
    for (std::size_t i = 0; i < samples.size(); ++i) result.samples[i / channels] += samples[i] / channels;
    return result;
}

void Wave::removeSubsonics() {
    constexpr double kCutoffHertz = 30;
    constexpr double kRate = 2 * std::numbers::pi * kCutoffHertz / kSampleRate;
    for (int channel = 0; channel < channels; ++channel) {
        double drift = 0;
        for (std::size_t i = channel; i < samples.size(); i += channels) {
            // drift is a low-pass that follows the slow part of one channel, and what it has
            // followed is taken away. It starts afresh for each channel.
            drift += (samples[i] - drift) * kRate;
            samples[i] -= drift;
        }
    }
}

void Wave::trim() {
    constexpr double kDiedAwayDecibels = -46;
    // The floor is relative to the peak: a peak of 0.8 cuts below about 0.004. In a silent wave it
    // is 0, nothing lies below it, and the length stays.
    const double floor = peak() * gainOf(kDiedAwayDecibels);
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
    // Rounds up to a whole frame: in stereo, 5 samples keep 3 frames.
    resize((end + channels - 1) / channels);
}

void Wave::fadeOut(double seconds) {
    const std::size_t count = std::min(samples.size(), framesIn(seconds) * channels);
    // Counts back from the end, so the very last sample becomes 0. A wave shorter than the fade is
    // faded over its whole length.
    for (std::size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
}

Wave Wave::resampledLoop(int newRate) const {
    // A windowed sinc, cut off a little under the limit of the lower rate, with its taps kept for a few hundred
    // fractions of a frame.
    constexpr int kReach = 24;
    constexpr int kTaps = 2 * kReach;
    constexpr int kPhases = 256;
    constexpr double kPassedShare = 0.9;
    constexpr double kPi = std::numbers::pi;
    // In cycles per source frame: from 32000 to 24000 it is 0.9 * 0.75 / 2 = 0.3375, or 10800 Hz.
    const double cutoff = kPassedShare * std::min(newRate, rate) / rate / 2;
    std::vector<double> taps(kPhases * kTaps);
    for (int phase = 0; phase < kPhases; ++phase) {
        const std::span tapsOf = std::span(taps).subspan(phase * kTaps, kTaps);
        for (int tap = 0; tap < kTaps; ++tap) {
            // The distance from the wanted point to the source frame under this tap. In phase 0,
            // tap 23 lies right on it.
            const double x = tap - kReach + 1 - static_cast<double>(phase) / kPhases;
            const double sinc = x == 0 ? 2 * cutoff : std::sin(2 * kPi * cutoff * x) / (kPi * x);
            const double window = 0.42 + 0.5 * std::cos(kPi * x / kReach) + 0.08 * std::cos(2 * kPi * x / kReach);
            tapsOf[tap] = sinc * window;
        }
        // Taps that sum to 1 give every phase the same gain; otherwise the level would ripple from
        // frame to frame.
        const double sum = std::reduce(tapsOf.begin(), tapsOf.end());
        for (double& tap : tapsOf) tap /= sum;
    }

    const std::size_t from = frames();
    Wave result{.channels = channels, .rate = newRate};
    result.resize(static_cast<std::size_t>(std::llround(static_cast<double>(from) * newRate / rate)));
    const std::size_t to = result.frames();
    for (std::size_t frame = 0; frame < to; ++frame) {
        // Steps by the ratio of lengths, not of rates. The length was rounded, and only this ratio
        // makes the new loop span the old one exactly.
        const double at = static_cast<double>(frame) * static_cast<double>(from) / static_cast<double>(to);
        const auto whole = static_cast<std::size_t>(at);
        const auto phase = static_cast<std::size_t>((at - static_cast<double>(whole)) * kPhases);
        const double* tapsOf = &taps[phase * kTaps];
        // Adding from keeps the unsigned index from falling below zero, for a wave of at least 23
        // frames. With 1000 frames and whole at 0, the first tap reads frame 977, before the seam.
        const std::size_t first = whole + from - kReach + 1;
        for (int channel = 0; channel < channels; ++channel) {
            double sum = 0;
            for (int tap = 0; tap < kTaps; ++tap)
                sum += samples[(first + tap) % from * channels + channel] * tapsOf[tap];
            result.samples[frame * channels + channel] = static_cast<float>(sum);
        }
    }
    return result;
}

void Wave::wrap(double seconds) {
    const std::size_t size = framesIn(seconds) * channels;
    // size is a multiple of channels, so samples stay in their channel. A tail longer than the
    // loop goes round again: with a size of 10, sample 23 lands on 3. A shorter wave is filled up
    // with silence below.
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

}  // namespace bake
