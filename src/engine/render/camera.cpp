/*
 * Converts points between the world, the viewport and the screen, and builds the View that a
 * picture is drawn with. A world point is turned into the camera's own space and divided by
 * halfExtent at its distance; the way back multiplies instead. Screen points pass through the
 * viewport by way of pixelRect. The conversions and the projection share halfHeight, so they agree
 * on scale. Cameras enter a Roster when constructed, and main and all choose from its working
 * ones.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/render/roster.h"
#include "engine/render/texture.h"

namespace engine {

Camera::Camera(Options options) : Options(std::move(options)) {
    service<Roster<Camera>>().add(*this);
}

Ref<Camera> Camera::main() {
    Ref<Camera> tagged;
    Ref<Camera> first;
    for (const Ref<Camera>& camera : service<Roster<Camera>>().working()) {
        // Each tagged camera replaces the one before, so the last in the roster wins. For `first`
        // the comparison is strict, so the earliest of equal depth stays.
        if (camera->object().hasTag(kMainTag)) tagged = camera;
        const bool showsWorld = !camera->target && !camera->overInterface;
        if (showsWorld && (!first || camera->depth < first->depth)) first = camera;
    }
    return tagged ? tagged : first;
}

std::vector<Ref<Camera>> Camera::all() {
    auto cameras = service<Roster<Camera>>().working();
    // False sorts before true: cameras with a target come first, and those over the interface
    // last, whatever their target. The stable sort keeps roster order among equal depths.
    std::ranges::stable_sort(
        cameras, {}, [](const Ref<Camera>& one) { return std::tuple(one->overInterface, !one->target, one->depth); });
    return cameras;
}

Rect Camera::pixelRect() const {
    // A target is filled whole; `viewport` divides only the screen.
    if (target) return {{0, 0}, target->size()};
    return {viewport.min * Screen::size(), viewport.max * Screen::size()};
}

float Camera::aspect() const {
    const Rect rect = pixelRect();
    // An empty picture counts as square, which avoids dividing by a height of 0.
    return rect.isEmpty() ? 1 : rect.size().x / rect.size().y;
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    // A point level with the eye has no place in the picture; it is put far outside.
    const float distance = std::abs(seen.z) < maths::kTiny ? maths::kTiny : seen.z;
    // Maps -1..1 to 0..1. With a field of view of 90 degrees, a point 5 up and 10 ahead gives 5 /
    // 10 x 0.5 + 0.5 = 0.75. In perspective a negative distance mirrors x and y, so check z before
    // using them; z is the true distance, not the substitute.
    return {Vec2(seen) / halfExtent(distance) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * halfExtent(point.z), point.z);
    return object().position() + object().rotation() * seen;
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 inViewport = worldToViewport(point);
    const Rect rect = pixelRect();
    return {rect.min + Vec2(inViewport) * rect.size(), inViewport.z};
}

std::optional<Rect> Camera::screenRectOf(const Bounds& box, bool wholly, Vec3 shift) const {
    std::optional<Rect> drawn;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks max or min on one axis: 5 is max x, min y, max z.
        const Vec3 at((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                      (corner & 4) ? box.max.z : box.min.z);
        const Vec3 seen = worldToScreen(at + shift);
        // Mirrored points from behind the eye would stretch the rectangle to places where the box
        // does not show.
        if (seen.z <= 0) {
            if (wholly) return std::nullopt;
            continue;
        }
        const Vec2 point(seen);
        drawn = drawn ? Rect{glm::min(drawn->min, point), glm::max(drawn->max, point)} : Rect{point, point};
    }
    return drawn;
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return viewportToWorld({screenToViewport(Vec2(point)), point.z});
}

Ray Camera::screenPointToRay(Vec2 point) const {
    return viewportPointToRay(screenToViewport(point));
}

Ray Camera::viewportPointToRay(Vec2 point) const {
    // The sideways travel for each unit forwards. Orthographic rays are parallel, so only their
    // starting points differ.
    const Vec2 slope = orthographic ? Vec2(0) : (point * 2.0f - 1.0f) * halfExtent(1);
    return {viewportToWorld({point, nearClip}), object().rotation() * glm::normalize(Vec3(slope, 1))};
}

View Camera::view(Vec2 pixels) const {
    // frustumLH_NO takes its extents on the near plane, so the half height at distance 1 is scaled
    // by nearClip: 90 degrees and 0.3 give 0.3. An orthographic extent is the same at any
    // distance.
    const Vec2 half = Vec2(pixels.x / pixels.y, 1) * halfHeight() * (orthographic ? 1 : nearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    const Vec3 position = object().position();
    const Quat rotation = object().rotation();
    const Quat unturn = glm::conjugate(rotation);
    // The inverse of the camera's pose: it takes a point p to unturn * (p - position), the same
    // step that worldToViewport begins with.
    const Mat4 matrix = projection * maths::compose(unturn * -position, unturn, Vec3(1));
    return {position, rotation, matrix, Frustum(matrix), pixels, orthographic, halfHeight(), nearClip, farClip};
}

float Camera::halfHeight() const {
    if (orthographic) return std::max(orthographicSize, maths::kTiny);
    // The clamp keeps the tangent positive and finite; 90 degrees gives 1.
    return std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) / 2);
}

Vec2 Camera::halfExtent(float distance) const {
    return Vec2(aspect(), 1) * halfHeight() * (orthographic ? 1 : distance);
}

Vec2 Camera::screenToViewport(Vec2 point) const {
    const Rect rect = pixelRect();
    // The lower limit on the size avoids dividing by zero when the picture is empty.
    return (point - rect.min) / glm::max(rect.size(), Vec2(maths::kTiny));
}

}  // namespace engine
