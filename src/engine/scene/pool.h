#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {

/// A kind of pooled object: the pool it belongs to, its own name within that pool, and how to build one.
struct PoolKind {
    std::string pool;
    std::string name;
    Template build;
};

/// Named pools of reusable copies. Spare copies wait inactive below the object this sits on, and go with it.
///
///     Object& chaser = pools.take(kChaser, level, {.position = spawnPoint});
///     pools.giveBack(chaser, 2);  // two seconds later, unless it has been taken again since
class Pools : public Component {
public:
    /// Makes `count` spare copies now, so that play makes none.
    void prepare(const PoolKind& kind, int count);

    /// An active copy below `parent` (this object for none): a spare one, or a new one. A spare copy is first put at
    /// its parent's origin, unrotated, so its enable steps see the pose of a new copy; then it is placed.
    Object& take(const PoolKind& kind, Ref<Object> parent = {}, const Placement& placement = {});

    /// Deactivates a copy and keeps it as a spare, at once or `delay` seconds later. Giving one back twice is harmless,
    /// and a delayed return is dropped if the copy has been taken again, or destroyed, in the meantime.
    void giveBack(Object& copy, float delay = 0);

    /// How many spare copies of this kind wait.
    int spareCount(const PoolKind& kind) const;

    /// Whether this object came from a pool and is out of it now.
    static bool isTaken(const Object& copy);

private:
    using Key = std::pair<std::string, std::string>;

    Object& make(const PoolKind& kind);
    void keep(Object& copy, int life);

    std::map<Key, std::vector<Ref<Object>>> spares_;
};

}  // namespace engine
