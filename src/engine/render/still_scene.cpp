/*
 * Holds the eligible cameras still while enabled, then frees only those it stopped itself.
 */
#include "engine/render/still_scene.h"

namespace engine {

void StillScene::onEnable() {
    for (const Ref<Camera>& camera : Camera::all()) {
        // A camera already still is skipped, so that disabling this does not set it moving.
        if (camera->target || camera->overInterface || camera->still) continue;
        camera->still = true;
        held_.push_back(camera);
    }
}

void StillScene::onDisable() {
    for (const Ref<Camera>& camera : held_) {
        if (camera) camera->still = false;
    }
    held_.clear();
}

}  // namespace engine
