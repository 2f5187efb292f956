/*
 * Looks up textures and issues triangle draws, counting those that are not empty in `stats`.
 */
#include "engine/render/gl/device.h"

#include "engine/render/gl/texture_store.h"

namespace engine::gl {

const Texture2d& Device::texture(Texture* texture) {
    return local<TextureStore>().find(*this, texture);
}

void Device::drawIndexed(int firstIndex, int indexCount, int instances) {
    if (indexCount == 0) return;
    // GL takes the offset in bytes, so index 6 becomes 24.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
    ++stats.drawCalls;
    // 36 indices drawn as 10 copies count as 120 triangles.
    stats.triangles += indexCount / 3 * instances;
}

void Device::drawArrays(int firstVertex, int vertexCount) {
    if (vertexCount == 0) return;
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    ++stats.drawCalls;
    stats.triangles += vertexCount / 3;
}

}  // namespace engine::gl
