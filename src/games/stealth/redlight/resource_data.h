#pragma once

#include "games/stealth/redlight/pool.h"
#include "shell/util/sole_instance.h"

namespace funfair::redlight {

/// The catalogue of computer runners.
struct CharacterData {
    std::vector<PoolTemplate> runners;

    const PoolTemplate& randomRunner() const { return Random::pick(runners); }
};

/// Where the level manager finds the catalogue when it deals out a new crowd.
class ResourceData : public Component {
public:
    static inline SoleInstance<ResourceData> instance;

    CharacterData characterData;

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::redlight
