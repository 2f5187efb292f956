#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"

namespace engine {

/// A Colour in four bytes.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Clamps each channel to 0..1.
    static Pixel from(Colour colour) {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(maths::clamp01(value) * 255 + 0.5f); };
        return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
    }
    Colour colour() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, with straight alpha. As in a picture file, pixel (0, 0) is the top left one.
class Image {
public:
    /// The longest side that `decode` accepts.
    static constexpr int kLongestSide = 4096;

    Image() = default;
    Image(int width, int height, Colour fill = colours::clear);

    /// Asks `colourAt` for each pixel's centre, as a texture coordinate: (0, 0) bottom left, (1, 1) top right. A large
    /// picture is shared out among threads, so `colourAt` may be called from several at once, and must change nothing.
    static Image generate(int width, int height, const std::function<Colour(Vec2 uv)>& colourAt);
    /// Reads the bytes of a PNG or JPEG file, which need not be trusted. None if they are neither, damaged or too big.
    static std::optional<Image> decode(std::string_view bytes);
    std::string encodePng() const;
    /// Leaves alpha out. `quality` runs from 1 to 100.
    std::string encodeJpeg(int quality) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    Pixel at(int x, int y) const { return pixels_[y * width_ + x]; }
    /// Row by row from the top.
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    // These paint over what is there, with smooth edges, and leave out what falls outside. Positions are in pixels.
    void fillRect(const Rect& rect, Colour colour, float cornerRadius = 0);
    void fillCircle(Vec2 centre, float radius, Colour colour);
    void drawLine(Vec2 from, Vec2 to, float thickness, Colour colour);
    void drawImage(const Image& other, int left, int top);

    Image resized(int width, int height) const;
    void flipVertically();

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
