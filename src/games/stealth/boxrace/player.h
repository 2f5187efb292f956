#pragma once

#include <array>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "prelude/prelude.h"
#include "shell/controls/joystick.h"
#include "shell/controls/touch_pad.h"
#include "shell/util/sole_instance.h"
#include "shell/util/wall_clearance.h"

namespace funfair::boxrace {

class CameraRig;
class GameManager;
class Controls;
class MysteryBox;
class Door;
class Map;

/// A place to hide from the boss, such as a wardrobe; its doors, if it has them, swing open and shut.
class HidingPlace : public Component {
public:
    static constexpr float kSwingSeconds = 0.25f;

    Ref<Object> hidingPoint;
    Ref<Object> leftDoor, rightDoor;
    bool hasDoors = false;

    /// Opens the doors, and shuts them again after if `isClose`.
    void open(bool isClose);
    void close();
};

/// What the player's thumbs ask for: a walk from the stick, a turn of the view from a drag, and the disguise.
class Controls : public Component {
public:
    enum class InputPlatform { EDITOR, MOBILE };

    InputPlatform inputPlatform = InputPlatform::MOBILE;
    Ref<Joystick> joystick;
    Ref<TouchPad> touchPad;
    Ref<ui::Button> hideButton;
    Vec2 moveDirection{0};
    Vec3 cameraDirection{0};
    /// Keyboard only: steps into the hiding place that the player stands in.
    bool isJumpPressed = false;
    bool isPushPressed = false;
    /// The disguise is on.
    bool isHidden = false;

    void toggleDisguise();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
};

/// The player: walks by the stick along the view, picks up boxes by touching them and delivers them to the green
/// area, and hides from the boss in a hiding place or under the box disguise.
class Player : public Component {
public:
    static inline SoleInstance<Player> instance;

    static constexpr float kWalkSpeed = 10;
    static constexpr float kHiddenSpeed = 2;
    static constexpr float kIntoHiding = 0.5f;
    /// How fast the figure turns round to face its walk, in degrees a second: half a turn in a quarter of a second.
    static constexpr float kTurnSpeed = 720;
    static inline const Vec3 kStart{0, 2, -9};

    Ref<Controls> inputHandle;
    Ref<CameraRig> cameraHandle;
    Ref<GameManager> gameManager;
    Ref<CharacterController> characterController;
    /// Of the model, which runs at 1 and stands at 0 of "speed".
    Ref<Animator> animator;
    float speed = 5;
    Vec3 moveDirection{0};
    /// Out of the boss's reach: in a hiding place, or in the disguise.
    bool isHidden = false;
    /// Stepped into the hiding place's hiding point; the camera stays put meanwhile.
    bool isInHidingPoint = false;
    Ref<HidingPlace> hidingPlace;
    Ref<Object> hidingPoint;
    Ref<Object> disguise;
    /// The height that it walks at.
    float walkHeight = 2.5f;
    /// Can pick up no more boxes.
    bool isFull = false;
    Ref<MysteryBox> firstBox, secondBox;
    Ref<Object> carryPoint;
    /// Look only: the box that a carried one is shown as, held over the head, and the second above it. The carried box
    /// itself is hidden while carried.
    Ref<Object> heldBox, secondHeldBox;
    bool isRunning = false;
    /// How many doorways' opening volumes the player stands in.
    int doorwaysIn = 0;
    /// The opening volume of the doorway last walked into.
    Ref<Door> doorway;
    /// A walk aimed at a doorway that would meet the wall beside it, up to this far past the gap's side where it meets
    /// the wall's line, is turned in towards the gap: newcomers hit the wall just beside a door again and again,
    /// aiming at the doorway as drawn, its posts and mat, with the figure's middle a stride past the post.
    static constexpr float kFunnelReach = 2;
    /// From this far off the wall's middle line, so that the turn is a gentle one begun early, not a slide at the wall.
    static constexpr float kFunnelDepth = 5.5f;
    /// The walk turned in towards the gap of the doorway that it is aimed at, given the walk that the stick asks for.
    Vec3 funnelled(Vec3 direction) const;
    /// A walk within this of a round piece of the dressing's side, such as a toy drum's, that pushes into it, goes on
    /// along its side instead, the way the push leans, and to the walk's right where it pushes square on.
    static constexpr float kRoundReach = 0.2f;
    /// The walk along the side of a round piece that it meets, given the walk that the stick asks for.
    Vec3 slidRound(Vec3 direction) const;
    /// A walk asked for on the map in play, as the turns of it above read it: how fast and which way, from where, for a
    /// body this broad.
    struct Stride {
        Ref<Map> map;
        float pace = 0;
        Vec3 heading{0}, at{0};
        float breadth = 0;
    };
    /// None while it stands still or no map is in play.
    std::optional<Stride> strideOf(Vec3 direction) const;
    /// The boss has caught the player in this level.
    bool isCaught = false;
    /// A HIDE pressed once the boss has the player has been answered.
    bool isTooLateSaid = false;
    /// The news says why a box touched was left no more often than this.
    static constexpr double kRefusalNewsSeconds = 4;
    /// How long a box taken takes to hop from where it lay onto the head.
    static constexpr float kHopSeconds = 0.3f;

