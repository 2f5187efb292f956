#pragma once

#include "engine/render/texture.h"
#include "engine/storage/record.h"

namespace engine {

/// A sprite is stored as its resource path. None, and a path that the store no longer has, read back as none.
template <>
struct JsonForm<Sprite> {
    static Json write(const Sprite& sprite) { return sprite ? sprite->path : std::string(); }
    static bool read(const Json& json, Sprite& sprite) {
        const std::optional<std::string> path = fromJson<std::string>(json);
        if (path) sprite = sprites::find(*path);
        return path.has_value();
    }
};

}  // namespace engine
