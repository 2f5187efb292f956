#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "games/stealth/redlight/pool.h"

namespace funfair::redlight {

/// Everyone runs along +z, and is safe beyond this.
inline constexpr float kFinishZ = -2.5f;
inline constexpr float kFieldHalfWidth = 17.3f;
inline constexpr const char* kObstacleLayer = "Obstacle";

/// What the player and the computer runners share: a body that is driven by its velocity, and a model that acts it out.
class Character : public Pooled {
public:
    Ref<Rigidbody> body;
    Ref<ParticleSystem> deathFx;
    /// The model variants, of which one is shown.
    std::vector<Ref<Object>> characters;

    float runSpeed = 0;
    /// Shot, and lying on the ground.
    bool isDown = false;

protected:
    /// Three rays side by side, at knee height, that fan out a little.
    struct Feelers {
        float length;
        float spread;
    };

    /// Shows this variant alone, standing and facing the finish.
    void showVariant(int variant);
    void runAlong(Vec3 direction, float speed);
    void halt() { body->setVelocity(Vec3(0)); }
    void standIdle();
    void standUp();
    void roll();
    /// Turns back to the field and dances. Only the first call counts.
    void dance();
    /// Falls with `burst`, the death's own by default.
    void fallDead(ParticleSystem* burst = nullptr);
    bool feelsObstacle(Vec3 direction, Feelers feelers) const { return obstacleFelt(direction, feelers).has_value(); }
    /// Where the feelers meet an obstacle, the nearest hit of all three; none where they meet nothing.
    std::optional<RayHit> obstacleFelt(Vec3 direction, Feelers feelers) const;
    bool isOverTheLine() const { return object().position().z > kFinishZ; }
    /// The shown variant, which turns and squashes while the body beneath it keeps its pose.
    Object& model() const { return animator_->object(); }

    /// The state to rest in next.
    virtual std::string nextIdleState() = 0;

    bool isDance_ = false;

private:
    Ref<Animator> animator_;
    bool isRunning_ = false;
};

}  // namespace funfair::redlight
