/*
 * Runs the hunt between the player's monster and the wanderers. In a frame of play a monster
 * moves, looks through the game's `monsters` for one in front of it, and winds its bite; when the
 * bite lands, those it takes die and the eater grows. `biteLeft` ties these steps together: above
 * 0 it keeps a second bite from starting, and the frame that brings it down to 0 is the one that
 * eats. The player acts only while the level is playing, a wanderer only while `isWandering` is
 * set, and both report their own death to the game.
 */
#include "games/action/imposter/monsters.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/motion.h"
#include "games/action/imposter/imposter.h"
#include "shell/shell.h"

namespace funfair::imposter {
namespace {

// Compared with squared lengths, so a length under 0.00001 counts as none.
constexpr float kStill = 1e-10f;
constexpr float kFade = 0.1f;
constexpr float kDieFade = 1;
/// A bite takes whoever is this close, wherever it stands.
constexpr float kClose = 2;
// Added at each meal, not multiplied: the player's first takes its scale from 1.5 to 1.59 and its
// reach from 7 to 7.5.
constexpr float kPlayerGrowth = 0.09f, kPlayerReach = 0.5f;
constexpr float kWandererGrowth = 0.14f, kWandererReach = 0.65f;
constexpr float kTurnSeconds[] = {1, 3};
constexpr float kWallFeeler = 3;
const char* const kGroundLayer = "Ground";
/// An eaten wanderer lies this long, then sinks this deep into the floor over this long and goes: a newcomer sees that
/// it is done with, and nothing stands where it fell.
constexpr float kLieSeconds = 1;
constexpr float kSinkDepth = 2.5f;
constexpr float kSinkSeconds = 0.8f;
/// While a bite winds up, the ground that it takes flashes a deeper shade this often: the bar over a monster's head is
/// small, and a newcomer watches the ground round the player.
constexpr float kFlashSeconds = 0.16f;
constexpr Colour kBitingTint{1, 0.3f, 0.25f};

// The floor is at y 0. Called after each move, so that no change of height from the controller
// lasts.
void standOnFloor(Object& object) {
    Vec3 at = object.position();
    at.y = 0;
    object.setPosition(at);
}

// Whole degrees; 180 is left out because it is the same heading as -180.
void turnAnyWay(Object& object) {
    object.setEuler({0, static_cast<float>(Random::inclusive(-180, 179)), 0});
}

}  // namespace

bool Monster::isInFront(const Monster& other) const {
    const Vec3 towards = other.object().position() - object().position();
    return glm::length(towards) <= reach && maths::angleBetween(object().forward(), towards) < biteHalfAngle;
}

// Closeness stands in for facing, not for reach: with a reach of 5, a monster right behind is
// taken at 1.5 but not at 3.
bool Monster::isInBite(const Monster& other) const {
    const float distance = glm::distance(other.object().position(), object().position());
    return distance <= reach && (isInFront(other) || distance <= kClose);
}

void Monster::startBite() {
    biteLeft = biteSeconds;
    model->play("Bite", kFade);
}

// Returns true once for each bite, since the next call finds `biteLeft` at 0 and only clears the
// bar and the flash. With a wind-up of 0.5 and 0.2 left, the bar stands at 0.6.
bool Monster::windBite() {
    if (biteLeft <= 0) {
        biteBar->fillAmount = 0;
        flashReach(false);
        return false;
    }
    biteLeft -= Time::delta();
    biteBar->fillAmount = (biteSeconds - biteLeft) / biteSeconds;
    // Deep in the lower half of each 0.16 s: 0.5 left gives a remainder of 0.02, which is deep,
    // and 0.45 gives 0.13, which is not. The test for time left drops the flash in the frame that
    // lands.
    flashReach(biteLeft > 0 && std::fmod(biteLeft, kFlashSeconds) < kFlashSeconds / 2);
    if (biteLeft > 0) return false;
    biteLeft = 0;
    return true;
}

void Monster::flashReach(bool isDeep) {
    if (!reachMark) return;
    if (const Ref<MeshRenderer> look = reachMark->get<MeshRenderer>()) look->tint = isDeep ? kBitingTint : Colour{};
}

void Monster::grow(float size, float moreReach) {
    object().setLocalScale(object().localScale() + Vec3(size));
    reach += moreReach;
}

void PlayerMonster::onFirstFrame() {
    moveAmount = 0;
    biteBar->fillAmount = 0;
    object().setLocalScale(kStartScale);
    reach = kStartReach;
    model->initialize();
}

// The order matters: walking sets `moveAmount` before the animator reads it, and a bite started by
// the look begins to wind in the same frame. A bite does not stop the player from walking.
void PlayerMonster::onFrame() {
    if (!LevelLife::instance->isPlaying()) return;
    moveAmount = 0;
    if (!joystick->isPointerUp) walk();
    model->animator->setFloat("speed", moveAmount);
    lookForPrey();
    eat();
}

// The stick's length scales the step, so a half push walks at half speed. A centred stick has no
// heading, so the monster keeps the one it had.
void PlayerMonster::walk() {
    const Vec2 stick = joystick->direction();
    const Vec3 direction(stick.x, 0, stick.y);
    characterController->move(direction * speed * Time::delta());
    standOnFloor(object());
    moveAmount = 1;
    if (maths::squaredLength(direction) < kStill) {
        moveAmount = 0;
    } else {
        object().setForward(direction);
    }
}

// Points the arrow at the nearest other monster, whichever way the player faces, then starts a
// bite if a wanderer is in front. The list holds the player too, hence the need for more than one
// entry.
void PlayerMonster::lookForPrey() {
    const auto& guys = ImposterGame::instance->monsters;
    arrow->setActive(false);
    if (std::ssize(guys) > 1) {
        Ref<Monster> nearest;
        float best = std::numeric_limits<float>::max();
        for (const Ref<Monster>& guy : guys) {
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
            // A monster straight above or below leaves no flat direction to turn to, so the arrow
            // keeps its rotation.
            if (maths::squaredLength(towards) > kStill) arrow->setRotation(maths::lookRotation(towards));
        }
    }
    if (biteLeft > 0) return;
    for (const Ref<Monster>& guy : guys) {
        if (!guy->object().get<Wanderer>() || !isInFront(*guy)) continue;
        startBite();
        AudioController::instance->playOneShot("Monster Bite", 1);
        return;
    }
}

void PlayerMonster::eat() {
    if (!windBite()) return;
    // A copy, because `die` calls into the game in the middle of the loop, and a change to
    // `monsters` there would break an iteration over the list itself.
    const std::vector<Ref<Monster>> guys = ImposterGame::instance->monsters;
    for (const Ref<Monster>& guy : guys) {
        if (!guy || !guy->object().get<Wanderer>() || !isInBite(*guy)) continue;
        guy->die();
        // Once for each monster taken, so one bite can grow the player several times. The longer
        // reach already counts for those later in the list.
        growAfterMeal();
    }
}

void PlayerMonster::growAfterMeal() {
    grow(kPlayerGrowth, kPlayerReach);
}

void PlayerMonster::die() {
    if (reachMark) reachMark->setActive(false);
    model->play("Die", kFade);
    ImposterGame::instance->onMonsterEaten(*this);
    ImposterGame::instance->onPlayerEaten();
}

void PlayerMonster::playDeath() {
    model->play("Die", kFade);
}

// Shows one model at random and drives only that one, so `models` must not be empty. The wanderer
// stands still until `isWandering` is set from outside.
void Wanderer::onCreate() {
    const int shown = Random::below(0, std::ssize(models));
    for (int i = 0; i < std::ssize(models); ++i) models[i]->object().setActive(i == shown);
    model = models[shown];
    isWandering = false;
    model->initialize();
    moveAmount = 0;
}

void Wanderer::initialize(ImposterGame& ig) {
    game = ig;
}

// A wanderer stands still while its bite winds up, which gives its prey time to step out of reach.
void Wanderer::onFrame() {
    if (!isWandering) return;
    if (biteLeft <= 0) {
        refresh();
        wander();
    }
    lookForPrey();
    eat();
}

// The timer starts at 0, so the first call turns at once and then draws a wait of 1 to 3 seconds.
// A timer set below 0 beforehand switches timed turns off.
void Wanderer::refresh() {
    if (turnLeft < 0) return;
    turnLeft -= Time::delta();
    if (turnLeft > 0) return;
    turnLeft = Random::range(kTurnSeconds[0], kTurnSeconds[1]);
    turn();
}

void Wanderer::turn() {
    turnAnyWay(object());
}

// Feels for a wall from one unit above its position, so that the ray does not start in the floor.
// The new heading is tested in the next frame, not in this one.
void Wanderer::wander() {
    const Vec3 eye = object().position() + axis::up;
    if (physics::raycast({eye, object().forward()}, kWallFeeler, LayerMask{kGroundLayer})) turn();
    characterController->move(object().forward() * speed * Time::delta());
    standOnFloor(object());
    moveAmount = 1;
    model->animator->setFloat("speed", 1);
}

void Wanderer::lookForPrey() {
    if (biteLeft > 0) return;
    for (const Ref<Monster>& guy : game->monsters) {
        if (guy.get() == this || !isInFront(*guy)) continue;
        startBite();
        return;
    }
}

// Unlike the player's bite, this one takes any monster but itself, so wanderers eat each other as
// well as the player.
void Wanderer::eat() {
    if (!windBite()) return;
    const std::vector<Ref<Monster>> guys = game->monsters;
    for (const Ref<Monster>& guy : guys) {
        if (!guy || guy.get() == this || !isInBite(*guy)) continue;
        guy->die();
        growAfterMeal();
    }
}

void Wanderer::growAfterMeal() {
    grow(kWandererGrowth, kWandererReach);
}

// Clearing `isWandering` first stops `onFrame`, so a bite that it had under way never lands. The
// controller goes off so that the body no longer blocks others or holds back the sinking.
void Wanderer::die() {
    isWandering = false;
    model->play("Die", kDieFade);
    characterController->setEnabled(false);
    biteBar->object().parent()->setActive(false);
    if (reachMark) reachMark->setActive(false);
    // The object goes inactive about 1.8 s after the bite, 1 s lying and 0.8 s sinking, but the
    // game hears of the death at once.
    tween::moveY(object(), -kSinkDepth, kSinkSeconds)
        .delay(kLieSeconds)
        .ease(Ease::InQuad)
        .onComplete({this, [this] { object().setActive(false); }});
    game->onMonsterEaten(*this);
}

}  // namespace funfair::imposter
