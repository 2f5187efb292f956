/*
 * Adds one unlit, double-sided item to the draw list, either a billboard or a quad in the object's
 * own plane.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

void SpriteRenderer::draw(DrawList& list) {
    const Material material{
        .texture = sprite, .blend = blend, .unlit = true, .doubleSided = true, .onTop = onTop, .order = order};
    if (billboard) {
        list.addBillboard(material, object().position(), size * Vec2(object().worldScale()), colour);
    } else {
        const Mat4& matrix = object().matrix();
        // Half of each scaled axis reaches from centre to edge: size.x 3 gives 1.5 times the x
        // axis.
        list.addQuad(material, object().position(), matrix[0] * size.x * 0.5f, matrix[1] * size.y * 0.5f, colour);
    }
}

}  // namespace engine
