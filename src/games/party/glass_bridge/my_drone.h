#pragma once

#include "games/party/glass_bridge/set_up_bridge.h"

namespace funfair::Bridge {

/// A toy drone that flies along one row and breaks every panel of it that would break under a jumper.
class MyDrone : public Component {
public:
    std::vector<Ref<Object>> fans;
    std::vector<Ref<Glass>> listGlass;
    int index = 0;

    /// Shows it over the row, and sends it along.
    void activate(SpawnGlass& spawnGlass);

private:
    static constexpr float kSpeed = 3;

    void onFirstFrame() override;
    Routine fly();

    Task flight_;
};

/// The two portals of the portal skill: one just ahead of the player, one on the end platform.
class Portal : public Component {
public:
    Ref<Object> inPortal, outPortal;

    /// Both grow out of nothing.
    void activate();
    /// Both shrink away.
    void deactivate();

private:
    static constexpr float kOpenSize = 0.7f;
};

}  // namespace funfair::Bridge
