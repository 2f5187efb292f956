/*
 * Renders a Tone frame by frame: the gliding pitch advances a phase, the phase or filtered noise
 * gives a sample, the mouth may colour it, and envelope and tremolo set its loudness. The phase
 * and the two filters carry their state from one frame to the next, so frames must be made in
 * order. Randomness comes from the caller's generator, which render moves on.
 */
#include "bake/tone.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace bake {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Overtones stop here, which keeps tones soft and free of aliasing.
constexpr double kTopHertz = 9000;

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    explicit Filter(double sharpness) : damping_(1 / sharpness) {}

    void feed(double input, double hertz) {
        // The tangent has its pole at half the sample rate, so the frequency is capped at 0.45 of
        // the rate, 14400 Hz.
        const double g = std::tan(kTurn / 2 * std::min(hertz / kSampleRate, 0.45));
        // Solves for the high output from the two stored states, so the feedback loop needs no
        // frame of delay.
        high = (input - (damping_ + g) * first_ - second_) / (1 + g * (damping_ + g));
        band = g * high + first_;
        low = g * band + second_;
        first_ = g * high + band;
        second_ = g * band + low;
    }

    double low = 0;
    double band = 0;
    double high = 0;

private:
    double damping_;
    double first_ = 0;
    double second_ = 0;
};

double along(const Glide& glide, double share) {
    // The glide must hold at least one frequency, and none may be zero. Steps are even in ratio,
    // not in hertz: for 100, 200, 800 and a share of 0.75, at is 1.5 and the result is 400. The
    // min below serves a glide of one frequency and a share of 1.
    const double at = share * (glide.size() - 1);
    const auto from = static_cast<std::size_t>(at);
    return glide[from] * std::pow(glide[std::min(from + 1, glide.size() - 1)] / glide[from], at - from);
}

double envelope(const Tone& tone, double time) {
    // An attack of 0 never gets here, so nothing is divided by it.
    if (time < tone.attack) return std::pow(std::sin(time / tone.attack * kTurn / 4), 2);
    const double share = (time - tone.attack) / (tone.seconds - tone.attack);
    // Stays 0 through the hold, then runs to 1, where the level is exactly 0. With a hold of 0.5,
    // a share of 0.75 gives 0.5 and a level of about 0.14.
    const double dying = std::max(0.0, (share - tone.hold) / (1 - tone.hold));
    return std::exp(-2.5 * dying) * (1 - dying);
}

double overtones(double phase, double hertz, int stride, int falloff) {
    double sum = std::sin(phase);
    for (int n = 1 + stride; n * hertz < kTopHertz; n += stride) {
        // The last factor fades an overtone to nothing as it nears kTopHertz, so a gliding pitch
        // gains and loses overtones without a click. At 1000 Hz with falloff 1, the third has 1/3
        // * 2/3 = 0.22.
        sum += std::sin(n * phase) / std::pow(n, falloff) * (1 - n * hertz / kTopHertz);
    }
    return sum;
}

/// The partials of a struck metal bar; the higher ones die first.
double bell(double phase, double hertz, double share) {
    double sum = std::sin(phase);
    for (const double ratio : {2.76, 5.4}) {
        // A partial at half the sample rate or above would fold back as a false tone, so it is
        // left out.
        if (ratio * hertz < kSampleRate / 2) sum += std::sin(ratio * phase) / ratio * std::exp(-2 * ratio * share);
    }
    return sum;
}

}  // namespace

std::optional<Shape> shapeNamed(std::string_view name) {
    static const std::map<std::string_view, Shape> kShapes = {
        {"sine", Shape::Sine}, {"tri", Shape::Triangle}, {"square", Shape::Square}, {"saw", Shape::Saw},
        {"bell", Shape::Bell}, {"noise", Shape::Noise},  {"rumble", Shape::Rumble}, {"hiss", Shape::Hiss}};
    const auto found = kShapes.find(name);
    return found == kShapes.end() ? std::nullopt : std::optional(found->second);
}

double spread(std::minstd_rand& random) {
    // The standard fixes what this generator yields but not how its distributions work, hence the
    // scaling by hand.
    return 2.0 * random() / std::minstd_rand::max() - 1;
}

Wave render(const Tone& tone, std::minstd_rand& random) {
    Wave wave;
    wave.resize(framesIn(tone.seconds));
    Filter colour(tone.shape == Shape::Noise ? 2.5 : 0.8);
    Filter mouth(3);
    double phase = 0;
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        const double time = double(i) / kSampleRate;
        const double share = time / tone.seconds;
        const double wobble = std::sin(kTurn * tone.rate * time);
        // Vibrato is in semitones, twelve to a doubling: 1 swings 440 Hz up to about 466.
        const double hertz = along(tone.pitch, share) * std::exp2(tone.vibrato * wobble / 12);
        // Summing the steps keeps the wave continuous while the pitch moves; hertz * time would
        // make it jump.
        phase += kTurn * hertz / kSampleRate;
        // Fed for every shape, so each frame draws one random number and a change of shape does
        // not shift the noise of later tones.
        colour.feed(spread(random), hertz);

        double sample = 0;
        switch (tone.shape) {
            case Shape::Sine: sample = std::sin(phase); break;
            case Shape::Triangle: sample = overtones(phase, hertz, 2, 2); break;
            case Shape::Square: sample = overtones(phase, hertz, 2, 1); break;
            case Shape::Saw: sample = overtones(phase, hertz, 1, 1); break;
            case Shape::Bell: sample = bell(phase, hertz, share); break;
            case Shape::Noise: sample = colour.band; break;
            case Shape::Rumble: sample = colour.low; break;
            case Shape::Hiss: sample = colour.high; break;
        }
        if (!tone.mouth.empty()) {
            mouth.feed(sample, along(tone.mouth, share));
            sample = mouth.band;
        }
        // Tremolo only lowers the level: 0.5 moves it between 0.5 and 1.
        wave.samples[i] = sample * envelope(tone, time) * (1 - tone.tremolo * (1 - wobble) / 2);
    }
    return wave;
}

}  // namespace bake
