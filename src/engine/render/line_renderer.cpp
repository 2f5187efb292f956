/*
 * Rebuilds a camera-facing ribbon at each draw: a pair of vertices for each point, set apart
 * across both the line and the view, with two triangles between neighbouring pairs, kept in one
 * reused mesh.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

void LineRenderer::draw(DrawList& list) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    const auto pointAt = [&](int index) {
        // Neighbours beyond the ends are asked for too: in a loop of 4, -1 gives 3 and 4 gives 0,
        // while an open line repeats its end point.
        const Vec3 point = points[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
        return worldSpace ? point : object().toWorld(point);
    };

    const View& view = list.view();
    const int segments = loop ? count : count - 1;
    MeshData data;
    // A loop visits its first point again with u = 1, so 4 points give 5 pairs.
    for (int i = 0; i <= segments; ++i) {
        const Vec3 point = pointAt(i);
        const Vec3 along = maths::normalised(pointAt(i + 1) - point) + maths::normalised(point - pointAt(i - 1));
        const Vec3 toEye = view.orthographic ? -view.forward() : maths::normalised(view.position - point);
        const Vec3 across = maths::normalised(glm::cross(along, toEye)) * width;
        const float u = static_cast<float>(i) / segments;
        for (float v : {0.0f, 1.0f}) {
            data.vertices.push_back({.position = point + across * (v - 0.5f), .normal = toEye, .uv = {u, v}});
        }
        if (i == segments) break;
        for (int corner : {0, 1, 3, 0, 3, 2}) data.indices.push_back(2 * i + corner);
    }

    if (!ribbon_) ribbon_ = Mesh::from();
    ribbon_->set(std::move(data));
    static const Material plain{.blend = Blend::Alpha, .unlit = true, .doubleSided = true};
    list.add(*ribbon_, material ? *material : plain, {.tint = colour});
}

}  // namespace engine
