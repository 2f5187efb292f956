#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "games/crowd/crowd_runner/tower/hero.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner::tower {

class CastleLevel;
class CastleRoom;

/// What a room holds. Each is met once.
class InteractObject : public Component {
public:
    /// Still to be met.
    bool isActive = false;
    /// Met without a new drop when the one before it in the room is done.
    bool autoGrap = false;

    virtual void interact(Hero& raida, Callback<> onComplete) = 0;
    virtual void initialize(TreasureAdventure& manager) = 0;
};

/// A fighter with a number: the hero beats it only with a larger one, and takes its number.
class TowerGuardian : public InteractObject {
public:
    Ref<ui::Label> healthPointText;
    int healthPoint = 1;
    Ref<CharacterAnimator> characterAnimator;
    Ref<Object> rootHolder;

    void interact(Hero& raida, Callback<> onComplete) override;
    void initialize(TreasureAdventure& manager) override;
    void setHealth(int health);

private:
    NumberCounter counter;
};

/// Adds to the hero's number, or multiplies it.
class BuffItem : public InteractObject {
public:
    enum class BuffType { Add, Mul };
    Ref<ui::Label> text;
    BuffType buffType = BuffType::Add;
    int value = 1;

    void interact(Hero& raida, Callback<> onComplete) override;
    void initialize(TreasureAdventure& manager) override;
};

/// How a trap shows that it went off.
class ObjectAction : public Component {
public:
    virtual void action() = 0;
    void setActive(bool status) { object().setActive(status); }
};

/// Snaps shut.
class BearTrapLook : public ObjectAction {
public:
    Ref<Object> jaw;
    Ref<ParticleSystem> fx;
    void action() override;
};

/// Goes off and is gone.
class BombLook : public ObjectAction {
public:
    Ref<ParticleSystem> explosion;
    Ref<Object> mesh;
    void action() override;
};

/// Takes from the hero's number, or divides it.
class DebuffItem : public InteractObject {
public:
    enum class DebuffType { Sub, Divide };
    std::vector<Ref<ObjectAction>> subObjects, divideObjects;
    Ref<ObjectAction> currentObj;
    /// Its first child is the division sign.
    Ref<ui::Label> text;
    DebuffType type = DebuffType::Sub;
    int value = 1;

    void interact(Hero& raida, Callback<> onComplete) override;
    void initialize(TreasureAdventure& manager) override;

    /// What a trap leaves of `health`: a division by 0 leaves nothing.
    static int remaining(DebuffType type, int value, int health);
};

/// Opens the room that it belongs to.
class KeyItem : public InteractObject {
public:
    Ref<CastleRoom> roomOwner;

    void interact(Hero& raida, Callback<> onComplete) override;
    void initialize(TreasureAdventure& manager) override;
};

/// The treasure chest: opening the level's own wins it.
class RequireObject : public InteractObject {
public:
    Ref<CastleLevel> castleLevel;
    Ref<ParticleSystem> fx;
    Ref<Object> cover;
    Ref<TreasureAdventure> manager;

    void interact(Hero& raida, Callback<> onComplete) override;
    void initialize(TreasureAdventure& manager) override;

private:
    Routine open(Ref<Hero> raida, Callback<> onComplete);
};

}  // namespace funfair::crowd_runner::tower
