#pragma once

#include <optional>

#include "engine/core/trail.h"
#include "prelude/prelude.h"
#include "shell/util/wall_clearance.h"

namespace funfair {

/// A camera that keeps at an offset from its target, closing on it with the engine's `Trail` after every frame, so
/// that it lags a little behind a runner and never jumps. A game's own moves of the camera (a swoop down before play, a
/// close-up at the end) are tweens of the same object while it does not follow.
///
///     camera.target = player.object();                   // in content
///     camera.offset = {0, 6, -8};
///     camera.trail.lag = Vec3(0.2f);
///
/// A game's camera with more to do derives from it and keeps only what is its own.
class FollowCamera : public Component {
public:
    enum class Following {
        /// While the shell's level life says the level is played: a start screen's view and the end's stay put.
        WhilePlaying,
        /// Whenever it has a target.
        Always,
        /// Not by itself: the game moves it, or calls `step` once its target has moved in the frame.
        Off,
    };

    Ref<Object> target;
    /// From where the target is drawn.
    Vec3 offset{0};
    Trail trail;
    Following following = Following::WhilePlaying;
    /// Keeps it on the near side of walls, if set: its boom runs from the target to the offset, and a wall that comes
    /// between pulls it in along that line at once, with no lag that would take it through the wall.
    std::optional<WallClearance> clearance;

    /// Where it closes on: the offset from where the target is drawn, pulled in by the walls if it keeps clear of
    /// them. A camera that looks ahead of its target, or anywhere else than the offset alone says, says so here.
    virtual Vec3 goal() const;
    /// One step, of this frame's time, towards the goal.
    void step();

protected:
    /// Whether it follows in this frame's late step. A game whose camera follows by a rule of its own says it here.
    virtual bool isFollowing() const;

    void onLateFrame() override;
};

}  // namespace funfair
