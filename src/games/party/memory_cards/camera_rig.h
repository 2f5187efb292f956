#pragma once

#include "prelude/prelude.h"

namespace funfair::memory_cards {

/// Moves its own object, the camera, between four fixed views: the start, the board from above, the win and the loss.
class CameraRig : public Component {
public:
    /// At once, to the start screen's view.
    void reset();
    /// The others take a second.
    void showPlay();
    void showEnd();
    void showLoss();
};

}  // namespace funfair::memory_cards
