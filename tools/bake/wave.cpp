#include "bake/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace bake {

double gainOf(double decibels) {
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
    std::vector<double> powers(samples.size() / stretch + 1);
    for (std::size_t i = 0; i < samples.size(); i += stretch) {
        const auto part = std::span(samples).subspan(i, std::min(stretch, samples.size() - i));
        powers[i / stretch] = std::inner_product(part.begin(), part.end(), part.begin(), 0.0);
    }

    const double gate = std::ranges::max(powers) * kNearLoudest;
    std::erase_if(powers, [gate](double power) { return power < gate; });
    return std::sqrt(std::reduce(powers.begin(), powers.end()) / (powers.size() * stretch));
}

void Wave::scale(double gain) {
    for (float& sample : samples) sample *= gain;
}

void Wave::mix(const Wave& other, double atSeconds, double gain) {
    const std::size_t start = framesIn(atSeconds);
    resize(std::max(frames(), start + other.frames()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start * channels + i] += other.samples[i] * gain;
}

Wave Wave::mono() const {
    Wave result;
    result.resize(frames());
    for (std::size_t i = 0; i < samples.size(); ++i) result.samples[i / channels] += samples[i] / channels;
    return result;
}

void Wave::removeSubsonics() {
    constexpr double kCutoffHertz = 30;
    constexpr double kRate = 2 * std::numbers::pi * kCutoffHertz / kSampleRate;
    for (int channel = 0; channel < channels; ++channel) {
        double drift = 0;
        for (std::size_t i = channel; i < samples.size(); i += channels) {
            drift += (samples[i] - drift) * kRate;
            samples[i] -= drift;
        }
    }
}

void Wave::trim() {
    constexpr double kDiedAwayDecibels = -46;
    const double floor = peak() * gainOf(kDiedAwayDecibels);
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
    resize((end + channels - 1) / channels);
}

void Wave::fadeOut(double seconds) {
    const std::size_t count = std::min(samples.size(), framesIn(seconds) * channels);
    for (std::size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
}

void Wave::wrap(double seconds) {
    const std::size_t size = framesIn(seconds) * channels;
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

}  // namespace bake
