#include "games/stealth/redlight/pool.h"

namespace funfair::HideAndSeek {

void PoolBase::PutToPool() {
    PoolManager::Instance->PutPoolObjet(*this);
}

void PoolManager::onCreate() {
    Instance.set(*this);
    Initialize();
}

void PoolManager::Initialize() {
    for (const auto& [kind, count] : poolBases) {
        for (unsigned i = 0; i < count; ++i) PutPoolObjet(makeCopy(kind));
    }
}

PoolBase& PoolManager::GetPoolObjet(const PoolTemplate& kind) {
    auto& spare = cache[kind.PoolId];
    if (spare.empty()) return makeCopy(kind);
    PoolBase& copy = *spare.back();
    spare.pop_back();
    copy.GetFormPool();
    return copy;
}

void PoolManager::PutPoolObjet(PoolBase& copy) {
    auto& spare = cache[copy.PoolId];
    if (std::ranges::count(spare, Ref(copy)) == 0) spare.emplace_back(copy);
    copy.object().setActive(false);
}

PoolBase& PoolManager::makeCopy(const PoolTemplate& kind) {
    PoolBase& copy = *instantiate(kind.build, object()).get<PoolBase>();
    copy.PoolId = kind.PoolId;
    return copy;
}

}  // namespace funfair::HideAndSeek
