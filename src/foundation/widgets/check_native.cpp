/*
 * On a frame with a press, casts a ray from the deepest camera through the press position and logs
 * the object it hits, with that object's root and nearest ancestors. It changes nothing in the
 * scene. Without a camera nothing is logged, and without a hit only the camera line is.
 */
#include "foundation/widgets/check_native.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace funfair {
namespace {

std::string nameOfAncestor(Ref<Object> object, int generations) {
    // Running out of parents ends the walk early and gives "_".
    for (; object && generations > 0; --generations) object = object->parent();
    return object ? object->name : "_";
}

}  // namespace

void CheckNative::onFrame() {
    if (Input::wasPressed()) checkNativeAds();
}

Ref<Camera> CheckNative::getCamera() {
    Ref<Camera> deepest;
    for (const Ref<Camera>& camera : Camera::all()) {
        // With `>=`, the later of two cameras of equal depth wins.
        if (!deepest || camera->depth >= deepest->depth) deepest = camera;
    }
    return deepest;
}

void CheckNative::checkNativeAds() const {
    const Ref<Camera> camera = getCamera();
    if (!camera) return;
    Log::debug("Pelwin: native ads ray CAMERA = {}, DEPTH = {}", camera->object().name, camera->depth);
    const std::optional<RayHit> hit = physics::raycast(camera->screenPointToRay(Input::position()));
    if (!hit) return;

    Object& target = hit->object();
    Ref<Object> root = target;
    while (root->parent()) root = root->parent();
    Log::debug("Pelwin: native ads ray HIT = {},ROOT = {}, PARENT = {}/{}/{}", target.name, root->name,
               nameOfAncestor(target, 3), nameOfAncestor(target, 2), nameOfAncestor(target, 1));
}

}  // namespace funfair
