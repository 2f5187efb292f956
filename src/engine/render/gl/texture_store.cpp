#include "engine/render/gl/texture_store.h"

#include "engine/core/time.h"
#include "engine/render/gl/mesh_store.h"
#include "engine/render/gl/portrait.h"
#include "engine/render/gl/programs.h"

namespace engine::gl {
namespace {

/// The next mipmap. A software driver would stop to compile a shader for the job.
Image halved(const Image& image) {
    Image half(std::max(image.width() / 2, 1), std::max(image.height() / 2, 1));
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            // An odd size is spread over the whole picture, so that it does not creep to one side.
            const int left = x * image.width() / half.width(), right = ((x + 1) * image.width() - 1) / half.width();
            const int top = y * image.height() / half.height(), bottom = ((y + 1) * image.height() - 1) / half.height();
            const Pixel a = image.at(left, top), b = image.at(right, top);
            const Pixel c = image.at(left, bottom), d = image.at(right, bottom);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
                half.at(x, y).*channel = (a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4;
            }
        }
    }
    return half;
}

/// Writes the smaller copies of `image`, the texture's own pixels. The driver would make them itself, but a software
/// driver first builds a program for the job, about 100 ms and a megabyte, and another for sides that are no powers of
/// two: the first portrait that a level's first picture painted stalled on it.
void writeMipmaps(Texture2d& texture, Image image) {
    for (int level = 1; image.width() > 1 || image.height() > 1; ++level) {
        image = halved(image);
        texture.write(0, 0, image.width(), image.height(), image.pixels().data(), level);
    }
}

}  // namespace

const Texture2d& TextureStore::find(Device& device, Texture* texture) {
    if (!texture) texture = white_.get();
    Copy& copy = textures_.of(*texture);
    copy.lastShown = frame_;
    copy.lastShownInFrame = Time::frameCount();
    // A camera's picture that follows the screen is made again once the screen shows it at another size: made while
    // the window had another shape, it was stretched blurred over the screen once the window came back.
    if (copy.pixels && texture->followsScreen && texture->source() == Texture::Source::Camera &&
        glm::ivec2(copy.pixels->width(), copy.pixels->height()) != shownSize(*texture)) {
        copy.framebuffer.reset();
        copy.pixels.reset();
    }
    if (!copy.pixels) {
        if (texture->source() == Texture::Source::Pixels || texture->source() == Texture::Source::File) {
            upload(copy, *texture);
            copy.forPortraits = portraitsUnderWay_ > 0;
        } else {
            makeDrawable(copy, *texture);
        }
    }
    if (portraitsUnderWay_ == 0) copy.forPortraits = false;
    if (copy.awaitsPainting && portraitsLeft > 0) {
        --portraitsLeft;
        paintPortrait(device, copy, *texture);
    }
    showedUnpainted = showedUnpainted || copy.awaitsPainting;
    return *copy.pixels;
}

std::optional<Target> TextureStore::targetOf(Device& device, Texture& texture) {
    if (texture.source() != Texture::Source::Camera) return {};
    find(device, &texture);
    return textures_.of(texture).framebuffer->whole();
}

bool TextureStore::dropOrphans() {
    bool dropped = textures_.dropOrphans();
    ++frame_;
    textures_.forEach([&](const Texture& texture, Copy& copy) {
        const bool isIdle = frame_ - copy.lastShown > kIdleFrames ||
                            Time::frameCount() - copy.lastShownInFrame > static_cast<std::int64_t>(kIdleFrames);
        // A picture that only a portrait showed, such as an emoji on a prop in a cover, is in the portrait now.
        if (copy.forPortraits) {
            copy.pixels.reset();
            copy.forPortraits = false;
            dropped = true;
            return;
        }
        // A camera's picture comes back too: a camera that draws to it keeps it shown, and one that comes back fills it
        // again, as a panel's live view does each time the panel opens.
        const bool comesBack = texture.source() != Texture::Source::Pixels;
        if (!copy.pixels || !comesBack || !isIdle) return;
        copy.framebuffer.reset();
        copy.pixels.reset();
        copy.awaitsPainting = false;
        dropped = true;
    });
    return dropped;
}

