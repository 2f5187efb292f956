#pragma once

#include "prelude/prelude.h"

namespace funfair::battle_knife {

class BattleKnife;

/// Looks at the player from behind while a level waits, follows them during play, and comes down close for a win.
class ArenaCamera : public Component {
public:
    /// Its pose during play: from the player, and as Euler angles.
    Vec3 followOffset{0};
    Vec3 angles{0};
    /// How far inside the floor's edges the point that it follows stays, so that the view never drifts over the
    /// grass outside the fence: on either side, at the near fence and at the far one.
    float sideInset = 0;
    float nearInset = 0;
    float farInset = 0;
    Ref<BattleKnife> game;

    void initialize(BattleKnife& manager) { game = manager; }
    void reset();
    void frameTheWin();

private:
    void onLateFrame() override;
    /// The player's position, kept within the insets of the current map's floor.
    Vec3 framedPoint() const;
};

}  // namespace funfair::battle_knife
