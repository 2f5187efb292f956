#pragma once

#include <optional>

#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/stealth/redlight/character.h"

namespace funfair::redlight {

/// A computer runner. It does not watch the doll: the level manager plans each green light for it, doom included.
class Rival : public Character {
public:
    /// No doomed runner waits longer than this for its shot.
    static constexpr float kLongestDelayKill = 1.15f;

    Ref<ui::Label> nameText;
    /// A larger burst than `deathFx`, and a jolt, for a shot that falls well away from the player's runner: the small
    /// one, kept for a neighbour so that its hit is not mistaken for the player's own, was lost in the crowd further
    /// off.
    Ref<ParticleSystem> farDeathFx;
    /// How far from the player's runner a shot counts as well away.
    static constexpr float kFarFromThePlayer = 3;
    Ref<ui::Image> flag;
    /// MOVED! over it, from the red light that catches it until a moment after it falls: the doll's reason, which
    /// the fall alone did not give, a dozen runners going down at once for nothing to be seen.
    Ref<Object> caughtWord;
    /// The doll's gaze, from its eyes to the runner caught, over the same time as the word's, so that a burst of
    /// falls reads as the doll's catch.
    Ref<LineRenderer> gaze;
    /// How long MOVED! stays once the runner is down.
    static constexpr float kCaughtWordAfterFall = 1.2f;

    /// Doomed: it will overrun the green light, and be shot `killDelay` seconds into the shooting.
    bool isDead = false;
    float killDelay = 0;
    bool isPast = false;
    /// When it was last shot, in the game's time.
    double shotAt = 0;

    /// Waits `delayMoveDuration` seconds and then runs for `moveDuration`.
    void planMove(float moveDuration, float delayMoveDuration, bool isDie);
    /// The doll has seen it move under red, from `eyes`: it shows MOVED! and the gaze until just after its fall. The
    /// gaze reaches out from the eyes and meets the runner in `secondsToShot`, as the shot comes: the wait before the
    /// shots, a second or more, read as a catch that did nothing.
    void markCaught(Vec3 eyes, float secondsToShot);
    /// Caught, until a moment after its fall: its word may yet stand aside, for the player's runner or another word.
    bool isMarkedCaught() const { return isCaught_; }
    /// Falls, and goes back to the pool a little later.
    void die();
    void putBack() override;
    /// Still standing between the start and the finish.
    bool isOnTheField() const { return object().isActive() && !isDown && !isPast; }

private:
    void onEnable() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;
    std::string nextIdleState() override;

    void onLateFrame() override;
    void clearCaughtMark();
    void move();
    void wander();
    /// Whether the way is blocked. A greater `distance` looks straighter ahead.
    bool isStuckAlong(Vec3 direction, float distance) const;
    /// The straightest way round what is ahead.
    Vec3 wayRound(Vec3 direction);
    Routine leaveTheField();
    void clearPlan();

    float movingDuration_ = 0;
    float delayMovingDuration_ = 0;
    Vec3 targetDirection_{0};
    int moveFrame_ = 0;
    /// Steering round something, and so not wandering.
    bool isBlocked_ = false;
    /// Its model of `characters`, chosen once it first runs.
    std::optional<int> variant_;
    Vec3 caughtBy_{0};
    bool isCaught_ = false;
    /// When the doll caught it, in the game's time, and how long after that its shot is due.
    double caughtAt_ = 0;
    float secondsToShot_ = 0;
    /// Counts down from the fall of a runner marked caught; its mark goes at zero.
    float caughtWordLeft_ = 0;
};

}  // namespace funfair::redlight
