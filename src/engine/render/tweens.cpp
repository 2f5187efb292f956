/*
 * Builds tweens for camera and renderer values by passing field the owner, a constant, the member
 * to change, the target and the duration.
 */
#include "engine/render/tweens.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace engine::tween {

Tween fieldOfView(Camera& camera, float to, float seconds) {
    return field(camera, Amount, camera.fieldOfView, to, seconds);
}

Tween orthographicSize(Camera& camera, float to, float seconds) {
    return field(camera, Size, camera.orthographicSize, to, seconds);
}

// Hands over the whole tint, its alpha included, so this and an alpha tween on the same renderer
// both concern tint.a.
Tween colour(MeshRenderer& renderer, Colour to, float seconds) {
    return field(renderer, Tint, renderer.tint, to, seconds);
}

Tween alpha(MeshRenderer& renderer, float to, float seconds) {
    return field(renderer, Alpha, renderer.tint.a, to, seconds);
}

Tween colour(SpriteRenderer& renderer, Colour to, float seconds) {
    return field(renderer, Tint, renderer.colour, to, seconds);
}

// Takes only the a component, leaving red, green and blue to others.
Tween alpha(SpriteRenderer& renderer, float to, float seconds) {
    return field(renderer, Alpha, renderer.colour.a, to, seconds);
}

}  // namespace engine::tween
