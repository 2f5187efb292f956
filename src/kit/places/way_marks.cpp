/*
 * Builds one chevron mesh and one unlit material from a look, then hangs `count` inactive marks
 * under the holder that share both. Each mark is a bare parent whose child carries the mesh,
 * raised by `lift`, so that whoever holds the returned references can place and turn the parent
 * without losing that height.
 */
#include "kit/places/way_marks.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "kit/mesh/model.h"

namespace funfair::kit {

std::vector<Ref<Object>> wayMarks(Object& holder, const WayMarkLook& look) {
    const Colour colour = look.colour;
    const float size = look.size;
    // Arms `grow` wider and longer all round than the paint's.
    const auto arms = [&](Model& m, Colour paint, float grow) {
        for (const float side : {-1.0f, 1.0f}) {
            // `grow` counts twice because it is added at both ends: at size 1, a rim of 0.03 makes
            // an arm 0.13 wide and 0.40 long.
            m.block({0.07f * size + 2 * grow, 0.01f, 0.34f * size + 2 * grow}, paint, 0)
                .turned(0, -side * 45, 0)
                .at(side * 0.11f * size, 0, 0);
        }
    };
    // The rim lies a hair under the paint, in the same mesh, drawn first.
    constexpr float kRimBelow = 0.004f;
    const MeshPtr chevron = model(look.name, [&](Model& m) {
        if (look.rim) m.group([&](Model& g) { arms(g, *look.rim, look.rimWidth * size); }).at(0, -kRimBelow, 0);
        arms(m, colour, 0);
    });
    // Added light cannot darken the floor, so a rim forces alpha blending even where `glows` is
    // set.
    const MaterialPtr paint = look.glows && !look.rim
                                  ? makeMaterial({.blend = Blend::Additive, .unlit = true, .doubleSided = true})
                                  : makeMaterial({.blend = Blend::Alpha, .unlit = true, .doubleSided = true});
    std::vector<Ref<Object>> marks;
    for (int index = 0; index < look.count; ++index) {
        Object& mark = holder.addChild("Mark");
        mark.addChild("Shape", {.at = {0, look.lift, 0}})
            .add<MeshRenderer>({.mesh = chevron, .material = paint, .castsShadow = false});
        mark.setActive(false);
        marks.emplace_back(mark);
    }
    return marks;
}

}  // namespace funfair::kit
