#pragma once

#include <array>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/doorway_funnel.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "shell/controls/joystick.h"
#include "shell/controls/touch_button.h"
#include "shell/controls/touch_pad.h"
#include "shell/util/sole_instance.h"

namespace funfair::houseescape {

class GameManager;
class HidingPlace;
class Item;
class Usable;

/// A touch button whose caption under it says what it will do. It stands where the right thumb turns the view, so a
/// press counts as the finger lifts over it, and a finger that slides off it first was turning the view: the pad
/// follows it from where it came down, and no press is counted.
class CaptionedButton : public TouchButton, public ui::DragHandler {
public:
    Ref<ui::Label> text;
    /// The pad that turns the view.
    Ref<TouchPad> lookPad;
    /// How far a finger may slide on the button, in virtual pixels, and still press it.
    static constexpr float kPressSlide = 30;

    void setText(std::string content) {
        if (text) text->text = std::move(content);
    }
    /// Shows whether a press can do what it offers: locked, a lock on a grey face, where the door's own picture on gold
    /// offered to open it, so that a door that needs the key reads as shut to the player before they press.
    void showLocked(bool isLocked);
    /// True once as a finger comes down on it, before it is known whether that is a press or a turn of the view.
    bool getTouchDown() { return std::exchange(wasTouched_, false); }

private:
    void onPointerDown(const ui::Pointer& pointer) override;
    void onPointerUp(const ui::Pointer&) override;
    void onPointerClick(const ui::Pointer&) override { wasPressed_ = !isTurning_; }
    /// The pad goes on seeing the finger, so that it can follow it once it slides off.
    bool sharesTouches() const override { return true; }
    /// With the frame's pointer events, before the pad follows its finger: the slide that makes the press a look turns
    /// the view in the frame it is made, where seen in the button's own frame step it turned it a frame later.
    void onDrag(const ui::Pointer& pointer) override;

    int finger_ = 0;
    Vec2 origin_{0};
    /// Its picture and colour as made, to come back to once it is no longer locked.
    std::string openFace_;
    std::optional<Colour> openColour_;
    bool isTurning_ = false;
    bool wasTouched_ = false;
};

/// The player's body in first person: a stick walks along the view, a drag turns it, and one ray from the eye finds
/// the door, the wardrobe or the item in front, whose button then shows.
class PlayerManager : public Component {
public:
    static inline SoleInstance<PlayerManager> instance;

    Ref<CharacterController> controller;
    /// The camera, which the cut-scenes move below the pivot.
    Ref<Object> eyeCamera;
    /// The view pivot: its forward is where the player looks, and held items hang below the eye at its end.
    Ref<Object> yawPivot;
    /// The eye's own camera of what is in the hand. It stands down over the ending: the key was left in the lock, and
    /// hung on over the garden it stood in the view of the way out.
    Ref<Camera> handCamera;
    AudioClipPtr caughtScream;
    std::vector<AudioClipPtr> footsteps;
    /// Walked into something that stops them: a soft knock, and the view nods back off it.
    AudioClipPtr bumpSound;

    /// Walking, in units a second, over the one that the gravity step repeats.
    float walkSpeed = 2.5f;
    /// Degrees of turn for a unit of the look's drag.
    float lookSpeed = 0.5f;
    /// Units of the look's drag for a virtual pixel that the finger moves across: a drag over three fifths of the
    /// screen's width turns the player round, where over half of it a right angle took two or three drags to turn
    /// round, and over two fifths a half turn swung past doors at a short drag; and up or down: a drag over half the
    /// screen's height tips the view about fifty degrees, so that a turn drawn a little aslant does not tip the view
    /// far up or down.
    static constexpr float kDragUnitsAcrossPerPixel = 0.3125f;
    static constexpr float kDragUnitsUpPerPixel = 0.1875f;
    static constexpr float kGravity = -19.62f;
    static constexpr float kMaxPitch = 89;
    static constexpr float kFootstepSeconds = 0.5f;

    /// How far the eye reaches, and what it sees.
    float rayLength = 3;
    LayerMask reachLayers;

    Ref<Joystick> joystick;
    Ref<TouchPad> touchPad;
    Ref<CaptionedButton> useControl;
    Ref<CaptionedButton> hideControl;
    Ref<CaptionedButton> pickUpControl;

