#pragma once

#include "engine/tween/tween.h"

namespace engine {

class Camera;
class MeshRenderer;
class SpriteRenderer;

namespace tween {

Tween fieldOfView(Camera& camera, float to, float seconds);
Tween orthographicSize(Camera& camera, float to, float seconds);

/// Of the renderer's tint, so a shared material is left alone.
Tween colour(MeshRenderer& renderer, Colour to, float seconds);
Tween alpha(MeshRenderer& renderer, float to, float seconds);

Tween colour(SpriteRenderer& renderer, Colour to, float seconds);
Tween alpha(SpriteRenderer& renderer, float to, float seconds);

}  // namespace tween
}  // namespace engine
