/*
 * Merges the enabled settings into one gravity and one table of layers that meet, and decides from
 * the table whether two solid colliders stop each other. The merge is redone from the defaults on
 * each add and remove, so options edited in between are not seen until the next one.
 */
#include "engine/physics/detail/rules.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/proxy.h"

namespace engine::physics::detail {
namespace {

/// A figure's controller stands around its limbs and whatever it carries.
bool encloses(const Proxy& controller, const Proxy& other) {
    return controller.isController && other.collider.object().isWithin(controller.collider.object());
}

}  // namespace

void Rules::add(const PhysicsSettings& settings) {
    settings_.push_back(&settings);
    combine();
}

void Rules::remove(const PhysicsSettings& settings) {
    std::erase(settings_, &settings);
    combine();
}

bool Rules::collide(const Proxy& a, const Proxy& b) const {
    // Looking one way is enough, because combine() keeps the table symmetric.
    if (!partnersOf(a.layer()).contains(b.layer())) return false;
    if (a.body() && b.body() && a.body()->assembly == b.body()->assembly) return false;
    return !encloses(a, b) && !encloses(b, a);
}

void Rules::combine() {
    gravity_ = {0, -9.81f, 0};
    partners_.fill(LayerMask::all());
    for (const PhysicsSettings* settings : settings_) {
        // The last added setting that has a gravity wins.
        gravity_ = settings->options().gravity.value_or(gravity_);
        for (const auto& [layer, others] : settings->options().apart) {
            partners_[layer.index()] = partners_[layer.index()] & ~others;
            for (int other = 0; other < Layer::kMost; ++other) {
                // Keeping layer 2 apart from 5 clears bit 5 in entry 2, and here bit 2 in entry 5.
                if (others.bits() >> other & 1) partners_[other] = partners_[other] & ~LayerMask(layer);
            }
        }
    }
}

}  // namespace engine::physics::detail
