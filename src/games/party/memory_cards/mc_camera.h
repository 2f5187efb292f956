#pragma once

#include "prelude/prelude.h"

namespace funfair::memory_cards {

/// Moves its own object, the camera, between four fixed views: the start, the board from above, the win and the loss.
class MCCamera : public Component {
public:
    /// At once, to the start screen's view.
    void ResetCamera();
    /// The others take a second.
    void InGameCamera();
    void EndGameCamera();
    void EndgameLose();
};

}  // namespace funfair::memory_cards
