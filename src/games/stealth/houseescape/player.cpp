#include "games/stealth/houseescape/player.h"

#include <numbers>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/doorway_funnel.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/motion.h"
#include "engine/ui/button.h"
#include "games/stealth/houseescape/audio.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/house.h"
#include "games/stealth/houseescape/way.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

constexpr float kStillLength = 1e-5f;
constexpr float kWalking = 0.1f;
constexpr float kDeathTurn = 0.3f;
/// Where the eye goes as it is caught, and how far the view tips, in degrees.
constexpr Vec3 kCaughtFlinch{0, -0.08f, 0};
constexpr float kCaughtTip = 4;
/// How much wider the view opens as it is caught, so that the bear two steps off stands smaller in it.
constexpr float kCaughtWidening = 1.18f;
/// A locked button's face: a cool grey, that no gold of a button to press is mistaken for.
constexpr Colour kLockedFace = Colour::hex(0x9a94a8);

}  // namespace

void CaptionedButton::onPointerDown(const ui::Pointer& pointer) {
    isHeld_ = wasTouched_ = true;
    isTurning_ = false;
    finger_ = pointer.id;
    origin_ = pointer.position;
}

void CaptionedButton::onPointerUp(const ui::Pointer& /*pointer*/) {
    // Hidden under the finger before it lifted, as OPEN goes when the dot slips off its door, it was pressed all the
    // same: what it showed for is done.
    if (isHeld_ && !isTurning_ && !object().isActiveInTree()) wasPressed_ = true;
    isHeld_ = false;
}

void CaptionedButton::showLocked(bool isLocked) {
    const Ref<ui::Button> face = object().get<ui::Button>();
    if (!face || !face->label || !face->image) return;
    if (!openColour_) {
        openFace_ = face->label->text;
        openColour_ = face->image->colour;
    }
    face->label->text = isLocked ? "🔒" : openFace_;
    face->image->colour = isLocked ? kLockedFace : *openColour_;
}

void CaptionedButton::onDrag(const ui::Pointer& pointer) {
    if (!isHeld_ || isTurning_ || !lookPad || pointer.id != finger_) return;
    if (glm::distance(pointer.position, origin_) < kPressSlide) return;
    isTurning_ = true;
    lookPad->takeOver(finger_, origin_);
}

void PlayerManager::initialize(GameManager& owner) {
    manager_ = &owner;
    lookAngles = yawPivot->euler();
    lookAngles.z = 0;
    eyeTip = 0;
    moveDirection_ = cameraDirection_ = Vec2(0);
    isMovementBlocked = isTurningBlocked = isInvincible = false;
}

void PlayerManager::onFrame() {
    if (!manager_) return;
    if (!LevelLife::instance->isPlaying()) {
        // Won or lost, nothing may be done any more, and no button says otherwise over the ending.
        if (LevelLife::instance->isDecided()) {
            for (CaptionedButton* control : {useControl.get(), hideControl.get(), pickUpControl.get()}) {
                control->setActive(false);
            }
        }
        return;
    }
    readInput();
    move();
    interact();
}

void PlayerManager::onLateFrame() {
    if (!heldItem || !heldItem->isHeld()) {
        handPose_ = 0;
        handShift_ = Vec3(0);
        handScale_ = 1;
        isHandOut_ = false;
        sinceHandMoved_ = kHandHoldsPose;
        return;
    }
    Object& held = heldItem->object();
    const auto hold = [&](Vec3 shift, float scale) {
        held.setLocalPosition(heldItem->heldAt + shift);
        held.setLocalScale(heldItem->heldScale * scale);
    };
    // The nearest pose that nothing shows under, or the one tucked furthest, which still shows a part of what is held,
    // where even that would cover something: a key gone from the hand, if only for a moment, read as lost.
    // Beside a button, though, a mark of the way tucks it no further than its first step: slid down to its smallest
    // by OPEN it could hardly be seen to be held, and there the button, not the mark, says what to do.
    const bool isAButtonShown = std::ranges::any_of(
        std::array{useControl.get(), hideControl.get(), pickUpControl.get()},
        [](const CaptionedButton* control) { return control && control->object().isActiveInTree(); });
    const auto nearestClear = [&](std::optional<float> marksAround) {
        std::size_t clear = 0;
        while (clear + 1 < kHandPoses.size()) {
            hold(kHandPoses[clear].shift, kHandPoses[clear].scale);
            const bool isMarkCounted = !isAButtonShown || clear < kHandPoseBesideButtons;
            if (!isInTheWay(held, isMarkCounted ? marksAround : std::nullopt)) break;
            ++clear;
        }
        return clear;
    };
    // The hand turns back at most once a second: tucked away, it holds there a second at least, and brought back,
    // the same, though a mark come up meanwhile goes under it for that while. With marks drifting by one after another
    // it went and came back within half a second, and the key flickered in and out of the corner. Further out of the
    // way, though, it goes at once while it is on its way out, as a slide that goes on, and off a button, which must
    // show whole to be pressed.
    sinceHandMoved_ += Time::delta();
    const bool isSettled = sinceHandMoved_ >= kHandHoldsPose;
    const auto moveHand = [&](std::size_t to, bool isOut) {
        handPose_ = to;
        isHandOut_ = isOut;
        sinceHandMoved_ = 0;
        sinceInTheWay_ = 0;
    };
    if (const std::size_t clear = nearestClear(kHandLowersAhead); clear > handPose_) {
        if (isHandOut_ || isSettled) {
            moveHand(clear, true);
        } else if (const std::size_t offButtons = nearestClear(std::nullopt); offButtons > handPose_) {
            moveHand(offButtons, true);
        }
    } else if (clear < handPose_) {
        // Back only once a nearer pose has stood clear a while, with room round it for the marks coming up to it.
        const std::size_t wellClear = nearestClear(kHandReturnsClearBy);
        sinceInTheWay_ = wellClear < handPose_ ? sinceInTheWay_ + Time::delta() : 0;
        if (isSettled && sinceInTheWay_ >= kHandHoldsLowered) moveHand(wellClear, false);
    } else {
        sinceInTheWay_ = 0;
    }
    const HandPose& pose = kHandPoses[handPose_];
    handShift_ = maths::moveTowards(handShift_, pose.shift, kHandMoveSpeed * Time::delta());
    handScale_ = maths::moveTowards(handScale_, pose.scale, kHandScaleSpeed * Time::delta());
    hold(handShift_, handScale_);
    if (const Ref<Key> key = held.get<Key>()) key->placeHeldPlate();
}

