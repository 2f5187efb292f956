/*
 * Flies the thrown paper, knocks up the lying one and decides who acts next. launch runs on the
 * thrown paper; bounce, the flip test and the telling run on the other one, so there `character`
 * is the one thrown at and `other->character` the thrower. With physics, forces move both papers
 * and a contact triggers the bounce; without it, tweens carry the flight and the bounce, and the
 * landing turn is drawn at random. Both ways arm the test before checkFlip, whose result gives the
 * thrower a slap or passes the turn.
 */
#include "games/action/paper_flip/paper.h"

#include "engine/physics/physics.h"
#include "games/action/paper_flip/duellist.h"
#include "games/action/paper_flip/flip_paper.h"
#include "games/action/paper_flip/pointer.h"
#include "shell/sound/audio_manager.h"

namespace funfair::paper_flip {
namespace {

constexpr float kHitForce = 250;
constexpr float kMissForce = 100;
constexpr float kHitTestSeconds = 2;
constexpr float kMissTestSeconds = 1.5f;
constexpr float kNearHeight = 1.5f;
constexpr float kNearJumpSeconds = 0.5f;
constexpr float kNearTurnSeconds = 0.6f;
constexpr float kFarHeight = 0.6f;
constexpr float kFarJumpSeconds = 0.3f;
constexpr float kRayLength = 10;

/// The ray of a throw at `aim` meets a paper.
bool liesUnder(const Object& aim) {
    const auto hit = physics::raycast({aim.position(), aim.forward()}, kRayLength);
    return hit && hit->object().hasTag("Paper");
}

}  // namespace

void Paper::onEnable() {
    if (!paperBody) paperBody = object().get<Rigidbody>();
    reportsContact = isFlipTestArmed = false;
}

bool Paper::usesPhysics() const {
    return FlipPaper::instance->throwsByPhysics;
}

void Paper::launch(const Pointer& pointer) {
    if (usesPhysics()) {
        reportsContact = true;
        paperBody->setKinematic(false);
        push = maths::normalised(pointer.object().position() - object().position());
        paperBody->addForce(push * kLaunchForce);
        return;
    }
    // A Ref for the callback, which runs 0.2 seconds later, after launch has returned.
    const Ref<const Pointer> aim = pointer;
    tween::moveLocal(object(), pointer.object().localPosition(), kFlightSeconds)
        .ease(Ease::Linear)
        .onComplete({this, [this, aim] {
                         reportsContact = false;
                         paperBody->setKinematic(false);
                         const Vec3 p = aim->object().position();
                         // The thrown paper is driven outward from the world's origin, and the
                         // lower bound prevents a division by zero there. At p = (0.3, 0, 0.4) the
                         // length is 0.5 and the force (90, 150, 120).
                         const float length = std::max(glm::length(p), 1e-4f);
                         paperBody->addForce({p.x / length * kOutForce, kOutForce, p.z / length * kOutForce});
                         push = {p.x / length, 1, p.z / length};
                         other->bounce(aim->object(), false);
                     }});
}

void Paper::onCollisionEnter(const Collision& contact) {
    if (!reportsContact) return;
    const Object& hit = contact.other.object();
    const bool onTarget = hit.hasTag("Paper");
    if (!onTarget && !hit.hasTag("Ground")) return;
    // Cleared before the bounce, so that later contacts of the same throw do not knock the other
    // paper up again. A contact with neither tag leaves it set.
    reportsContact = false;
    other->bounce(object(), onTarget);
}

void Paper::bounce(const Object& hitter, bool onTarget) {
    wasDeadOn = false;
    FlipPaper::instance->audio->playOneShot("paper_collider");
    usesPhysics() ? bounceByPhysics(hitter.position(), onTarget) : bounceByTween(hitter);
}

void Paper::bounceByPhysics(Vec3 from, bool onTarget) {
    // Armed here too, so that the test after a bounce by physics gives the next turn to someone.
    isFlipTestArmed = true;
    if (onTarget) {
        const Vec3 away = maths::normalised(maths::flat(object().position() - from));
        push = {away.x, 1, away.z};
        paperBody->addForce({push.x * kHitForce, kHitForce, push.z * kHitForce});
        return checkFlip(kHitTestSeconds);
    }
    push = axis::up;
    paperBody->addForce(axis::up * kMissForce);
    checkFlip(kMissTestSeconds);
}

void Paper::bounceByTween(const Object& hitter) {
    if (glm::distance(object().position(), hitter.position()) >= kNear) {
        push = axis::up;
        tween::move(object(), push * kFarHeight, kFarJumpSeconds)
            .ease(Ease::Linear)
            .onComplete({this, [this] {
                             isFlipTestArmed = true;
                             tellThrow();
                             checkFlip(kMissTestSeconds);
                         }});
        return;
    }
    // Asked before the tweens start, while the paper still lies where it was thrown at.
    wasDeadOn = liesUnder(hitter);
    turnedAxis = Random::inclusive(0, 1);
    // A fresh turn for each axis that turns, drawn in the order x, y, z.
    const auto turn = [this] {
        // With a difficulty of 20 a dead-on turn is drawn from 160 to 200, wider than the 170 to
        // 190 that liesFlipped accepts, so a z turn of 165 comes to no flip. A near miss turns
        // less than a right angle.
        return wasDeadOn ? Random::range(180.0f - difficulty, 180.0f + difficulty) : Random::range(10.0f, 89.0f);
    };
    landingTurn.x = turnedAxis == 1 ? turn() : 0;
    landingTurn.y = turn();
    landingTurn.z = turnedAxis == 0 ? turn() : 0;
    push = {hitter.position().x, kNearHeight, hitter.position().z};
    tween::move(object(), push, kNearJumpSeconds).ease(Ease::Linear);
    // The turn lasts 0.1 seconds longer than the move, so its end is taken as the landing.
    tween::rotateLocal(object(), landingTurn, kNearTurnSeconds).ease(Ease::Linear).onComplete({this, [this] {
                                                                                                   isFlipTestArmed =
                                                                                                       true;
                                                                                                   settle();
                                                                                                   checkFlip(
                                                                                                       kHitTestSeconds);
                                                                                               }});
}

bool Paper::isDeadOn(const Object& aim) const {
    // The same two conditions as in bounceByTween; they must change together, or the ring would
    // promise what the throw does not do.
    return glm::distance(object().position(), aim.position()) < kNear && liesUnder(aim);
}

bool Paper::liesFlipped() const {
    // The absolute value lets a turn of 185 count whether it is read as 185 or as -175. Both
    // bounds are excluded.
    const float z = std::abs(object().localEuler().z);
    return z > kFlippedFrom && z < kFlippedTo;
}

void Paper::settle() {
    // Only a dead-on throw can flip; every other one lands face up. A dead-on one that the test will not count falls
    // back face up too: left upside down and a little askew, it looked flipped to the eye while it did not count.
    const bool flipped = liesFlipped();
    // Told before the tween changes the rotation that liesFlipped reads. A z of 174 is then laid
    // at 180 and one of 164 at 0, with the heading kept.
    tellThrow();
    const float heading = object().localEuler().y;
    tween::rotateLocal(object(), {0, heading, flipped ? 180.0f : 0.0f}, kSettleSeconds).ease(Ease::OutQuad);
}

void Paper::tellThrow() const {
    DuelScreens::instance->showThrow(*other->character, liesFlipped(), wasDeadOn);
}

void Paper::checkFlip(float delay) {
    run(flipTest(delay));
}

Routine Paper::flipTest(float delay) {
    co_await seconds(delay);
    // The first test to finish its wait disarms the paper, so another one still waiting ends here
    // and the turn is decided once.
    if (!isFlipTestArmed) co_return;
    isFlipTestArmed = false;
    const bool flipped = liesFlipped();
    // A paper bounced by physics may still roll until now; one moved by tweens was told of as it came down.
    if (usesPhysics()) tellThrow();
    if (flipped) {
        other->character->slapTurn();
    } else {
        character->takeTurn();
    }
}

}  // namespace funfair::paper_flip
