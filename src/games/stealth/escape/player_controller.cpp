#include "games/stealth/escape/player_controller.h"

#include "engine/input/input.h"
#include "foundation/device/game_helper.h"
#include "games/stealth/escape/enemy.h"
#include "games/stealth/escape/keys.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/thang_may.h"
#include "shell/shell.h"

namespace funfair::Escape {
namespace {

constexpr float kFade = 0.1f;
constexpr float kWalkInSeconds = 3;
constexpr float kFireworksDelay = 2;
constexpr float kLookSeconds = 0.3f;

}  // namespace

void PlayerController::Initalize(MapController& mapController) {
    manager = mapController;
    rb = object().get<CharacterController>();
    m_punchTime = 0;
    isDead = isWin = false;
    charObj->setActive(true);
    animator = charObj->getInChildren<Animator>();
    hit->object().setActive(false);
    GameHost::instance->secondChance = {this, &PlayerController::onSecondChance};
    isSecondChance = true;
}

void PlayerController::Run(float xDirection, float zDirection) {
    if (rb && !isDead && !isWin) {
        const float step = speed * Time::delta();
        rb->move({xDirection * step, -step, zDirection * step});
        if (xDirection != 0 || zDirection != 0) {
            animator->setFloat("speed", 1);
            charObj->setLocalEuler({0, glm::degrees(std::atan2(xDirection, zDirection)), 0});
        } else {
            animator->setFloat("speed", 0);
        }
    }
    if (isDead || isWin) return;
    bite();
    debugKeys();
}

void PlayerController::bite() {
    if (m_punchTime > 0) {
        m_punchTime -= Time::delta();
        return;
    }
    const Vec3 here = object().position();
    for (const Ref<Enemy>& enemy : manager->enemies) {
        if (!enemy || enemy->isDie || enemy->isChasing) continue;
        if (glm::distance(enemy->object().position(), here) > attackRange) continue;
        animator->crossFade(fmt::format("Bite{}", Random::inclusive(1, 2)), kFade);
        m_punchTime = punchTime;
        return;
    }
}

void PlayerController::debugKeys() {
    if (Input::wasKeyPressed("n")) {
        Keys::Level.set(level + 1);
        isWin = true;
        onCompleteGame();
    } else if (Input::wasKeyPressed("b")) {
        Keys::Level.set(level - 1);
        isDead = true;
        GameHost::instance->onLoseGame(isSecondChance);
    }
}

void PlayerController::SendDamage() {
    const Vec3 here = object().position();
    for (const Ref<Enemy>& enemy : manager->enemies) {
        if (!enemy || enemy->isDie) continue;
        if (glm::distance(enemy->object().position(), here) > attackRange) continue;
        enemy->GoDie();
        return;
    }
}

void PlayerAnimator::PlaySound() {
    AudioController::instance->playOneShot("Slash", 1);
}

void PlayerController::Death(bool isEndTime) {
    if (isDead || isWin) return;
    panelDeath->setActive(true);
    isDead = true;
    hit->object().setActive(true);
    hit->play();
    animator->crossFade("Die", kFade);
    AudioController::instance->playOneShot("die", 1);
    losing_.stop();
    losing_ = run(OnLose(isEndTime));
}

Routine PlayerController::OnLose(bool isEndTime) {
    ShellUi::instance->hideHome();
    co_await seconds(1);
    GameHost::instance->onLoseGame(isSecondChance && !isEndTime);
}

void PlayerController::onSecondChance() {
    animator->rebind();
    reviving_.stop();
    reviving_ = run(OnRevive());
}

Routine PlayerController::OnRevive() {
    isRevive = true;
    isDead = false;
    // There is one revive a level, so a death under the shield offers none.
    isSecondChance = false;
    shield->setActive(true);
    panelDeath->setActive(false);
    hit->object().setActive(false);
    ShellUi::instance->homeBtn->object().setActive(true);
    co_await seconds(kShieldSeconds);
    isRevive = false;
    shield->setActive(false);
}

void PlayerController::CameraShake() {
    tween::shakePosition(*cameraa, 0.5f, {.strength = Vec3(1), .perSecond = 10, .fadeOut = true});
}

void PlayerController::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("thangMay") || isDead || isWin) return;
    const Ref<ThangMay> thangMay = other.object().get<ThangMay>();
    if (!thangMay) return;
    AudioController::instance->stopAll();
    if (GameHelper::checkLevelXaDu()) AudioController::instance->playOneShot("brumbleVantor", 1);
    Victory02(*thangMay);
    if (level <= levelmax) Keys::Level.set(level + 1);
}

void PlayerController::Victory02(ThangMay& thangMay) {
    if (isWin) return;
    isWin = true;
    std::vector<Vec3> path;
    for (const Ref<Object>& point : thangMay.paths) path.push_back(point->position());
    delay_.stop();
    delay_ = run(IEDelay(kFireworksDelay, {this, [] { ShellUi::instance->fxFireWork->setActive(true); }}));
    animator->setFloat("speed", 1);
    const Vec3 first = path.empty() ? object().position() : path.front();
    const Ref<ThangMay> lift = thangMay;
    tween::follow(object(), path, kWalkInSeconds,
                  {.onWaypoint = {this,
                                  [this, path, first](int i) {
                                      if (i >= static_cast<int>(path.size())) return;
                                      if (i == 0 && glm::distance(object().position(), first) <= 3) return;
                                      tween::lookAtLevel(*charObj, path[i], kLookSeconds);
                                  }}})
        .ease(Ease::Linear)
        .onComplete({this, [this, lift] { walkedIn(lift); }});
}

void PlayerController::walkedIn(Ref<ThangMay> thangMay) {
    tween::rotateLocal(*charObj, {0, 180, 0}, 1);
    animator->setFloat("speed", 0);
    if (!thangMay) return onCompleteGame();
    thangMay->CloseTheDoor();
    // The camera stays behind to watch the car rise.
    cameraa->parent()->setParent(manager->object());
    object().setParent(thangMay->thang);
    onCompleteGame();
}

Routine PlayerController::IEDelay(float time, Callback<> callBack) {
    co_await seconds(time);
    if (callBack) callBack();
}

void PlayerController::onCompleteGame() {
    ShellUi::instance->hideHome();
    GameHost::instance->onCompleteGame();
}

void PlayerInput::onFirstFrame() {
    playerCtrl = object().get<PlayerController>();
    active = false;
    btnStart->onClick.add(this, &PlayerInput::onStart);
}

void PlayerInput::onFrame() {
    if (Input::isHeld() && active) {
        xDir = joystick->horizontal();
        zDir = joystick->vertical();
    } else {
        xDir = zDir = 0;
    }
    playerCtrl->Run(xDir, zDir);
}

void CheckTrap::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("trap") || playerCtroll->isDead || playerCtroll->isRevive) return;
    playerCtroll->Death(false);
}

}  // namespace funfair::Escape
