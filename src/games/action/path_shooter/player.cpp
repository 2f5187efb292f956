#include "games/action/path_shooter/player.h"

#include "engine/input/input.h"
#include "games/action/path_shooter/data_manager.h"
#include "games/action/path_shooter/game_manager.h"
#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/path_script.h"
#include "games/action/path_shooter/screen_in_game.h"
#include "games/action/path_shooter/ui_manager.h"
#include "shell/shell.h"
#include "shell/util/walking.h"

namespace funfair::VanTorTab {
namespace {

/// The share of the way that the view turns towards the next point in each frame of a run.
constexpr float kTurnShare = 0.1f;
/// Nearer than this, squared, the player is on a point of the shooting path.
constexpr float kArrived = 1e-10f;
constexpr float kFinalTurnSeconds = 0.3f;
constexpr float kShootingPathSpeed = 7;
constexpr float kShootingPathBackSpeed = 5;

}  // namespace

void VT_Player::initialize(VantorTabGameManager& gameManager) {
    isActive = hasPathShot = die = false;
    gameManager.onStartGame.add(this, [this] {
        isActive = true;
        readView();
    });
    readView();
    gameManager.onResetGame.add(this, &VT_Player::ResetLevel);
    DataManager::onUpLvDamge.add(this, &VT_Player::UpLvDamge);
    DataManager::onUpLvNumberBullets.add(this, &VT_Player::UplvTotalBullet);
    DataManager::onUpLvReload.add(this, &VT_Player::UplvReloadTime);
    DataManager::onUpLvTimesShots.add(this, &VT_Player::UplvTimeShoot);
    gunScript->initialize(*this);
}

void VT_Player::ResetLevel() {
    isActive = true;
    die = false;
    VantorTabUIManager::instance->GetScreen<ScreenInGame>()->touchPad->resetTouchPad();
    gunScript->object().setActive(true);
    gunScript->setInfo();
}

void VT_Player::onFrame() {
    if (!isActive || !VantorTabGameManager::isPlaying()) return;
    const TouchPad& pad = *VantorTabUIManager::instance->GetScreen<ScreenInGame>()->touchPad;
    if (pad.isDragging) RotateView(pad.delta);
    if (hasPath) runPath();
    if (hasPathShot) runShootingPath();
}

void VT_Player::RotateView(Vec2 delta) {
    directionRotation.x -= delta.y * lookSpeed;
    directionRotation.y += delta.x * lookSpeed;
    object().setEuler(directionRotation);
}

void VT_Player::runPath() {
    Object& point = *path[indexPath];
    const Ref<PathScript> mark = point.get<PathScript>();
    if (mark && !mark->active) {
        mark->active = true;
        mark->SetAnimPlayer();
    }
    const bool arrived = runTowards(object(), point.position(), speed * Time::delta(), kTurnShare);
    readView();
    if (!arrived) return;
    AudioController::instance->stopSound();
    if (mark) {
        AudioController::instance->playOneShot("footstep_dirt_walk_run_09");
        AudioController::instance->playOneShot("hitDamage");
    }
    if (++indexPath == std::ssize(path)) endPath();
}

void VT_Player::endPath() {
    const Vec3 ahead = path.back()->forward();
    tween::rotate(object(), maths::eulerAngles(maths::lookRotation(ahead)), kFinalTurnSeconds)
        .onComplete({this, [this] { readView(); }});
    hasPath = false;
    AudioController::instance->stopSound();
    setHandsBool("Run", false);
    onComplete();
}

void VT_Player::runShootingPath() {
    const bool backwards = typeMove == 1;
    const float pace = backwards ? kShootingPathBackSpeed : kShootingPathSpeed;
    const Vec3 to = path[indexPath]->position();
    object().setPosition(maths::moveTowards(object().position(), to, pace * Time::delta()));
    if (maths::squaredLength(object().position() - to) >= kArrived) return;
    indexPath += backwards ? -1 : 1;
    if (indexPath < 0 || indexPath >= std::ssize(path)) hasPathShot = false;
}

void VT_Player::MovePath(std::vector<Ref<Object>> points, Callback<> complete) {
    hasPath = true;
    hasPathShot = false;
    path = std::move(points);
    onComplete = std::move(complete);
    indexPath = 0;
    setHandsBool("Run", true);
}

void VT_Player::Die() {
    if (!VantorTabGameManager::isPlaying()) return;
    for (const auto& effect : bloodDieFxs) {
        effect->play();
        AudioController::instance->playOneShot(fmt::format("bum{}", Random::inclusive(1, 2)), 0.8f);
    }
    die = true;
    AudioController::instance->playOneShot("die", 2);
    gunScript->object().setActive(false);
    VantorTabGameManager::instance->OnLose();
}

void VT_Player::Air() {
    setHandsFloat("IntRun", 1);
}

void VT_Player::Ground() {
    AudioController::instance->playOneShot("Run", 0.6f);
    setHandsFloat("IntRun", 0);
}

void VT_Player::setHandsBool(std::string_view name, bool value) {
    gunScript->handAnimator->setBool(name, value);
    gunScript->gunAnimator->setBool(name, value);
}

void VT_Player::setHandsFloat(std::string_view name, float value) {
    gunScript->handAnimator->setFloat(name, value);
    gunScript->gunAnimator->setFloat(name, value);
}

void VT_Player::UpLvDamge(float plus) {
    if (!gunScript->bullet) return;
    BulletSettings& bullet = *gunScript->bullet;
    bullet.damgeBouns = plus / 100 * bullet.damge;
}

void VT_Player::UplvTotalBullet(float plus) {
    gunScript->bulletPlus = plus / 100 * gunScript->bulletsIHave;
}

void VT_Player::UplvReloadTime(float plus) {
    gunScript->reloadTimePlus = plus / 100;
}

void VT_Player::UplvTimeShoot(float plus) {
    gunScript->reduceTime = plus / 100 * gunScript->roundsPerSecond;
}

}  // namespace funfair::VanTorTab
