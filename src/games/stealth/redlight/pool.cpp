/*
 * Turns each template into a kind for the engine's pools and routes every take and return through
 * the one PoolManager, which prepares the starting copies when it is created.
 */
#include "games/stealth/redlight/pool.h"

namespace funfair::HideAndSeek {

void PoolBase::PutToPool() {
    PoolManager::instance->PutPoolObjet(*this);
}

void PoolManager::onCreate() {
    instance.set(*this);
    for (const auto& [kind, count] : poolBases) pools->prepare(kindOf(kind), static_cast<int>(count));
}

PoolKind PoolManager::kindOf(const PoolTemplate& kind) {
    return {"Runner", std::to_string(kind.PoolId), [kind](Object& root) {
                kind.build(root);
                // Set after the build, since the PoolBase exists only once the template has added
                // it.
                root.get<PoolBase>()->PoolId = kind.PoolId;
            }};
}

PoolBase& PoolManager::GetPoolObjet(const PoolTemplate& kind) {
    return *pools->take(kindOf(kind)).get<PoolBase>();
}

void PoolManager::PutPoolObjet(PoolBase& copy) {
    pools->giveBack(copy.object());
}

}  // namespace funfair::HideAndSeek
