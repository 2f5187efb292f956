#pragma once

#include <vector>

#include "prelude/prelude.h"

namespace funfair {

/// The enemies that come at the player at one position, in sub-waves. The enemies of a sub-wave appear one after
/// another, `kSpawnGap` apart, at the spawn points in turn from a random one; the next sub-wave comes a moment after
/// the last enemy of this one has died. A game derives from it, says how an enemy is brought on and what follows the
/// last sub-wave, and calls `onEnemyDie` for each of its enemies that dies.
class SubWaves : public Component {
public:
    /// Seconds between the enemies of a sub-wave.
    static constexpr float kSpawnGap = 0.2f;

    std::vector<Ref<Object>> spawnPoint;
    /// The enemies of each sub-wave, played in order.
    std::vector<int> wavesCount;

    /// The sub-wave under way.
    int waveIndex = 0;
    /// Alive in the current sub-wave.
    int waveEnemyCount = 0;
    /// How many enemies have been brought on: the index of the next.
    int currentIndex = 0;

    /// Brings on the current sub-wave `delay` seconds from now, or in the next frame for none.
    void activeCurrentWave(float delay);
    /// Counts a death; the last of a sub-wave brings on the next, and the last of all ends the waves.
    void onEnemyDie();

protected:
    /// Shows the enemy that is `index`-th in order of appearance at `point`, and answers false when there is none.
    virtual bool bringOn(int index, const Object& point) = 0;
    /// Every enemy of every sub-wave has died.
    virtual void cleared() = 0;

private:
    /// Brings on the enemies of one sub-wave; the next sub-wave stops it.
    Routine spawn(int subWave, float delay);

    RoutineSlot spawning_;
};

}  // namespace funfair
