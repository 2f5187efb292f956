#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/render/gl/objects.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// What the engine keeps for one GL context, and the way its draw calls are counted.
class Device {
public:
    DrawStats stats;

    /// This context's one T, made at first use and destroyed while the context is still current.
    template <class T>
    T& local() {
        std::shared_ptr<void>& kept = locals_[typeid(T)];
        if (!kept) kept = std::make_shared<T>();
        return *static_cast<T*>(kept.get());
    }

    /// A texture's pixels on the GPU, with premultiplied alpha and v = 0 at the bottom; one white pixel for null.
    /// The first call for a portrait draws it, which leaves the state as a DrawPass gives it but changes the program,
    /// the vertex array, the buffer and the bound textures. So look a pass's textures up before setting those.
    const Texture2d& texture(Texture* texture);

    /// Draws triangles from the bound vertex array, whose indices are 32 bits wide.
    void drawIndexed(int firstIndex, int indexCount, int instances = 1);
    void drawArrays(int firstVertex, int vertexCount);

private:
    std::map<std::type_index, std::shared_ptr<void>> locals_;
};

}  // namespace engine::gl
