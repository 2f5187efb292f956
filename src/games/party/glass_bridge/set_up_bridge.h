#pragma once

#include "engine/physics/collider.h"
#include "games/party/glass_bridge/glass.h"
#include "shell/util/sole_instance.h"

namespace funfair::Bridge {

class SetUpBridge;

/// One row of panels, one for each pair, spawned along +z.
class SpawnGlass : public Component {
public:
    Ref<SetUpBridge> setUpBridge;
    Template GlassPrefab;
    Ref<Object> RootGlass;
    std::vector<Ref<Glass>> listGlass;

    /// Called by the bridge once it knows the number of pairs.
    void Spawn();
};

/// The bridge: how many pairs it has, which panel of each is safe, the flashes that show the way, and its collapse
/// at the end of a level.
class SetUpBridge : public Component {
public:
    static inline SoleInstance<SetUpBridge> instance;

    // Wired by the template.

    Ref<Object> EndGame;
    /// The left and the right row.
    Ref<SpawnGlass> Bridge1, Bridge2;
    float distance = 1.5f;
    float timeFlicker = 0.2f;
    float timeSeeAll = 0.5f;
    /// The end platform's landing area, switched on once a jumper has reached the last pair.
    Ref<Collider> ColliderEnd;

    // The state of the bridge, for the rules and the pilot to read.

    /// The safe and the breaking panel of each pair.
    std::vector<Ref<Glass>> Glasses, GlassesBreak;
    bool isbreaking = false;
    int index = 0;
    float timeGlass = 0;
    int OnGlass = 0;

    /// The number of pairs of the level, stored.
    static int glassCount();
    static void setGlassCount(int count);
    /// The number that a level of this number has: a few levels are fixed, the rest drawn.
    static int pairsForLevel(int level);

    /// Flashes the safe path once, pair by pair, then all of it.
    void WayFlicker();
    /// Shows the safe path in green for good.
    void Flicker();
    void FlickerAll(bool autoRs);
    /// Starts the collapse, once: later calls do nothing.
    void startBreaking();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    Routine wayFlicker();

    Task cr;
    bool hasBroken_ = false;
};

}  // namespace funfair::Bridge
