#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/render/drawable.h"
#include "engine/ui/box.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class CanvasMode {
    /// Covers the screen, above all cameras.
    Overlay,
    /// Covers the screen, above what its camera draws and below later cameras. With no active camera, an overlay.
    Camera,
    /// Stands in the scene at its object's pose, to be seen looking along its +z, by the cameras that see its layer.
    World,
};

struct CanvasOptions {
    CanvasMode mode = CanvasMode::Overlay;
    /// A greater order is drawn later and touched first. Equal ones keep the order in which they were made.
    int order = 0;
    /// A world canvas takes touches only if it has one for them to come through.
    Ref<Camera> camera;
    /// The size that a screen canvas was laid out for. Zero: one unit is one virtual pixel, in either orientation.
    Vec2 referenceSize{0};
    /// Whether it is scaled to match the reference's width (0) or its height (1).
    float match = 0;
    /// While it is active, no other canvas gets pointers unless it is a higher one of this kind, and polled input shows
    /// no fingers.
    bool takesAllInput = false;
    /// Promises that it paints over the whole screen, so that the screen canvases below it need not be drawn.
    bool opaque = false;
    /// A world canvas turns to whichever camera draws it, without its object turning.
    bool facesCamera = false;
    /// Farther than this from the camera, a world canvas grows with the distance about its object's position, so that
    /// it shows no smaller than it does here: a bar or a label that must read from afar. 0: it keeps its size.
    float keepsSizeBeyond = 0;
    /// A world canvas shows through whatever stands before it.
    bool onTop = false;
};

/// The root of a tree of boxes. Children are drawn over their parent, and later siblings over earlier ones. A screen
/// canvas keeps its object fitted to the screen wherever it hangs in the scene, even below another canvas.
class Canvas final : public Drawable, public CanvasOptions {
public:
    using Options = CanvasOptions;

    explicit Canvas(const Options& options = {});

    Box& box() const;
    /// Virtual pixels for one unit of a screen canvas; 1 for a world canvas.
    float scaleFactor() const;
    /// Fits a screen canvas to the screen now. It is done every frame anyway.
    void fit();

    /// Where a world position on this canvas shows on the screen, for a world canvas with no camera through the main
    /// one. None if it is behind the camera, or there is none.
    std::optional<Vec2> toScreen(Vec3 position) const;
    /// Where a touch at this point meets the plane of an object on this canvas, in that object's space.
    std::optional<Vec2> fromScreen(Vec2 point, const Object& object) const;

private:
    void draw(DrawList& list) override;
    void onEnable() override;
    void onDisable() override;

    std::optional<InputCapture> capture_;
};

}  // namespace engine::ui
