#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A named group of objects, for rays, collisions and cameras to choose by. A name is a layer from its first use; there
/// is room for 64.
class Layer {
public:
    static constexpr int kMost = 64;

    /// The layer "Default".
    Layer() = default;
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    /// The layer that rays and other queries skip unless their mask names it.
    static Layer ignoreRays() { return "Ignore Rays"; }

    int index() const { return index_; }
    std::string_view name() const;
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t index_ = 0;
};

/// A set of layers: `LayerMask{"Ground", "Obstacle"}`.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : bits_(std::uint64_t{1} << layer.index()) {}
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits_ |= LayerMask(layer).bits_;
    }

    static LayerMask all() { return ~LayerMask(); }

    bool contains(Layer layer) const { return (bits_ >> layer.index() & 1) != 0; }
    std::uint64_t bits() const { return bits_; }

    LayerMask operator~() const { return withBits(~bits_); }
    LayerMask operator|(LayerMask other) const { return withBits(bits_ | other.bits_); }
    LayerMask operator&(LayerMask other) const { return withBits(bits_ & other.bits_); }
    bool operator==(const LayerMask&) const = default;

private:
    static LayerMask withBits(std::uint64_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    std::uint64_t bits_ = 0;
};

}  // namespace engine
