// Measures every sound that the build has baked, as the game will decode it.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/decoder.h"
#include "engine/core/assets.h"

namespace {

// Measured against the full scale of 16 bits: 32768 gives 0 and 16384 about -6. An amplitude of 0
// gives minus infinity, which still compares correctly with the limits.
double decibelsOf(double amplitude) {
    return 20 * std::log10(amplitude / 32768);
}

// Holds a whole decoded file with its channels interleaved. `stretch` counts the samples of all
// channels in a tenth of a second: at 44100 Hz in stereo, 4410 * 2 = 8820.
struct Sound {
    explicit Sound(const std::filesystem::path& path) {
        engine::audio::Decoder decoder(path);
        samples = decoder.readAll();
        channels = decoder.channels();
        stretch = decoder.sampleRate() / 10 * channels;
    }

    /// In decibels, for each tenth of a second.
    std::vector<double> levels() const {
        // The extra entry takes the remainder that does not fill a tenth. It is still divided by a
        // full stretch, so it reads too quiet, or as silence if nothing remains.
        std::vector<double> powers(samples.size() / stretch + 1);
        double* power = powers.data();
        for (std::size_t i = 0; const int sample : samples) power[i++ / stretch] += sample * sample;
        for (double& sum : powers) sum = decibelsOf(std::sqrt(sum / stretch));
        return powers;
    }

    /// The change from the frame before, going round the end.
    int jumpAt(std::size_t i) const {
        // Adding the size before subtracting keeps the unsigned index from wrapping. In stereo
        // with 1000 samples, index 0 is compared with 998, the same channel of the last frame.
        return std::abs(samples[i % samples.size()] - samples[(i + samples.size() - channels) % samples.size()]);
    }

    std::vector<std::int16_t> samples;
    std::size_t channels;
    std::size_t stretch;
};

void checkMusic(const Sound& sound) {
    const auto levels = sound.levels();
    EXPECT_GT(levels.size(), 200u) << "too short to bear repeating";
    auto sorted = levels;
    std::ranges::sort(sorted);
    // The median, so that a quiet opening or a few loud peaks do not shift the result.
    EXPECT_NEAR(sorted[sorted.size() / 2], -26.5, 3) << "music sits 10 dB under the effects";
    // The last entry may be only partly filled, so the one before it is judged.
    EXPECT_GT(levels[levels.size() - 2], -55) << "a gap before the loop comes round";

    // The seam is no bigger a step than the sound takes by itself on either side of it.
    constexpr std::size_t kNear = 64;
    constexpr int kInaudibleJump = 200;
    // Starting from a floor keeps a very quiet passage from making a harmless step count as a
    // click: up to 300 passes in any case.
    int usual = kInaudibleJump;
    // Indices below the number of channels are the seam itself and must not feed the measure it is
    // held to.
    for (std::size_t i = sound.channels; i < kNear; ++i) {
        usual = std::max({usual, sound.jumpAt(i), sound.jumpAt(sound.samples.size() - i)});
    }
    for (std::size_t i = 0; i < sound.channels; ++i) EXPECT_LE(sound.jumpAt(i), 1.5 * usual) << "a click at the seam";
}

void checkEffect(const Sound& sound) {
    const double loudest = std::ranges::max(sound.levels());
    EXPECT_GT(loudest, -28) << "too quiet";
    EXPECT_LT(loudest, -10) << "too loud";
    // The limits are amplitudes of about 184 at the start and 104 at the end.
    EXPECT_LT(decibelsOf(std::abs(sound.samples.front())), -45) << "a click at the start";
    EXPECT_LT(decibelsOf(std::abs(sound.samples.back())), -50) << "a click at the end";
}

TEST(BakedSounds, AreLevelAndNeitherClipNorClick) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(engine::assetPath("sounds"))) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        const Sound sound(file.path());
        const auto [least, most] = std::ranges::minmax(sound.samples);
        // The negative side reaches -32768, whose opposite does not fit 16 bits, so the comparison
        // is made in int. The limit is an amplitude of about 30935.
        EXPECT_LT(decibelsOf(std::max<int>(-least, most)), -0.5) << "clipping";
        if (name.starts_with("music_")) {
            checkMusic(sound);
        } else {
            checkEffect(sound);
        }
        ++count;
    }
    // With an empty folder the loop would check nothing and the test would pass.
    EXPECT_GT(count, 0);
}

}  // namespace
