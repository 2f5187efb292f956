#include "engine/ui/draw/submit.h"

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

/// The pixels that each triangle reaches, by its first vertex.
std::vector<Rect> reachOf(const Drawing& drawing, const Mat4& toClip, const Rect& viewport) {
    const auto toPixels = [&](const Vertex& vertex) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        return viewport.min + (Vec2(clip) / std::max(clip.w, maths::kTiny) * 0.5f + 0.5f) * viewport.size();
    };
    std::vector<Rect> reach(drawing.vertices.size() / 3);
    for (std::size_t triangle = 0; triangle < reach.size(); ++triangle) {
        const Vec2 a = toPixels(drawing.vertices[3 * triangle]);
        const Vec2 b = toPixels(drawing.vertices[3 * triangle + 1]);
        const Vec2 c = toPixels(drawing.vertices[3 * triangle + 2]);
        reach[triangle] = {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }
    return reach;
}

/// The triangles that reach into `part`, in their batches.
Drawing within(const Drawing& drawing, std::span<const Rect> reaches, const Rect& part) {
    Drawing kept;
    for (Batch batch : drawing.batches) {
        const int first = static_cast<int>(kept.vertices.size());
        for (int corner = batch.firstVertex; corner + 3 <= batch.firstVertex + batch.vertexCount; corner += 3) {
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
    const std::vector<Rect> reaches = reachOf(drawing, toClip, pass.viewport);
    for (const Rect& part : pass.parts) draw(within(drawing, reaches, part), textures, toClip, pass, part);
}

}  // namespace engine::ui
