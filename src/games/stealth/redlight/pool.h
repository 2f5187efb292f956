#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::redlight {

/// On the root of everything that is pooled.
class Pooled : public Component {
public:
    int poolId = 0;

    virtual void putBack();
};

/// A kind of pooled object. `build` must add a Pooled.
struct PoolTemplate {
    int poolId = 0;
    Template build;
};

struct PoolStock {
    PoolTemplate poolBase;
    /// How many copies are made in advance.
    unsigned startCapacity = 0;
};

/// Keeps the runners that are off the field in the engine's pools, below its own object.
class PoolManager : public Component {
public:
    static inline SoleInstance<PoolManager> instance;

    std::vector<PoolStock> stocks;
    Ref<Pools> pools;

    /// An active copy: a spare one, or a new one.
    Pooled& take(const PoolTemplate& kind);
    /// Deactivates a copy and keeps it. Giving one back twice is harmless.
    void putBack(Pooled& copy);

private:
    void onCreate() override;
    static PoolKind kindOf(const PoolTemplate& kind);
};

}  // namespace funfair::redlight
