#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"

namespace engine {

/// A running hash of what a picture will show, by which the window is repainted only when that has changed. Two equal
/// digests mean the same picture; a different one means nothing certain, and costs a repaint.
class Digest {
public:
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>
    void add(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            // Both zeros draw the same.
            mix(static_cast<double>(value) == 0 ? 0 : std::bit_cast<std::uint64_t>(static_cast<double>(value)));
        } else if constexpr (std::is_pointer_v<T>) {
            mix(reinterpret_cast<std::uintptr_t>(value));
        } else {
            mix(static_cast<std::uint64_t>(value));
        }
    }

    template <glm::length_t N, class T, glm::qualifier Q>
    void add(const glm::vec<N, T, Q>& vector) {
        for (glm::length_t i = 0; i < N; ++i) add(vector[i]);
    }

    void add(const Mat4& matrix) {
        for (int column = 0; column < 4; ++column) add(matrix[column]);
    }
    void add(const Quat& rotation) { add(Vec4(rotation.x, rotation.y, rotation.z, rotation.w)); }
    void add(const Colour& colour) { add(Vec4(colour.r, colour.g, colour.b, colour.a)); }
    void add(const Rect& rect) {
        add(rect.min);
        add(rect.max);
    }

    /// Values with no padding, taken as they lie in memory.
    template <class T>
    void addRaw(std::span<const T> values) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        const std::size_t size = values.size_bytes();
        std::size_t at = 0;
        for (std::uint64_t word; at + sizeof word <= size; at += sizeof word) {
            std::memcpy(&word, bytes + at, sizeof word);
            mix(word);
        }
        std::uint64_t rest = 0;
        // An empty span may have no data at all, which memcpy may not be given even for no bytes.
        if (size > at) std::memcpy(&rest, bytes + at, size - at);
        mix(rest);
        mix(size);
    }

    std::uint64_t value() const { return hash_; }

private:
    // A word at a time, which is far cheaper than the repaint it saves.
    void mix(std::uint64_t word) { hash_ = (std::rotl(hash_, 5) ^ word) * 0x9e3779b97f4a7c15; }

    std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace engine
