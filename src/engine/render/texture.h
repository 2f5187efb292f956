#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/render/image.h"
#include "engine/scene/template.h"

namespace engine {

class Texture;

/// A shared picture, for materials, sprite renderers and the interface alike.
using Sprite = std::shared_ptr<Texture>;

/// A picture for drawing. Making one costs nothing: its pixels are worked out when it is first drawn. Texture
/// coordinate (0, 0) is its bottom left corner.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Source { Pixels, Camera, Portrait, File };

    /// Where the resource store keeps it, which is also how records store it. Empty for one made on the fly.
    std::string path;
    /// Whether it tiles, or stretches its edge, outside 0..1. Set it before the first draw.
    bool repeats = false;
    /// For a picture that the interface shows at about its own size in virtual pixels: it is then made at the size at
    /// which the screen shows those, and no larger, which on a small window saves most of its memory and time. Set it
    /// before the first draw.
    bool followsScreen = false;
    /// With `followsScreen`, for a picture made smaller than the interface shows it: how many virtual pixels each of
    /// its own covers across. It is then made at the size at which the screen shows it, but never larger than itself.
    float pointsAPixel = 1;

    static Sprite fromImage(Image image);
    /// `paint` is called at the first draw. It must not touch Random or the scene.
    static Sprite painted(int width, int height, std::function<void(Image&)> paint);
    /// The same, a pixel at a time; see Image::generate.
    static Sprite generated(int width, int height, std::function<Colour(Vec2 uv)> colourAt);
    /// For Camera::target. It is transparent until a camera has drawn to it.
    static Sprite forCamera(int width, int height);
    /// A picture of what `scene` builds, taken once, at the first draw. It is seen through the scene's first Camera
    /// (clear it to `colours::clear` for an icon) under its first Environment. With no camera, the scene is framed
    /// from the front (+z) on a transparent ground. The scene never becomes active, so no callback runs in it.
    static Sprite portrait(int width, int height, Template scene);
    /// A picture file among the assets, such as a cover that the build painted, read at the first draw and stretched
    /// to `width` by `height`. As a portrait's is, its copy is let go once no frame has shown it for a while, and read
    /// again if it comes back, so that a long list of them holds only those in sight.
    static Sprite fromFile(int width, int height, std::string asset);

    /// Asks for a portrait to be painted, or a picture file read, in one of the coming frames, before anything shows
    /// it, so that the frame that first shows it need not stall. They are made one a frame, in the order asked.
    void paintAhead();
    /// For the renderer: the oldest picture that still waits to be made ahead, taken from the queue, or none.
    static Sprite takeAhead();

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }
    Source source() const { return source_; }

    /// The pixels, painted or read now if they have not been. Empty unless the source is Pixels or File. Safe to call
    /// from several threads at once. The reference holds until `forgetPixels`.
    const Image& image();
    /// For one whose pixels have been copied where they are shown, such as to the GPU: frees those that were painted,
    /// which are painted again if they are asked for. Those of a picture made from an image are kept.
    void forgetPixels();
    /// Empty unless the source is Portrait.
    const Template& portraitScene() const { return scene_; }

private:
    Texture(int width, int height, Source source);

    int width_;
    int height_;
    Source source_;
    Image image_;
    std::function<void(Image&)> paint_;
    std::mutex painting_;
    bool isPainted_ = false;
    Template scene_;
};

/// Sprites in the resource store. Those that come out of it know their path.
namespace sprites {

void add(std::string path, Sprite sprite);
/// Serves every path that begins with `prefix`. `make` gets the rest of the path, and returns null if it has none.
void addFolder(std::string prefix, std::function<Sprite(std::string_view name)> make);
/// The sprite, or null.
Sprite find(std::string_view path);
/// The sprite; throws if there is none.
Sprite load(std::string_view path);

}  // namespace sprites
}  // namespace engine
