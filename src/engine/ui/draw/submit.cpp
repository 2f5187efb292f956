#include "engine/ui/draw/submit.h"

#include <ranges>

#include "engine/core/screen.h"
#include "engine/render/gl/device.h"
#include "engine/text/glyph_file.h"
#include "engine/ui/draw/atlas.h"

namespace engine::ui {
namespace {

class Pipeline {
public:
    gl::VertexArray array;
    gl::Buffer buffer;

    Pipeline() {
        array.bind();
        buffer.bind();
        constexpr int kStride = sizeof(Vertex);
        constexpr std::size_t kEdge = offsetof(Vertex, edge);
        gl::attribute(0, 3, GL_FLOAT, kStride, offsetof(Vertex, position));
        gl::attribute(1, 4, GL_FLOAT, kStride, offsetof(Vertex, uv));
        gl::attribute(2, 4, GL_UNSIGNED_BYTE, kStride, offsetof(Vertex, colour));
        gl::attribute(3, 4, GL_FLOAT, kStride, kEdge + offsetof(Edge, halfSize));
        gl::attribute(4, 3, GL_FLOAT, kStride, kEdge + offsetof(Edge, lip));
        gl::attribute(5, 4, GL_UNSIGNED_BYTE, kStride, kEdge + offsetof(Edge, outlineColour));
    }

