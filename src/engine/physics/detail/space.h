#pragma once

#include <array>
#include <bit>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/detail/bullet.h"
#include "engine/physics/detail/proxy.h"

namespace engine::physics::detail {

/// Which colliders a search of the space visits.
struct Selection {
    LayerMask solids;
    LayerMask triggers;
};

/// Finds colliders by place. Solids and triggers have a tree for each layer, so a ray for obstacles pays nothing for
/// the crowd around it. Searches visit in no particular order: sort by serial whatever logic will see.
class Space {
public:
    /// Catches up with the objects that have moved.
    void sync() {
        if (!stale_.empty()) refreshStale();
    }

    /// Visits the colliders whose bounds reach into `region`.
    template <class Visit>
    void search(const Bounds& region, Selection selection, Visit visit) const {
        const auto reaches = [&region](Vec3 min, Vec3 max) {
            return min.x <= region.max.x && max.x >= region.min.x && min.z <= region.max.z && max.z >= region.min.z &&
                   min.y <= region.max.y && max.y >= region.min.y;
        };
        descend(selection, reaches, visit);
    }

    /// Visits those whose bounds a ball passes on its way along a ray. The visitor may shorten `length`.
    template <class Visit>
    void search(const Ray& ray, float radius, const float& length, Selection selection, Visit visit) const {
        constexpr float kRounding = 1e-3f;
        Vec3 inverse;
        for (int i = 0; i < 3; ++i) inverse[i] = std::abs(ray.direction[i]) < 1e-12f ? 1e12f : 1 / ray.direction[i];
        const Vec3 low = ray.origin + (radius + kRounding);
        const Vec3 high = ray.origin - (radius + kRounding);
        const auto reaches = [&](Vec3 min, Vec3 max) {
            const Vec3 enter = glm::min((min - low) * inverse, (max - high) * inverse);
            const Vec3 leave = glm::max((min - low) * inverse, (max - high) * inverse);
            return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, length});
        };
        descend(selection, reaches, visit);
    }

    /// The colliders that have changed since `settle`.
    const std::vector<Ref<Proxy>>& fresh() const { return fresh_; }
    void markFresh(Proxy& proxy);
    void settle();

    void noteStale(Proxy& proxy) { stale_.emplace_back(proxy); }
    void remove(Proxy& proxy);

private:
    struct Tree {
        btDbvt nodes;
        int addedSinceBalancing = 0;
    };

    struct Forest {
        std::array<Tree, Layer::kMost> trees;
        /// A bit for each layer that has ever had a collider.
        std::uint64_t planted = 0;
    };

    template <class Reaches, class Visit>
    void descend(Selection selection, const Reaches& reaches, Visit& visit) const {
        for (const auto& [forest, layers] : {std::pair(&solids_, selection.solids), {&triggers_, selection.triggers}}) {
            for (std::uint64_t left = forest->planted & layers.bits(); left != 0; left &= left - 1) {
                const btDbvtNode* root = forest->trees[std::countr_zero(left)].nodes.m_root;
                if (root) descend(*root, reaches, visit);
            }
        }
    }

    template <class Reaches, class Visit>
    static void descend(const btDbvtNode& node, const Reaches& reaches, Visit& visit) {
        if (!reaches(fromBullet(node.volume.Mins()), fromBullet(node.volume.Maxs()))) return;
        if (node.isinternal()) {
            descend(*node.childs[0], reaches, visit);
            descend(*node.childs[1], reaches, visit);
            return;
        }
        // A leaf is looser than its collider, by an amount that depends on its past.
        Proxy& proxy = *static_cast<Proxy*>(node.data);
        if (reaches(proxy.bounds().min, proxy.bounds().max)) visit(proxy);
    }

    Forest& forestOf(const Proxy& proxy) { return proxy.isTrigger ? triggers_ : solids_; }
    void refreshStale();
    void place(Proxy& proxy);

    Forest solids_;
    Forest triggers_;
    std::vector<Ref<Proxy>> stale_;
    std::vector<Ref<Proxy>> fresh_;
};

}  // namespace engine::physics::detail
