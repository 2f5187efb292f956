/*
 * Makes pictures from an image, a paint function or a file; camera and portrait textures get no
 * pixels here. image paints at most once until forgetPixels clears the result, both under one
 * lock. paintAhead and takeAhead share a first-in, first-out queue, and the sprites functions tie
 * textures to their paths in the resource store.
 */
#include "engine/render/texture.h"

#include <deque>

#include "engine/core/assets.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct PaintedAhead : Service {
    // Weak, so that waiting here does not keep alive a picture nobody else holds.
    std::deque<std::weak_ptr<Texture>> queue;
};

}  // namespace

// Sizes below 1 are raised: 0 by -5 becomes 1 by 1.
Texture::Texture(int width, int height, Source source)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), source_(source) {}

Sprite Texture::fromImage(Image image) {
    const Sprite texture(new Texture(image.width(), image.height(), Source::Pixels));
    texture->image_ = image.isEmpty() ? Image(1, 1) : std::move(image);
    return texture;
}

Sprite Texture::painted(int width, int height, std::function<void(Image&)> paint) {
    const Sprite texture(new Texture(width, height, Source::Pixels));
    texture->paint_ = std::move(paint);
    return texture;
}

Sprite Texture::generated(int width, int height, std::function<Colour(Vec2 uv)> colourAt) {
    return painted(width, height, [colourAt = std::move(colourAt)](Image& image) {
        image = Image::generate(image.width(), image.height(), colourAt);
    });
}

Sprite Texture::forCamera(int width, int height) {
    return Sprite(new Texture(width, height, Source::Camera));
}

Sprite Texture::portrait(int width, int height, Template scene) {
    const Sprite texture(new Texture(width, height, Source::Portrait));
    texture->scene_ = std::move(scene);
    return texture;
}

Sprite Texture::fromFile(int width, int height, std::string asset) {
    const Sprite texture(new Texture(width, height, Source::File));
    texture->paint_ = [asset = std::move(asset)](Image& image) {
        std::optional<Image> read;
        // A missing file and one that cannot be decoded both leave read empty, and so throw below.
        if (const auto bytes = files::read(assetPath(asset))) read = Image::decode(*bytes);
        if (!read) throw std::runtime_error(fmt::format("no picture \"{}\" among the assets", asset));
        image = read->width() == image.width() && read->height() == image.height()
                    ? std::move(*read)
                    : read->resized(image.width(), image.height());
    };
    return texture;
}

void Texture::paintAhead() {
    // Other sources are ignored. Asking twice queues the picture twice.
    if (source_ == Source::Portrait || source_ == Source::File)
        service<PaintedAhead>().queue.push_back(weak_from_this());
}

Sprite Texture::takeAhead() {
    auto& queue = service<PaintedAhead>().queue;
    while (!queue.empty()) {
        Sprite next = queue.front().lock();
        queue.pop_front();
        if (next) return next;
    }
    return nullptr;
}

const Image& Texture::image() {
    // A picture that is being generated on several threads may read this one.
    const std::scoped_lock lock(painting_);
    // The flag is set before painting, so a paint_ that throws is not run again on the next call.
    // The lock is held meanwhile, so paint_ must not ask this same texture for its image.
    if (paint_ && !std::exchange(isPainted_, true)) {
        image_ = Image(width_, height_);
        paint_(image_);
    }
    return image_;
}

void Texture::forgetPixels() {
    const std::scoped_lock lock(painting_);
    // Without paint_ the pixels could not be made again, so they are kept.
    if (!paint_ || !std::exchange(isPainted_, false)) return;
    image_ = {};
}

void sprites::add(std::string path, Sprite sprite) {
    sprite->path = path;
    // The lambda shares ownership, so the sprite lives at least as long as the store keeps it.
    resources::add<Texture>(std::move(path), [sprite] { return sprite; });
}

void sprites::addFolder(std::string prefix, std::function<Sprite(std::string_view name)> make) {
    resources::addFolder<Texture>(prefix, [prefix, make = std::move(make)](std::string_view name) {
        const Sprite sprite = make(name);
        // Prefix "icons/" and name "star" give the path "icons/star".
        if (sprite) sprite->path = prefix + std::string(name);
        return sprite;
    });
}

Sprite sprites::find(std::string_view path) {
    return resources::find<Texture>(path);
}

Sprite sprites::load(std::string_view path) {
    return resources::load<Texture>(path);
}

}  // namespace engine
