#pragma once

#include "games/party/glass_bridge/bridge.h"
#include "games/party/glass_bridge/player.h"

namespace funfair::glass_bridge {

/// What the next tap may jump to: a ring and an arrow on each panel of the next pair, or on the end platform after
/// the last pair. They stand there only while a tap would be taken, so they go as the player takes off and come
/// back on landing, and a panel that has broken loses its sign.
class NextPairSign : public Component {
public:
    // Wired by the template.

    Ref<Player> player;
    Ref<Bridge> bridge;
    /// Over the left and the right panel of the next pair; the left one stands on the end platform after the last.
    Ref<Object> left, right;

    /// A tap on the next pair would be taken now.
    bool isTapTaken() const;

private:
    void onFrame() override;
    void show(Object& sign, const Panel* panel);
};

}  // namespace funfair::glass_bridge
