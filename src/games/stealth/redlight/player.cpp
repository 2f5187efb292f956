#include "games/stealth/redlight/player.h"

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/level_manager.h"
#include "games/stealth/redlight/screens.h"

namespace funfair::redlight {
namespace {

constexpr float kReach = 0.55f;
constexpr float kFeelerSpread = 0.25f;
constexpr float kShieldBreakSeconds = 3;
/// While a used shield breaks, its bubble blinks, so that the runner is seen to have lost it before it bursts.
constexpr float kShieldBlinkSeconds = 0.15f;
/// How long the player runs into an obstacle without steering before the hint shows how to get round it.
constexpr float kBlockedHintSeconds = 0.3f;
/// Held up: getting on, forward or sideways, at less than this share of its speed. A runner that slides slowly along
/// an obstacle under a thumb that drifts a little to the side, or that the obstacle's edge slows, is held up as much
/// as one stopped dead, where only a dead stop without steering counted and a runner eased along a barrel for a whole
/// green was told nothing.
constexpr float kHeldUp = 0.5f;
/// How long a bump's squash lasts.
constexpr float kBumpSeconds = 0.3f;
constexpr Vec3 kBumpSquash{0.16f, -0.14f, 0.16f};
/// Where a bump's burst comes when nothing that the runner's feelers find holds it up: at its brow, a little ahead.
constexpr Vec3 kBumpAt{0, 1.3f, 0.1f};
/// Where a bump looks for what holds the runner up when its feelers met nothing: the body is wider than their spread,
/// and meets an obstacle's edge beside them.
constexpr float kBodyReach = 0.9f;
constexpr float kBodySpread = 0.45f;
/// The bump's word goes this long after the runner stops pushing.
constexpr float kBumpWordSeconds = 0.6f;
constexpr Vec3 kBumpWordPunch{0.35f, 0.35f, 0.35f};
/// How long the obstacle met lights up at a bump, and how white it turns.
constexpr float kLitSeconds = 0.6f;
constexpr float kLitFlash = 0.9f;
/// The jolt of a hit, harder than a bump's, and over by the time the lose panel comes.
constexpr Vec3 kHitSquash{0.4f, -0.35f, 0.4f};
constexpr float kHitSeconds = 0.28f;
/// Where the doll's gaze meets the runner: its chest, where the cork lands.
constexpr float kGazeAtHeight = 0.5f;
/// How far short of the line the runner is told it still has a step to take: a stride or two, where its body already
/// stands over the band.
constexpr float kLastStepReach = 2.5f;
/// Where a roll that would leave the field is aimed instead.
constexpr float kInsideEdge = 17;

}  // namespace

void Player::onCreate() {
    startPoint_ = object().position();
    markerY_ = marker->localPosition().y;
}

void Player::onLateFrame() {
    // Again late, since the light turns green by a delayed call, often in a frame with no physics step, where the
    // words it ends stood on under GREEN LIGHT.
    showStepWords();
    fadeLitBlocker();
    // Across the lane, whichever way the runner turns, as the rows of obstacles lie.
    levelLine->setRotation(Quat(1, 0, 0, 0));
    // Late, once the clips have posed the head for this frame.
    const float lift = model().toLocal(crown->position()).y - crownHeight;
    marker->setLocalPosition({0, markerY_ + lift, 0});
    markerRing->setLocalPosition({0, -markerY_ - lift, 0});
    // Follows the runner down as it falls.
    if (gaze->object().isActive()) aimGaze();
}

void Player::aimGaze() {
    gaze->points = {LevelManager::instance->doll->eyes->position(), object().position() + axis::up * kGazeAtHeight};
}

void Player::reset() {
    object().setPosition(startPoint_);
    showVariant(Random::below(0, std::ssize(characters)));
    runSpeed = difficulty().playerSpeed;
    nameTag->setActive(true);
    revive();
}

void Player::revive() {
    isMoving = isComplete = false;
    bumpWordLeft_ = 0;
    bumpWord->setActive(false);
    caughtWord->setActive(false);
    gaze->object().setActive(false);
    currentSpeed_ = runSpeed;
    standUp();
}

void Player::onPhysicsStep() {
    if (bumpWordLeft_ > 0 && (bumpWordLeft_ -= Time::physicsStep()) <= 0) bumpWord->setActive(false);
    if (!LevelLife::instance->isPlaying() || isDown) {
        halt();
        joystick->reset();
    } else if (isComplete) {
        rollOut();
    } else {
        Input::isHeld() ? runOn() : rest();
    }
    showStepWords();
}

void Player::showStepWords() {
    const float short_ = kFinishZ - object().position().z;
    const bool isRacing = LevelLife::instance->isPlaying() && !isDown && !isComplete;
    // Told to step while the doll looks, a player would move on red: the word waits for green. Nor is it said while
    // the plate warns that the doll is turning, where it asked for the step that gets the runner shot.
    const bool isGreen = !LevelManager::instance->isLooking;
    const bool isSafe = isGreen && Screens::instance->timer->isSafeToMove();
    lastStepWord->setActive(isRacing && isSafe && short_ >= 0 && short_ < kLastStepReach);
    const bool isInvisible = playerState == PlayerState::Invisible;
    stillWord->setActive(isRacing && !isGreen && !isMoving && !isInvisible);
    invisibleWord->setActive(isRacing && !isGreen && isInvisible);
}

void Player::runOn() {
    Screens::instance->showHint(false);
    nameTag->setActive(false);
    Vec3 targetDirection(joystick->horizontal(), 0, 1);
    const float x = object().position().x;
    if (std::abs(x) > kFieldHalfWidth && targetDirection.x * x > 0) targetDirection.x = 0;
    runAlong(targetDirection, currentSpeed_);
    blockerAt_ = obstacleFelt(targetDirection * Vec3(1, 1, kReach), {.length = kReach, .spread = kFeelerSpread});
    if (blockerAt_) {
        targetDirection.z = 0;
        body->setVelocity(targetDirection * currentSpeed_);
    }
    noteBlocked();

    isComplete = isOverTheLine();
    isMoving = !isComplete;
    if (!isComplete) return;
    Screens::instance->showFinished();
    bumpWord->setActive(false);
    rollDirection_ = {targetDirection.x, 0, 1};
    rollEndZ_ = Random::range(-1, 0);
    roll();
}

void Player::noteBlocked() {
    const Vec3 here = object().position() * Vec3(1, 0, 1);
    const float gone = glm::distance(here, std::exchange(lastAt_, here));
    const bool isHeldUp = gone < kHeldUp * currentSpeed_ * Time::physicsStep();
    if (bumpBeat_.step(isHeldUp, Time::physicsStep())) bump();
    if (!isHeldUp) {
        Screens::instance->showSteerHint(false);
        return;
    }
    // It stays while the runner keeps pushing, and beats at each bump.
    if (bumpWord->isActive()) bumpWordLeft_ = kBumpWordSeconds;
    // Told to drag while the doll looks, or is about to, a player would move on red: the hint waits for a safe green.
    if (bumpBeat_.heldFor() >= kBlockedHintSeconds)
        Screens::instance->showSteerHint(Screens::instance->timer->isSafeToMove());
}

void Player::bump() {
    tween::punchScale(model(), kBumpSquash, kBumpSeconds);
    // On what holds the runner up, at the height of its brow, so that a barrel met by the runner's side is seen to be
    // what blocks; short of the runner's face when it meets nothing that its feelers find.
    const Vec3 brow = object().position() + kBumpAt;
    if (!blockerAt_) blockerAt_ = obstacleFelt(axis::forward, {.length = kBodyReach, .spread = kBodySpread});
    bumpFx->object().setPosition(blockerAt_ ? Vec3(blockerAt_->point.x, brow.y, blockerAt_->point.z) : brow);
    if (blockerAt_) lightUp(blockerAt_->object());
    bumpFx->play();
    // Over the puff, at the height of the YOU tag, clear over the marker's arrow, which shows through everything.
    const Vec3 puff = bumpFx->object().position();
    bumpWord->setPosition({puff.x, nameTag->position().y, puff.z});
    bumpWord->setActive(true);
    bumpWord->setLocalScale(Vec3(1));
    tween::punchScale(*bumpWord, kBumpWordPunch, kBumpSeconds);
    bumpWordLeft_ = kBumpWordSeconds;
}

void Player::lightUp(Object& blocker) {
    if (litBlocker_.get() != &blocker) {
        litFor_ = 0;
        fadeLitBlocker();
        litBlocker_ = blocker;
    }
    litFor_ = kLitSeconds;
}

void Player::fadeLitBlocker() {
    if (!litBlocker_) return;
    litFor_ = std::max(0.0f, litFor_ - Time::delta());
    for (const auto& renderer : litBlocker_->getAllInChildren<MeshRenderer>()) {
        renderer->ownMaterial().flash = kLitFlash * litFor_ / kLitSeconds;
    }
}

void Player::rest() {
    lastAt_ = object().position() * Vec3(1, 0, 1);
    standIdle();
    isMoving = false;
    currentSpeed_ = runSpeed;
    joystick->reset();
}

void Player::rollOut() {
    const Vec3 here = object().position();
    if (here.z > rollEndZ_) {
        source->play();
        dance();
        GameManager::instance->win();
        return;
    }
    Vec3 goal = here + rollDirection_;
    if (std::abs(goal.x) > kFieldHalfWidth) goal.x = std::copysign(kInsideEdge, goal.x);
    body->setVelocity((goal - here) * runSpeed);
}

std::string Player::nextIdleState() {
    const int last = lastIdle_;
    while (lastIdle_ == last) lastIdle_ = Random::inclusive(1, 4);
    return fmt::format("Idle_{}", lastIdle_);
}

void Player::die(bool isEndTime) {
    if (isDown || isComplete) return;
    if (!isEndTime) {
        if (playerState == PlayerState::Shield) run(dropShield());
        if (playerState == PlayerState::ShieldBreaking || playerState == PlayerState::Invisible) return;
    }
    if (!isEndTime) {
        Screens::instance->showMovedOnRed();
        caughtWord->setActive(true);
        gaze->object().setActive(true);
        aimGaze();
    }
    isMoving = false;
    bumpWord->setActive(false);
    fallDead();
    hitFx->play();
    tween::punchScale(model(), kHitSquash, kHitSeconds);
    GameManager::instance->lose();
}

Routine Player::dropShield() {
    playerState = PlayerState::ShieldBreaking;
    Screens::instance->showShield(true, true);
    const int blinks = static_cast<int>(kShieldBreakSeconds / kShieldBlinkSeconds);
    for (int blink = 0; blink < blinks; ++blink) {
        co_await seconds(kShieldBlinkSeconds);
        shield->setActive(blink % 2 == 1);
    }
    playerState = PlayerState::None;
    shield->setActive(false);
    explosionShield->play();
    Screens::instance->showShield(false, false);
}

void Player::takeBooster(PlayerState skill) {
    playerState = skill;
    if (skill == PlayerState::Speed) {
        runSpeed *= 2;
        speedFx->setActive(true);
        Screens::instance->showLasting(skill);
    } else if (skill == PlayerState::Shield) {
        shield->setActive(true);
        Screens::instance->showShield(true, false);
    } else if (skill == PlayerState::Invisible) {
        Screens::instance->showLasting(skill);
        // The marker at the feet stays as it is, bright over the ghost, which would otherwise be lost in the crowd.
        const Object& marker = *object().findBelow("Marker");
        for (const auto& renderer : object().getAllInChildren<MeshRenderer>()) {
            if (renderer->object().isWithin(marker)) continue;
            Material ghost = invisibleMaterial;
            ghost.texture = renderer->shownMaterial().texture;
            renderer->material = makeMaterial(ghost);
        }
    }
}

}  // namespace funfair::redlight
