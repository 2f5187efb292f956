/*
 * Fits screen canvases to the screen and converts between screen points and canvas planes. Screen
 * canvases already lie in screen coordinates, so only world canvases need a camera, their own or
 * else the main one.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/roster.h"
#include "engine/ui/draw/canvases.h"

namespace engine::ui {
namespace {

/// Below this, a plane is seen edge on or has no size.
constexpr float kLeastDeterminant = 1e-12f;

}  // namespace

Canvas::Canvas(const Options& options) : CanvasOptions(options) {
    service<Roster<Canvas>>().add(*this);
}

Box& Canvas::box() const {
    Box& own = object().getOrAdd<Box>();
    own.isRoot_ = true;
    return own;
}

float Canvas::scaleFactor() const {
    if (mode == CanvasMode::World || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const Vec2 ratio = Screen::size() / referenceSize;
    // A weighted geometric mean: width and height ratios of 2 and 4 with match 0.5 give about
    // 2.83.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void Canvas::fit() {
    Box& own = box();
    if (mode == CanvasMode::World) return;
    own.setExtraSize(Screen::size() / scaleFactor());

    const Ref<Object> parent = object().parent();
    Vec3 scale(scaleFactor());
    for (int i = 0; parent && i < 3; ++i) {
        // Cancels the parent's scale: a factor of 3 below a parent scaled by 2 becomes 1.5. A zero
        // axis is left alone, as it cannot be divided out.
        if (const float inherited = parent->worldScale()[i]; inherited != 0) scale[i] /= inherited;
    }
    object().setLocalScale(scale);
    object().setRotation(Quat());
    object().setPosition({Screen::size() * own.pivot(), 0});
}

std::optional<Vec2> Canvas::toScreen(Vec3 position) const {
    if (mode != CanvasMode::World) return position;
    const Ref<Camera> viewer = camera ? camera : Camera::main();
    if (!viewer) return std::nullopt;
    const Vec3 point = viewer->worldToScreen(position);
    return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

std::optional<Vec2> Canvas::fromScreen(Vec2 point, const Object& target) const {
    Ray ray{{point, 0}};
    Mat4 plane = target.matrix();
    if (mode == CanvasMode::World) {
        const Ref<Camera> viewer = camera ? camera : Camera::main();
        if (!viewer) return std::nullopt;
        ray = viewer->screenPointToRay(point);
        // Applies the same turn and growth as painting does, so that a touch meets the canvas
        // where it is seen.
        plane = turnToCamera(*this, viewer->object().rotation(), viewer->object().position()) * plane;
    }
    // Solves plane(x, y) = ray(distance).
    const glm::mat3 axes{Vec3(plane[0]), Vec3(plane[1]), -ray.direction};
    if (std::abs(glm::determinant(axes)) < kLeastDeterminant) return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(plane[3]));
    // The solution's z is the distance along the ray, so a negative one lies behind its start.
    if (mode == CanvasMode::World && solution.z < 0) return std::nullopt;
    return solution;
}

void Canvas::draw(DrawList& list) {
    if (mode == CanvasMode::World) queueWorldCanvas(*this, list);
}

void Canvas::onEnable() {
    fit();
    // The capture begins only here, so setting takesAllInput on an enabled canvas starts none
    // until it is next enabled.
    if (takesAllInput) capture_.emplace();
}

void Canvas::onDisable() {
    capture_.reset();
}

}  // namespace engine::ui
