#pragma once

#include "games/stealth/redlight/pool.h"
#include "shell/util/sole_instance.h"

namespace funfair::HideAndSeek {

/// The catalogue of computer runners.
struct CharacterData {
    std::vector<PoolTemplate> baseChar;

    const PoolTemplate& GetRandomChar() const { return Random::pick(baseChar); }
};

/// Where the level manager finds the catalogue when it deals out a new crowd.
class ResourceData : public Component {
public:
    static inline SoleInstance<ResourceData> instance;

    CharacterData characterData;

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::HideAndSeek
