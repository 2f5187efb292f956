#pragma once

#include "engine/physics/character_controller.h"
#include "engine/ui/image.h"
#include "games/action/imposter/model_animator.h"
#include "shell/controls/joystick_variants.h"

namespace funfair::imposter {

class ImposterGame;

/// A monster. One that has another in front of it and within its reach starts a bite, which lands half a second later
/// on whatever is still in reach; each meal makes it bigger and its reach longer.
class Monster : public Component {
public:
    Ref<ModelAnimator> model;
    Ref<CharacterController> characterController;
    /// Units a second.
    float speed = 10;
    /// 0 standing, 1 walking.
    float moveAmount = 0;
    /// The bite's progress, in a bar over its head.
    Ref<ui::Image> biteBar;
    /// Half the angle, in degrees, of what it can bite.
    float biteHalfAngle = 20;
    /// Its reach.
    float reach = 5;
    /// Until the bite under way lands; 0 when none is.
    float biteLeft = 0;
    /// A bite's wind-up.
    float biteSeconds = 0.5f;
    /// Marks on the ground where it would start a bite, so that everyone sees what can be eaten and what eats; gone
    /// once it has been eaten.
    Ref<Object> reachMark;

    virtual void die() {}

    /// Whether `other` lies within its reach and in front of it, where a bite starts.
    bool isInFront(const Monster& other) const;
    /// Whether a bite that lands now takes `other`: within its reach, and in front of it or close by.
    bool isInBite(const Monster& other) const;

protected:
    void startBite();
    /// Runs the bite under way. True in the frame in which it lands.
    bool windBite();
    /// The marks of its reach in their deeper shade, or their own.
    void flashReach(bool isDeep);
    /// Bigger, and with a longer reach.
    void grow(float size, float moreReach);
};

/// The player's monster, which walks where the stick points.
class PlayerMonster : public Monster {
public:
    /// Its size when a level begins; eating makes it larger.
    static constexpr float kStartScale = 1.5f;
    /// Its reach when a level begins.
    static constexpr float kStartReach = 7;

    Ref<shown_until_start::ShownJoystick> joystick;
    /// Points at the nearest monster.
    Ref<Object> arrow;

    void walk();
    void lookForPrey();
    void eat();
    void growAfterMeal();
    void die() override;
    /// Plays its fall, and nothing else.
    void playDeath();

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// A wandering monster: it walks straight, turns now and then and at walls, and bites whatever comes in front of it,
/// the player too.
class Wanderer : public Monster {
public:
    bool isWandering = false;
    /// Until its next turn.
    float turnLeft = 0;
    Ref<ImposterGame> game;
    /// Its models, of which one is shown.
    std::vector<Ref<ModelAnimator>> models;

    void initialize(ImposterGame& ig);
    void refresh();
    void wander();
    void lookForPrey();
    void eat();
    void growAfterMeal();
    void turn();
    void die() override;

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace funfair::imposter