    Ref<Item> heldItem;
    Ref<Usable> hidingIn;
    bool isMovementBlocked = false;
    bool isTurningBlocked = false;
    /// Hidden from the stalker.
    bool isInvincible = false;
    /// Pitch, yaw and roll of the view, in degrees.
    Vec3 lookAngles{0};

    void initialize(GameManager& manager);
    /// Waking at `position`: the view sits up from lying back, looking up a little and tipped aside.
    void playIntro(Vec3 position);
    /// How far up, and tipped aside, the waking view looks at its first frame, in degrees: enough to read as lying
    /// back, not so far that the ceiling fills the view.
    static constexpr float kWakingPitch = -28;
    static constexpr float kWakingRoll = 10;
    void resetPlayer(Vec3 position);
    void playEnding(Vec3 position);
    void hide(Vec3 position);
    void getOut(Vec3 position);
    /// Turns the view level along `direction`, as on stepping into a hiding place that faces the room.
    void faceAlong(Vec3 direction);
    void equip(Item& item);
    void dropItem();
    bool holds(const Item* itemObject) const;
    /// The death sequence, looking at `target`; it reports the loss.
    void onCaught(Vec3 target);

    Vec3 viewDirection() const;
    /// The wardrobe that the player stands before, near enough to step into and facing it, if any.
    Ref<HidingPlace> wardrobeFaced() const;
    /// Where a walk of `step`, stopped by a door's post or the wall beside it, is led on into the open doorway that it
    /// heads through, from within `kDoorwayPull` of it: along the line from the feet to the doorway's middle, a step
    /// past it; none where no open doorway lies that way.
    std::optional<Vec3> intoTheDoorway(Vec3 step) const;
    static constexpr float kDoorwayPull = 2.2f;
    /// A walk aimed at the wall just beside a doorway, met square, is turned in towards the gap as it comes: held on at
    /// the wall a little off the gap's line, players stood stuck against it until they stepped aside and turned.
    static constexpr DoorwayFunnel kDoorwayFunnel{.reach = 1.1f, .depth = 4, .inside = 0.15f};
    /// The level walk `way` so turned in.
    Vec3 funnelled(Vec3 way) const;
    /// How far off the doorway's own line a walk may head and still be going through it.
    static constexpr float kThroughTheDoorway = 70;
    /// From the middle of a wardrobe to the feet of one who may step into it, and how far off it they may look.
    static constexpr float kWardrobeReach = 2.4f;
    static constexpr float kWardrobeFacing = 35;
    /// The thing lying before the player, near enough to pick up and ahead of them, if any, whether the view is on it
    /// or above it; and how near and how far off the view it may lie.
    /// Off to one side of the heading it is before the player too while it shows well inside the view, unless
    /// `orInView` is false.
    Ref<Item> itemBefore(float reach = kItemReach, bool orInView = true) const;
    /// Whether a point shows on the screen with a margin of `kPlainlyInside` of its size all round it.
    bool isPlainlyInView(Vec3 point) const;
    static constexpr float kPlainlyInside = 0.1f;
    /// As far as the look reaches, so that the key walked up to is offered as soon as the dot could be laid on it.
    static constexpr float kItemReach = 3.3f;
    /// A thing offered as the player stood on it stays offered while they walk on away from it, this near: walked
    /// over looking ahead, it went out of the picture under their heels and was lost.
    static constexpr float kWalkedPastReach = 1.8f;
    /// The thing offered underfoot that the player may be walking on past; none once out of that reach.
    Ref<Item> walkedOver;
    /// `walkedOver` while the player walks on away from it within reach of it, with nothing between.
    Ref<Item> walkedPast() const;
    static constexpr float kItemFacing = 30;
    /// Nearer the feet, or the point under the view, than this, a thing lies under the player whichever way they face:
    /// as far as a step and a half, where one who has walked up onto it stands.
    static constexpr float kItemUnderfoot = 1.1f;
    /// How far off the heading, on the ground, a thing under the player may lie and still be in front of the view.
    static constexpr float kUnderfootFacing = 45;
    /// Where the middle ray meets nothing to use, rays this far off it, in degrees, round the dot, are looked along
    /// too: the dot on a door's edge, its post or beside the key still finds it.
    static constexpr std::array<float, 2> kAroundDegrees{3, 6};
    static constexpr int kAroundRays = 8;
    /// Walking on at less than this share of the pace, the player has run into something.
    static constexpr float kBlockedShare = 0.35f;
    /// Seconds between two knocks on one thing walked into.
    static constexpr float kBumpSeconds = 0.6f;
    /// How far the hand has moved what it holds, in the eye's axes, from the pose it is held in: tucked down into the
    /// corner.
    Vec3 handShift() const { return handShift_; }
    /// Whether the last step was stopped by something in the way.
    bool isBumping() const { return isBlocked_; }
    /// How far the eye has tipped down, in degrees, over the pitch the player set: walked up to with the view level,
    /// a thing lying ahead would sink below the view's bottom edge before it is within reach, so the eye eases down
    /// towards it as it nears, enough to keep it in sight, and rises again once it is not ahead or the player looks
    /// down at it themselves.
    float eyeTip = 0;
    /// From how far the eye begins to tip towards a thing ahead, how far under the middle of the view it keeps it,
    /// how far at most it tips, how fast, and how far the player may have looked up or down and still be led. At the
    /// most it tips far enough that the key stepped onto still shows while its button offers it.
    static constexpr float kTipReach = 4;
    static constexpr float kTipKeepsBelow = 20;
    static constexpr float kMaxTip = 38;
    static constexpr float kTipSpeed = 45;
    static constexpr float kTipLevelPitch = 12;
    float wantedTip() const;
    /// Whether the view, looking down as the key was taken, is rising back to level of itself, and how fast: the tip
    /// towards the key left the player staring at the floor, with the door to find above. A look up or down of the
    /// player's own, or one held, stops it.
    bool isLevelling = false;
    static constexpr float kLevelSpeed = 30;
    /// What the ray met in the last frame, if anything that answers it.
    Ref<Object> lookingAt;
    /// The door whose button showed in the last frame, and the one it showed for as the finger came down on it: a
    /// press of it opens or shuts that door, even when the dot has slipped off it since.
    Ref<Usable> useShownFor;
    Ref<Usable> useTouchedFor;
    /// A thing to pick up, or a door, that the dot was on in the last frame, beyond reach.
    Ref<Object> seenAfar;
    /// How far the eye tells what the dot is on.
    static constexpr float kSightReach = 10;
    /// How far a door answers the dot, from the eye as it would stand in the open, and how much further one that offers
    /// OPEN goes on offering it.
    static constexpr float kDoorReach = 4;
    static constexpr float kDoorReachGrace = 0.4f;
    /// A door is told of only across a room, not from the far end of the house, where the dot so often rests on one.
    static constexpr float kDoorSightReach = 6;

private:
    void onCreate() override { instance.set(*this); }
    void onFrame() override;
    /// What is held hangs from the eye, so that it keeps its place in the view; and the hand tucks it down while a mark
    /// of the way on the floor lies under it, at a turn, or a button shows under it, and raises it again after, turning
    /// back at most once a second.
    void onLateFrame() override;
    /// Whether a button shows under the held thing where it hangs now, or a mark of the way within `marksAround` of it,
    /// in virtual pixels; marks are not looked at without it.
    bool isInTheWay(const Object& held, std::optional<float> marksAround) const;

