#include "engine/render/gl/texture_store.h"

#include "engine/render/gl/portrait.h"

namespace engine::gl {

const Texture2d& TextureStore::find(Device& device, Texture* texture) {
    if (!texture) texture = white_.get();
    Copy& copy = textures_.of(*texture);
    if (copy.pixels) return *copy.pixels;
    if (texture->source() == Texture::Source::Pixels) {
        upload(copy, *texture);
    } else {
        makeDrawable(device, copy, *texture);
    }
    return *copy.pixels;
}

std::optional<Target> TextureStore::targetOf(Device& device, Texture& texture) {
    if (texture.source() != Texture::Source::Camera) return {};
    find(device, &texture);
    return textures_.of(texture).framebuffer->whole();
}

void TextureStore::upload(Copy& copy, Texture& texture) {
    Image image(1, 1);
    guarded("painting a texture", [&] {
        if (!texture.image().isEmpty()) image = texture.image();
    });
    image.flipVertically();
    // Premultiplied, so that filtering does not drag the colour of invisible pixels into an edge.
    for (Pixel& pixel : image.pixels()) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    copy.pixels.emplace(image.width(), image.height(), GL_RGBA8, Filter::Mipmaps, texture.repeats);
    copy.pixels->write(0, 0, image.width(), image.height(), image.pixels().data());
    copy.pixels->buildMipmaps();
}

void TextureStore::makeDrawable(Device& device, Copy& copy, const Texture& texture) {
    const Target interrupted = Target::current();
    const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
    const DrawStats stats = device.stats;

    const bool isPortrait = texture.source() == Texture::Source::Portrait;
    copy.pixels.emplace(texture.width(), texture.height(), GL_RGBA8, isPortrait ? Filter::Mipmaps : Filter::Linear,
                        texture.repeats);
    copy.framebuffer.emplace(*copy.pixels);
    clear(colours::clear);
    if (isPortrait) {
        guarded("the portrait \"" + texture.path + '"',
                [&] { drawPortrait(device, texture.portraitScene(), copy.framebuffer->whole()); });
        copy.pixels->buildMipmaps();
        copy.framebuffer.reset();
    }

    device.stats = stats;
    interrupted.bind();
    setPassState(depthTest);
}

}  // namespace engine::gl
