#pragma once

#include "prelude/prelude.h"

namespace funfair::imposter {

class ImposterGame;

/// Keeps a tenth of the way, each frame, towards its place behind and above the player. The camera is its first child.
class CameraRig : public Component {
public:
    Vec3 offset{0, 4, -20};
    /// The farthest south that it goes: further, the bottom of the screen would show the grass beyond the arena's near
    /// fence, where nothing can come from, instead of the arena ahead of a player who stands near that fence.
    float southmost = -std::numeric_limits<float>::infinity();
    /// The farthest east or west that it goes: near a side fence, half the screen would show the fair beyond it.
    float sidemost = std::numeric_limits<float>::infinity();
    Ref<ImposterGame> game;

private:
    void onFirstFrame() override;
    void onLateFrame() override;

    /// How far ahead of the player's walk the view looks, and where the player stood the frame before: walking
    /// towards the thumb, the stick would stand over the ground ahead.
    Vec3 lead_{0};
    Vec3 lastPlayer_{0};
    bool hasLastPlayer_ = false;
};

}  // namespace funfair::imposter
