#include "games/stealth/redlight/pool.h"

namespace funfair::redlight {

void Pooled::putBack() {
    PoolManager::instance->putBack(*this);
}

void PoolManager::onCreate() {
    instance.set(*this);
    for (const auto& [kind, count] : stocks) pools->prepare(kindOf(kind), static_cast<int>(count));
}

PoolKind PoolManager::kindOf(const PoolTemplate& kind) {
    return {"Runner", std::to_string(kind.poolId), [kind](Object& root) {
                kind.build(root);
                root.get<Pooled>()->poolId = kind.poolId;
            }};
}

Pooled& PoolManager::take(const PoolTemplate& kind) {
    return *pools->take(kindOf(kind)).get<Pooled>();
}

void PoolManager::putBack(Pooled& copy) {
    pools->giveBack(copy.object());
}

}  // namespace funfair::redlight
