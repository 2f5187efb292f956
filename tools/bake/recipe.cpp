/*
 * Builds a mono effect from layers, one to a line: a shape or instrument, its pitches, then
 * options. readStrikes() decides when, how high and how loud each pitch sounds; playTones() then
 * synthesizes the strikes, or trackOf() makes them notes for a Band. One default-seeded random
 * generator runs through all the layers, so a bake is repeatable, but a change to one layer can
 * alter the random choices in those after it.
 */
#include "bake/recipe.h"

#include <cmath>

#include <fmt/core.h>

#include "bake/band.h"
#include "bake/names.h"
#include "bake/tone.h"

namespace bake {

namespace {

// Limits a layer's offset, its last strike and the length of a note separately, so together they
// may run longer.
constexpr double kLongestSeconds = 20;

/// One sounding of a layer.
struct Strike {
    std::string pitch;
    double start;
    double semitonesOff;
    double gain;
};

Glide readGlide(const Line& line, const std::string& text, double semitonesOff) {
    constexpr int kTuningKey = 69;
    constexpr double kTuningHertz = 440;
    Glide glide;
    for (const std::string& point : split(text, '>')) {
        const auto key = keyNamed(point);
        // "a4>a5" gives 440 and 880 Hz; a point that is no key is read as hertz. The offset
        // multiplies each point by the same factor, so the glide keeps its intervals.
        const double hertz =
            key ? kTuningHertz * std::exp2(double(*key - kTuningKey) / kOctave) : line.number(point, 20, 16000);
        glide.push_back(hertz * std::exp2(semitonesOff / kOctave));
    }
    return glide;
}

std::vector<Strike> readStrikes(const Line& line, Options& options, std::minstd_rand& random) {
    const auto pitches = split(line.word(1), ',');
    // Commas separate strikes in time and pluses join them: "c4,e4+g4" with `times` 2 makes 4
    // moments and 6 strikes.
    const int count = pitches.size() * static_cast<int>(options.take("times", 1, 1, 500));
    const double every = options.take("every", 0.08, 0, kLongestSeconds);
    const double slowing = options.take("slowing", 1, 0.5, 2);
    const double scatter = options.take("scatter", 0, 0, 24);
    const double fading = options.take("fading", 0, -60, 60);

    std::vector<Strike> strikes;
    double start = 0;
    for (int i = 0; i < count; ++i) {
        for (const std::string& pitch : split(pitches[i % pitches.size()], '+')) {
            // With `fading` 12 and 4 moments the gains are 0, -3, -6 and -9 dB; a negative value
            // makes them grow.
            strikes.push_back({pitch, start, scatter * spread(random), gainOf(-fading * i / count)});
        }
        constexpr double kUnevenness = 0.6;
        // Without scatter each gap is `slowing` times the last: 0.1 s and a `slowing` of 2 give
        // starts at 0, 0.1, 0.3 and 0.7 s.
        start += every * std::pow(slowing, i) * (1 + (scatter > 0 ? kUnevenness * spread(random) : 0));
    }
    if (strikes.back().start > kLongestSeconds) line.fail("this is too long for an effect");
    return strikes;
}

Wave playTones(const Line& line, Options& options, Tone tone, std::span<const Strike> strikes,
               std::minstd_rand& random) {
    tone.attack = options.take("attack", tone.attack, 0, tone.seconds * 0.99);
    tone.hold = options.take("hold", tone.hold, 0, 0.95);
    tone.vibrato = options.take("vibrato", tone.vibrato, 0, 24);
    tone.tremolo = options.take("tremolo", tone.tremolo, 0, 1);
    tone.rate = options.take("rate", tone.rate, 0, 200);
    if (const auto mouth = options.take("mouth")) tone.mouth = readGlide(line, *mouth, 0);
    Wave wave;
    for (const Strike& strike : strikes) {
        tone.pitch = readGlide(line, strike.pitch, strike.semitonesOff);
        wave.mix(render(tone, random), strike.start, strike.gain);
    }
    return wave;
}

Track trackOf(const Line& line, double seconds, std::span<const Strike> strikes) {
    constexpr double kVelocity = 105;
    const auto instrument = instrumentNamed(line.word(0));
    if (!instrument) line.fail(fmt::format("there is no shape or instrument \"{}\"", line.word(0)));
    Track track{*instrument};
    for (const Strike& strike : strikes) {
        const auto key = *instrument == kDrumKit ? drumNamed(strike.pitch) : keyNamed(strike.pitch);
        if (!key) line.fail(fmt::format("\"{}\" is nothing that this instrument can play", strike.pitch));
        // Keys are whole numbers, so the offset is rounded to a semitone; on the drum kit it
        // selects another drum instead of another pitch. A gain of 0.25 halves the velocity, to
        // 52.
        track.notes.push_back({strike.start, seconds, *key + static_cast<int>(std::lround(strike.semitonesOff)),
                               static_cast<int>(std::min(127.0, kVelocity * std::sqrt(strike.gain)))});
    }
    return track;
}

}  // namespace

Wave cookRecipe(const Source& source, const std::string& fontPath, double reverb) {
    std::minstd_rand random;
    Wave effect;
    for (const Line& line : source.lines) {
        Options options(line, 2);
        const auto strikes = readStrikes(line, options, random);
        const double seconds = options.take("for", 0.2, 0.005, kLongestSeconds);
        Wave layer;
        if (const auto shape = shapeNamed(line.word(0))) {
            layer = playTones(line, options, {.shape = *shape, .seconds = seconds}, strikes, random);
        } else {
            const Track track = trackOf(line, seconds, strikes);
            layer = Band(fontPath).play({&track, 1}, reverb).mono();
        }
        const double at = options.take("at", 0, 0, kLongestSeconds);
        // Dividing by the layer's own peak lets `level` set the peak against full scale: -6 dB
        // puts it near 0.5, however loud the layer was rendered.
        effect.mix(layer, at, gainOf(options.take("level", 0, -60, 20)) / layer.peak());
        options.finish();
    }
    return effect;
}

}  // namespace bake