bool PlayerManager::isInTheWay(const Object& held, std::optional<float> marksAround) const {
    const Ref<Camera> camera = eyeCamera->get<Camera>();
    const WayTrail* trail = WayTrail::instance.get();
    if (!camera || !trail) return false;
    // Only what shows counts: a mark beyond the bottom edge, which the held thing's box reaches past, is not under it.
    const Rect screen{Vec2(0), engine::Screen::size()};
    std::optional<Rect> drawn = screenRectOf(held, *camera);
    if (!drawn || !drawn->overlaps(screen)) return false;
    for (const CaptionedButton* control : {useControl.get(), hideControl.get(), pickUpControl.get()}) {
        if (control && control->object().isActiveInTree() && control->box().screenRect().overlaps(*drawn)) return true;
    }
    // A little round it, so that the hand is on its way down as a mark comes up to it.
    if (!marksAround) return false;
    drawn = drawn->grown(*marksAround);
    return std::ranges::any_of(trail->marks, [&](const Ref<Object>& mark) {
        if (!mark || !mark->isActiveInTree()) return false;
        const std::optional<Rect> seen = screenRectOf(*mark, *camera);
        return seen && seen->intersection(screen).overlaps(drawn->intersection(screen));
    });
}

void PlayerManager::readInput() {
    moveDirection_ = joystick->direction();
    cameraDirection_ = touchPad->delta * Vec2(kDragUnitsAcrossPerPixel, kDragUnitsUpPerPixel);
    if (useControl->getTouchDown()) useTouchedFor = useShownFor;
    isUsePressed_ = useControl->getButtonDown();
    isHidePressed_ = hideControl->getButtonDown();
    isPickUpPressed_ = pickUpControl->getButtonDown();
}

void PlayerManager::move() {
    const float dt = Time::delta();
    if (!isMovementBlocked) {
        direction_.y = kGravity;
        controller->move(direction_ * dt);

        Vec3 way =
            maths::flat(eyeCamera->forward()) * moveDirection_.y + maths::flat(eyeCamera->right()) * moveDirection_.x;
        way.y = 0;
        way = glm::length(way) > kStillLength ? glm::normalize(way) : Vec3(0);
        direction_ = way;
        const float amount = std::min(std::abs(moveDirection_.x) + std::abs(moveDirection_.y), 1.0f);
        if (amount >= kWalking) {
            sinceFootstep_ -= dt;
            if (sinceFootstep_ <= 0 && !footsteps.empty()) {
                AudioManager::instance->playOneShot(footsteps[footstepIndex_], 1, 0);
                footstepIndex_ = (footstepIndex_ + 1) % std::ssize(footsteps);
                sinceFootstep_ = kFootstepSeconds;
            }
        }
        walk(funnelled(direction_) * walkSpeed * dt);
    }
    if (!isTurningBlocked) {
        // A look up or down of the player's own takes the view on from where it stands, the tip towards what lies
        // ahead and all: kept apart, a look a little up past level let the tip go, and the view swung up by all of it
        // at once, as a press on PICK UP that slid a little up turned into a look.
        if (cameraDirection_.y != 0 && eyeTip != 0) {
            lookAngles.x = std::clamp(lookAngles.x + eyeTip, -kMaxPitch, kMaxPitch);
            eyeTip = 0;
        }
        lookAngles.x = std::clamp(lookAngles.x - cameraDirection_.y * lookSpeed, -kMaxPitch, kMaxPitch);
        lookAngles.y += cameraDirection_.x * lookSpeed;
        if (cameraDirection_.y != 0 || touchPad->isDragging || lookAngles.x <= 0) isLevelling = false;
        if (isLevelling) lookAngles.x = maths::moveTowards(lookAngles.x, 0.0f, kLevelSpeed * dt);
        eyeTip = maths::moveTowards(eyeTip, wantedTip(), kTipSpeed * dt);
        yawPivot->setEuler(lookAngles + Vec3(eyeTip, 0, 0));
        // The view is yaw and pitch alone: no turn of the eye's own, such as the tilt of a fall, is left over in it.
        if (!cameraTurn_.isRunning()) eyeCamera->setLocalRotation(Quat());
    }
}

