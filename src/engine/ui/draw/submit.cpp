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

void clipTo(const std::optional<Rect>& clip, const Rect& viewport) {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixels = [&](Vec2 point) {
        return glm::ivec2(glm::round(viewport.min + glm::clamp(point / Screen::size(), 0.0f, 1.0f) * viewport.size()));
    };
    const glm::ivec2 corner = toPixels(clip->min);
    const glm::ivec2 size = glm::max(toPixels(clip->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

void submit(const Drawing& drawing, const Mat4& toClip, const DrawPass& pass) {
    if (drawing.vertices.empty()) return;
    // Looking a texture up may draw a portrait, so that comes before any state is set.
    std::vector<const gl::Texture2d*> textures;
    for (const Batch& batch : drawing.batches) {
        textures.push_back(batch.texture ? &pass.device.texture(batch.texture) : &pass.device.local<Atlas>().texture());
    }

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
        clipTo(batch.clip, pass.viewport);
        setEnabled(GL_DEPTH_TEST, batch.behindThings);
        setEnabled(GL_BLEND, !batch.opaque);
        pass.device.drawArrays(batch.firstVertex, batch.vertexCount);
    }
}

}  // namespace engine::ui
