#pragma once

#include "games/action/path_shooter/level_object.h"

namespace funfair::VanTorTab {

class VantorTabGameManager;

/// Loads the level that the counter names, with its enemies.
class VantorTabLevelManager : public Component {
public:
    /// Where every level after the last authored one is drawn from.
    static constexpr int kReplayFrom = 6;

    /// In the order the level counter unlocks them.
    std::vector<EnemyPrefab> enemyPrefabs;
    /// Index = level - 1.
    std::vector<Template> levelObjects;
    Ref<VantorTabLevelObject> currentLevel;
    Ref<VantorTabGameManager> gameManager;

    void initialize(VantorTabGameManager& manager);
    /// `level` counts from 0.
    void LoadLevel(int level);

private:
    void onStart() { currentLevel->ActiveLevel(); }
};

}  // namespace funfair::VanTorTab