void PlayerManager::onControllerHit(const ControllerHit& hit) {
    // Only an upright face stops a walk: the floor met under the feet says nothing of which way to slide.
    constexpr float kUpright = 0.7f;
    if (std::abs(hit.normal.y) > kUpright) return;
    const Vec3 face = maths::normalised(maths::flat(hit.normal));
    if (!faceMet_ || glm::dot(face, walkHeading_) < glm::dot(*faceMet_, walkHeading_)) faceMet_ = face;
}

void PlayerManager::walk(Vec3 step) {
    const float wanted = glm::length(step);
    if (wanted <= 0 || !controller->isEnabled()) {
        isBlocked_ = false;
        hasSlid_ = false;
        sinceBump_ = kBumpSeconds;
        return;
    }
    const Vec3 from = object().position();
    faceMet_.reset();
    walkHeading_ = maths::normalised(maths::flat(step));
    controller->move(step);
    const auto gone = [&] { return glm::length(maths::flat(object().position() - from)); };
    if (gone() >= wanted * kBlockedShare) {
        isBlocked_ = false;
        // The way slid is kept for a stride or so of free walking: let go of at the first step that went free, as
        // one slid round a bit of a face, the next block chose afresh and slid back, to and fro.
        walkedFree_ += gone();
        if (walkedFree_ > kForgetsTheSlide) hasSlid_ = false;
        sinceBump_ = kBumpSeconds;
        return;
    }
    walkedFree_ = 0;
    // Blocked, the player slides along the face they met, the way the push leans, and out round its end where the
    // push carries past it. Pushed about straight at it, they go the way that gets them on, which is the way out of a
    // corner rather than into it: walking along a wall into a piece set square against it, a push leaning a little
    // towards the wall slid into the angle and stopped. Leaning clearly one way into a corner, they stop in it.
    const Vec3 stopped = object().position();
    constexpr float kSlideTurn = 55;
    constexpr float kSameWalk = 20;
    constexpr float kStraightAt = 15;
    if (hasSlid_ && maths::angleBetween(slidWalking_, step) > kSameWalk) hasSlid_ = false;
    float best = gone();
    Vec3 bestAt = stopped;
    // Caught on a door's post or the wall by it, heading through the doorway, they are led on into it: turned off by
    // a fixed angle, the slide went along the wall, past the doorway, or back into the post.
    bool isLedIn = false;
    if (const std::optional<Vec3> into = intoTheDoorway(step)) {
        object().setPosition(stopped);
        controller->move(*into * wanted);
        if (gone() > best + wanted * 0.1f) {
            best = gone();
            bestAt = object().position();
            isLedIn = true;
        }
    }
    if (!isLedIn && faceMet_) {
        const Vec3 heading = maths::normalised(maths::flat(step));
        const Vec3 into = -*faceMet_;
        // Positive where the push leans the way a positive turn about the vertical takes it.
        const float lean = maths::angleBetween(into, heading) * (glm::cross(into, heading).y >= 0 ? 1.0f : -1.0f);
        const float leanSide = lean >= 0 ? 1.0f : -1.0f;
        // Along the face, to one side: what a slide that way is measured by, so that drifting back off the face out of
        // a corner counts for nothing.
        const auto alongTheFace = [&](float side) { return glm::cross(Vec3(0, side, 0), into); };
        const auto slideTo = [&](float side, float length) {
            object().setPosition(stopped);
            const Vec3 turned = glm::angleAxis(glm::radians(kSlideTurn * side), Vec3(0, 1, 0)) * step;
            controller->move(turned * (length / wanted));
            return glm::dot(maths::flat(object().position() - stopped), alongTheFace(side));
        };
        // Which way to go: the way the push leans, or, pushed about straight at the face, the way that is open the
        // further, a few steps on, the lean's way where both are about as open. Pushed straight on after sliding one
        // way along this walk, they keep to it, and stop where it is blocked too, rather than go to and fro.
        float side = leanSide;
        if (std::abs(lean) < kStraightAt && hasSlid_) {
            side = slideSide_;
        } else if (std::abs(lean) < kStraightAt) {
            constexpr float kLookAhead = 1.5f;
            constexpr float kAboutAsOpen = 0.1f;
            const float leanWay = slideTo(leanSide, kLookAhead);
            const float otherWay = slideTo(-leanSide, kLookAhead);
            if (otherWay > leanWay + kAboutAsOpen) side = -leanSide;
        }
        if (slideTo(side, wanted) > wanted * 0.1f) {
            bestAt = object().position();
            slideSide_ = side;
            hasSlid_ = true;
            slidWalking_ = step;
        }
    }
    object().setPosition(bestAt);
    isBlocked_ = true;
    // Slid or not, they are told that they ran into something: a soft knock, and the view nods back off it.
    sinceBump_ += Time::delta();
    if (sinceBump_ < kBumpSeconds) return;
    sinceBump_ = 0;
    if (AudioManager::instance) AudioManager::instance->playOneShot(bumpSound, 0.6f, 0);
    if (!cameraMove_.isRunning()) {
        constexpr float kNod = 0.07f;
        constexpr float kNodSeconds = 0.25f;
        eyeCamera->setLocalPosition(Vec3(0, -kNod / 2, -kNod));
        bumpNod_.kill();
        bumpNod_ = tween::moveLocal(*eyeCamera, Vec3(0), kNodSeconds);
    }
}

