/*
 * Draws a figure's mesh twice more in flat colours, a swollen copy behind an exact one, so that a
 * rim shows round the shadow. Both copies use the drawn renderer's bones, so they follow its pose.
 */
#include "kit/figures/silhouette.h"

namespace funfair::kit {

MeshPtr flatFigure(const Mesh& mesh, Colour colour, float swell) {
    // Works on a copy, so the mesh that the figure is drawn with keeps its own colours.
    MeshData data = mesh.data();
    for (Vertex& vertex : data.vertices) {
        vertex.position += vertex.normal * swell;
        vertex.colour = colour;
        vertex.tint = 0;
        vertex.glow = 1;
    }
    return Mesh::from(std::move(data));
}

Object& addSilhouette(const MeshRenderer& drawn, const SilhouetteLook& look) {
    // The rim first and the shadow over it, both over whatever stands before them.
    Object& ghost = drawn.object().addChild("Silhouette");
    // The mesh is read here, so `drawn` must already have one.
    ghost.add<MeshRenderer>({.mesh = flatFigure(*drawn.mesh, look.rim, look.rimSwell),
                             .material = makeMaterial({.unlit = true, .onTop = true, .order = -2}),
                             .castsShadow = false,
                             .bones = drawn.bones});
    ghost.addChild("Shadow").add<MeshRenderer>({.mesh = flatFigure(*drawn.mesh, look.shadow, 0),
                                                .material = makeMaterial({.unlit = true, .onTop = true, .order = -1}),
                                                .castsShadow = false,
                                                .bones = drawn.bones});
    ghost.setActive(false);
    return ghost;
}

}  // namespace funfair::kit
