#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace engine::gl {

/// Draws the items of a DrawList, a run of equal ones to a call, with whichever program is in use.
class Batcher {
public:
    using Items = std::span<const DrawList::Item>;

    /// The texture unit on which `draw` leaves the matrices, for placement.glsl.
    static constexpr int kMatricesUnit = 1;

    explicit Batcher(Device& device) : device_(device) {}

    /// Removes the items that can be drawn in one call from the front of `items`, and returns them.
    static Items takeRun(Items& items);

    void uploadMatrices(std::span<const Vec4> rows);
    /// Sets the culling of faces, and draws.
    void draw(Items run);

private:
    /// Gives the bound vertex array the faces of these pieces that can be seen, and returns the number of indices.
    int pickFaces(Items pieces);

    Device& device_;
    std::optional<Texture2d> matrices_;
    Buffer copies_;
    std::vector<DrawList::Attributes> attributes_;
    Buffer picked_{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::gl
