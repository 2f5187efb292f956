#pragma once

#include "engine/physics/collider.h"
#include "prelude/prelude.h"

namespace funfair::road_runner {

/// A springboard: whoever is the player and steps on it is thrown in one arc to `landing`.
class JumpPath : public Component {
public:
    static constexpr float kHeight = 5;
    static constexpr float kSeconds = 1;

    Ref<Object> landing;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A coin to pick up. It only goes away: there is no score.
class CoinPickup : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::road_runner
