/*
 * Turns runs of equal items into instanced draw calls. `uploadMatrices` must come before `draw`,
 * which binds the matrix texture made there; `takeRun` cuts the list into the runs that `draw`
 * expects.
 */
#include "engine/render/gl/batcher.h"

#include <bit>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/mesh_store.h"

namespace engine::gl {
namespace {

/// The width of the matrix texture, as placement.glsl reads it.
constexpr int kRowsPerLine = 256 * 3;

}  // namespace

Batcher::Items Batcher::takeRun(Items& items) {
    // `items` must not be empty. A custom item is always a run of its own, though its default
    // state equals that of the next custom one.
    const DrawList::Item& first = items.front();
    std::size_t count = 1;
    while (!first.custom && count < items.size() && items[count].state == first.state) ++count;
    return std::exchange(items, items.subspan(count)).first(count);
}

void Batcher::uploadMatrices(std::span<const Vec4> rows) {
    const int fullLines = static_cast<int>(rows.size()) / kRowsPerLine;
    const int rest = static_cast<int>(rows.size()) % kRowsPerLine;
    // One line more than the full ones is kept, even for no rows, so there is a texture to bind.
    // 2000 rows fill 2 lines and leave 464, which asks for 3 lines and gets 4.
    if (!matrices_ || matrices_->height() <= fullLines) {
        matrices_.emplace(kRowsPerLine, std::bit_ceil(fullLines + 1u), GL_RGBA32F, Filter::Nearest);
    }
    if (fullLines > 0) matrices_->write(0, 0, kRowsPerLine, fullLines, rows.data());
    if (rest > 0) matrices_->write(0, fullLines, rest, 1, rows.last(rest).data());
}

void Batcher::draw(Items run) {
    using Attributes = DrawList::Attributes;
    const DrawList::State& state = run.front().state;
    int indexCount = device_.local<MeshStore>().bind(*state.mesh, state.detail);
    if (state.pieces) {
        // The mesh must be bound first, as the picked indices go into its vertex array. The pieces
        // share one material and matrix, so the first one's attributes serve for all.
        indexCount = pickFaces(run);
        run = run.first(1);
    }

    attributes_.clear();
    for (const DrawList::Item& item : run) attributes_.push_back(item.attributes);
    copies_.upload(attributes_);
    attribute(5, 4, GL_FLOAT, sizeof(Attributes), offsetof(Attributes, colour), true);
    attribute(6, 4, GL_FLOAT, sizeof(Attributes), offsetof(Attributes, tint), true);
    attribute(7, 4, GL_FLOAT, sizeof(Attributes), offsetof(Attributes, uv), true);
    attribute(8, 2, GL_FLOAT, sizeof(Attributes), offsetof(Attributes, matrices), true);

    matrices_->bind(kMatricesUnit);
    setEnabled(GL_CULL_FACE, !state.doubleSided);
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    device_.drawIndexed(0, indexCount, static_cast<int>(run.size()));
}

int Batcher::pickFaces(Items pieces) {
    indices_.clear();
    for (const DrawList::Item& piece : pieces) {
        for (const Face& face : piece.faces) {
            // For the plane (0, 1, 0, -2), a viewpoint at height 5 gives 3 and keeps the face; one
            // at height 1 gives -1 and drops it.
            if (piece.state.doubleSided || glm::dot(face.plane, piece.viewpoint) > 0) {
                for (std::uint32_t corner : face.corners) indices_.push_back(corner);
            }
        }
    }
    picked_.upload(indices_);
    return static_cast<int>(indices_.size());
}

}  // namespace engine::gl
