#pragma once

#include "games/party/glass_bridge/bridge.h"
#include "games/party/glass_bridge/player.h"

namespace funfair::glass_bridge {

/// What the next tap may jump to: a ring and an arrow on each panel of the next pair, or on the end platform after
/// the last pair. They stand there only while a tap would be taken, so they go as the player takes off and come
/// back on landing, and a panel that has broken loses its sign. While the player is in the air the next pair wears
/// grey signs instead, so the wait can be read, and a tap made then, which is not taken, shakes them. The white signs
/// swell as they come back, when taps open again.
class NextPairSign : public Component {
public:
    // Wired by the template.

    Ref<Player> player;
    Ref<Bridge> bridge;
    /// Over the left and the right panel of the next pair; the left one stands on the end platform after the last.
    Ref<Object> left, right;
    /// The grey signs of the next pair while the player is in the air.
    Ref<Object> waitingLeft, waitingRight;

    /// A tap on the next pair would be taken now.
    bool isTapTaken() const;
    /// The player is in the air, and a tap on the next pair will be taken on landing.
    bool isWaiting() const;

private:
    void onFrame() override;
    void show(Object& sign, const Panel* panel);
    void showPair(Object& leftSign, Object& rightSign, int next);
    static void hide(Object& leftSign, Object& rightSign);
    void shakeWaiting();
    /// A tap was taken on the last frame.
    bool wasTapTaken_ = false;
};

}  // namespace funfair::glass_bridge
