#pragma once

#include "games/action/portal_defence/enemy.h"
#include "shell/util/sub_waves.h"

namespace funfair::portal_defence {

class PortalGameManager;
class PortalLevelObject;
class Tutorial;

/// One position of the player and the enemies that come at it there, in sub-waves.
class PortalWaveEnemy : public SubWaves {
public:
    /// The run from the last position to this one. The first wave has none.
    std::vector<Ref<Object>> path;
    Ref<Tutorial> tutorial;
    /// Every enemy, in the order they appear.
    std::vector<Ref<PortalEnemy>> enemies;
    /// Its enemies stand still where they appear, for the tutorial.
    bool isTutorial = false;

    /// Creates every enemy of every sub-wave, hidden, in the order they will appear.
    const std::vector<Ref<PortalEnemy>>& initialize(PortalLevelObject& level, PortalLevelManager& levelManager);
    void activate();
    /// Takes away what is left of its enemies.
    void clear();

private:
    bool bringOn(int index, const Object& point) override;
    void cleared() override;

    Ref<PortalLevelObject> levelObject_;
};

/// One level as it was authored: the player's positions, in the order it meets them.
class PortalLevelObject : public Component {
public:
    std::vector<Ref<PortalWaveEnemy>> waves;
    /// Where the player stands and looks at the start.
    Ref<Object> startPosition;
    int waveIndex = 0;

    /// Every enemy of the level, wave by wave: what the portals let through.
    std::vector<Ref<PortalObject>> initialize(PortalLevelManager& levelManager);
    /// Starts the current wave, once the player stands at its position.
    void activateLevel();
    /// Runs on to the next position, or wins the level after the last.
    void nextWave();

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

    void initialize(PortalGameManager& manager);

private:
    void onStart() { currentLevel->activateLevel(); }
};

}  // namespace funfair::portal_defence
