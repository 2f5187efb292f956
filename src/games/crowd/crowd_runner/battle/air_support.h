#pragma once

#include <vector>

#include "prelude/prelude.h"

namespace funfair::crowd_runner {
class AICharacter;
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner::battle {

class BattleController;

/// A plane that circles the arena with a strong fighter while the army is arranged. A tap offers the fighter; once it
/// is taken, the plane flies over a free tile and lowers it there.
class AirSupport : public Component {
public:
    /// The patrol's waypoints.
    std::vector<Ref<Object>> point;
    float speed = 10;
    /// The height at which it flies over the tile of a drop.
    float flyHeight = 16;
    Tween tween;
    Ref<AICharacter> character;
    /// The plane's own parent, to which the fighter is handed back.
    Ref<Object> p;
    Vec3 pos{0};
    bool complete = false;
    Ref<BattleController> battleController;
    bool isActive = false;

    void patrol(AICharacter& fighter, BattleController& battle);
    void sendSupport(Vec3 position);
    /// Finishes a drop at once.
    void completeSupport();
    void moveOut();

private:
    void onPress() override;
    void leave();
    Tween turning, lowering;
};

}  // namespace funfair::crowd_runner::battle