float PlayerManager::wantedTip() const {
    // Led only while the view is about level, as one walks; a player who looks down themselves is led as much less,
    // and one who looks up is not held down.
    if (std::abs(lookAngles.x) > kTipLevelPitch) return 0;
    const Ref<Item> ahead = itemBefore(kTipReach, false);
    if (!ahead) return 0;
    // As the eye sees it, from where it stands: drawn back off a wall behind the body, it sees a thing before the feet
    // less steeply below it than the body does, and tipped as for the body, it stared down at the floor.
    const Vec3 to = ahead->object().position() - eyeCamera->position();
    const float below = glm::degrees(std::atan2(-to.y, glm::length(maths::flat(to))));
    return std::clamp(below - kTipKeepsBelow - std::max(lookAngles.x, 0.0f), 0.0f, kMaxTip);
}

void PlayerManager::interact() {
    sinceHideOffered_ += Time::delta();
    offerWhatIsAimedAt();
    keepHideOffered();
}

void PlayerManager::offerHide(HidingPlace& wardrobe) {
    lookingAt = wardrobe.object();
    hideControl->setText(hidingIn ? "GET OUT" : "HIDE");
    hideControl->setActive(true);
    hideOfferedFor_ = wardrobe;
    sinceHideOffered_ = 0;
    hideOfferedAt_ = maths::flatDistance(wardrobe.object().position(), object().position());
    if (isHidePressed_ && !hidingIn) {
        wardrobe.useBy(this);
        hidingIn = wardrobe;
    }
}

void PlayerManager::keepHideOffered() {
    // At the edge of its reach, as a walk passes a wardrobe or the dot grazes its side, the wardrobe is found one
    // frame and missed the next: HIDE came and went, and the line that bids the player hide swapped its words with
    // it. Once offered, it stays a moment while the player keeps near it and faces its way, unless the dot is on
    // something else.
    if (hidingIn || lookingAt || !hideOfferedFor_ || sinceHideOffered_ > kHideOfferHoldSeconds) return;
    HidingPlace& wardrobe = *hideOfferedFor_;
    const Vec3 toWardrobe = maths::flat(wardrobe.object().position() - object().position());
    const bool isStillNear = glm::length(toWardrobe) <= hideOfferedAt_ + kHideOfferSlack;
    const bool isFacingIt = maths::angleBetween(maths::flat(viewDirection()), toWardrobe) < kHideOfferFacing;
    if (!isStillNear || !isFacingIt) return;
    const float since = sinceHideOffered_;
    const float at = hideOfferedAt_;
    offerHide(wardrobe);
    // Kept, not found again: the moment runs on from when it was last found, and from where.
    sinceHideOffered_ = since;
    hideOfferedAt_ = at;
}

