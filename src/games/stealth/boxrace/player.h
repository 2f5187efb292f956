#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "prelude/prelude.h"
#include "shell/controls/joystick.h"
#include "shell/controls/touch_pad.h"
#include "shell/util/sole_instance.h"

namespace funfair::D {

class D_CameraHandle;
class D_GameManager;
class D_InputHandle;
class D_ItemController;

/// A place to hide from the boss, such as a wardrobe; its doors, if it has them, swing open and shut.
class ItemCtrl : public Component {
public:
    static constexpr float kSwingSeconds = 0.25f;

    Ref<Object> posHide;
    Ref<Object> door1, door2;
    bool isDoor = false;

    /// Opens the doors, and shuts them again after if `isClose`.
    void open(bool isClose);
    void close();
};

/// What the player's thumbs ask for: a walk from the stick, a turn of the view from a drag, and the disguise.
class D_InputHandle : public Component {
public:
    enum class InputPlatform { EDITOR, MOBILE };

    InputPlatform inputPlatform = InputPlatform::MOBILE;
    Ref<Joystick> joystick;
    Ref<TouchPad> touchPad;
    Ref<ui::Button> hideButton;
    Vec2 moveDirection{0};
    Vec3 cameraDirection{0};
    /// Keyboard only: steps into the hiding place that the player stands in.
    bool jumpPressed = false;
    bool pushPressed = false;
    /// The disguise is on.
    bool isHide = false;

    void hide();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
};

/// The player: walks by the stick along the view, picks up boxes by touching them and delivers them to the green
/// area, and hides from the boss in a hiding place or under the box disguise.
class D_Player : public Component {
public:
    static inline SoleInstance<D_Player> instance;

    static constexpr float kWalkSpeed = 10;
    static constexpr float kHiddenSpeed = 2;
    static constexpr float kIntoHiding = 0.5f;
    static inline const Vec3 kStart{0, 2, -9};

    Ref<D_InputHandle> inputHandle;
    Ref<D_CameraHandle> cameraHandle;
    Ref<D_GameManager> gameManager;
    Ref<CharacterController> characterController;
    /// Of the model, which runs at 1 and stands at 0 of "speed".
    Ref<Animator> animator;
    float speed = 5;
    Vec3 moveDirection{0};
    /// Out of the boss's reach: in a hiding place, or in the disguise.
    bool isHide = false;
    /// Stepped into the hiding place's hiding point; the camera stays put meanwhile.
    bool isFled = false;
    Ref<ItemCtrl> itemCtrl;
    Ref<Object> posHide;
    Ref<Object> boxHide;
    /// The height that it walks at.
    float posY = 2.5f;
    /// Can pick up no more boxes.
    bool isHold = false;
    Ref<D_ItemController> cubeClone, cubeClone1;
    Ref<Object> posCube;
    bool isRun = false;

    void initialize(D_GameManager& manager);
    void startGame();
    void playerHide(bool on);
    void playerDead();
    /// In the box disguise.
    bool isDisguised() const { return boxHide->isActive(); }

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onCreate() override { instance.set(*this); }
    void onFrame() override;
    void fleeIntoHiding();
    void HandleMovement();
    void take(D_ItemController& box);
    void deliverAll();
    void deliver();

    Tween heightTween;
};

/// A camera behind the player that the drag turns, and that comes in front of walls.
class D_CameraHandle : public Component {
public:
    static constexpr float kPitchLimit = 40;
    static constexpr float kProbeRadius = 0.3f;
    static constexpr float kNearest = 0.3f;
    static constexpr float kCatchUp = 0.1f;
    /// Behind the pivot, once caught, and tipped down from the pivot's upward look, which alone would show the
    /// ceiling over the boss's head.
    static constexpr float kCaughtDistance = 1.2f;
    static constexpr float kCaughtTilt = 30;

    Ref<Object> mainCamera;
    /// The camera's parent, tilted.
    Ref<Object> pivot;
    /// y is the pivot's height, z the wanted distance of the camera, negative behind.
    Vec3 offset{0, 3, -11};
    Ref<D_InputHandle> inputHandle;
    float lookSpeed = 1;
    LayerMask layerCollision;
    Ref<Object> target;
    float lookAngle = 0;
    float pivotAngle = 0;
    float distanceTarget = 0;
    Ref<D_GameManager> gameManager;

    /// Shakes the camera and drops the view after this delay: how being caught looks.
    void Shake(float timeDelay);
    /// Brings the camera up to its pivot over this many seconds, for the caught view: the dropped pivot tips the view
    /// up at the boss, and a camera further back would swing down under the floor.
    void closeIn(float seconds);
    /// Turns the view to look at a point over this many seconds.
    void lookTowards(Vec3 point, float seconds);

private:
    void onLateFrame() override;
};

/// The minimap's camera, which follows the player from above, and its arrows: the player's heading, and the way to
/// the green area and to a marked box when they are off the map.
class D_CamMiniMap : public Component {
public:
    Ref<Object> taget;
    Vec3 offset{0, 60, 0};
    float Speed = 6;
    Ref<Object> arrow;
    /// Whose yaw the heading arrow shows.
    Ref<Object> tagetCam;
    Ref<Object> arrowCenter, posCenter, tagetPlayerFake;
    Ref<Object> arrowItem, tagetItem, tagetItemFake;
    /// Beyond these the arrows show.
    float centreReach = 80;
    float itemReach = 70;

private:
    void onLateFrame() override;
    void guide(Object& guide, Object& to, Object& arrowShown, float reach) const;
};

}  // namespace funfair::D
