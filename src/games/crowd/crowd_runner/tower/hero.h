#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner::tower {

class TreasureAdventure;
class CastleRoom;

/// A thin hold on a character model's animator: its attacks, its hits and its falls.
class CharacterAnimator : public Component {
public:
    Ref<ParticleSystem> hitFx;
    /// Whom this one is attacking.
    Ref<CharacterAnimator> target;

    void initialize();
    Animator& animator() const { return *animator_; }
    /// Cross-fades to the state, at once or after `delay` seconds, and sets "IsInteracting" at once.
    void playAnimation(const std::string& stateName, float normalizeTime, int layer, bool isInteracting, float delay);
    void attack(Ref<CharacterAnimator> target);
    /// The attack's blow lands: the animation's "impact" mark.
    void triggerSkill();
    void takeDamage();

private:
    Routine fadeLater(std::string stateName, float normalizeTime, float delay);

    Ref<Animator> animator_;
    RoutineSlot delayed;
};

/// Counts a number's text from an old value to a new one over half a second.
class NumberCounter {
public:
    void count(Component& owner, Ref<ui::Label> text, int from, int to, bool blankAtZero);
    void stop() { counting.kill(); }

private:
    Tween counting;
};

/// The hero of the tower mode: a number that grows by beating smaller guardians and by buffs, shrinks in traps, and
/// loses the level at 0. It changes its model as it levels up.
class Hero : public Component {
public:
    /// Copied from the model's animator each frame: while it is set, the hero cannot be dragged.
    bool isInteracting = false;
    int level = 0;
    Ref<ui::Label> healthPointText;
    Ref<Object> holder;
    Ref<ParticleSystem> levelUpFx;
    /// One model for each hero level, the first at the start.
    std::vector<Template> levelCharacters;
    Ref<TreasureAdventure> manager;

    int healthPoint() const { return healthPoint_; }
    CharacterAnimator& characterAnimator() const { return *characterAnimator_; }

    void onStartLevel(int healthStart);
    /// Into this room, or back into its own with none.
    void moveToRoom(CastleRoom* room);
    /// Never below 0; at 0 the level is lost.
    void setHealth(int health);
    void levelUp();
    bool checkCurrentRoom(const CastleRoom& room) const { return currentRoom_.get() == &room; }

    /// Where the hero stands in a room, beside the objects that it meets.
    static constexpr float kStandX = -0.62f;
    static constexpr float kFloor = 0.35f;

private:
    void onFrame() override;
    void putModel(const Template& model);

    Ref<CastleRoom> currentRoom_;
    int healthPoint_ = 0;
    Ref<CharacterAnimator> characterAnimator_;
    Ref<Object> model_;
    NumberCounter counter;
};

}  // namespace funfair::crowd_runner::tower
