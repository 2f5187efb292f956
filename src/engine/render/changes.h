#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <typeindex>
#include <vector>

#include "engine/render/digest.h"

namespace engine {

class Texture;

/// What a frame will show, beside the last one drawn to the same place, so that only what changed need be drawn.
class Changes {
public:
    /// What modules keep from frame to frame for one place.
    using Keeping = std::map<std::type_index, std::shared_ptr<void>>;

    explicit Changes(Keeping& keeping) : keeping_(&keeping) {}

    /// Of everything that the frame shows.
    Digest digest;
    /// Set by a module that paints every pixel of the screen opaquely over the cameras' pictures, such as an
    /// interface with an opaque canvas, so that the screen need not be cleared first.
    bool covered = false;

    /// Where, in the target's pixels, the frame may differ from the last one: a few rectangles, none at all for
    /// nowhere, and nothing for anywhere.
    const std::optional<std::vector<Rect>>& areas() const { return areas_; }
    /// Rectangles that overlap become one, and beyond a few the nearest are joined.
    void add(Rect area);
    void addEverywhere() { areas_.reset(); }

    /// The textures that cameras fill whose pictures differ from the last frame: what shows them has changed where
    /// it shows them.
    std::span<const Texture* const> refilled() const { return refilled_; }
    void refill(const Texture* texture) { refilled_.push_back(texture); }

    /// What a module keeps from frame to frame for this place, made at first use.
    template <class T>
    T& kept() {
        std::shared_ptr<void>& kept = (*keeping_)[typeid(T)];
        if (!kept) kept = std::make_shared<T>();
        return *static_cast<T*>(kept.get());
    }

private:
    std::optional<std::vector<Rect>> areas_{std::in_place};
    std::vector<const Texture*> refilled_;
    Keeping* keeping_;
};

}  // namespace engine