    /// Where a thing let go of comes to the floor: ahead of the feet, where it shows below the dot, short of what
    /// stands in the way.
    Vec3 dropSpot() const;
    static constexpr float kDropBelowDot = 18;
    static constexpr float kDropNearest = 1.4f;
    static constexpr float kDropFarthest = 2.3f;
    /// Clear of the feet, however near a wall stands.
    static constexpr float kDropClosest = 0.7f;
    static constexpr float kDropHeight = 0.15f;
    static constexpr float kDropAcross = 90;
    static constexpr float kDropClearance = 0.3f;

    void readInput();
    void move();
    /// Walks by `step`, sliding along what stops it the way the push leans, and knocks on it.
    void walk(Vec3 step);
    /// Keeps the face met most head on by the walk.
    void onControllerHit(const ControllerHit& hit) override;
    /// Finds what the dot is on, shows its button and does what a press of it asks; then keeps HIDE a moment at the
    /// edge of its reach.
    void interact();
    /// Shows the button of what the dot is on, or of the key at the feet, and does what a press of it asks.
    void offerWhatIsAimedAt();
    /// Shows HIDE for `wardrobe`, which the dot is on, and hides the player there on a press.
    void offerHide(HidingPlace& wardrobe);
    /// Keeps HIDE shown for the wardrobe last offered, for `kHideOfferHoldSeconds` after it was last found, while the
    /// player stays within `kHideOfferSlack` of where it was and faces its way, and the dot is on nothing else.
    void keepHideOffered();
    static constexpr float kHideOfferHoldSeconds = 0.4f;
    static constexpr float kHideOfferSlack = 0.5f;
    static constexpr float kHideOfferFacing = 80;
    void moveTo(Vec3 position);
    void playCamera(Vec3 at, Vec3 turn, float seconds);

