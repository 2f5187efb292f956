#pragma once

#include "shell/util/breakable_body.h"

namespace funfair::VanTorTab {

class VantorTabEnemy;

/// The enemy's body, which breaks into loose pieces at its death.
class VantorTabAnimatorHandle : public BreakableBody {
public:
    Ref<VantorTabEnemy> enemy;

    void initialize(VantorTabEnemy& owner) { enemy = owner; }
    /// Only the first call acts.
    void TakeDamage(Vec3 pos);
    void EnableFracture(Vec3 pos);
    void ClearFracture();

private:
    static constexpr float kPiecesSeconds = 2;
};

}  // namespace funfair::VanTorTab