void PlayerManager::offerWhatIsAimedAt() {
    // From the eye, along the dot in the middle of its view; the eye stands off walls, and the reach grows by as much,
    // so that it does not shrink with it.
    const Vec3 from = eyeCamera->position();
    const float back = glm::distance(from, yawPivot->position());
    const float reach = rayLength + back;
    // A door answers from further: set deep in its wall, it looks near from where the hall lets one stop before it,
    // and one told there to walk up to it stood at it already. Once it offers OPEN it keeps offering it a little
    // further still, so that the eye settling off a wall cannot take the button away as the thumb comes down on it.
    const float doorReach = std::max(rayLength, kDoorReach) + back;
    const auto isInReach = [&](const RayHit& met) {
        if (met.distance <= reach) return true;
        const Ref<Door> door = met.object().getInParents<Door>();
        if (!door) return false;
        const bool wasOffered = useShownFor && &useShownFor->object() == &door->object();
        return met.distance <= doorReach + (wasOffered ? kDoorReachGrace : 0);
    };
    const auto isUsable = [](const RayHit& met) { return static_cast<bool>(met.object().getInParents<Usable>()); };
    const auto cast = [&](Vec3 way) {
        auto met = physics::raycast({from, way}, doorReach + kDoorReachGrace, reachLayers);
        if (met && !isInReach(*met)) met.reset();
        return met;
    };
    auto hit = cast(eyeCamera->forward());
    const Ref<Item> hitItem = hit ? hit->object().getInParents<Item>() : Ref<Item>{};
    if (!hit || (!isUsable(*hit) && !(hitItem && !hitItem->isHeld()))) {
        // Off the middle by a little, the dot on a door's edge or post, or on a wardrobe's side, still finds it: the
        // ring nearest the dot first, and in it the nearest thing met. The key needs none: near by, it is offered as
        // it lies before the feet.
        for (const float off : kAroundDegrees) {
            std::optional<RayHit> found;
            const float spread = std::tan(glm::radians(off));
            for (int ray = 0; ray < kAroundRays; ++ray) {
                const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(ray) / kAroundRays;
                const Vec3 way =
                    glm::normalize(eyeCamera->forward() +
                                   (eyeCamera->right() * std::cos(turn) + eyeCamera->up() * std::sin(turn)) * spread);
                const auto met = cast(way);
                if (met && isUsable(*met) && (!found || met->distance < found->distance)) found = met;
            }
            if (found) {
                hit = found;
                break;
            }
        }
    }
    useControl->setActive(false);
    pickUpControl->setActive(false);
    hideControl->setActive(static_cast<bool>(hidingIn));
    if (hidingIn) hideControl->setText("GET OUT");
    lookingAt = {};

    // A press does what its button showed when it was pressed.
    if (isUsePressed_ && useTouchedFor) {
        useTouchedFor->useBy(this);
        isUsePressed_ = false;
    }
    if (isUsePressed_ || !useControl->getButton()) useTouchedFor = {};
    useShownFor = {};
    Ref<Item> letGo;
    if (heldItem) {
        pickUpControl->setText("DROP");
        pickUpControl->setActive(true);
        if (isPickUpPressed_) {
            letGo = heldItem;
            dropItem();
        }
    }
    // A press that lets the player out is spent, or the same press would shut them in again at once.
    if (hidingIn && isHidePressed_) {
        hidingIn->useBy(this);
        hidingIn = {};
        isHidePressed_ = false;
        // Stepped out, the wardrobe is not offered again but as it is found.
        hideOfferedFor_ = {};
    }
    // The same press may take up another thing, but not the one let go of, which lies at the feet.
    const auto mayTake = [&](const Item& item) { return isPickUpPressed_ && letGo.get() != &item; };
    seenAfar = {};
    // Stood before a wardrobe and facing it, the player may hide, wherever on it the dot rests: the ray alone missed it
    // when it fell on the floor at its feet or on the key lying before it, and the warning had sent them there.
    const Ref<HidingPlace> faced = wardrobeFaced();
    const Ref<Usable> metUsable = hit ? hit->object().getInParents<Usable>() : Ref<Usable>{};
    const Ref<Item> metItem = hit ? hit->object().getInParents<Item>() : Ref<Item>{};
    const bool isDotOnSomething = metUsable || (metItem && !metItem->isHeld());
    // A thing lying before the feet is picked up as it is walked up to, without the view pressed down on it, where it
    // sinks out of sight under the view at arm's length.
    Ref<Item> underfoot = itemBefore();
    if (underfoot && maths::flatDistance(underfoot->object().position(), object().position()) < kItemUnderfoot)
        walkedOver = underfoot;
    if (!underfoot) underfoot = walkedPast();
    if (!underfoot) walkedOver = {};
    if (underfoot && !isDotOnSomething) {
        lookingAt = underfoot->object();
        pickUpControl->setText("PICK UP");
        pickUpControl->setActive(true);
        if (mayTake(*underfoot)) equip(*underfoot);
        return;
    }
    if (faced && !isDotOnSomething) {
        offerHide(*faced);
        return;
    }
    if (!hit) {
        // Beyond reach, what the dot is on is still known, so that the player can be told to walk up to it.
        if (const auto far = physics::raycast({from, eyeCamera->forward()}, kSightReach, reachLayers)) {
            if (const Ref<Item> item = far->object().getInParents<Item>(); item && !item->isHeld()) {
                seenAfar = item->object();
            } else if (const Ref<Door> door = far->object().getInParents<Door>();
                       door && !door->isOpen && far->distance < kDoorSightReach) {
                // Only a shut one: an open leaf passed on the way through is nothing to walk up to.
                seenAfar = door->object();
            }
        }
        return;
    }
    Object& met = hit->object();
    if (const Ref<Usable> thing = met.getInParents<Usable>()) {
        lookingAt = thing->object();
        if (const Ref<HidingPlace> wardrobe = thing->object().get<HidingPlace>()) {
            offerHide(*wardrobe);
        } else if (const Ref<Door> door = thing->object().get<Door>()) {
            const bool isLocked = !door->isOpen && !door->mayUse(this);
            useControl->setText(isLocked ? "LOCKED" : door->isOpen ? "SHUT" : "OPEN");
            useControl->showLocked(isLocked);
            useControl->setActive(true);
            useShownFor = thing;
            if (isUsePressed_) thing->useBy(this);
        }
    } else if (const Ref<Item> item = met.getInParents<Item>(); item && !item->isHeld()) {
        lookingAt = item->object();
        pickUpControl->setText("PICK UP");
        pickUpControl->setActive(true);
        if (mayTake(*item)) equip(*item);
    }
}

