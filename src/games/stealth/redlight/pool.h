#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::HideAndSeek {

/// On the root of everything that is pooled.
class PoolBase : public Component {
public:
    int PoolId = 0;

    virtual void PutToPool();
};

/// A kind of pooled object. `build` must add a PoolBase.
struct PoolTemplate {
    int PoolId = 0;
    Template build;
};

struct PoolBaseInfo {
    PoolTemplate poolBase;
    /// How many copies are made in advance.
    unsigned startCapacity = 0;
};

/// Keeps the runners that are off the field in the engine's pools, below its own object.
class PoolManager : public Component {
public:
    static inline SoleInstance<PoolManager> instance;

    std::vector<PoolBaseInfo> poolBases;
    Ref<Pools> pools;

    /// An active copy: a spare one, or a new one.
    PoolBase& GetPoolObjet(const PoolTemplate& kind);
    /// Deactivates a copy and keeps it. Giving one back twice is harmless.
    void PutPoolObjet(PoolBase& copy);

private:
    void onCreate() override;
    static PoolKind kindOf(const PoolTemplate& kind);
};

}  // namespace funfair::HideAndSeek
