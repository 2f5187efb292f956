#include "engine/ui/draw/atlas.h"

#include "engine/text/fonts.h"

namespace engine::ui {
namespace {

constexpr int kWidth = 2048;
/// A menu needs about half of the largest, at 4 bytes a texel.
constexpr int kFirstHeight = 512;
constexpr int kHeight = 1024;
constexpr int kBiggestSprite = 160;
/// Around each picture, a copy of its edge keeps its neighbours from bleeding in.
constexpr int kBorder = 2;
/// Heights are rounded up to this, so that similar ones share a shelf.
constexpr int kShelfStep = 16;
constexpr int kMostHalvings = 3;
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

}  // namespace

Atlas::Atlas() : height_(kFirstHeight), texture_(std::in_place, kWidth, kFirstHeight) {}

bool Atlas::suits(const Texture& sprite) {
    return sprite.source() == Texture::Source::Pixels && std::max(sprite.width(), sprite.height()) <= kBiggestSprite;
}

Rect Atlas::letter(std::uint32_t glyph) {
    return find({Key::Letter, glyph}, [glyph] {
        const text::DistanceField field = service<text::Fonts>().distanceField(glyph);
        Image image(field.entry.width, field.entry.height);
        for (std::size_t i = 0; i < field.texels.size(); ++i) image.pixels()[i].a = field.texels[i];
        return image;
    });
}

Rect Atlas::emoji(std::uint32_t glyph, float shownWidth) {
    const int halvings = halvingsFor(text::Fonts::kEmojiPixels, shownWidth);
    return find({Key::Emoji, glyph, halvings},
                [=] { return prepared(service<text::Fonts>().emojiImage(glyph), halvings); });
}

Rect Atlas::sprite(const Sprite& sprite, float shownWidth) {
    const int halvings = halvingsFor(sprite->width(), shownWidth);
    return find({Key::Sprite, reinterpret_cast<std::uintptr_t>(sprite.get()), halvings}, [&] {
        Image copy = prepared(sprites_.emplace_back(sprite)->image(), halvings);
        sprite->forgetPixels();
        return copy;
    });
}

void Atlas::clear() {
    ++clears_;
    if (overflowed_ && height_ < kHeight) texture_.emplace(kWidth, height_ = std::min(2 * height_, kHeight));
    places_.clear();
    shelves_.clear();
    sprites_.clear();
    overflowed_ = false;
}

Rect Atlas::find(const Key& key, const std::function<Image()>& make) {
    if (const auto found = places_.find(key); found != places_.end()) return found->second;
    return places_[key] = store(make());
}

Rect Atlas::store(const Image& image) {
    if (image.isEmpty()) return {};
    Image framed(image.width() + 2 * kBorder, image.height() + 2 * kBorder);
    for (int y = 0; y < framed.height(); ++y) {
        for (int x = 0; x < framed.width(); ++x) {
            framed.at(x, y) =
                image.at(std::clamp(x - kBorder, 0, image.width() - 1), std::clamp(y - kBorder, 0, image.height() - 1));
        }
    }

    const int height = (framed.height() + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& other) { return other.height == height && other.used + framed.width() <= kWidth; });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + height > height_) {
            overflowed_ = true;
            return {};
        }
        shelf = shelves_.insert(shelf, {top, height});
    }

    const int left = std::exchange(shelf->used, shelf->used + framed.width());
    texture_->bind();
    texture_->write(left, shelf->top, framed.width(), framed.height(), framed.pixels().data());
    // The top row went in first, so v runs downwards.
    const Vec2 corner(left + kBorder, shelf->top + kBorder);
    const Vec2 size(kWidth, height_);
    return {(corner + Vec2(0, image.height())) / size, (corner + Vec2(image.width(), 0)) / size};
}

}  // namespace engine::ui
