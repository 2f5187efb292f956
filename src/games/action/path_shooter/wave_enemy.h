#pragma once

#include "games/action/path_shooter/enemy.h"
#include "shell/util/sub_waves.h"

namespace funfair::VanTorTab {

class VantorTabLevelObject;

/// A template of an enemy, with the kind that a typed wave chooses it by.
struct EnemyPrefab {
    TypeEnemy typeEnemy = TypeEnemy::All;
    Template build;
};

/// One position of the player and the enemies that come at it there, in sub-waves.
class VantorTabWaveEnemy : public SubWaves {
public:
    /// The run from the last position to this one. The first wave has none.
    std::vector<Ref<Object>> path;
    /// Where the player backs off to once an enemy comes close. May be empty.
    std::vector<Ref<Object>> path2;
    TypeEnemy typeEnemy = TypeEnemy::All;
    /// (place in `listObject`, scale, strength factor); the first that names a place wins.
    std::vector<Vec3> sizeEnemy;
    /// Every enemy, in the order they appear.
    std::vector<Ref<VantorTabEnemy>> listObject;

    /// Creates every enemy of every sub-wave, hidden, in the order they will appear.
    std::vector<Ref<VantorTabEnemy>>& initialize(VantorTabLevelObject& level, VantorTabLevelManager& levelManager);
    /// Takes away what is left of its enemies.
    void clear();
    /// The size entry of the enemy at this place, or (place, 1, 1).
    Vec3 SetSize(int idx) const;
    /// The index of a template that this wave may draw.
    int RandomEnemy(const VantorTabLevelManager& levelManager) const;

private:
    bool bringOn(int index, const Object& point) override;
    void cleared() override;

    Ref<VantorTabLevelObject> levelObject;
};

}  // namespace funfair::VanTorTab