Vec3 PlayerManager::funnelled(Vec3 way) const {
    if (!manager_ || !manager_->houseScene || !controller) return way;
    // The turn ends a little short of where the body would meet the wall's face.
    constexpr float kOffTheFace = 0.1f;
    const float breadth = controller->radius();
    std::vector<engine::FunnelDoorway> doorways;
    for (const Ref<Usable>& thing : manager_->houseScene->usables) {
        // Shut ones too: the way out is walked up to shut, and the wall beside it stopped the one who held on at it.
        const Ref<Door> door = thing->object().get<Door>();
        if (!door) continue;
        doorways.push_back(engine::FunnelDoorway::ofFrame(door->object(), door->opening.size().x / 2,
                                                          door->opening.max.z + breadth + kOffTheFace));
    }
    return engine::funnelled(doorways, maths::flat(object().position()), way, breadth, kDoorwayFunnel);
}

std::optional<Vec3> PlayerManager::intoTheDoorway(Vec3 step) const {
    if (!manager_ || !manager_->houseScene) return std::nullopt;
    const Vec3 feet = object().position();
    const Vec3 heading = maths::normalised(maths::flat(step));
    // A step past the doorway's middle, on the far side of it from the feet.
    constexpr float kPast = 0.4f;
    std::optional<Vec3> best;
    float nearest = kDoorwayPull;
    for (const Ref<Usable>& thing : manager_->houseScene->usables) {
        const Ref<Door> door = thing->object().get<Door>();
        if (!door || !door->isOpen) continue;
        const Vec3 middle = thing->object().position();
        const float distance = maths::flatDistance(middle, feet);
        if (distance >= nearest) continue;
        Vec3 through = maths::normalised(maths::flat(thing->object().forward()));
        if (glm::dot(through, heading) < 0) through = -through;
        // Already in it or past it, or heading along the wall rather than through.
        if (glm::dot(maths::flat(middle - feet), through) <= 0 ||
            maths::angleBetween(through, heading) > kThroughTheDoorway)
            continue;
        const Vec3 towards = maths::normalised(maths::flat(middle + through * kPast - feet));
        if (maths::angleBetween(towards, heading) > kThroughTheDoorway) continue;
        nearest = distance;
        best = towards;
    }
    return best;
}

Ref<HidingPlace> PlayerManager::wardrobeFaced() const {
    if (hidingIn || !manager_ || !manager_->houseScene) return {};
    const Vec3 feet = object().position();
    const Vec3 view = maths::flat(viewDirection());
    for (const Ref<Usable>& thing : manager_->houseScene->usables) {
        const Ref<HidingPlace> wardrobe = thing->object().get<HidingPlace>();
        if (!wardrobe) continue;
        const Vec3 toIt = maths::flat(wardrobe->object().position() - feet);
        const bool isBefore = glm::dot(-toIt, maths::flat(wardrobe->object().forward())) > 0;
        if (isBefore && glm::length(toIt) <= kWardrobeReach && maths::angleBetween(view, toIt) <= kWardrobeFacing)
            return wardrobe;
    }
    return {};
}

bool PlayerManager::isPlainlyInView(Vec3 point) const {
    const Ref<Camera> camera = eyeCamera ? eyeCamera->get<Camera>() : Ref<Camera>{};
    if (!camera) return false;
    const Vec3 seen = camera->worldToScreen(point);
    const Vec2 size = engine::Screen::size();
    const Rect inside{size * kPlainlyInside, size * (1 - kPlainlyInside)};
    return seen.z > 0 && inside.contains(Vec2(seen));
}

