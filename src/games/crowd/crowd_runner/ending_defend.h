#pragma once

#include <vector>

#include "prelude/prelude.h"

namespace funfair::crowd_runner {

class AllyRunner;
class EnemyChaser;

/// The last fight at the end of the road: the crowd stands in rows while the last chasers charge it.
class EndingDefend : public Component {
public:
    Ref<Object> firstPoint;
    Ref<Object> originPosition;
    Ref<Object> cameraPosition;

    /// 0 idle, 1 fighting, 2 lost, 3 won.
    int battleState = 0;
    int finishState = 0;
    /// Extra chasers came for the fight.
    bool win = false;

    void startDefend();
    /// A defender or a chaser has died.
    void onUnitDie();
    void finish(bool isWin);

private:
    void onFrame() override;
    void moveDefenders();
    void moveChasers();
    void settle();
    void walkAway();

    std::vector<Vec3> formation;
    float timer = 0;
};

}  // namespace funfair::crowd_runner
