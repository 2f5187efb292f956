/*
 * Turns touches into onPress and onRelease calls on scene objects. Each step goes through the
 * touches: one that begins is cast as a ray through the cameras, and the objects it finds are held
 * under its finger. When that finger lifts, the held objects are told and forgotten, wherever it
 * is by then.
 */
#include "engine/physics/detail/presses.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace engine::physics::detail {
namespace {

/// As the topmost camera that shows a collider there sees it.
Ref<Collider> colliderAt(Vec2 point) {
    const auto cameras = Camera::all();
    // Backwards, since the last camera is the topmost.
    for (auto place = cameras.rbegin(); place != cameras.rend(); ++place) {
        const Camera& camera = **place;
        if (camera.target || !camera.pixelRect().contains(point)) continue;
        const LayerMask layers = camera.cullingMask & QueryFilter().layers;
        if (const auto hit = engine::physics::raycast(camera.screenPointToRay(point), camera.farClip, layers)) {
            return hit->collider;
        }
        // A backdrop covers what the cameras below it draw, so a miss here ends the search.
        if (camera.backdrop != Backdrop::None) break;
    }
    return {};
}

}  // namespace

void Presses::step() {
    for (const engine::Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && touch.finger != Input::kKeyFinger) press(touch.finger, touch.position);
        if (touch.phase == TouchPhase::Ended) release(touch.finger);
    }
}

void Presses::press(int finger, Vec2 point) {
    const Ref<Collider> collider = colliderAt(point);
    if (!collider) return;
    std::vector<Ref<Object>> targets{collider->object()};
    // A collider on the body's own object gives one target, or that object would hear of the press
    // twice.
    if (const Ref<Rigidbody> body = collider->body(); body && &body->object() != &collider->object()) {
        targets.emplace_back(body->object());
    }
    for (const Ref<Object>& target : targets) {
        held_.push_back({finger, target});
        target->notify(&Component::onPress);
    }
}

void Presses::release(int finger) {
    for (const Held& held : held_) {
        // An object that has gone or been switched off hears nothing, but its entry is still
        // erased below.
        if (held.finger == finger && held.object && held.object->isActiveInTree()) {
            held.object->notify(&Component::onRelease);
        }
    }
    std::erase_if(held_, [finger](const Held& held) { return held.finger == finger; });
}

}  // namespace engine::physics::detail
