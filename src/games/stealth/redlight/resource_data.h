#pragma once

#include "games/stealth/redlight/pool.h"

namespace funfair::HideAndSeek {

/// The catalogue of computer runners.
struct CharacterData {
    std::vector<PoolTemplate> baseChar;

    const PoolTemplate& GetRandomChar() const { return Random::pick(baseChar); }
};

/// Where the level manager finds the catalogue when it deals out a new crowd.
class ResourceData : public Component {
public:
    static inline Ref<ResourceData> Instance;

    CharacterData characterData;

private:
    void onCreate() override { Instance = this; }
};

}  // namespace funfair::HideAndSeek
