#pragma once

#include "engine/scene/component.h"
#include "prelude/prelude.h"

namespace funfair::prophide {

class GameManager;

/// Follows the player through the hide, and stages the boss's entry, the search and the two endings.
class CameraController : public Component {
public:
    float speed = 4;
    /// Looks at the boss each frame.
    bool isSeeking = false;
    bool isFollowingDone = false;
    bool isLookingAtPlayer = false;
    /// A scene drives the camera.
    bool isEndView = false;
    /// The camera that shakes.
    Ref<Object> mainCamera;
    /// The lens while the player hides, close on their toy and the zones around it once the first view has shown every
    /// zone, and while the dino seeks, wide.
    float hideFieldOfView = 0, seekFieldOfView = 0;
    Vec3 followOffset{0, 14, -11};
    Ref<Object> target, bossTarget;
    float rotateSpeed = 1;
    /// Added to the boss's position where the camera looks at it.
    Vec3 bossViewAt{0};
    /// y is the highest the camera goes, z the lowest z.
    Vec3 maxBound{0};
    Ref<GameManager> gameManager;

    void initialize(GameManager& manager);
    void reset();
    void startPlay();
    /// Once the hide has begun.
    void closeIn();
    void showBoss();
    void moveCamera(Vec3 point) { run(flyTo(point)); }
    void closeTheDoor() { run(closeDoor()); }
    void followBoss();
    void followPlayer();
    /// As `followPlayer`, but at once: the camera stands where the follow would bring it, rather than sweep there over
    /// the room from the other side of the dino.
    void cutToPlayer();
    /// Flies to `point` in a second, swinging round `centre` at no less than the nearer end's distance from it, so
    /// that a flight from one side of the dino to the other never passes through or close by it.
    void flyAround(Vec3 point, Vec3 centre) { run(swingRound(point, centre)); }
    /// From the loss's FOUND YOU! to its panel, the found player's toy and then its copy in the dino's hand: the
    /// loss's views turn and open their lens to frame it with the dino, and the follow view follows it while the dino
    /// carries it off. Once the copy is gone, the dino alone.
    void frameFound(Object& found);
    /// The found player's toy, or its copy, that the loss's views frame; none outside the loss.
    const Ref<Object>& found() const { return found_; }

private:
    /// Eases the lens to this field of view; none given, none changed.
    void zoom(float fieldOfView, float seconds, float delay = 0);

    void onLateFrame() override;
    /// Through the seek, once at the seek's spot, a slow drift about it.
    void sway(float dt);
    /// While the player walks, the pitch that puts its feet above the stick's ring and the hand over it; none while
    /// it does not.
    std::optional<float> pitchClearOfStick(Vec3 feet) const;
    /// At the dino, turned towards `low` by as little as keeps it and `high` over it in the picture too.
    void lookAtBossAnd(Vec3 low, Vec3 high);
    Routine flyTo(Vec3 point);
    Routine openDoor();
    Routine closeDoor();
    Routine shake();
    Routine swingRound(Vec3 point, Vec3 centre);

    /// How far the camera turns from the dino towards the player, as a share of the way between them.
    float towardsPlayer_ = 0;
    Ref<Object> found_;
    /// Counts the swings begun, so that a swing gives way to the next.
    int swings_ = 0;
    /// How long the seek's drift has run.
    float swaySeconds_ = 0;
    /// The next follow comes all the way at once.
    bool isCutting_ = false;
};

}  // namespace funfair::prophide