void TextureStore::keepShown() {
    textures_.forEach([&](const Texture&, Copy& copy) {
        if (copy.lastShown + 1 != frame_) return;
        copy.lastShown = frame_;
        copy.lastShownInFrame = Time::frameCount();
    });
}

glm::ivec2 TextureStore::shownSize(const Texture& texture) const {
    const float scale = texture.followsScreen ? std::min(screenScale * texture.pointsAPixel, 1.0f) : 1;
    return glm::max(glm::ivec2(glm::round(texture.size() * scale)), 1);
}

void TextureStore::upload(Copy& copy, Texture& texture) const {
    Image image(1, 1);
    guarded("painting a texture", [&] {
        if (texture.image().isEmpty()) return;
        const glm::ivec2 size = shownSize(texture);
        const bool isShrunk = size != glm::ivec2(texture.image().width(), texture.image().height());
        image = isShrunk ? texture.image().resized(size.x, size.y) : texture.image();
    });
    // This copy is changed and then handed to the driver, which keeps its own.
    texture.forgetPixels();
    image.flipVertically();
    // Premultiplied, so that filtering does not drag the colour of invisible pixels into an edge.
    for (Pixel& pixel : image.pixels()) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    copy.pixels.emplace(image.width(), image.height(), GL_RGBA8, Filter::Mipmaps, texture.repeats);
    for (int level = 0;; ++level, image = halved(image)) {
        copy.pixels->write(0, 0, image.width(), image.height(), image.pixels().data(), level);
        if (image.width() == 1 && image.height() == 1) break;
    }
}

void TextureStore::makeDrawable(Copy& copy, const Texture& texture) const {
    const Target interrupted = Target::current();
    const bool isPortrait = texture.source() == Texture::Source::Portrait;
    const glm::ivec2 size = shownSize(texture);
    copy.pixels.emplace(size.x, size.y, GL_RGBA8, isPortrait ? Filter::Mipmaps : Filter::Linear, texture.repeats);
    copy.framebuffer.emplace(*copy.pixels);
    clear(colours::clear);
    if (isPortrait) {
        // Complete, so that it samples as clear while it waits to be painted.
        writeMipmaps(*copy.pixels, Image(size.x, size.y));
        copy.awaitsPainting = true;
    }
    interrupted.bind();
}

namespace {

/// A target of one pixel that the driver is pointed at once a portrait is painted. Until it draws to another target,
/// a software driver holds on to the buffers that the portrait was painted in, a megabyte or two that have been given
/// back, and a still screen that painted its last cover ahead of showing it would draw nothing more for as long as it
/// is shown.
struct Parking {
    Texture2d pixel{1, 1};
    Framebuffer framebuffer{pixel};
};

}  // namespace

void TextureStore::paintPortrait(Device& device, Copy& copy, const Texture& texture) {
    const Target interrupted = Target::current();
    const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
    const DrawStats stats = device.stats;

    copy.framebuffer->whole().bind();
    auto& meshes = device.local<MeshStore>();
    auto& programs = device.local<Programs>();
    meshes.beginPortrait(), programs.beginPortrait(), ++portraitsUnderWay_;
    guarded("the portrait \"" + texture.path + '"',
            [&] { drawPortrait(device, texture.portraitScene(), copy.framebuffer->whole()); });
    meshes.endPortrait(), programs.endPortrait(), --portraitsUnderWay_;
    copy.framebuffer->whole().bind();
    Image painted(copy.pixels->width(), copy.pixels->height());
    glReadPixels(0, 0, painted.width(), painted.height(), GL_RGBA, GL_UNSIGNED_BYTE, painted.pixels().data());
    writeMipmaps(*copy.pixels, std::move(painted));
    copy.framebuffer.reset();
    copy.awaitsPainting = false;
    // Clearing is what makes the driver take up the new target.
    device.local<Parking>().framebuffer.whole().bind();
    clear(colours::clear);

    device.stats = stats;
    interrupted.bind();
    setPassState(depthTest);
}

}  // namespace engine::gl
