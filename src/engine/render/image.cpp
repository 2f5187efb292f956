/*
 * Paints shapes and pictures into an Image, and fills new ones from a function, on several threads
 * when they are large. fillRect and drawLine give paintShape a signed distance, negative inside
 * the shape, which it turns into coverage for paintOver; fillCircle is a rounded fillRect.
 * drawImage uses paintOver directly. Painting blends with what a pixel already holds, so the order
 * of calls matters.
 */
#include "engine/render/image.h"

#include <exception>
#include <thread>

namespace engine {
namespace {

/// Fewer pixels than this are not worth a thread.
constexpr int kPixelsPerBand = 128 * 128;
constexpr int kMostBands = 8;

// Blends in straight alpha, so the new colour's share is over.a / alpha: 0.5 on an opaque pixel
// gives alpha 1 and share 0.5, on a clear one alpha 0.5 and share 1. The early return also keeps
// that division from being 0 / 0.
void paintOver(Pixel& pixel, Colour over) {
    if (over.a <= 0) return;
    const Colour under = pixel.colour();
    const float alpha = over.a + under.a * (1 - over.a);
    pixel = Pixel::from(under.mixed(over, over.a / alpha).withAlpha(alpha));
}

/// Paints the pixels within `area` by how far outside the shape `distanceTo` says they are.
template <class Distance>
void paintShape(Image& image, const Rect& area, Colour colour, Distance distanceTo) {
    const Vec2 size(image.width(), image.height());
    // The margins take in pixels that an edge covers only in part: an area from 2.5 to 5.5 visits
    // 1 to 6. Clamping comes before the conversion, so far-off positions still fit an int.
    const glm::ivec2 from(glm::clamp(area.min - 1.0f, Vec2(0), size));
    const glm::ivec2 to(glm::clamp(area.max + 2.0f, Vec2(0), size));
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const float cover = maths::clamp01(0.5f - distanceTo(Vec2(x, y) + 0.5f));
            paintOver(image.at(x, y), colour.withAlpha(colour.a * cover));
        }
    }
}

}  // namespace

Image::Image(int width, int height, Colour fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, Pixel::from(fill)) {}

Image Image::generate(int width, int height, const std::function<Colour(Vec2 uv)>& colourAt) {
    Image image(width, height);
    const auto paintRows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < width; ++x) {
                image.at(x, y) = Pixel::from(colourAt({(x + 0.5f) / width, 1 - (y + 0.5f) / height}));
            }
        }
    };
    // A large picture would hold up the first frame that shows it, so its bands are shared out among the cores.
    const int bands = std::clamp(image.width() * image.height() / kPixelsPerBand, 1,
                                 std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands));
    std::vector<std::exception_ptr> failures(bands);
    {
        // Leaving this block joins the threads, so no band is still writing when the failures are
        // read.
        std::vector<std::jthread> helpers;
        for (int band = 1; band < bands; ++band) {
            helpers.emplace_back([&, band] {
                try {
                    // Each band ends where the next begins, whatever the rounding: 10 rows in 4
                    // bands split at 2, 5 and 7.
                    paintRows(band * image.height() / bands, (band + 1) * image.height() / bands);
                } catch (...) {
                    failures[band] = std::current_exception();
                }
            });
        }
        try {
            paintRows(0, image.height() / bands);
        } catch (...) {
            failures[0] = std::current_exception();
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    return image;
}

void Image::fillRect(const Rect& rect, Colour colour, float cornerRadius) {
    if (rect.isEmpty()) return;
    const Vec2 half = rect.size() * 0.5f;
    const float radius = std::min({cornerRadius, half.x, half.y});
    paintShape(*this, rect, colour, [&](Vec2 point) {
        // For a 10 by 6 rectangle with radius 2, the centre gives (-3, -1) and a distance of -3,
        // while a sharp corner gives (2, 2) and about 0.83, so it is cut off.
        const Vec2 beyond = glm::abs(point - rect.centre()) - half + radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    });
}

void Image::fillCircle(Vec2 centre, float radius, Colour colour) {
    fillRect({centre - radius, centre + radius}, colour, radius);
}

void Image::drawLine(Vec2 from, Vec2 to, float thickness, Colour colour) {
    const float radius = thickness / 2;
    const Vec2 run = to - from;
    // The lower limit keeps a line without length from dividing by zero; it becomes a dot.
    const float squaredRun = std::max(glm::dot(run, run), maths::kTiny);
    paintShape(*this, {glm::min(from, to) - radius, glm::max(from, to) + radius}, colour, [&](Vec2 point) {
        return glm::distance(point, from + run * maths::clamp01(glm::dot(point - from, run) / squaredRun)) - radius;
    });
}

void Image::drawImage(const Image& other, int left, int top) {
    for (int y = std::max(top, 0); y < std::min(top + other.height_, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other.width_, width_); ++x) {
            paintOver(at(x, y), other.at(x - left, y - top).colour());
        }
    }
}

void Image::flipVertically() {
    for (int y = 0; y < height_ / 2; ++y) {
        std::ranges::swap_ranges(pixels().subspan(y * width_, width_),
                                 pixels().subspan((height_ - 1 - y) * width_, width_));
    }
}

}  // namespace engine
