#pragma once

#include "prelude/prelude.h"

namespace funfair::HN {

/// The guide of the first tutorial level: a line from the player to where the player's item belongs.
class TutLine : public Component {
public:
    /// Stretched along its z from the first point to the second.
    Ref<Object> lineRenderer;
    Ref<Object> posTut;
    Ref<Object> posPlayer;
    /// Shown while the player is far off, and the hand once near.
    Ref<Object> teddy, handTut;
    float disMax = 6;
    float dis = 0;

private:
    void onFirstFrame() override;
    void onFrame() override;
    /// The hand is the in-game screen's, and must not outlast the line.
    void onDisable() override {
        if (handTut) handTut->setActive(false);
    }
};

}  // namespace funfair::HN
