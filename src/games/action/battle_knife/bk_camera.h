#pragma once

#include "prelude/prelude.h"

namespace funfair::BK {

class BattleKnife;

/// Looks at the player from behind while a level waits, follows them during play, and comes down close for a win.
class BKCamera : public Component {
public:
    /// Its pose during play: from the player, and as Euler angles.
    Vec3 followOffset{0};
    Vec3 eulers{0};
    Ref<BattleKnife> battleKnife;

    void initialize(BattleKnife& manager) { battleKnife = manager; }
    void ResetCamera();
    void WinCamera();

private:
    void onLateFrame() override;
};

}  // namespace funfair::BK
