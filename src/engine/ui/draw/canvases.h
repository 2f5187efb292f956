#pragma once

#include "engine/render/draw_hooks.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

/// Draws the screen canvases that lie on the pass's camera, or over all cameras if it has none.
void drawScreenCanvases(const DrawPass& pass);

/// Adds what drawScreenCanvases will draw in this frame, for all its passes, to the frame's changes.
void describeScreenCanvases(const DrawPass& pass, Changes& changes);

/// All the world canvases of one picture are drawn together, after the other see-through things.
void queueWorldCanvas(Canvas& canvas, DrawList& list);

/// How much larger a world canvas is drawn for a camera standing at `eye`.
float growthFor(const Canvas& canvas, Vec3 eye);
/// What takes a world canvas from where its object stands to where it is drawn for a camera turned like this and
/// standing at `eye`.
Mat4 turnToCamera(const Canvas& canvas, Quat camera, Vec3 eye);

}  // namespace engine::ui
