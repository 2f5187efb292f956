#pragma once

#include "games/action/portal_defence/enemy.h"

namespace funfair::PortalGame {

class PortalGameManager;
class PortalLevelObject;
class Tutorial;

/// One position of the player and the enemies that come at it there, in sub-waves.
class PortalWaveEnemy : public Component {
public:
    /// Seconds between the enemies of a sub-wave.
    static constexpr float kSpawnGap = 0.2f;

    std::vector<Ref<Object>> spawnPoint;
    /// The enemies of each sub-wave, played in order.
    std::vector<int> wavesCount;
    /// The run from the last position to this one. The first wave has none.
    std::vector<Ref<Object>> path;
    Ref<Tutorial> tutorial;

    int waveIndex = 0;
    /// Alive in the current sub-wave.
    int waveEnemyCount = 0;
    /// The next of `listObject` to appear.
    int currentIndex = 0;
    std::vector<Ref<PortalEnemy>> listObject;
    bool isTutorial = false;

    /// Creates every enemy of every sub-wave, hidden, in the order they will appear.
    const std::vector<Ref<PortalEnemy>>& Initialize(PortalLevelObject& level, PortalLevelManager& levelManager);
    void Active();
    void ActiveCurrentWave(float delay);
    void OnEnemyDie();
    /// Takes away what is left of its enemies.
    void Clear();

private:
    /// Brings on the enemies of one sub-wave, and stops once the wave has moved past it.
    Routine spawn(int subWave, float delay);

    Ref<PortalLevelObject> levelObject_;
};

/// One level as it was authored: the player's positions, in the order it meets them.
class PortalLevelObject : public Component {
public:
    std::vector<Ref<PortalWaveEnemy>> waves;
    /// Where the player stands and looks at the start.
    Ref<Object> startPosition;
    int indexWave = 0;

    /// Every enemy of the level, wave by wave: what the portals let through.
    std::vector<Ref<PortalObject>> Initialize(PortalLevelManager& levelManager);
    /// Starts the current wave, once the player stands at its position.
    void ActiveLevel();
    /// Runs on to the next position, or wins the level after the last.
    void NextWave();

private:
    static constexpr float kNextWaveSeconds = 0.5f;

    Routine moveOn();
};

/// Loads the level that the counter names, with its enemies.
class PortalLevelManager : public Component {
public:
    /// Where every level after the last authored one is drawn from.
    static constexpr int kReplayFrom = 3;

    std::vector<Template> enemyPrefabs;
    /// Index = level - 1.
    std::vector<Template> levelObjects;
    Ref<PortalLevelObject> currentLevel;
    Ref<PortalGameManager> gameManager;

    void Initialize(PortalGameManager& manager);

private:
    void onStart() { currentLevel->ActiveLevel(); }
};

}  // namespace funfair::PortalGame
