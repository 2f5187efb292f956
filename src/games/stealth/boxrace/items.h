#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "prelude/prelude.h"

namespace funfair::boxrace {

class GameManager;
class Player;
class Door;
class HidingPlace;

/// A mystery box: lying on the map, carried, or stacked in the green area.
class MysteryBox : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    /// The looks that a box may have; its look's index is its id, and the id of its icon on the HUD.
    std::vector<Colour> looks;
    int look = 0;
    /// The box's trigger, on its own object.
    Ref<Collider> collider;
    /// The solid collider of its model.
    Ref<Collider> meshCollider;
    /// Carried or stacked.
    bool isTaken = false;
    /// A marker follows it.
    bool isMarked = false;
    Ref<Object> marker;
    /// The soft shadow on the floor under it while it lies there, as wide as a touch of the ring at a figure's feet
    /// takes it: seen from above at a slant, a box beyond a figure stood over it on the screen, and where on the floor
    /// it lay did not show.
    Ref<Object> footprint;
    /// Its mark on the minimap, drawn in its own look, so that the map's boxes read as the boxes in the rooms.
    Ref<MeshRenderer> mapMark;
    /// Where it may settle: between the x of the first two and the z of the last two.
    Ref<Object> minX, maxX, minZ, maxZ;

    /// Takes the box off the map, for a carrier: it stops touching anything. The player's pick ends its marker; a
    /// bot's keeps it, until the box is delivered.
    void pickUp(bool endsMarker);
    /// Puts a carried box back down on the map at its x and z.
    void dropOnMap(Object& parent);
    /// A touch that takes nothing, while the player carries all they may or hides: the box shakes where it lies, so
    /// that a box walked over and left is seen to be left, not missed.
    void refuse();
    static constexpr float kRefusalSeconds = 0.45f;
    Tween refusal;

private:
    void onFirstFrame() override;

    /// Where its model stands on it as placed on the map, carried and stacked. Put down at the floor's height, where a
    /// fallen friend let it fall, the model stands on the floor instead, where it sank half into it.
    std::optional<Vec3> modelRest_;
};

/// The green area, where the boxes are stacked: its first children are the slots of the stack.
class GreenArea : public Component {
public:
    /// Boxes stacked so far, and so the next slot.
    int nextSlot = 0;
    std::vector<Ref<Object>> slotPoints;
    /// Where boxes may lie, and those drawn for the level.
    std::vector<Ref<Object>> boxPlaces;
    std::vector<Ref<Object>> drawnPlaces;
    /// A ghost of a box, shown in each empty slot.
    Template ghostTemplate;
    std::vector<Ref<Object>> ghosts;
    Ref<GameManager> gameManager;

    void prepare(int boxes);
    /// Stacks a delivered box in the next slot; the last slot filled wins the level. The carrier, the player's kYou or
    /// a friend's name, is named in the news of the win. Given where the box was seen carried, it hops from there into
    /// its slot, with a pop as it lands: a box that went from the head into the stack between two frames was not seen
    /// to be handed in.
    void stackBox(Ref<MysteryBox> cube, std::string_view carrier = {}, std::optional<Vec3> from = {});
    static constexpr float kHopSeconds = 0.35f;
    static constexpr std::string_view kYou = "YOU";
    /// How many of the boxes stacked the player brought.
    int byPlayer = 0;
    void showGhosts(bool isShow);
    int slotCount() const { return static_cast<int>(slotPoints.size()); }
};

/// A map: its waypoints, its green area, the boxes that lie on it and the lamps that light up near the player.
class Map : public Component {
public:
    std::vector<Ref<Object>> waypoints;
    Ref<GreenArea> greenArea;
    /// Neither carried nor stacked.
    std::vector<Ref<MysteryBox>> boxes;
    std::vector<Ref<Object>> lights;
    std::vector<float> lightReach;
    /// The entry volume of each doorway, one a door, found as the map starts.
    std::vector<Ref<Door>> doorways;
    /// Every door's entry volume, the exits' too, and every hiding place, in the map's order, found as the map starts,
    /// shown or not: what the guides hold the screen to on every frame, which a walk through the map's tree for each
    /// of them took most of a frame's logic to find.
    std::vector<Ref<Door>> doors;
    std::vector<Ref<HidingPlace>> hidingPlaces;
    /// A round piece of the dressing, such as a toy drum, that a walk slides round: where it stands, and how far its
    /// side stands from its middle.
    struct RoundPiece {
        Ref<Object> piece;
        float radius = 0;
    };
    std::vector<RoundPiece> roundPieces;
    /// The lamps within this of the player are lit.
    float lightDistance = 14;
    Ref<Player> player;
    /// Where its walls reach on the ground, from the map's own middle, x and z: the minimap shows no more than that.
    Vec2 lowest{0}, highest{0};

    void initialize(Player& player);
    void switchLights();
    /// Takes a box off the list of those lying on the map.
    void remove(const MysteryBox& box);
    Vec3 randomWaypoint() const;

private:
    void onFrame() override;
};

/// One of a door's two trigger volumes: walking into the entry one opens it, and walking out of the exit one, which
/// is larger, closes it again. A door that shut while someone still stood in its entry volume, as another walker left,
/// opens again for them.
class Door : public Component {
public:
    static constexpr float kSwingSeconds = 0.3f;

    /// The leaf, turned about its hinge.
    Ref<Object> door;
    /// What blocks the way while the door is shut.
    std::vector<Ref<Collider>> colliders;
    float angle = 90;
    /// Half the doorway's walkable width, from its middle to the round end of the wall on either side.
    float gapHalf = 0;
    /// How tall the way through stands, to the top of its frame.
    float height = 0;
    bool isExit = false;
    bool isOpen = false;
    bool isClose = false;

    static bool isWalker(const Collider& other);

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void open();
};

/// A present that only dresses the map, in a look drawn at random.
class DecoyBox : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    void initialize(Colour texture) { meshRenderer->tint = texture; }
};

/// Puts one of several presents here, in one of the looks of its kind.
class GiftPile : public Component {
public:
    /// They carry a DecoyBox.
    std::vector<Template> giftTemplates;
    std::vector<Colour> firstLooks, secondLooks, thirdLooks;

private:
    void onFirstFrame() override;
};

}  // namespace funfair::boxrace
