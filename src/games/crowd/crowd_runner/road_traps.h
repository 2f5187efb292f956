#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner {

/// A pit of lava under two covers: the first runner onto its volume slides the covers apart for a moment.
class TrapLava : public Component {
public:
    /// The covers, near and far.
    Ref<Object> trap[2];
    /// Shown only while the pit is open: what burns there.
    Ref<Object> colliderTrap;

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void open();
    void offTrap();
};

/// The lava itself: chasers that run into it sink.
class Lava : public Component {
private:
    void onTriggerEnter(Collider& other) override;
};

/// A ball that waits beside the road until a body enters its volume, and then rolls along its path, once.
class RollingBall : public Component {
public:
    enum PathType { Straight, CatmullRom };
    Ref<Object> theBall;
    /// The first point it comes down to, then the path it rolls along.
    std::vector<Vec3> tranPaths;
    int pathType = Straight;
    float duration = 3;
    bool triggered = false;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace funfair::crowd_runner
