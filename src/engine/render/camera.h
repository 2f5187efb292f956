#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/render/environment.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class Texture;

/// What a camera shows where it sees nothing.
enum class Backdrop {
    Sky,
    /// Its `background`, which may be transparent.
    Colour,
    /// What the cameras before it drew.
    None,
};

struct CameraOptions {
    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera shows.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Cameras draw by rising depth.
    float depth = 0;
    /// Draws after the overlay canvases, for confetti over a popup. It wants Backdrop::None and a layer of its own.
    bool overInterface = false;
    LayerMask cullingMask = LayerMask::all();
    Backdrop backdrop = Backdrop::Sky;
    Colour background = colours::black;
    /// The part of the screen that it fills, 0..1.
    Rect viewport{{0, 0}, {1, 1}};
    /// From Texture::forCamera: it fills that instead of the screen.
    std::shared_ptr<Texture> target;
    /// Light and air of its own, in place of the level's: for a preview that must look the same over any level.
    std::optional<Atmosphere> atmosphere;
    /// Shows the picture that it last painted instead of a new one, once it has painted one while still: for a level
    /// behind a panel, whose motion nobody watches, so that only what moves on the panel is drawn. For a camera that
    /// draws to the screen; see StillScene.
    bool still = false;
    /// Asks for its depths to be kept for effects to read. Only recorded: no effect reads them.
    bool keepsDepth = false;
};

/// Looks along its object's +z. Screen points are virtual pixels, y up; viewport points are 0..1 across its picture.
/// The z of either is the distance in front of the camera, negative behind it.
class Camera : public Component, public CameraOptions {
public:
    using Options = CameraOptions;
    static constexpr std::string_view kMainTag = "MainCamera";

    explicit Camera(Options options = {});

    /// The newest working camera whose object has kMainTag; failing that, the first to draw to the screen; or none.
    static Ref<Camera> main();
    /// The cameras that are active and enabled, in the order they draw: to textures, to the screen and over the
    /// interface, each by depth and age.
    static std::vector<Ref<Camera>> all();

    /// What it fills, in virtual pixels or in those of its target.
    Rect pixelRect() const;
    /// Width over height.
    float aspect() const;

    Vec3 worldToViewport(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    /// Where a box of the world, moved by `shift`, shows on the screen, from its eight corners: those behind the eye
    /// are left out, and none is given where all are, or, `wholly`, where any is.
    std::optional<Rect> screenRectOf(const Bounds& box, bool wholly = false, Vec3 shift = Vec3(0)) const;
    /// Starts on the near plane; its direction has unit length.
    Ray screenPointToRay(Vec2 point) const;
    Ray viewportPointToRay(Vec2 point) const;

    /// How it sees a picture of this many real pixels.
    View view(Vec2 pixels) const;

private:
    float halfHeight() const;
    /// Half the width and height that it shows at this distance.
    Vec2 halfExtent(float distance) const;
    Vec2 screenToViewport(Vec2 point) const;
};

}  // namespace engine
