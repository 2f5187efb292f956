#include "engine/physics/detail/space.h"

namespace engine::physics::detail {

void Space::markFresh(Proxy& proxy) {
    if (!std::exchange(proxy.fresh_, true)) fresh_.emplace_back(proxy);
}

void Space::settle() {
    for (const Ref<Proxy>& proxy : fresh_) {
        if (proxy) proxy->fresh_ = false;
    }
    fresh_.clear();
}

void Space::remove(Proxy& proxy) {
    if (proxy.leaf_) forestOf(proxy).trees[proxy.layer().index()].nodes.remove(std::exchange(proxy.leaf_, nullptr));
}

void Space::refreshStale() {
    for (const Ref<Proxy>& proxy : stale_) {
        if (!proxy || !proxy->refresh()) continue;
        place(*proxy);
        markFresh(*proxy);
    }
    stale_.clear();
}

void Space::place(Proxy& proxy) {
    // The room that a moving collider gets, so that most moves leave the tree as it is.
    constexpr float kSlack = 0.3f;
    constexpr int kFewLeaves = 8;

    Forest& forest = forestOf(proxy);
    Tree& tree = forest.trees[proxy.layer().index()];
    btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(proxy.bounds().min), toBullet(proxy.bounds().max));
    if (proxy.leaf_) {
        tree.nodes.update(proxy.leaf_, volume, kSlack);
        return;
    }
    forest.planted |= LayerMask(proxy.layer()).bits();
    proxy.leaf_ = tree.nodes.insert(volume, &proxy);
    // Levels are laid out in rows, which would grow a tree as deep as a list.
    if (++tree.addedSinceBalancing > std::max(kFewLeaves, tree.nodes.m_leaves / 3)) {
        tree.nodes.optimizeTopDown(kFewLeaves);
        tree.addedSinceBalancing = 0;
    }
}

}  // namespace engine::physics::detail
