#pragma once

#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "games/action/imposter/ig_animator.h"
#include "shell/controls/joystick_variants.h"

namespace funfair::IG {

class ImposterGame;

/// A monster. One that has another in front of it and within its reach starts a bite, which lands half a second later
/// on whatever is still in reach; each meal makes it bigger and its reach longer.
class IGCharacter : public Component {
public:
    Ref<IGAnimator> animatorHandle;
    Ref<CharacterController> characterController;
    /// Units a second.
    float speed = 10;
    /// 0 standing, 1 walking.
    float moveAmount = 0;
    /// The bite's progress, in a bar over its head.
    Ref<ui::Image> fillImage;
    /// Half the angle, in degrees, of what it can bite.
    float angleView = 20;
    /// Its reach.
    float maxDistance = 5;
    /// Until the bite under way lands; 0 when none is.
    float eatingTriggerTimer = 0;
    /// A bite's wind-up.
    float eatingTriggerTime = 0.5f;
    /// Marks on the ground where it would start a bite, so that everyone sees what can be eaten and what eats; gone
    /// once it has been eaten.
    Ref<Object> reachMark;

    virtual void Die() {}

    /// Whether `other` lies within its reach and in front of it, where a bite starts.
    bool isInFront(const IGCharacter& other) const;
    /// Whether a bite that lands now takes `other`: within its reach, and in front of it or close by.
    bool isInBite(const IGCharacter& other) const;

protected:
    void startBite();
    /// Runs the bite under way. True in the frame in which it lands.
    bool windBite();
    /// Bigger, and with a longer reach.
    void grow(float size, float reach);
};

/// The player's monster, which walks where the stick points.
class IGPlayer : public IGCharacter {
public:
    /// Its size when a level begins; eating makes it larger.
    static constexpr float kStartScale = 1.5f;
    /// Its reach when a level begins.
    static constexpr float kStartReach = 7;

    Ref<IG::IGJoystick> joystick;
    /// Points at the nearest monster.
    Ref<Object> arrow;

    void HandleMovement();
    void HandleCheckTarget();
    void HandleEating();
    void OnGrowUp();
    void Die() override;
    /// Plays its fall, and nothing else.
    void TriggerDie();

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// A wandering monster: it walks straight, turns now and then and at walls, and bites whatever comes in front of it,
/// the player too.
class IGOtherRunAround : public IGCharacter {
public:
    bool isActive = false;
    /// Until its next turn.
    float refreshTime = 0;
    Ref<ImposterGame> manager;
    /// Its models, of which one is shown.
    std::vector<Ref<IGAnimator>> iGAnimators;

    void initialize(ImposterGame& ig);
    void HandleRefresh();
    void HandleMoveAround();
    void HandleCheckTarget();
    void HandleEating();
    void OnGrowUp();
    void HandleRotate();
    void Die() override;

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace funfair::IG
