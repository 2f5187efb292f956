#pragma once

#include "engine/core/ease.h"
#include "prelude/prelude.h"

namespace funfair::brawler {

/// A burst of coins: its children scatter, then fly to the player, and each one adds to the money of the level.
class FXD_Money : public Component {
public:
    /// Seconds of the scatter.
    float speedOut = 0.35f;
    /// Units a second of the flight.
    float speedIn = 12;
    float distanceMin = -1.5f;
    float distanceMax = 1.5f;
    Ease outEase = Ease::OutBack;
    Ease moveCurve = Ease::InQuad;

    void playFx();

private:
    /// Waits for the factory to put it in place.
    void onEnable() override { run(playSoon()); }
    Routine playSoon();
    void moveOut(Object& coin);
    Routine moveIn(Ref<Object> coin);
    int flying_ = 0;
};

/// Keeps a health bar level, whatever its character does.
class PivotHealth : public Component {
    void onEnable() override;
    void onLateFrame() override;
};

}  // namespace funfair::brawler