    /// Each is compiled when it is first needed.
    gl::Program& program(Shader shader) {
        constexpr std::string_view kNames[] = {"FULL", "FLAT", "PICTURE"};
        const auto index = static_cast<std::size_t>(shader);
        if (!programs_[index]) {
            programs_[index].emplace(
                "canvas", fmt::format("#define {}\n#define SPREAD {}.0\n", kNames[index], text::glyph_file::kSpread));
        }
        return *programs_[index];
    }

private:
    std::array<std::optional<gl::Program>, 3> programs_;
};

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// The pixels of the batch's clip, within `part` if there is one; none to draw everywhere.
std::optional<Rect> scissorFor(const std::optional<Rect>& clip, const Rect& viewport, const std::optional<Rect>& part) {
    std::optional<Rect> pixels = part;
    if (clip) {
        const auto toPixels = [&](Vec2 point) {
            return glm::round(viewport.min + glm::clamp(point / Screen::size(), 0.0f, 1.0f) * viewport.size());
        };
        const Rect clipped{toPixels(clip->min), glm::max(toPixels(clip->max), toPixels(clip->min))};
        pixels = pixels ? pixels->intersection(clipped) : clipped;
    }
    return pixels;
}

void scissorTo(const std::optional<Rect>& pixels) {
    setEnabled(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return;
    const glm::ivec2 corner(pixels->min);
    const glm::ivec2 size = glm::max(glm::ivec2(pixels->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

/// Where each vertex lies, in pixels.
std::vector<Vec2> cornersOf(const Drawing& drawing, const Mat4& toClip, const Rect& viewport) {
    std::vector<Vec2> corners(drawing.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec4 clip = toClip * Vec4(drawing.vertices[i].position, 1);
        corners[i] = viewport.min + (Vec2(clip) / std::max(clip.w, maths::kTiny) * 0.5f + 0.5f) * viewport.size();
    }
    return corners;
}

/// The pixels that each triangle reaches, by its first vertex.
std::vector<Rect> reachOf(std::span<const Vec2> corners) {
    std::vector<Rect> reach(corners.size() / 3);
    for (std::size_t triangle = 0; triangle < reach.size(); ++triangle) {
        const Vec2 a = corners[3 * triangle], b = corners[3 * triangle + 1], c = corners[3 * triangle + 2];
        reach[triangle] = {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }
    return reach;
}

bool isInside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 at) {
        return (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
    };
    const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

/// The first triangle that shows in `part`: the last that covers it opaquely, where nothing below shows.
int firstShown(const Drawing& drawing, std::span<const Vec2> corners, const Rect& part, const Rect& viewport) {
    const std::array<Vec2, 4> ends{part.min, Vec2(part.min.x, part.max.y), part.max, Vec2(part.max.x, part.min.y)};
    for (const Batch& batch : drawing.batches | std::views::reverse) {
        if (!batch.opaque || batch.behindThings || batch.vertexCount < 6) continue;
        if (batch.clip && scissorFor(batch.clip, viewport, part) != part) continue;
        // A convex shape is drawn as a fan, whose triangles in twos make quadrilaterals.
        for (int first = batch.firstVertex + batch.vertexCount - 6; first >= batch.firstVertex; first -= 3) {
            const Vec2* a = &corners[first];
            const Vec2* b = &corners[first + 3];
            if (a[0] != b[0] || a[2] != b[1]) continue;
            if (std::ranges::all_of(ends, [&](Vec2 end) {
                    return isInside(end, a[0], a[1], a[2]) || isInside(end, b[0], b[1], b[2]);
                })) {
                return first;
            }
        }
    }
    return 0;
}

/// The triangles that reach into `part`, in their batches, from the first that shows there.
Drawing within(const Drawing& drawing, std::span<const Rect> reaches, const Rect& part, int from) {
    Drawing kept;
    for (Batch batch : drawing.batches) {
        const int first = static_cast<int>(kept.vertices.size());
        for (int corner = std::max(batch.firstVertex, from); corner + 3 <= batch.firstVertex + batch.vertexCount;
             corner += 3) {
            const Rect& reach = reaches[corner / 3];
            if (reach.max.x < part.min.x || reach.max.y < part.min.y || reach.min.x > part.max.x ||
                reach.min.y > part.max.y) {
                continue;
            }
            kept.vertices.insert(kept.vertices.end(), drawing.vertices.begin() + corner,
                                 drawing.vertices.begin() + corner + 3);
        }
        batch.firstVertex = first;
        batch.vertexCount = static_cast<int>(kept.vertices.size()) - first;
        kept.batches.push_back(batch);
    }
    return kept;
}

void draw(const Drawing& drawing, std::span<const gl::Texture2d* const> textures, const Mat4& toClip,
          const DrawPass& pass, const std::optional<Rect>& part) {
    if (drawing.vertices.empty()) return;
    Pipeline& pipeline = pass.device.local<Pipeline>();
    pipeline.array.bind();
    pipeline.buffer.upload(drawing.vertices);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Batch& batch = drawing.batches[i];
        if (batch.vertexCount == 0) continue;
        gl::Program& program = pipeline.program(batch.shader);
        program.use();
        program.set("toClip", toClip);
        textures[i]->bind();
        scissorTo(scissorFor(batch.clip, pass.viewport, part));
        setEnabled(GL_DEPTH_TEST, batch.behindThings);
        setEnabled(GL_BLEND, !batch.opaque);
        pass.device.drawArrays(batch.firstVertex, batch.vertexCount);
    }
}

}  // namespace

void submit(const Drawing& drawing, const Mat4& toClip, const DrawPass& pass) {
    if (drawing.vertices.empty()) return;
    // Looking a texture up may draw a portrait, so that comes before any state is set.
    std::vector<const gl::Texture2d*> textures;
    for (const Batch& batch : drawing.batches) {
        textures.push_back(batch.texture ? &pass.device.texture(batch.texture) : &pass.device.local<Atlas>().texture());
    }
    if (pass.parts.empty()) return draw(drawing, textures, toClip, pass, {});
    // Each part takes only the triangles that reach into it, so that a small change costs little.
    const std::vector<Vec2> corners = cornersOf(drawing, toClip, pass.viewport);
    const std::vector<Rect> reaches = reachOf(corners);
    // Seen in perspective, a shape may reach behind the eye, where its corners say nothing of what it covers.
    const bool isFlat = toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[2][3] == 0;
    for (const Rect& part : pass.parts) {
        // What an opaque shape covers is not drawn beneath it: a change over a panel costs one layer less for each
        // that lies beneath the panel.
        const int from = isFlat ? firstShown(drawing, corners, part, pass.viewport) : 0;
        draw(within(drawing, reaches, part, from), textures, toClip, pass, part);
    }
}

}  // namespace engine::ui
