#pragma once

#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/battle/fighter_weapons.h"
#include "games/crowd/crowd_runner/fighter.h"

namespace funfair::crowd_runner::battle {

class MainCharacter;

/// The body of the player's own fighter: a combo of its weapon's moves, whose window the attack clips open and close.
class MainCharacterAnimator : public AIAnimator {
public:
    Ref<MainCharacter> mainCharacter;
    int currentIndexMoveSet = 0;

    void initialize(Controller& owner) override;
    void resetAnimator() override { animator->rebind(); }
    const MoveSetInfo* currentMoveSet() const;
    /// The next move while the window is open, else the first again unless the fighter is busy.
    virtual void handleCombo();
    /// Called by the attack clips.
    void activeCombo() { animator->setBool("CandoCombo", true); }
    void deactivateCombo() { animator->setBool("CandoCombo", false); }

private:
    void playMove(int index);
    /// While the fighter is busy with a move, the move's own travel carries it.
    void followClip(Vec3 step);
};

/// A fighter that the player steers: a swipe rolls, a tap strikes or, out of reach, flies at the target with a charged
/// punch. Nothing drives it in the battle yet, so it stays inactive.
class MainCharacter : public AICharacter {
public:
    Ref<InputHandle> inputHandle;
    Ref<CharacterController> characterController;
    /// What the combo is aimed at.
    Ref<Controller> target;

    MainCharacterAnimator* animator() const;
    void initialize() override;
    void activate() override {}
    std::vector<Ref<AICharacter>> getTargets() override;
    void updateLogic() override {}
    void updatePhysics() override {}
    void onTakeDamage(DamageInfo info) override;
    void die(bool deactiveCharacter) override;
    void move(Vec3 motion);
    void handleDash();
    void handleCombo();
    /// Snaps a swipe to one of the four ways, or to none for a diagonal.
    static Vec2 claimDirection(Vec2 direction);
};

/// Flies the main fighter at its target, and punches when it is in reach.
class MaxPunchAction : public AIAction {
public:
    MaxPunchAction(MainCharacter& fighter, Object& aim) : AIAction(fighter), mainCharacter(fighter), target(aim) {}

    Ref<MainCharacter> mainCharacter;
    Ref<Object> target;

    void onActionEnter() override;
    void updatePhysics(float) override {}
    void updateLogic(float deltaTime) override;
    void exitAction() override;
    void onPaused() override {}
    void onResumed() override {}
};

}  // namespace funfair::crowd_runner::battle
