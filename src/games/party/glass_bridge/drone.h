#pragma once

#include "games/party/glass_bridge/bridge.h"

namespace funfair::glass_bridge {

/// A toy drone that flies along one row and breaks every panel of it that would break under a jumper.
class Drone : public Component {
public:
    std::vector<Ref<Object>> fans;
    std::vector<Ref<Panel>> panels;
    int index = 0;

    /// Shows it over the row, and sends it along.
    void activate(PanelRow& spawnGlass);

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

}  // namespace funfair::glass_bridge
