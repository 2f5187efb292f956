/*
 * Exercises sound playback first through its bookkeeping and then through the samples it mixes.
 * The AudioTest cases step simulated frames, sixty to the second, and look at isPlaying(), time()
 * and playingCount(). MixTest adds a loopback to the same world, so its cases can compare what was
 * mixed with the decoded clip or measure its peak. Sound is taken stretch by stretch, so a call of
 * hear() whose result is dropped moves past a transition before the next measurement.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/decoder.h"
#include "engine/audio/loopback.h"
#include "engine/core/assets.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

AudioClipPtr clipOf(const std::string& name) {
    return std::make_shared<AudioClip>(name, assetPath("sounds/" + name + ".ogg"));
}

class AudioTest : public WorldTest {
protected:
    AudioClipPtr twoSeconds = clipOf("song_fast");
    // Must stay below twoSeconds, since members are initialised in order of declaration and the
    // source is given that clip.
    AudioSource& source = Object::create("speaker").add<AudioSource>({.clip = twoSeconds});
};

TEST_F(AudioTest, PlaysForItsLengthOverItsPitchWhateverTheTimeScale) {
    EXPECT_FLOAT_EQ(twoSeconds->length(), 2);
    Time::setScale(0);
    source.pitch = 2;
    source.play();
    // Two seconds at pitch 2 last one second, or 60 frames: the sound still plays after 59 and is
    // over after one more. The time scale of 0 has no part in it.
    runFrames(59);
    EXPECT_TRUE(source.isPlaying());
    runFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, LoopsRestartsAndGoesOnFromAPause) {
    source.loop = true;
    source.play();
    // Half a second into the second round of a two-second clip, so time() has wrapped to 0.5 when
    // the pause comes.
    runSeconds(2.5);
    source.pause();
    runSeconds(1);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    EXPECT_NEAR(source.time(), 0.5, 1e-3);
    // Playing a paused source resumes it, but playing one that is already sounding starts it again
    // from 0, without adding a second voice.
    source.play();
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(audio::playingCount(), 1);
}

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirSource) {
    std::vector<std::string> heard;
    audio::onPlay().add(&source, [&](const AudioClip& clip) { heard.push_back(clip.name()); });
    source.play();
    source.playOneShot(clipOf("win"));
    // A null clip is passed over: it adds nothing to the count of three and never reaches the
    // listener that fills heard.
    source.playOneShot(nullptr);
    audio::play(clipOf("lose"));
    EXPECT_EQ(audio::playingCount(), 3);

    // Deactivating the object ends both its own clip and its one-shot. The play() that follows
    // does nothing on an inactive object, so only "lose", which belongs to no source, still
    // counts.
    source.object().setActive(false);
    source.play();
    EXPECT_EQ(audio::playingCount(), 1);
    // Switching the object on now plays the clip by itself, which is the fourth name heard.
    // Destroying the object ends that sound too.
    source.playOnEnable = true;
    source.object().setActive(true);
    source.object().destroy();
    runFrames();
    EXPECT_EQ(audio::playingCount(), 1);
    EXPECT_THAT(heard, ElementsAre("song_fast", "win", "lose", "song_fast"));
}

TEST_F(AudioTest, ThePauseSparesOutsidersButAHoldSparesNobody) {
    auto& advertisement = source.object().add<AudioSource>({.clip = twoSeconds, .ignoresListener = true});
    source.play();
    advertisement.play();
    audio::setPaused(true);
    runSeconds(0.5);
    {
        // The five seconds under the hold count for neither source. The nested hold ends first and
        // must not release the outer one, so the advertisement gets 0.5 s before and 0.5 s after,
        // 1 s in all.
        const audio::Hold hold;
        { const audio::Hold nested; }
        runSeconds(5);
    }
    runSeconds(0.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    EXPECT_NEAR(advertisement.time(), 1, 1e-3);
}

TEST_F(AudioTest, AnUnreadableFileIsOneErrorAndNeverPlays) {
    source.clip = clipOf("no_such_sound");
    source.loop = true;
    source.play();
    // A second attempt at the same clip must not report the failure again.
    source.play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(AudioTest, LookingForASoundCardPrintsNothing) {
    testing::internal::CaptureStderr();
    audio::setListenerVolume(0);
    audio::openDevice();
    source.play();
    // Real time has to pass here, not just simulated time: about 0.3 s of sleep in which anything
    // printed while opening the device would be captured. The 30 frames are half a second of the
    // clip, so it should still be playing.
    for (int frame = 0; frame < 30; ++frame) {
        runFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(source.isPlaying());
}

/// Mixes at the clips' own rate, so that their samples come through unchanged: the effects' rate, unless a test of
/// music names a tune, which is stored at a lower rate.
class MixTest : public AudioTest {
protected:
    explicit MixTest(const char* rateOf = "song_fast")
        : loopback(world.start<audio::Loopback>(audio::Decoder(clipOf(rateOf)->path()).sampleRate())) {}

    /// The left channel of the next stretch.
    std::vector<float> hear(double seconds) {
        // Samples come interleaved in pairs, so every second one, starting from the first, is the
        // left channel.
        runSeconds(seconds);
        const auto both = loopback.take();
        std::vector<float> left;
        for (std::size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
        return left;
    }

    static float peakOf(std::span<const float> samples) {
        return std::accumulate(samples.begin(), samples.end(), 0.0f,
                               [](float most, float sample) { return std::max(most, std::abs(sample)); });
    }

    /// The worst difference from the clip played round and round, allowing for the limiter's short delay.
    static float errorAgainst(std::span<const float> heard, const AudioClip& clip, float gain) {
        // Tries each delay from 0 to 127 samples and keeps the one that fits best. The first 128
        // samples of the clip are left out of the comparison, and heard needs at least 256 samples
        // for every delay to be tested.
        constexpr std::size_t kLongestDelay = 128;
        audio::Decoder decoder(clip.path());
        const auto samples = decoder.readAll();
        const std::size_t channels = decoder.channels();
        float best = 1;
        for (std::size_t delay = 0; delay < kLongestDelay; ++delay) {
            float worst = 0;
            // Giving up once worst reaches best changes nothing in the result, as that delay can
            // no longer win. It keeps 128 passes over a long recording affordable.
            for (std::size_t i = kLongestDelay; i + delay < heard.size() && worst < best; ++i) {
                // The index steps by whole sample groups to stay on the first channel, and the
                // remainder wraps it to the clip's start for loops. Dividing by 32768 brings
                // 16-bit samples to the range of the mix.
                const float expected = samples[i * channels % samples.size()] / 32768.0f * gain;
                worst = std::max(worst, std::abs(heard[i + delay] - expected));
            }
            best = std::min(best, worst);
        }
        return best;
    }

    static constexpr float kTolerance = 1e-3f;
    audio::Loopback& loopback;
};

class MusicMixTest : public MixTest {
protected:
    MusicMixTest() : MixTest("music_race") {}
};

TEST_F(MixTest, AnEffectIsHeardOnceAtTheProductOfItsVolumes) {
    const auto alarm = clipOf("alarm");
    audio::setListenerVolume(0.5f);
    source.volume = 2;
    source.playOneShot(alarm, 1.5f);
    // The expected gain is 0.5 for the listener times 2 for the source times 1.5 for the shot,
    // which is 1.5.
    EXPECT_LT(errorAgainst(hear(1), *alarm, 1.5f), kTolerance);
    hear(0.25);
    EXPECT_EQ(peakOf(hear(1)), 0);
}

TEST_F(MusicMixTest, StreamedMusicLoopsWithoutLosingASample) {
    source.clip = clipOf("music_race");
    source.loop = true;
    source.play();
    EXPECT_LT(errorAgainst(hear(30), *source.clip, 1), kTolerance);
}

TEST_F(MixTest, AStreamThatRanDryGoesOn) {
    source.clip = clipOf("music_race");
    source.play();
    // At this pitch 0.05 s of playing asks for five seconds of music at once, far more than the
    // usual rate of reading. Back at pitch 1 the music must be audible again.
    source.pitch = 100;
    hear(0.05);
    source.pitch = 1;
    hear(0.1);
    EXPECT_GT(peakOf(hear(1)), 0.05f);
}

TEST_F(MixTest, HoldsAndStopsAreSilent) {
    source.play();
    hear(0.5);
    {
        const audio::Hold hold;
        // Drops the short stretch in which the sound may still be dying away; after it the silence
        // must be exact.
        hear(0.05);
        EXPECT_EQ(peakOf(hear(3)), 0);
    }
    EXPECT_GT(peakOf(hear(0.5)), 0.1f);
    source.stop();
    hear(0.05);
    EXPECT_EQ(peakOf(hear(0.5)), 0);
}

TEST_F(MixTest, CopiesOfASoundStartedTogetherAreHeardAsOneAndNeverFlattened) {
    // Each tile of a level that falls at once calls for the same sound.
    const auto quake = clipOf("quake");
    audio::setListenerVolume(0.5f);
    // Summed, the eight would reach a gain of 4.25. Heard as one they take the loudest, 1.5, times
    // the listener's 0.5, giving 0.75.
    for (int tile = 0; tile < 8; ++tile) source.playOneShot(quake, tile == 3 ? 1.5f : 1);
    EXPECT_LT(errorAgainst(hear(quake->length()), *quake, 0.75f), kTolerance);

    // Apart in time, they overlap as before.
    source.playOneShot(quake);
    runSeconds(0.2);
    source.playOneShot(quake);
    EXPECT_EQ(audio::playingCount(), 2);
}

TEST_F(MixTest, ACrowdOfSoundsNeitherClipsNorDisplacesTheMusic) {
    source.clip = clipOf("music_race");
    source.loop = true;
    source.play();
    std::vector<AudioClipPtr> effects;
    for (const char* name : {"explosion", "cannon", "roar", "shatter", "punch", "splash", "clang", "coins", "stomp",
                             "laugh", "scream", "door", "crumble", "bounce", "firework", "whistle", "alarm"}) {
        effects.push_back(clipOf(name));
    }
    for (int volley = 0; volley < 20; ++volley) {
        // A thousand effects in a third of a second, drawn in turn from 17 clips. The peak must
        // stay near full scale at most, and once they are over the looping music must be the one
        // sound left, and audible.
        for (int i = 0; i < 50; ++i) audio::play(effects[i % effects.size()]);
        runFrames();
    }
    const float loudest = peakOf(hear(2));
    EXPECT_GT(loudest, 0.5f);
    EXPECT_LT(loudest, 1 + kTolerance);
    EXPECT_EQ(audio::playingCount(), 1);
    EXPECT_GT(peakOf(hear(1)), 0.05f);
}

}  // namespace
}  // namespace engine
