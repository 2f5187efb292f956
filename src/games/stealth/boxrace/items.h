#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "prelude/prelude.h"

namespace funfair::D {

class D_GameManager;
class D_Player;

/// A mystery box: lying on the map, carried, or stacked in the green area.
class D_ItemController : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    /// The looks that a box may have; its look's index is its id, and the id of its icon on the HUD.
    std::vector<Colour> textures;
    int idCube = 0;
    /// The box's trigger, on its own object.
    Ref<Collider> collider;
    /// The solid collider of its model.
    Ref<Collider> meshCollider;
    /// Carried or stacked.
    bool took = false;
    /// A marker follows it.
    bool isTutorial = false;
    Ref<Object> tutorialFolow;
    /// Where it may settle: between the x of the first two and the z of the last two.
    Ref<Object> MinX, MaxX, MinZ, MaxZ;

    /// Takes the box off the map, for a carrier: it stops touching anything. The player's pick ends its marker; a
    /// bot's keeps it, until the box is delivered.
    void pickUp(bool endsMarker);
    /// Puts a carried box back down on the map at its x and z.
    void dropOnMap(Object& parent);

private:
    void onFirstFrame() override;
};

/// The green area, where the boxes are stacked: its first children are the slots of the stack.
class D_PosCube : public Component {
public:
    /// Boxes stacked so far, and so the next slot.
    int idcubeNext = 0;
    std::vector<Ref<Object>> posPyramid;
    /// Where boxes may lie, and those drawn for the level.
    std::vector<Ref<Object>> posCube;
    std::vector<Ref<Object>> posCurrentCube;
    /// A ghost of a box, shown in each empty slot.
    Template tutorialCube;
    std::vector<Ref<Object>> tutorialCubeClone;
    Ref<D_GameManager> gameManager;

    void StartGame(int countBox);
    /// Stacks a delivered box in the next slot; the last slot filled wins the level.
    void parentCube(Ref<D_ItemController> cube);
    void TutorialBox(bool isShow);
    int slotCount() const { return static_cast<int>(posPyramid.size()); }
};

/// A map: its waypoints, its green area, the boxes that lie on it and the lamps that light up near the player.
class D_ItemMap : public Component {
public:
    std::vector<Ref<Object>> posMoves;
    Ref<D_PosCube> posCube;
    /// Neither carried nor stacked.
    std::vector<Ref<D_ItemController>> itemControllers;
    std::vector<Ref<Object>> lights;
    std::vector<float> posDir;
    /// The lamps within this of the player are lit.
    float dirLight = 14;
    Ref<D_Player> player;

    void initialize(D_Player& player);
    void updateLogic();
    /// Takes a box off the list of those lying on the map.
    void remove(const D_ItemController& box);
    Vec3 randomWaypoint() const;

private:
    void onFrame() override;
};

/// One of a door's two trigger volumes: walking into the entry one opens it, and walking out of the exit one, which
/// is larger, closes it again.
class D_OpenThedoor : public Component {
public:
    static constexpr float kSwingSeconds = 0.3f;

    /// The leaf, turned about its hinge.
    Ref<Object> door;
    /// What blocks the way while the door is shut.
    std::vector<Ref<Collider>> colliders;
    float Angles = 90;
    bool isExit = false;
    bool isOpen = false;
    bool isClose = false;

    static bool isWalker(const Collider& other);

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// A present that only dresses the map, in a look drawn at random.
class D_BoxHide : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    void initialize(Colour texture) { meshRenderer->tint = texture; }
};

/// Puts one of several presents here, in one of the looks of its kind.
class D_CreativeBox : public Component {
public:
    /// They carry a D_BoxHide.
    std::vector<Template> giftBox;
    std::vector<Colour> txtBox1, txtBox2, txtBox3;

private:
    void onFirstFrame() override;
};

}  // namespace funfair::D
