/*
 * Hands out copies of pooled objects and takes them back for reuse. make() builds a copy that is
 * switched off and attaches a PoolMember, which records its pool and kind. take() uses the last
 * spare, or makes one, and begins a new life for it; giveBack() leads to keep(), which files the
 * copy under its recorded key.
 */
#include "engine/scene/pool.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {
namespace {

/// What a copy remembers of where it came from. `life` counts its trips out of the pool.
struct PoolMember final : Component {
    std::string pool;
    std::string kind;
    int life = 0;
    bool taken = false;
};

}  // namespace

void Pools::prepare(const PoolKind& kind, int count) {
    for (int i = 0; i < count; ++i) spares_[{kind.pool, kind.name}].emplace_back(make(kind));
}

Object& Pools::take(const PoolKind& kind, Ref<Object> parent, const Placement& placement) {
    const Ref<Object> holder = parent ? parent : Ref(object());
    auto& spare = spares_[{kind.pool, kind.name}];
    // A spare may have been destroyed while it waited, so dead and doomed ones are dropped before
    // one is chosen.
    std::erase_if(spare, [](const Ref<Object>& copy) { return !copy || copy->isDoomed(); });
    if (spare.empty()) spare.emplace_back(make(kind));
    Object& copy = *spare.back();
    spare.pop_back();

    PoolMember& member = *copy.get<PoolMember>();
    ++member.life;
    member.taken = true;
    copy.setParent(holder, Keep::LocalPose);
    copy.setLocalPosition(Vec3(0));
    copy.setLocalRotation(Quat(1, 0, 0, 0));
    copy.setActive(true);
    if (placement.position) copy.setPosition(*placement.position);
    if (placement.rotation) copy.setRotation(*placement.rotation);
    return copy;
}

void Pools::giveBack(Object& copy, float delay) {
    const Ref<PoolMember> member = copy.get<PoolMember>();
    if (!member || !member->taken) return;
    if (delay <= 0) return keep(copy, member->life);
    // The life is captured now, to name the trip being ended. If the copy is returned early in
    // life 1 and taken again as life 2, the delayed call still carries 1 and keep() ignores it.
    after(delay, [this, copy = Ref(copy), life = member->life] {
        if (copy && !copy->isDoomed()) keep(*copy, life);
    });
}

int Pools::spareCount(const PoolKind& kind) const {
    // Looking up with find() adds no empty entry for a kind that was never pooled.
    const auto found = spares_.find({kind.pool, kind.name});
    return found == spares_.end() ? 0 : static_cast<int>(std::ranges::count_if(found->second, [](const auto& copy) {
        return copy && !copy->isDoomed();
    }));
}

bool Pools::isTaken(const Object& copy) {
    const Ref<PoolMember> member = copy.get<PoolMember>();
    return member && member->taken;
}

Object& Pools::make(const PoolKind& kind) {
    const Template build = [&kind](Object& root) {
        kind.build(root);
        // Switching off within the template means the copy is already off when instantiate()
        // returns.
        root.setActive(false);
    };
    Object& copy = instantiate(build, object());
    PoolMember& member = copy.add<PoolMember>();
    member.pool = kind.pool;
    member.kind = kind.name;
    return copy;
}

void Pools::keep(Object& copy, int life) {
    PoolMember& member = *copy.get<PoolMember>();
    if (!member.taken || member.life != life) return;
    // Cleared before setActive(), so if a disable step gives the copy back again, that call
    // returns early and the copy is not filed twice.
    member.taken = false;
    copy.setActive(false);
    copy.setParent(object(), Keep::LocalPose);
    spares_[{member.pool, member.kind}].emplace_back(copy);
}

}  // namespace engine
