/*
 * Moves the first-person player and applies upgrade effects to the gun. In each frame of play,
 * onFrame turns the view by the drag and then advances a run or a shooting path, which share
 * `path` and `pathIndex`. A run begins in runAlong, goes from point to point in runPath and
 * finishes in endPath, which calls the completion callback. directionRotation is a copy of the
 * object's angles, so it must be read again whenever something other than a drag turns the object.
 */
#include "games/action/path_shooter/player.h"

#include "engine/input/input.h"
#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/path_mark.h"
#include "games/action/path_shooter/path_shooter.h"
#include "games/action/path_shooter/play_screen.h"
#include "games/action/path_shooter/saved_upgrades.h"
#include "shell/shell.h"
#include "shell/util/walking.h"

namespace funfair::path_shooter {
namespace {

/// The share of the way that the view turns towards the next point in each frame of a run.
constexpr float kTurnShare = 0.1f;
/// Nearer than this, squared, the player is on a point of the shooting path.
constexpr float kArrived = 1e-10f;
// The turn at the end of a run; endPath does not wait for it before calling onComplete.
constexpr float kFinalTurnSeconds = 0.3f;
constexpr float kShootingPathSpeed = 7;
constexpr float kShootingPathBackSpeed = 5;

}  // namespace

void Player::initialize(PathShooterGame& game) {
    isAwake = hasShootingPath = die = false;
    game.onStartGame.add(this, [this] {
        isAwake = true;
        // Read again at the start, so that the first drag does not undo a turn made since set-up.
        readView();
    });
    readView();
    game.onResetGame.add(this, &Player::resetLevel);
    SavedUpgrades::onDamageRaised.add(this, &Player::raiseDamage);
    SavedUpgrades::onMagazineRaised.add(this, &Player::raiseMagazine);
    SavedUpgrades::onReloadRaised.add(this, &Player::raiseReload);
    SavedUpgrades::onFireRateRaised.add(this, &Player::raiseFireRate);
    gun->initialize(*this);
}

void Player::resetLevel() {
    isAwake = true;
    die = false;
    Hud::instance->findScreen<PlayScreen>()->touchPad->resetTouchPad();
    gun->object().setActive(true);
    gun->setInfo();
}

void Player::onFrame() {
    // isAwake alone would not hold the player still outside play, since resetLevel already sets
    // it.
    if (!isAwake || !LevelLife::instance->isPlaying()) return;
    const TouchPad& pad = *Hud::instance->findScreen<PlayScreen>()->touchPad;
    if (pad.isDragging) turnView(pad.delta);
    if (isOnPath) runPath();
    if (hasShootingPath) runShootingPath();
}

void Player::turnView(Vec2 delta) {
    // Screen x turns about the y axis and screen y about the x axis. At the default lookSpeed, 100
    // pixels across add 15 degrees.
    directionRotation.x -= delta.y * lookSpeed;
    directionRotation.y += delta.x * lookSpeed;
    object().setEuler(directionRotation);
}

void Player::runPath() {
    Object& point = *path[pathIndex];
    const Ref<PathMark> mark = point.get<PathMark>();
    // runPath comes here in every frame, but the flag lets each mark set the pose once, in the
    // first frame that makes for it.
    if (mark && !mark->active) {
        mark->active = true;
        mark->poseThePlayer();
    }
    const bool arrived = runTowards(object(), point.position(), speed * Time::delta(), kTurnShare);
    // runTowards has turned the object directly. Without this, the next drag would throw the view
    // back to the old angles.
    readView();
    if (!arrived) return;
    AudioController::instance->stopSound();
    if (mark) {
        AudioController::instance->playOneShot("footstep_dirt_walk_run_09");
        AudioController::instance->playOneShot("hitDamage");
    }
    // With three points, the third arrival makes the index 3 and ends the run. The path must hold
    // at least one point, since it is read before this test.
    if (++pathIndex == std::ssize(path)) endPath();
}

void Player::endPath() {
    const Vec3 ahead = path.back()->forward();
    tween::rotate(object(), maths::eulerAngles(maths::lookRotation(ahead)), kFinalTurnSeconds)
        .onComplete({this, [this] { readView(); }});
    // Cleared before onComplete(), because the callback may call runAlong, and a later reset would
    // cancel that new run.
    isOnPath = false;
    AudioController::instance->stopSound();
    setHandsBool("Run", false);
    onComplete();
}

void Player::runShootingPath() {
    const bool backwards = moveKind == 1;
    const float pace = backwards ? kShootingPathBackSpeed : kShootingPathSpeed;
    const Vec3 to = path[pathIndex]->position();
    object().setPosition(maths::moveTowards(object().position(), to, pace * Time::delta()));
    // The comparison is between squares, so 1e-10 means a distance of 0.00001 units: the player
    // has to be practically on the point.
    if (maths::squaredLength(object().position() - to) >= kArrived) return;
    // Backwards from index 2 the player visits 2, 1 and 0, and -1 ends the path; forwards it ends
    // at the path's size.
    pathIndex += backwards ? -1 : 1;
    if (pathIndex < 0 || pathIndex >= std::ssize(path)) hasShootingPath = false;
}

void Player::runAlong(std::vector<Ref<Object>> points, Callback<> complete) {
    isOnPath = true;
    // Both kinds of movement step the same index through the same path, so a run has to switch the
    // shooting path off.
    hasShootingPath = false;
    path = std::move(points);
    onComplete = std::move(complete);
    pathIndex = 0;
    setHandsBool("Run", true);
}

void Player::getCaught() {
    // Being caught counts only during play, so an enemy that gets near before or after it has no
    // effect.
    if (!LevelLife::instance->isPlaying()) return;
    for (const auto& effect : deathFxs) {
        effect->play();
        // Each effect draws its own sound, bum1 or bum2.
        AudioController::instance->playOneShot(fmt::format("bum{}", Random::inclusive(1, 2)), 0.8f);
    }
    die = true;
    AudioController::instance->playOneShot("die", 2);
    gun->object().setActive(false);
    PathShooterGame::instance->onLose();
}

void Player::poseForAir() {
    setHandsFloat("IntRun", 1);
}

void Player::poseForGround() {
    AudioController::instance->playOneShot("Run", 0.6f);
    setHandsFloat("IntRun", 0);
}

// The hands and the gun have separate animators, and both get the same value so that they move
// together.
void Player::setHandsBool(std::string_view name, bool value) {
    gun->handAnimator->setBool(name, value);
    gun->gunAnimator->setBool(name, value);
}

void Player::setHandsFloat(std::string_view name, float value) {
    gun->handAnimator->setFloat(name, value);
    gun->gunAnimator->setFloat(name, value);
}

void Player::raiseDamage(float plus) {
    if (!gun->bullet) return;
    BulletSettings& bullet = *gun->bullet;
    // Set from the base damage, not added to the last bonus, so repeated upgrades do not compound.
    // With damage 50, a `plus` of 20 gives a bonus of 10.
    bullet.damageBonus = plus / 100 * bullet.damage;
}

void Player::raiseMagazine(float plus) {
    gun->extraBullets = plus / 100 * gun->magazineSize;
}

void Player::raiseReload(float plus) {
    // Kept as a fraction, 30 percent as 0.3, while the other upgrades are stored as amounts of
    // their base value.
    gun->reloadSpeedUp = plus / 100;
}

void Player::raiseFireRate(float plus) {
    // The amount taken off the base interval: 10 percent of an interval of 0.5 is 0.05.
    gun->intervalCut = plus / 100 * gun->shotInterval;
}

}  // namespace funfair::path_shooter