    void initialize(GameManager& manager);
    void startGame();
    void setDisguise(bool on);
    void caught();
    /// In the box disguise.
    bool isDisguised() const { return disguise->isActive(); }
    /// Shows or hides the player's figure, and what it wears.
    void showBody(bool isShown);
    bool isInDoorway() const { return doorwaysIn > 0; }

    void onTriggerEnter(Collider& other) override;
    /// A box within reach that was left while the player hid or carried all they may is taken once they may, where
    /// they stand.
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onCreate() override { instance.set(*this); }
    void onFrame() override;
    void fleeIntoHiding();
    void walk();
    void take(MysteryBox& box);
    /// The box shown held, `which` of the two, hops there from `from`, where the box lay, with a pop as it lands: a
    /// box that went from the floor to the hands between two frames was not seen to be taken.
    void hopOnto(int which, Vec3 from);
    std::array<std::optional<Vec3>, 2> heldRests_;
    Tween hop_;
    /// A box touched that the player may not take: it shakes, and the news says why, once in a while.
    void refuse(MysteryBox& box);
    double refusalNewsAt_ = -kRefusalNewsSeconds;
    void deliverAll();
    void deliver();
    /// Where the box shown held, `which` of the two, stands now, if it shows: a box handed in hops from there.
    std::optional<Vec3> heldAt(int which) const;

    Tween heightTween_;
};

/// A camera above and behind the player that the drag turns, high enough to look over the low walls. The map's walls
/// fade while they stand between it and the player, so that it keeps its height and distance among them; only where the
/// room round the map or the floor would stand on its boom, which its least pitch keeps from any walk, does it move:
/// the view tips further down and, only if that is not enough, comes in, each at a bounded speed, and waits before it
/// tips back or goes out again; close in, it tips down only as far as keeps the player in view. It hangs over the
/// player itself, wherever they walk, stand or hide, so that they keep one place on the screen, on its middle line a
/// third of the way up, and the rooms move under the view only as the player walks: a point that led the player towards
/// the camera as they walked down the screen, and came back over them as they walked up it or hid, slid the rooms up
/// and down the screen by a sixth of its height on its own, which read as the view turning as one walked.
class CameraRig : public Component {
public:
    /// How steeply down the view looks at the start and at most, and at least once dragged up on LOOK: steep enough
    /// that from anywhere on the map its boom passes over the room round it, so that a walk never brings the camera in
    /// along its boom: tipped up further, by the map's edge, the boom met the room's walls and came in, which through
    /// the narrow lens read as the room swinging up under the view, and further still it dropped to the floor.
    static constexpr float kPitchLimit = 36;
    static constexpr float kLeastPitch = 22;
    /// Over a wall that would hide the player, the view tips down by steps of this, up to this more than the pivot,
    /// until the camera may stand out at this share of its boom; in degrees a second.
    static constexpr float kTipStep = 5;
    static constexpr float kMostTip = 25;
    static constexpr float kOutShare = 0.8f;
    static constexpr float kTipSpeed = 20;
    /// Along its boom, in units a second: in where a wall would hide the player, and out again once the view has been
    /// clear for a while. It never stands in or beyond a wall on its boom, which only a turn of the view, not a walk,
    /// brings in suddenly.
    static constexpr float kComeInSpeed = 9;
    static constexpr float kGoOutSpeed = 6;
    static constexpr float kHoldSeconds = 0.8f;
    /// The player's middle stands at most this far below the middle of the view: close in, the view tips down so far,
    /// and never further than the steepest.
    static constexpr float kMostBelowCentre = 15;
    static constexpr float kSteepest = 70;
    /// Where the pivot drops to once caught, and how it turns up at the boss.
    /// Caught, the view first comes in to this boom, this high over the player, through this lens.
    static constexpr float kCatchBoom = 14.5f;
    static constexpr float kCatchPivotHeight = 1.5f;
    static constexpr float kCatchLens = 46;
    static constexpr Vec3 kCaughtPivotAt{0, -1, -3};
    static constexpr Vec3 kCaughtPivotTurn{-50, 0, 0};
    /// The caught view at last: this far behind the player from the boss, to one side and up, looking at the point this
    /// share of the way from the player to the boss at this height; in front of a wall on its way out, by this gap,
    /// and never nearer its point than this.
    static constexpr float kCatchBack = 5;
    static constexpr float kCatchSide = 3;
    static constexpr float kCatchHeight = 3.6f;
    static constexpr float kCatchLookShare = 0.4f;
    static constexpr float kCatchLookHeight = 1.6f;
    static constexpr float kCatchWallGap = 0.5f;
    static constexpr float kCatchNearest = 3;
    /// What the caught view keeps clear of anything between: the fallen toy, low and at its middle over its feet, and
    /// the boss's middle.
    static constexpr float kCatchToyLow = 0.4f;
    static constexpr float kCatchToyHigh = 1.2f;
    static constexpr float kCatchBossMiddle = 1.5f;
    /// Where the caught view comes to rest, the player caught standing at `player` by the boss at `hunter`.
    Vec3 catchEye(Vec3 player, Vec3 hunter) const;

