#pragma once

#include "engine/render/camera.h"
#include "games/action/path_shooter/wave_enemy.h"

namespace funfair::VanTorTab {

class VantorTabLevelManager;

/// One level as it was authored: the player's positions and the billboards' places.
class VantorTabLevelObject : public Component {
public:
    /// Where billboards stand.
    std::vector<Ref<Object>> posAdCanvas;
    /// In the order the player meets them.
    std::vector<Ref<VantorTabWaveEnemy>> waves;
    /// Where the player stands and looks at the start.
    Ref<Object> startPosition;
    int indexWave = 0;

    void initialize(VantorTabLevelManager& levelManager);
    /// Starts the current wave, once the player stands at its position.
    void ActiveLevel();
    /// Runs on to the next position, or wins the level after the last.
    void NextWave();
    VantorTabWaveEnemy& currentWave() const { return *waves[indexWave]; }

private:
    static constexpr float kNextWaveSeconds = 0.3f;

    Routine moveOn();
    void placeBillboards(Ref<Camera> camera);
};

}  // namespace funfair::VanTorTab
