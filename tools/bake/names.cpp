/*
 * Turns written names into MIDI numbers. Instruments and drums are found by their place in a list,
 * while keys and chords are parsed: takeSemitone() removes the letter and accidental from the
 * front of the view, and its caller reads the rest as an octave digit or a chord quality. Keys use
 * small letters and chords capitals. An unknown name gives an empty optional, which leaves the
 * error message to the caller.
 */
#include "bake/names.h"

#include <algorithm>
#include <map>

#include "bake/source.h"

namespace bake {

namespace {

/// In program order, a family of eight to a line.
constexpr std::string_view kInstruments =
    "piano bright_piano electric_grand honky_tonk electric_piano fm_piano harpsichord clavinet "
    "celesta glockenspiel music_box vibraphone marimba xylophone tubular_bells dulcimer "
    "organ percussive_organ rock_organ church_organ reed_organ accordion harmonica bandoneon "
    "guitar steel_guitar jazz_guitar clean_guitar muted_guitar driven_guitar fuzz_guitar harmonics "
    "upright_bass finger_bass pick_bass fretless_bass slap_bass pop_bass synth_bass rubber_bass "
    "violin viola cello contrabass tremolo_strings pizzicato harp timpani "
    "strings slow_strings synth_strings soft_strings choir oohs synth_voice orchestra_hit "
    "trumpet trombone tuba muted_trumpet horn brass synth_brass soft_brass "
    "soprano_sax alto_sax tenor_sax baritone_sax oboe cor_anglais bassoon clarinet "
    "piccolo flute recorder pan_flute bottle shakuhachi whistle ocarina "
    "square_lead saw_lead calliope chiff charang voice_lead fifths bass_lead "
    "fantasia warm_pad polysynth choir_pad bowed_pad metal_pad halo_pad sweep_pad "
    "rain soundtrack crystal atmosphere brightness goblins echoes sci_fi "
    "sitar banjo shamisen koto kalimba bagpipe fiddle shanai "
    "tinkle_bell agogo steel_drum woodblock taiko melodic_tom synth_drum reverse_cymbal "
    "fret_noise breath seashore bird telephone helicopter applause gunshot "
    "drums";

constexpr int kFirstDrum = 35;
constexpr std::string_view kDrums =
    "thud kick rim snare clap snap tom1 hat tom2 pedal tom3 open tom4 tom5 crash tom6 ride china ridebell tamb "
    "splash cowbell crash2 vibraslap ride2 bongo bongo2 conga conga2 conga3 timbale timbale2 agogo agogo2 cabasa "
    "maraca whistle whistle2 guiro guiro2 clave block block2 cuica cuica2 ting triangle shaker sleigh belltree "
    "castanet";

// The number is the place in the list plus `first`, so adding or removing a name renumbers those
// after it. "snare" has index 3 in kDrums and gives 35 + 3 = 38.
std::optional<int> numberIn(std::string_view list, std::string_view name, int first) {
    const auto names = split(list, ' ');
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return first + static_cast<int>(found - names.begin());
}

/// Takes a letter and its sharp or flat off the front of `name`. `keyboard` has the letters at their semitones.
std::optional<int> takeSemitone(std::string_view& name, std::string_view keyboard) {
    const std::size_t white = name.empty() ? keyboard.npos : keyboard.find(name[0]);
    if (white == keyboard.npos) return std::nullopt;
    name.remove_prefix(1);
    // Gives 1 for a sharp, -1 for a flat and 0 for neither. In "bb3" the first b is the letter, at
    // 11, and the second lowers it to 10, which leaves "3".
    const int accidental = name.starts_with('#') - name.starts_with('b');
    if (accidental) name.remove_prefix(1);
    return static_cast<int>(white) + accidental;
}

}  // namespace

std::optional<int> keyNamed(std::string_view name) {
    const auto semitone = takeSemitone(name, "c d ef g a b");
    if (!semitone || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    // Octave 0 begins at key 12, so "f#5" is 6 + 12 * 6 = 78. Results run from 11 for "cb0" to 120
    // for "b#8", inside MIDI's 0 to 127.
    return *semitone + kOctave * (name[0] - '0' + 1);
}

std::optional<Chord> chordNamed(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}},    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},  {"m7b5", {0, 3, 6, 10}}, {"sus", {0, 5, 7}}};
    const auto root = takeSemitone(name, "C D EF G A B");
    // The whole rest of the name must be a quality, and an empty rest is a major chord: "Bb7"
    // gives root 10 and "7". A root can also be -1 for "Cb" or 12 for "B#", so users must fold it
    // into an octave themselves.
    const auto quality = kQualities.find(name);
    if (!root || quality == kQualities.end()) return std::nullopt;
    return Chord{*root, quality->second};
}

std::optional<int> instrumentNamed(std::string_view name) {
    // The list has 128 programs and then "drums", whose index is thus kDrumKit.
    return numberIn(kInstruments, name, 0);
}

std::optional<int> drumNamed(std::string_view name) {
    return numberIn(kDrums, name, kFirstDrum);
}

}  // namespace bake
