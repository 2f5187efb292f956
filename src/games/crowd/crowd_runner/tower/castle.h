#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "prelude/prelude.h"

namespace funfair::crowd_runner::tower {

class TreasureAdventure;
class CastleLevel;
class CastleTower;
class InteractObject;
class KeyItem;
class Hero;
class RequireObject;

/// One room of a tower: a queue of objects that the hero meets in order, perhaps behind a lock.
class CastleRoom : public Component {
public:
    /// Green while the hero may be dropped here, red under the finger.
    Ref<SpriteRenderer> spriteRenderer;
    /// Opens the room; none for an open one.
    Ref<KeyItem> key;
    Ref<Object> lockObject;
    /// Where the key flies to.
    Ref<Object> positionLock;
    Ref<ParticleSystem> fxUnlock;
    bool isActive = false;
    /// In meeting order.
    std::vector<Ref<InteractObject>> interactObjects;
    int queueIndex = 0;
    Ref<TreasureAdventure> manager;
    Ref<CastleTower> castleTower;

    void initialize(TreasureAdventure& manager, CastleTower& tower);
    /// Open and active, with an object still to be met.
    bool isValid() const;
    /// Done or never filled, open, and without the hero.
    bool isEmptyRoom() const;
    void hover();
    void highLight();
    void roomSelected();
    void heroEnterRoom(Hero& raida);
    void checkQueue(Hero& raida);
    void unlockRoom(KeyItem& keyItem);
    void onClearRoom();

private:
    void onDisable() override;
    void meetNext(Ref<Hero> raida);

    bool hasEvent = false;
};

/// A stack of rooms between a base and a roof. It takes the captured colour once its side has won it.
class CastleTower : public Component {
public:
    /// From the bottom up.
    std::vector<Ref<CastleRoom>> castleRooms;
    Ref<Object> rooftop, bottom;
    /// Take the tower's colour.
    std::vector<Ref<MeshRenderer>> objs;
    /// An enemy's, then a captured one's.
    std::vector<Colour> colors;
    Ref<CastleLevel> castleLevel;
    Ref<TreasureAdventure> manager;

    void initialize(TreasureAdventure& manager, CastleLevel& level);
    /// Drops the empty rooms and takes the captured colour.
    void clearTower();
    /// One more room at the bottom, which only shows the gain.
    void addNewRoom();
    /// Settles the tower, and tells the level when no room of it is left to play: once.
    void checkRooms();
    void sortIncrease();
    void sortDecrease();

private:
    void paint(Colour colour);

    bool captured = false;
};

/// A row of towers to take, the hero's own in front of them, and perhaps a treasure whose opening wins at once.
class CastleLevel : public Component {
public:
    int healthStart = 1;
    /// The enemy towers from left to right; once initialised, the hero's own first.
    std::vector<Ref<CastleTower>> towers;
    Ref<RequireObject> requireObject;
    Ref<TreasureAdventure> manager;

    CastleTower* current() const { return current_.get(); }
    CastleTower* target() const { return target_.get(); }
    int indexTower() const { return indexTower_; }

    void initialize(TreasureAdventure& manager);
    void checkObjectRequire(RequireObject& obj);
    void onCaptureTower();

private:
    Routine preview(float far, float home);
    float midpoint(const CastleTower& a, const CastleTower& b) const;

    Ref<CastleTower> current_, target_;
    int indexTower_ = 1;
};

}  // namespace funfair::crowd_runner::tower
