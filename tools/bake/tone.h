#pragma once

#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "bake/wave.h"

namespace bake {

enum class Shape { Sine, Triangle, Square, Saw, Bell, Noise, Rumble, Hiss };

std::optional<Shape> shapeNamed(std::string_view name);

/// Frequencies that are passed through at even times.
using Glide = std::vector<double>;

/// One shaped tone, or one burst of noise.
struct Tone {
    Shape shape = Shape::Sine;
    /// For the three noises, where their filter is: they keep what is around, below and above it.
    Glide pitch;
    double seconds = 0.2;
    /// It rises for `attack` seconds, stays for the share `hold` of the rest, and dies away.
    double attack = 0.002;
    double hold = 0;
    /// Wobbles of pitch (in semitones) and of loudness (0 to 1), `rate` times a second.
    double vibrato = 0;
    double tremolo = 0;
    double rate = 6;
    /// A resonance that the tone is heard through, as a voice is through a mouth. May be empty.
    Glide mouth;
};

/// A number from -1 to 1 that is the same with every standard library.
double spread(std::minstd_rand& random);

Wave render(const Tone& tone, std::minstd_rand& random);

}  // namespace bake
