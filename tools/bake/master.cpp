/*
 * Turns one source into a finished wave. An effect goes to cookRecipe(); anything else is read as
 * a score and played by a Band. Both get the same filtering and levelling, but music is wrapped
 * into a loop where other sounds are trimmed and faded. master() reports silence found on the way
 * at the heading of the source.
 */
#include "bake/master.h"

#include <algorithm>

#include "bake/recipe.h"
#include "bake/score.h"

namespace bake {

namespace {

constexpr double kEffectDecibels = -15;
constexpr double kMusicDecibels = kEffectDecibels - 10;
/// Leaves room for the overshoot that compression adds.
constexpr double kCeilingDecibels = -2.5;
/// Compression smears sound in time, and without this silence at each end there would be a step there.
constexpr double kMarginSeconds = 0.008;
/// The share of a sound that fades out.
constexpr double kFadeOutShare = 0.08;

Wave masterOrThrow(const Source& source, const std::string& fontPath) {
    Options options(source.heading, 2);
    const double level = options.take("level", 0, -20, 6);
    const double reverb = options.take("reverb", source.kind == Kind::Effect ? 0.2 : 0.45, 0, 1);
    const bool loops = source.kind == Kind::Music;
    // 0 means that no length was given, and the rendered one is kept.
    double seconds = loops ? 0 : options.take("length", 0, 0.05, 60);
    options.finish();

    Wave wave;
    if (source.kind == Kind::Effect) {
        wave = cookRecipe(source, fontPath, reverb);
    } else {
        const Score score = readScore(source);
        wave = Band(fontPath).play(score.tracks, reverb);
        if (loops) seconds = score.seconds;
    }
    if (wave.peak() == 0) source.heading.fail("this makes no sound");

    wave.removeSubsonics();
    if (loops) {
        wave.wrap(seconds);
    } else {
        wave.trim();
        wave.samples.insert(wave.samples.begin(), framesIn(kMarginSeconds) * wave.channels, 0);
        // One margin is held back here and added after the fade, so that the fade falls on sound
        // and the total is right: 1 s is cut to 0.992 s, then brought back to 1 s.
        if (seconds > 0) wave.resize(framesIn(seconds) - framesIn(kMarginSeconds));
        wave.fadeOut(kFadeOutShare * wave.frames() / kSampleRate);
        wave.resize(wave.frames() + framesIn(kMarginSeconds));
    }
    const double wanted = gainOf((loops ? kMusicDecibels : kEffectDecibels) + level);
    // The smaller factor wins: if the loudness calls for 3 but the peak allows only 2, the sound
    // stays quieter than wanted.
    wave.scale(std::min(wanted / wave.loudness(), gainOf(kCeilingDecibels) / wave.peak()));
    return loops ? wave.resampledLoop(kMusicSampleRate) : wave;
}

}  // namespace

Wave master(const Source& source, const std::string& fontPath) {
    try {
        return masterOrThrow(source, fontPath);
    } catch (const std::domain_error& silence) {
        source.heading.fail(silence.what());
    }
}

}  // namespace bake
