#include "kit/places/way_marks.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "kit/mesh/model.h"

namespace funfair::kit {

std::vector<Ref<Object>> wayMarks(Object& holder, const WayMarkLook& look) {
    const Colour colour = look.colour;
    const float size = look.size;
    const MeshPtr chevron = model(look.name, [&](Model& m) {
        for (const float side : {-1.0f, 1.0f}) {
            m.block({0.07f * size, 0.01f, 0.34f * size}, colour, 0)
                .turned(0, -side * 45, 0)
                .at(side * 0.11f * size, 0, 0);
        }
    });
    const MaterialPtr paint = look.glows ? makeMaterial({.blend = Blend::Additive, .unlit = true, .doubleSided = true})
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
