/*
 * Lets the monsters hunt one another by looking, winding up and landing. While no bite is under
 * way, a monster searches the game's otherGuys for one inside its wedge and starts a timer; when
 * that runs out, a second, wider test picks who is eaten, and the eater grows once for each. Dying
 * takes a monster out of that shared list. The player acts only while the game is in kPlaying, a
 * wanderer only while its isActive is set.
 */
#include "games/action/imposter/ig_character.h"

#include "engine/physics/physics.h"
#include "games/action/imposter/imposter_game.h"
#include "shell/shell.h"

namespace funfair::IG {
namespace {

constexpr float kStill = 1e-10f;
constexpr float kFade = 0.1f;
constexpr float kDieFade = 1;
/// A bite takes whoever is this close, wherever it stands.
constexpr float kClose = 2;
// Added for each meal, not multiplied: ten meals take the player from scale 1.5 and reach 7 to
// scale 2.4 and reach 12.
constexpr float kPlayerGrowth = 0.09f, kPlayerReach = 0.5f;
constexpr float kWandererGrowth = 0.14f, kWandererReach = 0.65f;
constexpr float kTurnSeconds[] = {1, 3};
constexpr float kWallFeeler = 3;
const char* const kGroundLayer = "Ground";

void standOnFloor(Object& object) {
    Vec3 at = object.position();
    at.y = 0;
    object.setPosition(at);
}

void turnAnyWay(Object& object) {
    object.setEuler({0, static_cast<float>(Random::inclusive(-180, 179)), 0});
}

}  // namespace

// The angle counts to either side of forward, so 20 gives a wedge 40 degrees wide. With a reach of
// 5, a monster 4 ahead and 1 aside is in (14 degrees), while one 4 ahead and 2 aside is near
// enough but out (27 degrees).
bool IGCharacter::isInFront(const IGCharacter& other) const {
    const Vec3 towards = other.object().position() - object().position();
    return glm::length(towards) <= maxDistance && maths::angleBetween(object().forward(), towards) < angleView;
}

// Prey that slips beside or behind the biter during the wind-up is still taken at up to 2 units; 3
// units behind, it escapes.
bool IGCharacter::isInBite(const IGCharacter& other) const {
    const float distance = glm::distance(other.object().position(), object().position());
    return distance <= maxDistance && (isInFront(other) || distance <= kClose);
}

void IGCharacter::startBite() {
    eatingTriggerTimer = eatingTriggerTime;
    animatorHandle->PlayAnimation("Bite", kFade);
}

// Meant to be called each frame, bite or not, as it also empties the bar. The timer falls while
// the bar fills: 0.1 seconds into a bite of 0.5, a fifth shows.
bool IGCharacter::windBite() {
    if (eatingTriggerTimer <= 0) {
        fillImage->fillAmount = 0;
        return false;
    }
    eatingTriggerTimer -= Time::delta();
    fillImage->fillAmount = (eatingTriggerTime - eatingTriggerTimer) / eatingTriggerTime;
    if (eatingTriggerTimer > 0) return false;
    eatingTriggerTimer = 0;
    return true;
}

void IGCharacter::grow(float size, float reach) {
    object().setLocalScale(object().localScale() + Vec3(size));
    maxDistance += reach;
}

void IGPlayer::onFirstFrame() {
    moveAmount = 0;
    fillImage->fillAmount = 0;
    object().setLocalScale(kStartScale);
    maxDistance = kStartReach;
    animatorHandle->initialize();
}

void IGPlayer::onFrame() {
    if (ImposterGame::instance->gameState != ImposterGame::kPlaying) return;
    moveAmount = 0;
    if (!joystick->isPointerUp) HandleMovement();
    animatorHandle->animator->setFloat("speed", moveAmount);
    HandleCheckTarget();
    HandleEating();
}

void IGPlayer::HandleMovement() {
    const Vec2 stick = joystick->direction();
    const Vec3 direction(stick.x, 0, stick.y);
    characterController->move(direction * speed * Time::delta());
    standOnFloor(object());
    moveAmount = 1;
    // A centred stick gives no direction to face, so the monster stands and keeps its last
    // heading.
    if (maths::squaredLength(direction) < kStill) {
        moveAmount = 0;
    } else {
        object().setForward(direction);
    }
}

void IGPlayer::HandleCheckTarget() {
    const auto& guys = ImposterGame::instance->otherGuys;
    arrow->setActive(false);
    if (std::ssize(guys) > 1) {
        Ref<IGCharacter> nearest;
        float best = std::numeric_limits<float>::max();
        for (const Ref<IGCharacter>& guy : guys) {
            if (guy.get() == this) continue;
            const float distance = glm::distance(guy->object().position(), object().position());
            if (distance < best) {
                best = distance;
                nearest = guy;
            }
        }
        if (nearest) {
            arrow->setActive(true);
            const Vec3 towards = maths::flat(nearest->object().position() - object().position());
            if (maths::squaredLength(towards) > kStill) arrow->setRotation(maths::lookRotation(towards));
        }
    }
    // Starting again here would refill the timer each frame while prey stays in front, and the
    // bite would never land.
    if (eatingTriggerTimer > 0) return;
    for (const Ref<IGCharacter>& guy : guys) {
        if (!guy->object().get<IGOtherRunAround>() || !isInFront(*guy)) continue;
        startBite();
        AudioController::instance->playOneShot("Monster Bite", 1);
        return;
    }
}

void IGPlayer::HandleEating() {
    if (!windBite()) return;
    // A copy, because Die erases from otherGuys and would break a loop running over it. Each meal
    // lengthens the reach at once for those later in the copy: after one meal at reach 7, another
    // monster 7.3 straight ahead is taken too.
    const std::vector<Ref<IGCharacter>> guys = ImposterGame::instance->otherGuys;
    for (const Ref<IGCharacter>& guy : guys) {
        if (!guy || !guy->object().get<IGOtherRunAround>() || !isInBite(*guy)) continue;
        guy->Die();
        OnGrowUp();
    }
}

void IGPlayer::OnGrowUp() {
    grow(kPlayerGrowth, kPlayerReach);
}

void IGPlayer::Die() {
    if (reachMark) reachMark->setActive(false);
    animatorHandle->PlayAnimation("Die", kFade);
    ImposterGame::instance->OnOtherGuyDie(*this);
    ImposterGame::instance->OnDead();
}

void IGPlayer::TriggerDie() {
    animatorHandle->PlayAnimation("Die", kFade);
}

void IGOtherRunAround::onCreate() {
    const int shown = Random::below(0, std::ssize(iGAnimators));
    for (int i = 0; i < std::ssize(iGAnimators); ++i) iGAnimators[i]->object().setActive(i == shown);
    animatorHandle = iGAnimators[shown];
    isActive = false;
    animatorHandle->initialize();
    moveAmount = 0;
}

void IGOtherRunAround::initialize(ImposterGame& ig) {
    manager = ig;
}

void IGOtherRunAround::onFrame() {
    if (!isActive) return;
    // It neither walks nor turns during the wind-up, so prey can still step out of the wedge.
    if (eatingTriggerTimer <= 0) {
        HandleRefresh();
        HandleMoveAround();
    }
    HandleCheckTarget();
    HandleEating();
}

// The timer starts at 0, so the first active frame turns the monster at once; after that, 1 to 3
// seconds pass between these turns. A negative value set from outside would stop them.
void IGOtherRunAround::HandleRefresh() {
    if (refreshTime < 0) return;
    refreshTime -= Time::delta();
    if (refreshTime > 0) return;
    refreshTime = Random::range(kTurnSeconds[0], kTurnSeconds[1]);
    HandleRotate();
}

void IGOtherRunAround::HandleRotate() {
    turnAnyWay(object());
}

void IGOtherRunAround::HandleMoveAround() {
    const Vec3 eye = object().position() + axis::up;
    // The new heading is random and may face the wall again, in which case the next frame turns
    // once more. The step below already follows the new heading.
    if (physics::raycast({eye, object().forward()}, kWallFeeler, LayerMask{kGroundLayer})) HandleRotate();
    characterController->move(object().forward() * speed * Time::delta());
    standOnFloor(object());
    moveAmount = 1;
    animatorHandle->animator->setFloat("speed", 1);
}

void IGOtherRunAround::HandleCheckTarget() {
    if (eatingTriggerTimer > 0) return;
    for (const Ref<IGCharacter>& guy : manager->otherGuys) {
        if (guy.get() == this || !isInFront(*guy)) continue;
        startBite();
        return;
    }
}

void IGOtherRunAround::HandleEating() {
    if (!windBite()) return;
    const std::vector<Ref<IGCharacter>> guys = manager->otherGuys;
    for (const Ref<IGCharacter>& guy : guys) {
        if (!guy || guy.get() == this || !isInBite(*guy)) continue;
        guy->Die();
        OnGrowUp();
    }
}

void IGOtherRunAround::OnGrowUp() {
    grow(kWandererGrowth, kWandererReach);
}

// Clearing isActive also drops a bite of its own still winding, so of two monsters biting each
// other the first to land wins. The game is told last, with this one already out of play, as that
// call may end the level.
void IGOtherRunAround::Die() {
    isActive = false;
    animatorHandle->PlayAnimation("Die", kDieFade);
    characterController->setEnabled(false);
    fillImage->object().parent()->setActive(false);
    if (reachMark) reachMark->setActive(false);
    manager->OnOtherGuyDie(*this);
}

}  // namespace funfair::IG
