#pragma once

#include "engine/physics/collider.h"
#include "games/party/glass_bridge/panel.h"
#include "shell/util/sole_instance.h"

namespace funfair::glass_bridge {

class Bridge;

/// One row of panels, one for each pair, spawned along +z.
class PanelRow : public Component {
public:
    Ref<Bridge> bridge;
    Template panelTemplate;
    Ref<Object> holder;
    std::vector<Ref<Panel>> panels;

    /// Called by the bridge once it knows the number of pairs.
    void spawn();
};

/// The bridge: how many pairs it has, which panel of each is safe, the flashes that show the way, and its collapse
/// at the end of a level.
class Bridge : public Component {
public:
    static inline SoleInstance<Bridge> instance;

    // Wired by the template.

    Ref<Object> endPlatform;
    /// The left and the right row.
    Ref<PanelRow> leftRow, rightRow;
    float distance = 1.5f;
    float flashSeconds = 0.2f;
    float wholePathSeconds = 0.5f;
    /// The end platform's landing area, switched on once a jumper has reached the last pair.
    Ref<Collider> endLanding;

    // The state of the bridge, for the rules and the pilot to read.

    /// The safe and the breaking panel of each pair.
    std::vector<Ref<Panel>> safePanels, breakingPanels;
    bool isBreaking = false;
    int index = 0;
    float timeGlass = 0;
    int panelsDone = 0;

    /// The number of pairs of the level, stored.
    static int pairCount();
    static void setPairCount(int count);
    /// The number that a level of this number has: a few levels are fixed, the rest drawn.
    static int pairsForLevel(int level);

    /// Flashes the safe path once, pair by pair, then all of it.
    void flashPath();
    /// Shows the safe path in green for good.
    void flicker();
    void flashWholePath(bool resets);
    /// Starts the collapse, once: later calls do nothing.
    void startBreaking();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    Routine flashingPath();

    Task cr;
    bool hasBroken_ = false;
};

}  // namespace funfair::glass_bridge
