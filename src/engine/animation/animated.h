#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component that is advanced in the animation phase of each frame while it is enabled: after tweens and agents, and
/// before late steps, so that a following camera sees this frame's pose.
class Animated : public Component {
public:
    /// 0 pauses it.
    float speed = 1;
    /// Whether it goes on while game time is stopped.
    bool usesUnscaledTime = false;

protected:
    void onEnable() override;

private:
    friend class Animations;

    virtual void advance(float seconds) = 0;

    bool listed_ = false;
};

}  // namespace engine