    Ref<Object> mainCamera;
    /// The main camera's lens while the race is on: narrow, from far back, so that a walk sideways slides the rooms
    /// across the view rather than swing the walls that run away from it, and the player still stands large.
    float fieldOfView = 20;
    /// The camera's parent, tilted.
    Ref<Object> pivot;
    /// y is the pivot's height, z the wanted distance of the camera, negative behind.
    Vec3 offset{0, 3, -11};
    Ref<Controls> inputHandle;
    float lookSpeed = 1;
    /// What it keeps in front of, along the line from the pivot, and so that they hide no part of the player that
    /// must show: 0.3 from their faces, and never nearer the pivot than 0.3.
    WallClearance clearance{.radius = 0.3f, .shortest = 0.3f};
    /// The same while the player walks through a doorway, where the wall beside the door passes close behind them and
    /// would hide their middle for a moment: the camera keeps out as far as their head shows, rather than come in
    /// close and go out again after it.
    WallClearance doorwayClearance{.radius = 0.3f, .shortest = 0.3f};
    /// On the player, from its position: the point kept in view when the camera has come in close.
    Vec3 middle{0};
    Ref<Object> target;
    float lookAngle = 0;
    float pivotAngle = 0;
    float wantedDistance = 0;
    Ref<GameManager> gameManager;

    /// Shakes the camera and drops the view after this delay: how being caught looks.
    void shake(float timeDelay);
    /// Turns the view to look at a point over this many seconds, coming in close: how being caught starts.
    void lookTowards(Vec3 point, float seconds);

private:
    void onLateFrame() override;

    /// How far the boom is tipped down below the pivot.
    float tip_ = 0;
    /// How long a view less tipped, or further out, than the camera's has been clear.
    float clearAbove_ = 0;
    float clearBeyond_ = 0;
};

/// The minimap's camera, which follows the player from above, north up, and never turns, so that the rooms keep their
/// places on it from one glance to the next; and its marks: the player as an arrow over the one wedge of the view,
/// both turning with the camera and with nothing else, and the way to the green area and to a marked box when they
/// are off the map. Nothing on it turns as the player walks: a pip that showed the walk, turning round the dot as the
/// player went round the boss's patch, was taken for the view swinging round.
class MiniMapCamera : public Component {
public:
    Ref<Object> target;
    Vec3 offset{0, 60, 0};
    float speed = 6;
    /// The player's arrow in the middle of the map, pointing the way that the view looks.
    Ref<Object> playerDot;
    /// What the marks are, under the map: the HUD's guides keep clear of it as of the map.
    Ref<Object> key;
    /// Whose dot it is.
    Ref<Player> walker;
    /// The wedge under the dot, turned the way that the view looks: what is up on the screen.
    Ref<Object> viewFan;
    Ref<Object> viewOf;
    Ref<Object> arrowToCentre, centre, centreGuide;
    Ref<Object> arrowToBox, markedBox, boxGuide;
    /// The marked box's star on the map, where the box lies, while no arrow points to it from the rim.
    Ref<Object> boxStar;
    /// How far apart on the map two places a unit apart stand.
    float pixelsPerUnit = 1;
    /// How far the map shows from its middle, each way. Near the edge of the level's map it stops short of showing
    /// what lies beyond the walls, an empty band, and the dot leaves the middle; where the level's map is narrower
    /// than the minimap it stands over the map's middle.
    float reach = 30;
    /// Beyond these the arrows show.
    float centreReach = 80;
    float itemReach = 70;

private:
    void onLateFrame() override;
    void guide(Object& guide, Object& to, Object& arrowShown, float reach) const;
};

}  // namespace funfair::boxrace