Ref<Item> PlayerManager::itemBefore(float reach, bool orInView) const {
    if (hidingIn || !manager_ || !manager_->houseScene) return {};
    // From the feet, and from where the view is: drawn back off a wall, the eye stands behind the body, and one who
    // has walked the view over a thing stands on it as they see it, though the feet are past it.
    const Vec3 feet = object().position();
    const Vec3 seenFrom = eyeCamera ? eyeCamera->position() : feet;
    const Vec3 view = maths::flat(viewDirection());
    for (const Ref<Item>& item : manager_->houseScene->pickables) {
        if (item->isHeld() || !item->interactable) continue;
        const Vec3 toIt = maths::flat(item->object().position() - feet);
        // Under the player, it is offered only while it lies in front of the view, within its sides, where the eye
        // tipping down as it is walked up to shows it: walked past, behind and below the view, it was still offered,
        // and a press took up a key that was nowhere in the picture.
        const bool isInFront =
            maths::angleBetween(view, toIt) <= kUnderfootFacing &&
            maths::angleBetween(view, maths::flat(item->object().position() - seenFrom)) <= kUnderfootFacing;
        const bool isUnderfoot =
            isInFront && (glm::length(toIt) < kItemUnderfoot ||
                          maths::flatDistance(item->object().position(), seenFrom) < kItemUnderfoot);
        // Within reach, it is before the player while it lies near ahead, or anywhere well inside the view, as one
        // who looks down at it lying off to one side sees it.
        const bool isAhead =
            maths::angleBetween(view, toIt) <= kItemFacing || (orInView && isPlainlyInView(item->object().position()));
        if (!isUnderfoot && (glm::length(toIt) > reach || !isAhead)) continue;
        // Nothing stands between the eye and it: a shut door, or the wall of another room.
        const Vec3 eye = yawPivot->position();
        const Vec3 line = item->object().position() - eye;
        const auto met = physics::raycast({eye, maths::normalised(line)}, glm::length(line), reachLayers);
        if (!met || met->object().getInParents<Item>().get() == item.get()) return item;
    }
    return {};
}

Ref<Item> PlayerManager::walkedPast() const {
    if (!walkedOver || walkedOver->isHeld() || !walkedOver->interactable || hidingIn) return {};
    const Vec3 feet = object().position();
    const Vec3 toIt = maths::flat(walkedOver->object().position() - feet);
    const Vec3 walking = maths::flat(direction_);
    // Stepping over it, it lies beside the feet a moment before it is behind them; further ahead of the walk than
    // that, it is not being walked past.
    constexpr float kBesideTheFeet = 0.3f;
    if (glm::length(toIt) > kWalkedPastReach || glm::length(walking) <= kStillLength ||
        glm::dot(glm::normalize(walking), toIt) > kBesideTheFeet)
        return {};
    const Vec3 eye = yawPivot->position();
    const Vec3 line = walkedOver->object().position() - eye;
    const auto met = physics::raycast({eye, maths::normalised(line)}, glm::length(line), reachLayers);
    if (met && met->object().getInParents<Item>().get() != walkedOver.get()) return {};
    return walkedOver;
}

Vec3 PlayerManager::viewDirection() const {
    return yawPivot->forward();
}

void PlayerManager::moveTo(Vec3 position) {
    object().setPosition(position);
}

void PlayerManager::playCamera(Vec3 at, Vec3 turn, float seconds) {
    cameraMove_.kill();
    cameraTurn_.kill();
    if (seconds <= 0) {
        eyeCamera->setLocalPosition(at);
        eyeCamera->setLocalEuler(turn);
        return;
    }
    cameraMove_ = tween::moveLocal(*eyeCamera, at, seconds);
    cameraTurn_ = tween::rotateLocal(*eyeCamera, turn, seconds);
}

void PlayerManager::playIntro(Vec3 position) {
    moveTo(position);
    // Waking: lying back with the eye low, then sitting up. From its first frame the view shows the room, its wall
    // and window over a slant of ceiling, where one that began on the ceiling alone, steeply tipped, read as a fault.
    eyeCamera->setLocalPosition({0, -1.1f, 0});
    eyeCamera->setLocalEuler({kWakingPitch, 20, kWakingRoll});
    playCamera({0, -0.5f, 0}, {-10, -10, 5}, 4.5f);
}

void PlayerManager::resetPlayer(Vec3 position) {
    moveTo(position);
    dropItem();
    heldItem = {};
    hidingIn = {};
    walkedOver = {};
    useShownFor = useTouchedFor = {};
    joystick->reset();
    touchPad->resetTouchPad();
    yawPivot->setLocalEuler({0, 0, 0});
    playCamera({0, 0, 0}, {0, 0, 0}, 0);
    cameraWiden_.kill();
    if (const Ref<Camera> eye = eyeCamera->get<Camera>(); eye && ownFieldOfView_) eye->fieldOfView = *ownFieldOfView_;
    isMovementBlocked = isTurningBlocked = isInvincible = false;
    if (handCamera) handCamera->setEnabled(true);
    // The view's own angles carry over, but not the tip towards a thing that lay ahead in the last round: a round
    // begun looking at the floor reads as a fault.
    eyeTip = 0;
    direction_ = Vec3(0);
    controller->setEnabled(true);
}

