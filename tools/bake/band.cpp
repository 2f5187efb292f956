/*
 * Renders tracks to a stereo wave through one FluidSynth synth, which keeps the sound font loaded
 * for the life of the object. Each track plays on the MIDI channel of its index: play() sets up
 * the channels, balance() auditions the tracks one by one and corrects their volume controls, and
 * then all are rendered together. Auditions and the final take both go through perform(), so the
 * channels must have their instruments before either. The first note of a track is expected to be
 * its earliest.
 */
#include "bake/band.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fluidsynth.h>

#include "bake/names.h"

namespace bake {

namespace {

constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kControlTop = 127;
constexpr int kDrumBank = 128;
constexpr double kRingSeconds = 2.5;
/// How much of a track, from its first note, is enough to tell how loud it is.
constexpr double kAuditionSeconds = 5;

fluid_synth_t* makeSynth(fluid_settings_t* settings) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    // Unpacking the whole font takes a second; a sound needs a few instruments of it.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.8);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
    return new_fluid_synth(settings);
}

/// A key is let go before it is struck again; any later, and that would silence the new note.
double endOf(const Note& note, const Track& track) {
    // The whole track is scanned, so the order of notes does not matter here. A note from 0 s to 2
    // s whose key is struck again at 1.5 s ends at 1.5 s; notes that start together do not shorten
    // each other.
    double end = note.start + note.seconds;
    for (const Note& other : track.notes) {
        if (other.key == note.key && other.start > note.start) end = std::min(end, other.start);
    }
    return end;
}

Track auditionOf(Track track) {
    // A track that enters late is moved to the front, so it is judged by its sound and not by its
    // opening rest.
    const double start = track.notes.empty() ? 0 : track.notes.front().start;
    for (Note& note : track.notes) note.start -= start;
    std::erase_if(track.notes, [](const Note& note) { return note.start > kAuditionSeconds; });
    return track;
}

}  // namespace

// The synth goes on using the settings, so they are made first and, as members are destroyed in
// reverse, freed last.
Band::Band(const std::string& fontPath)
    : settings_(new_fluid_settings(), delete_fluid_settings),
      synth_(makeSynth(settings_.get()), delete_fluid_synth),
      font_(fluid_synth_sfload(synth_.get(), fontPath.c_str(), /*reset_presets=*/0)) {
    if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + fontPath);
}

Wave Band::play(std::span<const Track> tracks, double reverb) {
    fluid_synth_t* synth = synth_.get();
    for (int channel = 0; const Track& track : tracks) {
        const bool drums = track.instrument == kDrumKit;
        fluid_synth_program_select(synth, channel, font_, drums ? kDrumBank : 0, drums ? 0 : track.instrument);
        fluid_synth_cc(synth, channel, kVolumeControl, kControlTop);
        // Maps -1 to 1 onto 0 to 127; the centre gives 63.5, which rounds to 64.
        fluid_synth_cc(synth, channel, kPanControl, std::lround((track.pan + 1) / 2 * kControlTop));
        fluid_synth_cc(synth, channel, kReverbControl, std::lround(reverb * kControlTop));
        ++channel;
    }
    // Auditions run dry, so that reverb does not count towards a track's loudness.
    fluid_synth_reverb_on(synth, -1, false);
    if (tracks.size() > 1) balance(tracks);
    fluid_synth_reverb_on(synth, -1, reverb > 0);
    return perform(tracks, 0);
}

void Band::balance(std::span<const Track> tracks) {
    std::vector<double> gains;
    for (int channel = 0; const Track& track : tracks) {
        const Track audition = auditionOf(track);
        gains.push_back(gainOf(track.level) / perform({&audition, 1}, channel++).loudness());
    }
    // The largest gain gets the full control and the others come down from it, as the control
    // cannot go above 127. With gains 2 and 0.5, the second gets sqrt(0.25) * 127 = 63.5, sent as
    // 64.
    const double most = std::ranges::max(gains);
    for (int channel = 0; const double gain : gains) {
        // Gain goes with the square of the volume control.
        fluid_synth_cc(synth_.get(), channel++, kVolumeControl, std::lround(std::sqrt(gain / most) * kControlTop));
    }
}

Wave Band::perform(std::span<const Track> tracks, int firstChannel) {
    struct Message {
        std::size_t frame;
        /// 0 lets the key go, and so sorts before a strike of the same key at the same moment.
        int velocity;
        int channel;
        int key;
        auto operator<=>(const Message&) const = default;
    };
    std::vector<Message> messages;
    for (int channel = firstChannel; const Track& track : tracks) {
        for (const Note& note : track.notes) {
            messages.push_back({framesIn(note.start), note.velocity, channel, note.key});
            // Drum keys get no release, so the written length of a hit has no effect.
            if (track.instrument != kDrumKit) messages.push_back({framesIn(endOf(note, track)), 0, channel, note.key});
        }
        ++channel;
    }
    std::ranges::sort(messages);

    Wave wave{.channels = 2};
    const auto renderUntil = [&](std::size_t frame) {
        const int done = wave.frames();
        wave.resize(frame);
        // Fetched after resize(), which may move the samples. Both channels share one interleaved
        // buffer: left starts at 2 * done, right one further, each in strides of two.
        float* out = wave.samples.data();
        fluid_synth_write_float(synth_.get(), frame - done, out, 2 * done, 2, out, 2 * done + 1, 2);
    };
    for (const Message& message : messages) {
        renderUntil(message.frame);
        fluid_synth_noteon(synth_.get(), message.channel, message.key, message.velocity);
    }
    renderUntil(wave.frames() + framesIn(kRingSeconds));
    // Cuts off what still rings, so that it does not leak into the next performance on this synth.
    fluid_synth_all_sounds_off(synth_.get(), -1);

    constexpr float kSilence = 1e-5f;
    if (wave.peak() < kSilence) throw std::domain_error("an instrument has no notes, or none that it can reach");
    wave.fadeOut(kRingSeconds / 2);
    return wave;
}

}  // namespace bake
