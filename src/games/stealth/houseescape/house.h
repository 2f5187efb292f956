#pragma once

#include <optional>

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "games/stealth/houseescape/audio.h"
#include "shell/util/clear_sight.h"

namespace funfair::houseescape {

class GameManager;
class PlayerManager;

/// Something that the player can pick up and carry on the view.
class Item : public Component {
public:
    int id = 0;
    std::string displayName;
    bool interactable = true;
    /// The pose below the view while it is held.
    Vec3 heldAt{0};
    Vec3 heldTurn{0};
    Vec3 heldScale{1};
    /// While held, it is drawn on this layer, which a camera of the eye's own draws over the world's picture with the
    /// depths cleared: so near a wall or a door the world never cuts into what is in the hand. None: on its own.
    std::optional<Layer> heldLayer;
    Ref<Rigidbody> body;

    virtual void initialize(GameManager& manager);
    virtual void pickUp(PlayerManager& player);
    virtual void drop(PlayerManager& player);
    bool isHeld() const { return held_; }

private:
    void setSolid(bool solid);

    Vec3 localScale_{1};
    Vec3 localPosition_{0};
    Ref<Object> parent_;
    Layer layer_;
    bool held_ = false;
};

/// The key of the exit. It glitters wherever it lies.
class Key : public Item {
public:
    Ref<ParticleSystem> sparkle;
    /// A soft gold on the floor round it while it lies, to be seen from across a dark room.
    Ref<Object> halo;
    /// Its shape, which lies flat on the floor, ring and teeth up to the eye, and stands in the hand.
    Ref<Object> shape;
    /// A dark round plate with a light rim behind it while it is in the hand, facing the eye: held bare in the corner,
    /// it read as a key lying on the floor or on the furniture under it.
    Ref<Object> heldPlate;
    /// A white glove on a coral sleeve that holds the key by its ring from the corner while it is in the hand: a key on
    /// a plate alone still read as a second key lying low in the room. Beside the key, not on it, as the plate is.
    Ref<Object> heldHand;
    Pose lying;

    void initialize(GameManager& manager) override;
    void pickUp(PlayerManager& player) override;
    void drop(PlayerManager& player) override;
    /// Sets the plate round the key, and the glove on its ring, where the hand has just put it.
    void placeHeldPlate();

private:
    /// How far from the key's middle the glove holds it, along it towards its ring and below it, in its half sizes as
    /// drawn.
    static constexpr float kRingAlong = 0.55f;
    static constexpr float kRingBelow = 0.35f;
    /// How tall the glove is drawn, in the key's half heights.
    static constexpr float kGloveSize = 1.2f;
    static constexpr float kGloveDepth = 0.85f;
    /// Shows the plate and the glove beside the key in the hand, or puts them away under it.
    void showInTheHand(bool status);
};

/// Something in the house that answers the interaction ray.
class Usable : public Component {
public:
    /// What the player must hold for it to work; none for anything.
    Ref<Item> neededItem;

    virtual void initialize(GameManager& owner) { manager_ = &owner; }
    /// `player` is null when the stalker does it.
    virtual void useBy(PlayerManager* player) = 0;
    virtual void resetState() = 0;
    /// Whether this one who comes may use it: anyone when nothing is required.
    bool mayUse(PlayerManager* player) const;

protected:
    Ref<GameManager> manager_;
};

/// A door that swings a quarter turn open or shut.
class Door : public Usable {
public:
    /// The leaf, which turns about its hinge.
    Ref<Object> door;
    AudioClipPtr openSound;
    AudioClipPtr closeSound;
    /// Which way the leaf swings open when the stalker opens it. The player swings it away from the side they stand
    /// on, so that the leaf never sweeps towards the eye of the one who opens it.
    bool isClockwise = false;
    bool isOpen = false;
    bool isInteracting = false;
    Ref<AudioPlayer> audioPlayer;
    /// Shown when the player lacks what it needs.
    std::vector<std::string> hints;
    /// The leaf's fading by the eye, and how near the eye it goes while the door stands open: open, it reaches out
    /// into the rooms either side and fills the view from a step or two off, where shut it must stay seen however
    /// near one stands. None: as near as the eye's own reach, open or shut.
    Ref<SeeThrough> leafFade;
    std::optional<float> openLeafReach;
    /// The doorway that the leaf closes, in the door's own space, from the wall's face on one side to its face on the
    /// other: what of the leaf is seen from one side is seen through that side's face of it.
    Bounds opening;

    void initialize(GameManager& owner) override;
    void useBy(PlayerManager* player) override;
    void resetState() override;

protected:
    /// Shows the hints and answers false when the player may not use it.
    bool admits(PlayerManager* player);
    void swing(bool opening);
    /// Whether the leaf stops walkers; open, it does not.
    void setLeafSolid(bool solid);
    /// Shut on one who stands in its doorway, the leaf pushed them out of it by the shortest way, often back into the
    /// room they came from: they are set just past the leaf on the side they face, where they were going.
    void stepOutOfTheLeaf();
    /// How far past the leaf, beyond the walker's own radius, one who stood in its way is set.
    static constexpr float kClearOfTheLeaf = 0.12f;

private:
    Vec3 startEuler_{0};
    Tween turning_;
    /// Which way it swung open, and so swings back shut.
    bool isSwungClockwise_ = false;
};

/// The way out: with the key it opens, and the round is won.
class VictoryDoor : public Door {
public:
    void useBy(PlayerManager* player) override;
};

/// A wardrobe to hide in, where the stalker cannot see the player.
class HidingPlace : public Usable {
public:
    bool used = false;
    Ref<Object> insideSpot;
    Ref<Object> outsideSpot;
    /// Over it, shown while the player is sent to this one: seen from across the room, it says which is meant, where
    /// the hide button shows only once they stand before it.
    Ref<Object> targetMark;
    /// Its scale as built, for a view from near by; further off it grows, so that its words stay readable.
    Vec3 markScale{1};
    /// Where it stands on the wardrobe as built; it is slid aside from there off the corners' badges and the buttons.
    Vec3 markAt{0};

    void useBy(PlayerManager* player) override;
    void resetState() override {}
};

/// Tokens of the rounds escaped, dressing the house: as a round begins, one shows for each round before it, up to as
/// many as there are, and past them a tag counts the rest ("+2"), so that every round escaped still shows.
class RoundKeepsakes : public Component {
public:
    std::vector<Ref<Object>> tokens;
    Ref<ui::Label> beyond;

private:
    void onFrame() override;
    /// The round that they were last shown for; none yet.
    int shownFor_ = 0;
};

/// A place that the stalker walks to on its rounds, and shows up at.
class Waypoint : public Component {
public:
    /// Seconds that it pauses here.
    float idleSeconds = 1;
};

}  // namespace funfair::houseescape