void PlayerManager::playEnding(Vec3 position) {
    controller->setEnabled(false);
    if (handCamera) handCamera->setEnabled(false);
    moveTo(position);
    yawPivot->setLocalEuler({0, 0, 0});
    eyeCamera->setLocalPosition({0, 0, 0});
    playCamera({0, 0.3f, 2}, {-15, 0, 0}, 3);
}

void PlayerManager::hide(Vec3 position) {
    controller->setEnabled(false);
    isMovementBlocked = true;
    isInvincible = true;
    moveTo(position);
}

void PlayerManager::getOut(Vec3 position) {
    isMovementBlocked = false;
    isInvincible = false;
    moveTo(position);
    // The view stays as it looked; tipped down, it rises gently back to level of itself, unless a look is held.
    isLevelling = true;
    controller->setEnabled(true);
}

void PlayerManager::faceAlong(Vec3 direction) {
    if (glm::length(maths::flat(direction)) <= kStillLength) return;
    lookAngles.x = 0;
    lookAngles.y = glm::degrees(std::atan2(direction.x, direction.z));
    eyeTip = 0;
    yawPivot->setEuler(lookAngles);
}

void PlayerManager::equip(Item& item) {
    // Taking a thing up leaves the view where it was, the tip towards it and all, and from there it rises gently back
    // to level: let go at once, the eye jumped off the floor; left where it was, the player stared at the floor.
    lookAngles.x = std::clamp(lookAngles.x + eyeTip, -kMaxPitch, kMaxPitch);
    eyeTip = 0;
    dropItem();
    isLevelling = true;
    heldItem = item;
    // It hangs from the eye itself, which stands off walls, glides aside and nods at a bump on its own: hung from the
    // pivot and moved after the eye by a frame, it swung against the view and at times showed only as a sliver at the
    // bottom edge.
    item.object().setParent(*eyeCamera, Keep::LocalPose);
    item.pickUp(*this);
}

void PlayerManager::dropItem() {
    isLevelling = false;
    if (!heldItem) return;
    const bool wasInHand = heldItem->isHeld();
    const Vec3 lands = dropSpot();
    heldItem->drop(*this);
    // Let go of, it lands on the floor ahead, whole in the view below the dot: let fall from the hand, it dropped past
    // the eye, filled the lower corner as it went, cut by the camera, and the eye tipped far down after it.
    // It lies across the view, as it was held, its length along the wall it may lie before.
    if (wasInHand) {
        heldItem->object().setPosition(lands);
        heldItem->object().setEuler({0, lookAngles.y + kDropAcross, 0});
    }
    heldItem = {};
}

Vec3 PlayerManager::dropSpot() const {
    const Vec3 feet = object().position();
    const Vec3 ahead = maths::normalised(maths::flat(viewDirection()));
    // Where the floor shows a little below the dot, as near as a step off the toes and no further than is picked up
    // from a level view with the eye tipped only a little towards it.
    const float below = glm::radians(std::clamp(lookAngles.x + eyeTip + kDropBelowDot, 1.0f, 89.0f));
    const Vec3 eye = eyeCamera->position();
    // The eye may stand drawn back behind the body, off a wall.
    const float eyeAhead = glm::dot(ahead, maths::flat(eye - feet));
    float distance = std::clamp(eyeAhead + (eye.y - feet.y) / std::tan(below), kDropNearest, kDropFarthest);
    // Short of a wall or furniture ahead, by as much as the key is long, so that it lies whole on this side of it.
    const Vec3 knee = feet + Vec3(0, kDropHeight, 0);
    // Only what is solid: the reaches round a door's posts, there for the dot, stop nothing.
    const QueryFilter solid = QueryFilter(reachLayers).solidOnly();
    if (const auto met = physics::raycast({knee, ahead}, distance + kDropClearance, solid))
        distance = std::max(met->distance - kDropClearance, kDropClosest);
    return knee + ahead * distance;
}

bool PlayerManager::holds(const Item* itemObject) const {
    if (!itemObject) return true;
    if (!heldItem) return false;
    return heldItem->id == itemObject->id;
}

void PlayerManager::onCaught(Vec3 target) {
    controller->setEnabled(false);
    isMovementBlocked = isTurningBlocked = true;
    dropItem();
    // A start rather than a blow: the eye dips and tips only slightly as it turns to the bear, which is seen whole
    // enough to be known, not swung hard into the face of the view.
    playCamera(kCaughtFlinch, {0, 0, kCaughtTip}, kDeathTurn);
    if (const Ref<Camera> eye = eyeCamera->get<Camera>()) {
        if (!ownFieldOfView_) ownFieldOfView_ = eye->fieldOfView;
        cameraWiden_.kill();
        cameraWiden_ =
            tween::field(*eye, tween::Nothing, eye->fieldOfView, *ownFieldOfView_ * kCaughtWidening, kDeathTurn);
    }
    AudioManager::instance->playOneShot(caughtScream, 1, 0);
    tween::lookAt(*yawPivot, target, kDeathTurn);
    manager_->onLose();
}

}  // namespace funfair::houseescape
