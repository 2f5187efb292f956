#pragma once

#include <map>
#include <vector>

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::HideAndSeek {

/// On the root of everything that is pooled.
class PoolBase : public Component {
public:
    int PoolId = 0;

    virtual void PutToPool();
    virtual void GetFormPool() { object().setActive(true); }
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

/// Keeps the runners that are off the field, below its own object.
class PoolManager : public Component {
public:
    static inline SoleInstance<PoolManager> Instance;

    std::vector<PoolBaseInfo> poolBases;

    /// An active copy: the last one given back, or a new one.
    PoolBase& GetPoolObjet(const PoolTemplate& kind);
    /// Deactivates a copy and keeps it. Giving one back twice is harmless.
    void PutPoolObjet(PoolBase& copy);

private:
    void onCreate() override;
    void Initialize();
    PoolBase& makeCopy(const PoolTemplate& kind);

    std::map<int, std::vector<Ref<PoolBase>>> cache;
};

}  // namespace funfair::HideAndSeek
