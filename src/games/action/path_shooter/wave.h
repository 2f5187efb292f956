#pragma once

#include "games/action/path_shooter/enemy.h"
#include "shell/util/sub_waves.h"

namespace funfair::path_shooter {

class PathLevel;

/// A template of an enemy, with the kind that a typed wave chooses it by.
struct EnemyTemplate {
    EnemyKind kind = EnemyKind::All;
    Template build;
};

/// One position of the player and the enemies that come at it there, in sub-waves.
class Wave : public SubWaves {
public:
    /// The run from the last position to this one. The first wave has none.
    std::vector<Ref<Object>> path;
    /// Where the player backs off to once an enemy comes close. May be empty.
    std::vector<Ref<Object>> secondPath;
    EnemyKind kind = EnemyKind::All;
    /// (place in `enemies`, scale, strength factor); the first that names a place wins.
    std::vector<Vec3> enemySizes;
    /// Every enemy, in the order they appear.
    std::vector<Ref<Enemy>> enemies;

    /// Creates every enemy of every sub-wave, hidden, in the order they will appear.
    std::vector<Ref<Enemy>>& initialize(PathLevel& level, LevelLoader& levelManager);
    /// Takes away what is left of its enemies.
    void clear();
    /// The size entry of the enemy at this place, or (place, 1, 1).
    Vec3 sizeOf(int index) const;
    /// The index of a template that this wave may draw.
    int randomEnemy(const LevelLoader& levelManager) const;

private:
    bool bringOn(int index, const Object& point) override;
    void cleared() override;

    Ref<PathLevel> owner;
};

}  // namespace funfair::path_shooter
