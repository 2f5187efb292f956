#pragma once

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::marbles {

/// The pit, in the target area. Its first child is the aim marker, shown while a finger is down on a marble in hand.
class BallPit : public Component {
public:
    static inline SoleInstance<BallPit> instance;

    /// A marble whose centre is nearer than this to the pit's wins.
    static constexpr float kReach = 0.2f;

    /// The last test found a marble in the pit.
    bool isFound = false;

    /// Whether any marble of the level, thrown or not, lies within reach of the pit's centre.
    bool checkWin();
    Object& aimMarker() const { return object().child(0); }

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::marbles
