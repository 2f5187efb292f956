#pragma once

#include "engine/render/draw_hooks.h"
#include "engine/ui/draw/drawing.h"

namespace engine::ui {

/// Draws with GL, one call for each batch.
void submit(const Drawing& drawing, const Mat4& toClip, const DrawPass& pass);

}  // namespace engine::ui
