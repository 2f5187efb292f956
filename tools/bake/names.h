#pragma once

#include <optional>
#include <string_view>
#include <vector>

// What musicians call things, in General MIDI's numbers.
namespace bake {

constexpr int kOctave = 12;
/// Stands in for a program number: each key of the kit is another drum.
constexpr int kDrumKit = 128;

struct Chord {
    /// Semitones above C.
    int root;
    /// Semitones above the root: the root, third, fifth and perhaps a seventh or sixth.
    std::vector<int> tones;
};

/// "c4" is middle C, key 60; "f#5" and "bb3" are black keys.
std::optional<int> keyNamed(std::string_view name);
/// "C", "F#m", "Bb7", "Dm7"...
std::optional<Chord> chordNamed(std::string_view name);
std::optional<int> instrumentNamed(std::string_view name);
std::optional<int> drumNamed(std::string_view name);

}  // namespace bake
