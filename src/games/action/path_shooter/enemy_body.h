#pragma once

#include "shell/util/breakable_body.h"

namespace funfair::path_shooter {

class Enemy;

/// The enemy's body, which breaks into loose pieces at its death.
class EnemyBody : public BreakableBody {
public:
    Ref<Enemy> enemy;

    void initialize(Enemy& owner) { enemy = owner; }
    /// Only the first call acts.
    void takeHit(Vec3 point);
    void breakApart(Vec3 point);
    void clearPieces();

private:
    static constexpr float kPiecesSeconds = 2;
};

}  // namespace funfair::path_shooter
