#pragma once

#include "prelude/prelude.h"

namespace funfair::paper_flip {

/// The aim marker: it wanders over a rectangle round the paper, always through its middle, until the player taps.
class Pointer : public Component {
public:
    /// Half the aim area along x and z, and the marker's height.
    float offsetX = 0.8f, offsetZ = 0.8f;
    float offsetY = 0.3f;
    /// How far the points between the corners stray.
    float offsetShake = 0.2f;
    /// Units a second along its way.
    float speed = 1.2f;
    float wanderX = 0, wanderZ = 0;
    std::array<Vec3, 6> path{};
    float duration = 0;
    int endAxis = 0;
    Vec3 wanderStart{0};

    /// Starts again from a corner chosen at random.
    void startWander();

private:
    void onEnable() override { startWander(); }
    void follow();
    void nextPath();
    Vec3 shake(float alongX) const;
    static Vec3 mid(Vec3 a, Vec3 b) { return (a + b) / 2.0f; }
};

/// Turns the player's ring green while a throw would come down dead on the other's paper, the one place from which
/// a throw can flip it.
class AimMark : public Component {
public:
    Ref<Object> offPaper, onPaper;

private:
    void onFrame() override;
};

/// A needle that swings across a dial, quickest through the middle; where the player stops it sets the slap's damage.
class PowerBar : public Component {
public:
    /// The angle at which the needle turns back.
    static constexpr float kEdge = 76;

    Ref<Object> needle;
    /// Degrees a second.
    float speed = 360;
    int damage = 30;
    float needleAngle = 0;
    bool isStopped = false;
    bool isSwingingRight = false;

    void stopNeedle();

private:
    static constexpr float kFirstSpeed = 360;
    static constexpr float kStopSeconds = 0.5f;

    void onEnable() override;
    void onPhysicsStep() override;
    void readZone();
};

}  // namespace funfair::paper_flip
