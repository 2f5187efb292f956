#pragma once

#include <cstdint>

namespace engine {

/// A colour as it is seen on the screen (sRGB), with straight alpha. White by default.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Colour hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// This colour at 0, `other` at 1.
    constexpr Colour mixed(Colour other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    constexpr Colour lighter(float amount) const { return mixed({1, 1, 1, a}, amount); }
    constexpr Colour darker(float amount) const { return mixed({0, 0, 0, a}, amount); }

    constexpr Colour operator*(Colour tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour white{1, 1, 1, 1};
inline constexpr Colour black{0, 0, 0, 1};
inline constexpr Colour clear{0, 0, 0, 0};
inline constexpr Colour red{1, 0, 0, 1};
inline constexpr Colour green{0, 1, 0, 1};
}  // namespace colours

}  // namespace engine
