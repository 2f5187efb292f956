#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Changes the rules of the physical world for as long as it is enabled. Put it on a game's root, and the changes leave
/// with the game:
///
///     root.add<PhysicsSettings>({.gravity = Vec3(0, -20, 0), .apart = {{"Runner", {"Runner", "Debris"}}}});
class PhysicsSettings : public Component {
public:
    struct Options {
        /// The newest that is given holds; with none it is 9.81 downwards.
        std::optional<Vec3> gravity;
        /// Layers that neither collide with each other nor set off each other's triggers.
        std::vector<std::pair<Layer, LayerMask>> apart;
    };

    explicit PhysicsSettings(Options options) : options_(std::move(options)) {}

    const Options& options() const { return options_; }

private:
    void onEnable() override;
    void onDisable() override;

    Options options_;
};

}  // namespace engine
