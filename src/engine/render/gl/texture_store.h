#pragma once

#include <limits>
#include <optional>

#include "engine/render/gl/device.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/mirror.h"

namespace engine::gl {

/// The textures that have been drawn, on the GPU.
class TextureStore {
public:
    /// See Device::texture.
    const Texture2d& find(Device& device, Texture* texture);
    /// Where a camera draws to fill this texture; none unless it came from Texture::forCamera.
    std::optional<Target> targetOf(Device& device, Texture& texture);
    /// Once a frame: drops the copies of textures that are gone, of portraits and pictures read from files that no
    /// frame has shown for a while, such as the covers of a list scrolled far away, and of pictures that only the
    /// portraits painted in the frame showed. Those are painted again if they come back. Returns whether it dropped
    /// any.
    bool dropOrphans();
    /// Before that, on a frame that draws nothing: what the last frame drawn showed is on the screen still.
    void keepShown();
    /// How many portraits may still be painted before the frame ends. One that must wait shows clear until a later
    /// frame paints it, so that a screen full of them does not stall one frame.
    int portraitsLeft = std::numeric_limits<int>::max();
    /// Whether one was found waiting since this was last cleared.
    bool showedUnpainted = false;
    /// Real pixels for each virtual pixel of the screen that is drawn, for pictures that follow the screen.
    float screenScale = 1;

private:
    struct Copy {
        std::optional<Texture2d> pixels;
        std::optional<Framebuffer> framebuffer;
        bool awaitsPainting = false;
        /// Only portraits have shown it since it was uploaded.
        bool forPortraits = false;
        std::uint64_t lastShown = 0;
        std::int64_t lastShownInFrame = 0;
    };

    /// Two seconds of drawing, or of time in which frames were drawn: a screen whose only motion is ambient is
    /// drawn less often than every frame.
    static constexpr std::uint64_t kIdleFrames = 120;

    /// Its size, or, if it follows the screen, the size at which the screen shows it.
    glm::ivec2 shownSize(const Texture& texture) const;
    void upload(Copy& copy, Texture& texture) const;
    void makeDrawable(Copy& copy, const Texture& texture) const;
    void paintPortrait(Device& device, Copy& copy, const Texture& texture);

    Sprite white_ = Texture::fromImage(Image(1, 1, colours::white));
    Mirror<Texture, Copy> textures_;
    std::uint64_t frame_ = 0;
    int portraitsUnderWay_ = 0;
};

}  // namespace engine::gl
