#pragma once

#include "games/stealth/prophide/game_manager.h"

namespace funfair::prophide {

class BossController;
class AllyController;
class ItemMap;

/// Loads the map, and brings in the boss and the allies.
class LevelController : public Component {
public:
    /// Counts on through the bosses; only the first is ever loaded.
    static constexpr StoredInt levelBoss{"levelBoss", 1};
    static constexpr int kAllyModels = 6;

    Ref<BossController> bossController;
    /// In the order of spawning, which is that of the items and of the boss's visits.
    std::vector<Ref<AllyController>> allyControllers;
    Ref<ItemMap> itemMap;
    /// Ally models still free.
    std::vector<int> allyLooks;
    /// Where the allies walk to on arrival; there are as many allies as these.
    std::vector<Ref<Object>> spawnPoints;
    Ref<GameManager> gameManager;

    void initialize(GameManager& manager) { gameManager = &manager; }
    void buildLevel();
    void reset() { buildLevel(); }
    void startGame();
    void clearMap();

private:
    Routine spawnAllies();
    void destroyAllies();
};

}  // namespace funfair::prophide