    Ref<GameManager> manager_;
    Vec2 moveDirection_{0};
    Vec2 cameraDirection_{0};
    bool isUsePressed_ = false;
    bool isHidePressed_ = false;
    /// The wardrobe HIDE was last shown for, how long ago it was last found, and how far off it stood then.
    Ref<HidingPlace> hideOfferedFor_;
    float sinceHideOffered_ = 0;
    float hideOfferedAt_ = 0;
    bool isPickUpPressed_ = false;
    Vec3 direction_{0};
    int footstepIndex_ = 0;
    float sinceFootstep_ = 0;
    Tween cameraMove_;
    Tween cameraTurn_;
    /// The catch widens the view a little, and each round begins at the view's own width again.
    Tween cameraWiden_;
    std::optional<float> ownFieldOfView_;
    Tween bumpNod_;
    bool isBlocked_ = false;
    float slideSide_ = 1;
    /// Whether, pressed on into what is in the way, the player has already slid along it to `slideSide_`: then they
    /// keep to that side, and stop where it is blocked too, in a corner, rather than slide back out the other way and
    /// in again, to and fro.
    bool hasSlid_ = false;
    /// The way the player was walking when they slid: walked another way, either side may be tried again.
    Vec3 slidWalking_{0};
    /// The level normal of the face that the last step met most head on, if it met any, and the way it headed.
    std::optional<Vec3> faceMet_;
    Vec3 walkHeading_{0};
    /// How far the walk has gone on unblocked since it last slid, and how far it goes before the way slid is let go.
    float walkedFree_ = 0;
    static constexpr float kForgetsTheSlide = 0.6f;
    float sinceBump_ = kBumpSeconds;
    /// Where the hand holds what it holds, from the pose it is held in: as it is, or tucked down and smaller into the
    /// corner, so that a mark or a button just under it shows clear while it stays whole in sight, above the bottom
    /// edge, and reads as still held.
    struct HandPose {
        Vec3 shift;
        float scale;
    };
    static constexpr std::array kHandPoses{HandPose{{0, 0, 0}, 1}, HandPose{{0.02f, -0.02f, 0}, 0.72f},
                                           HandPose{{0.035f, -0.027f, 0}, 0.62f}, HandPose{{0.05f, -0.035f, 0}, 0.5f},
                                           HandPose{{0.07f, -0.04f, 0}, 0.42f}};
    /// The furthest pose a mark of the way sends what is held to while a button shows.
    static constexpr std::size_t kHandPoseBesideButtons = 1;
    /// The pose the hand is in, as an index of `kHandPoses`, whether it last went further out of the way, and how long
    /// ago; how fast it moves, how long it holds a pose before it turns back, how long a nearer pose must stand clear
    /// for it to come back to it, and how far round it, in virtual pixels, no mark may lie then.
    std::size_t handPose_ = 0;
    bool isHandOut_ = false;
    float sinceHandMoved_ = 0;
    Vec3 handShift_{0};
    float handScale_ = 1;
    float sinceInTheWay_ = 0;
    static constexpr float kHandMoveSpeed = 0.6f;
    static constexpr float kHandScaleSpeed = 4;
    static constexpr float kHandHoldsPose = 1;
    static constexpr float kHandHoldsLowered = 0.5f;
    static constexpr float kHandReturnsClearBy = 60;
    /// How near a mark, in virtual pixels, sends the hand out of its way.
    static constexpr float kHandLowersAhead = 24;
};

}  // namespace funfair::houseescape
