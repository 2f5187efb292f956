#pragma once

#include "games/action/path_shooter/enemy.h"

namespace funfair::VanTorTab {

class VantorTabLevelObject;

/// A template of an enemy, with the kind that a typed wave chooses it by.
struct EnemyPrefab {
    TypeEnemy typeEnemy = TypeEnemy::All;
    Template build;
};

/// One position of the player and the enemies that come at it there, in sub-waves.
class VantorTabWaveEnemy : public Component {
public:
    /// Below this many seconds apart the enemies of a sub-wave appear.
    static constexpr float kSpawnGap = 0.2f;

    std::vector<Ref<Object>> spawnPoint;
    /// The enemies of each sub-wave, played in order.
    std::vector<int> wavesCount;
    /// The run from the last position to this one. The first wave has none.
    std::vector<Ref<Object>> path;
    /// Where the player backs off to once an enemy comes close. May be empty.
    std::vector<Ref<Object>> path2;
    TypeEnemy typeEnemy = TypeEnemy::All;
    /// (place in `listObject`, scale, strength factor); the first that names a place wins.
    std::vector<Vec3> sizeEnemy;

    int waveIndex = 0;
    /// Alive in the current sub-wave.
    int waveEnemyCount = 0;
    /// The next of `listObject` to appear.
    int currentIndex = 0;
    std::vector<Ref<VantorTabEnemy>> listObject;

    /// Creates every enemy of every sub-wave, hidden, in the order they will appear.
    std::vector<Ref<VantorTabEnemy>>& Initialize(VantorTabLevelObject& level, VantorTabLevelManager& levelManager);
    void ActiveCurrentWave(float delay);
    void OnEnemyDie();
    /// Takes away what is left of its enemies.
    void Clear();
    /// The size entry of the enemy at this place, or (place, 1, 1).
    Vec3 SetSize(int idx) const;
    /// The index of a template that this wave may draw.
    int RandomEnemy(const VantorTabLevelManager& levelManager) const;

private:
    /// Brings on the enemies of one sub-wave, and stops once the wave has moved past it.
    Routine spawn(int subWave, float delay);

    Ref<VantorTabLevelObject> levelObject;
    RoutineSlot spawning;
};

}  // namespace funfair::VanTorTab
