#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "games/stealth/houseescape/audio.h"

namespace funfair::AX {

class RadaDerave;
class PlayerManager;

/// Something that the player can pick up and carry on the view.
class ItemObject : public Component {
public:
    int id = 0;
    std::string itemName;
    bool interactable = true;
    /// The pose below the view while it is held.
    Vec3 posEquip{0};
    Vec3 eulerEquip{0};
    Vec3 scaleEquip{1};
    Ref<Rigidbody> body;

    virtual void initialize(RadaDerave& manager);
    virtual void PickUp(PlayerManager& player);
    virtual void Drop(PlayerManager& player);
    bool isHeld() const { return held; }

private:
    void setSolid(bool solid);

    Vec3 localScale{1};
    Vec3 localPosition{0};
    Ref<Object> parent;
    bool held = false;
};

/// The key of the exit. It glitters wherever it lies.
class KeyItem : public ItemObject {
public:
    Ref<ParticleSystem> fx;

    void initialize(RadaDerave& manager) override;
    void PickUp(PlayerManager& player) override;
    void Drop(PlayerManager& player) override;
};

/// Something in the house that answers the interaction ray.
class InteractObject : public Component {
public:
    /// What the player must hold for it to work; none for anything.
    Ref<ItemObject> itemRequire;

    virtual void initialize(RadaDerave& owner) { manager = &owner; }
    /// `player` is null when the stalker does it.
    virtual void Interact(PlayerManager* player) = 0;
    virtual void ResetObject() = 0;

protected:
    /// Whether this one who comes may use it: anyone when nothing is required.
    bool mayUse(PlayerManager* player) const;

    Ref<RadaDerave> manager;
};

/// A door that swings a quarter turn open or shut.
class Door : public InteractObject {
public:
    /// The leaf, which turns about its hinge.
    Ref<Object> door;
    AudioClipPtr openDoorSFX;
    AudioClipPtr closeDoorSFX;
    bool clockWise = false;
    bool isOpen = false;
    bool isInteracting = false;
    Ref<AudioPlayer> audioPlayer;
    /// Shown when the player lacks what it needs.
    std::vector<std::string> hints;

    void initialize(RadaDerave& owner) override;
    void Interact(PlayerManager* player) override;
    void ResetObject() override;

protected:
    /// Shows the hints and answers false when the player may not use it.
    bool admits(PlayerManager* player);
    void swing(bool opening);

private:
    Vec3 startEuler{0};
    Tween turning;
};

/// The way out: with the key it opens, and the round is won.
class VictoryDoor : public Door {
public:
    void Interact(PlayerManager* player) override;
};

/// A wardrobe to hide in, where the stalker cannot see the player.
class HideObject : public InteractObject {
public:
    bool used = false;
    Ref<Object> positionHide;
    Ref<Object> positionOut;

    void Interact(PlayerManager* player) override;
    void ResetObject() override {}
};

/// A place that the stalker walks to on its rounds, and shows up at.
class WayPoint : public Component {
public:
    /// Seconds that it pauses here.
    float idleTime = 1;
};

}  // namespace funfair::AX
