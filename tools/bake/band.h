#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bake/wave.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace bake {

struct Note {
    double start;
    double seconds;
    int key;
    int velocity = 96;
};

/// What one instrument plays.
struct Track {
    int instrument = 0;
    /// Decibels, measured against the other tracks however loud the font's instruments happen to be.
    double level = 0;
    /// -1 is left and 1 is right.
    double pan = 0;
    std::vector<Note> notes;
};

/// Plays tracks on the sound font.
class Band {
public:
    static constexpr std::size_t kMostTracks = 16;

    explicit Band(const std::string& fontPath);

    /// In stereo, with the ring of the last notes. `reverb` is from 0 to 1. Throws if a track makes no sound.
    Wave play(std::span<const Track> tracks, double reverb);

private:
    void balance(std::span<const Track> tracks);
    Wave perform(std::span<const Track> tracks, int firstChannel);

    std::unique_ptr<_fluid_hashtable_t, void (*)(_fluid_hashtable_t*)> settings_;
    std::unique_ptr<_fluid_synth_t, void (*)(_fluid_synth_t*)> synth_;
    int font_;
};

}  // namespace bake
