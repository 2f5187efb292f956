#pragma once

#include "engine/render/camera.h"
#include "games/action/path_shooter/wave.h"

namespace funfair::path_shooter {

class LevelLoader;

/// One level as it was authored: the player's positions and the billboards' places.
class PathLevel : public Component {
public:
    /// Where billboards stand.
    std::vector<Ref<Object>> billboardPoints;
    /// In the order the player meets them.
    std::vector<Ref<Wave>> waves;
    /// Where the player stands and looks at the start.
    Ref<Object> startPosition;
    int waveIndex = 0;

    void initialize(LevelLoader& levelManager);
    /// Starts the current wave, once the player stands at its position.
    void begin();
    /// Runs on to the next position, or wins the level after the last.
    void nextWave();
    Wave& currentWave() const { return *waves[waveIndex]; }

private:
    static constexpr float kNextWaveSeconds = 0.3f;

    Routine moveOn();
    void placeBillboards(Ref<Camera> camera);
};

}  // namespace funfair::path_shooter
