#include "engine/ui/draw/atlas.h"

#include "engine/core/time.h"
#include "engine/text/fonts.h"

namespace engine::ui {
namespace {

/// What the menu shows, from its top to its end, fits in the first size.
constexpr glm::ivec2 kFirstSize{512, 512};
/// It grows to this, at most, by doubling its shorter side.
constexpr glm::ivec2 kLargest{2048, 1024};
constexpr int kBiggestSprite = 160;
/// Around each picture, a copy of its edge keeps its neighbours from bleeding in.
constexpr int kBorder = 2;
/// Heights are rounded up to this, so that similar ones share a shelf.
constexpr int kShelfStep = 16;
constexpr int kMostHalvings = 3;
/// Running out of room again this soon after being emptied means that what is shown does not fit. Long enough that a
/// screen whose letters come and go, such as a quiz's, grows once rather than emptying every few seconds.
constexpr std::int64_t kSettleFrames = 10 * Time::kFramesPerSecond;
/// Bilinear filtering starts to skip texels when it shrinks by more.
constexpr float kMostShrink = 1.7f;

int halvingsFor(int width, float shownWidth) {
    int halvings = 0;
    while (halvings < kMostHalvings && (width >> halvings) > shownWidth * kMostShrink) ++halvings;
    return halvings;
}

/// Premultiplies, and averages squares of pixels.
Image prepared(const Image& image, int halvings) {
    const int side = 1 << halvings;
    Image result(std::max(image.width() / side, 1), std::max(image.height() / side, 1));
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            Vec4 sum(0);
            for (int i = 0; i < side * side; ++i) {
                const Colour c = image
                                     .at(std::min(x * side + i % side, image.width() - 1),
                                         std::min(y * side + i / side, image.height() - 1))
                                     .colour();
                sum += Vec4(c.r, c.g, c.b, 1) * (c.a / (side * side));
            }
            result.at(x, y) = Pixel::from({sum.r, sum.g, sum.b, sum.a});
        }
    }
    return result;
}

/// What a rectangle of a texture holds, read through a framebuffer that is bound for reading alone, for as long.
std::vector<Pixel> readBack(const gl::Texture2d& texture, glm::ivec2 corner, glm::ivec2 size) {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const gl::Name<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    return pixels;
}

}  // namespace

Atlas::Atlas() : size_(kFirstSize), texture_(std::in_place, kFirstSize.x, kFirstSize.y) {}

bool Atlas::suits(const Texture& sprite) {
    return sprite.source() == Texture::Source::Pixels && std::max(sprite.width(), sprite.height()) <= kBiggestSprite;
}

AtlasPlace Atlas::letter(std::uint32_t glyph) {
    return find({Key::Letter, glyph}, [&] {
        const text::DistanceField field = service<text::Fonts>().distanceField(glyph);
        return store(std::span(field.texels), field.entry.width, field.entry.height);
    });
}

Rect Atlas::emoji(std::uint32_t glyph, float shownWidth) {
    const int halvings = halvingsFor(text::Fonts::kEmojiPixels, shownWidth);
    return find({Key::Emoji, glyph, halvings},
                [&] {
                    const Image image = prepared(service<text::Fonts>().emojiImage(glyph), halvings);
                    return store(image.pixels(), image.width(), image.height());
                })
        .uv;
}

Rect Atlas::sprite(const Sprite& sprite, float shownWidth) {
    const int halvings = halvingsFor(sprite->width(), shownWidth);
    return find({Key::Sprite, reinterpret_cast<std::uintptr_t>(sprite.get()), halvings},
                [&] {
                    const Image image = prepared(sprites_.emplace_back(sprite)->image(), halvings);
                    sprite->forgetPixels();
                    return store(image.pixels(), image.width(), image.height());
                })
        .uv;
}

bool Atlas::clear() {
    ++clears_;
    const std::int64_t frame = Time::frameCount();
    const bool isShort = overflowed_ && emptiedForRoom_ && frame - *emptiedForRoom_ < kSettleFrames;
    const bool grows = isShort && size_ != kLargest;
    const bool empties = overflowed_ && !isShort;
    if (grows) {
        size_[size_.y < size_.x ? 1 : 0] *= 2;
        size_ = glm::min(size_, kLargest);
        texture_.emplace(size_.x, size_.y);
    }
    if (empties) emptiedForRoom_ = frame;
    places_.clear();
    shelves_.clear();
    sprites_.clear();
    overflowed_ = false;
    return grows || empties;
}

AtlasPlace Atlas::find(const Key& key, const std::function<AtlasPlace()>& make) {
    if (const auto found = places_.find(key); found != places_.end()) return found->second;
    return places_[key] = make();
}

std::optional<std::pair<glm::ivec2, int>> Atlas::place(glm::ivec2 wanted, bool letters) {
    const int rounded = (wanted.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const int channels = letters ? 4 : 1;
    // Failing a shelf of its own height, one a step taller is taken rather than a new one.
    for (const int spare : {0, kShelfStep}) {
        for (Shelf& shelf : shelves_) {
            if (shelf.letters != letters || shelf.height != rounded + spare) continue;
            for (int channel = 0; channel < channels; ++channel) {
                if (shelf.used[channel] + wanted.x > size_.x) continue;
                return std::pair(
                    glm::ivec2(std::exchange(shelf.used[channel], shelf.used[channel] + wanted.x), shelf.top), channel);
            }
        }
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + rounded > size_.y) {
        overflowed_ = true;
        return std::nullopt;
    }
    Shelf& shelf = shelves_.emplace_back(top, rounded, letters);
    shelf.used[0] = wanted.x;
    return std::pair(glm::ivec2(0, top), 0);
}

template <class Texel>
AtlasPlace Atlas::store(std::span<const Texel> texels, int width, int height) {
    constexpr bool isLetter = std::is_same_v<Texel, std::uint8_t>;
    if (texels.empty()) return {};
    const glm::ivec2 framed(width + 2 * kBorder, height + 2 * kBorder);
    const auto found = place(framed, isLetter);
    if (!found) return {};
    const auto [corner, channel] = *found;
    // The other channels of a letter's place may hold other letters.
    std::vector<Pixel> pixels = isLetter ? readBack(*texture_, corner, framed)
                                         : std::vector<Pixel>(static_cast<std::size_t>(framed.x) * framed.y);
    for (int y = 0; y < framed.y; ++y) {
        const int row = std::clamp(y - kBorder, 0, height - 1) * width;
        for (int x = 0; x < framed.x; ++x) {
            const Texel texel = texels[row + std::clamp(x - kBorder, 0, width - 1)];
            Pixel& pixel = pixels[y * framed.x + x];
            if constexpr (isLetter) {
                *std::array{&pixel.r, &pixel.g, &pixel.b, &pixel.a}[channel] = texel;
            } else {
                pixel = texel;
            }
        }
    }
    texture_->write(corner.x, corner.y, framed.x, framed.y, pixels.data());
    // The top row went in first, so v runs downwards.
    const Vec2 inside = Vec2(corner + kBorder);
    const Vec2 size(size_);
    return {{(inside + Vec2(0, height)) / size, (inside + Vec2(width, 0)) / size}, channel};
}

}  // namespace engine::ui
