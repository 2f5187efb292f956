#pragma once

#include "games/action/path_shooter/path_level.h"

namespace funfair::path_shooter {

class PathShooterGame;

/// Loads the level that the counter names, with its enemies.
class LevelLoader : public Component {
public:
    /// Where every level after the last authored one is drawn from.
    static constexpr int kReplayFrom = 6;

    /// In the order the level counter unlocks them.
    std::vector<EnemyTemplate> enemyTemplates;
    /// Index = level - 1.
    std::vector<Template> levelTemplates;
    Ref<PathLevel> currentLevel;
    Ref<PathShooterGame> game;

    void initialize(PathShooterGame& manager);
    /// `level` counts from 0.
    void loadLevel(int level);

private:
    void onStart() { currentLevel->begin(); }
};

}  // namespace funfair::path_shooter
