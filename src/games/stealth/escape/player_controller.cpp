#include "games/stealth/escape/player_controller.h"

#include "engine/input/input.h"
#include "foundation/device/game_helper.h"
#include "games/stealth/escape/guard.h"
#include "games/stealth/escape/keys.h"
#include "games/stealth/escape/lift.h"
#include "games/stealth/escape/map_controller.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::escape {
namespace {

constexpr float kFade = 0.1f;
constexpr float kWalkInSeconds = 3;
constexpr float kFireworksDelay = 2;
constexpr float kLookSeconds = 0.3f;
/// The bite's clip: the teeth meet at the impact, and the figure is back at the player's feet by its end.
constexpr float kBiteImpact = 0.42f;
constexpr float kBiteSeconds = 0.7f;
/// The dash stops this far short of the guard, so that the teeth meet it rather than the figure stepping into it.
constexpr float kBiteStandOff = 1.1f;
/// How far a bitten guard is thrown back, and how fast.
constexpr float kKnockBack = 1.2f;
constexpr float kKnockBackSeconds = 0.25f;

}  // namespace

void PlayerController::initialize(MapController& mapController) {
    manager = mapController;
    controller = object().get<CharacterController>();
    biteCooldown = 0;
    isDead = isWin = false;
    model->setActive(true);
    animator = model->getInChildren<Animator>();
    hit->object().setActive(false);
    GameHost::instance->secondChance = {this, &PlayerController::onSecondChance};
}

void PlayerController::walk(float xDirection, float zDirection) {
    if (controller && !isDead && !isWin) {
        const float step = speed * Time::delta();
        controller->move({xDirection * step, -step, zDirection * step});
        if (xDirection != 0 || zDirection != 0) {
            animator->setFloat("speed", 1);
            model->setLocalEuler({0, glm::degrees(std::atan2(xDirection, zDirection)), 0});
        } else {
            animator->setFloat("speed", 0);
        }
    }
    if (isDead || isWin) return;
    bite();
    debugKeys();
}

void PlayerController::bite() {
    if (biteCooldown > 0) {
        biteCooldown -= Time::delta();
        return;
    }
    const Vec3 here = object().position();
    for (const Ref<Guard>& enemy : manager->guards) {
        if (!enemy || enemy->isDead || enemy->isChasing) continue;
        if (glm::distance(enemy->object().position(), here) > attackRange) continue;
        animator->crossFade(fmt::format("Bite{}", Random::inclusive(1, 2)), kFade);
        biteCooldown = biteSeconds;
        lunging_.stop();
        lunging_ = run(lunge(enemy));
        return;
    }
}

void PlayerController::debugKeys() {
    if (Input::wasKeyPressed("n")) {
        Keys::level.set(level + 1);
        isWin = true;
        onCompleteGame();
    } else if (Input::wasKeyPressed("b")) {
        Keys::level.set(level - 1);
        isDead = true;
        GameHost::instance->onLoseGame(!LevelLife::instance->hadSecondChance());
    }
}

// The bite is automatic and reaches six units, so without the dash a guard would seem to faint on its own.
Routine PlayerController::lunge(Ref<Guard> guard) {
    const Vec3 here = object().position();
    const Vec3 way = maths::flat(guard->object().position() - here);
    const float reach = std::max(glm::length(way) - kBiteStandOff, 0.0f);
    const Vec3 direction = glm::length(way) > 0.0001f ? glm::normalize(way) : model->forward();
    for (float elapsed = 0; elapsed < kBiteSeconds && !isDead && !isWin; elapsed += Time::delta()) {
        // Out fast to the impact, then back to the feet.
        const float out = elapsed < kBiteImpact
                              ? eased(Ease::OutQuad, elapsed / kBiteImpact)
                              : 1 - eased(Ease::InOutQuad, (elapsed - kBiteImpact) / (kBiteSeconds - kBiteImpact));
        // The model turns with the stick; the figure inside it faces the guard whatever way the model looks.
        const Quat unturn = glm::inverse(model->rotation());
        figure->setLocalPosition(unturn * (direction * reach * out));
        figure->setLocalRotation(unturn * maths::lookRotation(direction));
        co_await nextFrame();
    }
    figure->setLocalPosition(Vec3(0));
    figure->setLocalRotation(Quat(1, 0, 0, 0));
}

void PlayerController::landBite() {
    const Vec3 here = object().position();
    for (const Ref<Guard>& enemy : manager->guards) {
        if (!enemy || enemy->isDead) continue;
        if (glm::distance(enemy->object().position(), here) > attackRange) continue;
        enemy->die();
        if (!enemy->isDead) return;
        // Thrown back the way the bite came from, with a snap of teeth where it was bitten.
        Object& bitten = enemy->object();
        const Vec3 way = maths::flat(bitten.position() - here);
        const Vec3 away = glm::length(way) > 0.0001f ? glm::normalize(way) : bitten.forward() * -1.0f;
        if (biteMark) {
            biteMark->object().setPosition(bitten.position() - away * 0.5f + Vec3(0, 1.2f, 0));
            biteMark->play();
        }
        tween::move(bitten, bitten.position() + away * kKnockBack, kKnockBackSeconds).ease(Ease::OutQuad);
        return;
    }
}

void PlayerAnimator::playSound() {
    AudioController::instance->playOneShot("Slash", 1);
}

void PlayerController::die(bool isEndTime) {
    if (!LevelLife::instance->decide()) return;
    if (deathCause) deathCause->text = isEndTime ? timeUpText : caughtText;
    deathPanel->setActive(true);
    isDead = true;
    hit->object().setActive(true);
    hit->play();
    animator->crossFade("Die", kFade);
    AudioController::instance->playOneShot("die", 1);
    losing_.stop();
    losing_ = run(lose(isEndTime));
}

Routine PlayerController::lose(bool isEndTime) {
    ShellUi::instance->hideHome();
    co_await seconds(1);
    // There is one revive a level, so a death under the shield offers none.
    GameHost::instance->onLoseGame(!LevelLife::instance->hadSecondChance() && !isEndTime);
}

void PlayerController::onSecondChance() {
    animator->rebind();
    reviving_.stop();
    reviving_ = run(revive());
}

Routine PlayerController::revive() {
    isRevive = true;
    isDead = false;
    shield->setActive(true);
    deathPanel->setActive(false);
    hit->object().setActive(false);
    ShellUi::instance->homeButton->object().setActive(true);
    co_await seconds(kShieldSeconds);
    isRevive = false;
    shield->setActive(false);
}

void PlayerController::shakeCamera() {
    tween::shakePosition(*camera, 0.5f, {.strength = Vec3(1), .perSecond = 10, .fadeOut = true});
}

void PlayerController::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("thangMay") || !LevelLife::instance->isPlaying()) return;
    const Ref<Lift> lift = other.object().get<Lift>();
    if (!lift) return;
    AudioController::instance->stopAll();
    if (GameHelper::showsOptionalContent()) AudioController::instance->playOneShot("brumbleVantor", 1);
    rideLift(*lift);
    if (level <= lastLevel) Keys::level.set(level + 1);
}

void PlayerController::rideLift(Lift& reached) {
    if (!LevelLife::instance->decide()) return;
    isWin = true;
    std::vector<Vec3> path;
    for (const Ref<Object>& point : reached.route) path.push_back(point->position());
    after(kFireworksDelay, [] { ShellUi::instance->fxFireWork->setActive(true); });
    animator->setFloat("speed", 1);
    const Vec3 first = path.empty() ? object().position() : path.front();
    const Ref<Lift> lift = reached;
    tween::follow(object(), path, kWalkInSeconds,
                  {.onWaypoint = {this,
                                  [this, path, first](int i) {
                                      if (i >= static_cast<int>(path.size())) return;
                                      if (i == 0 && glm::distance(object().position(), first) <= 3) return;
                                      tween::lookAtLevel(*model, path[i], kLookSeconds);
                                  }}})
        .ease(Ease::Linear)
        .onComplete({this, [this, lift] { walkedIn(lift); }});
}

void PlayerController::walkedIn(Ref<Lift> lift) {
    tween::rotateLocal(*model, {0, 180, 0}, 1);
    animator->setFloat("speed", 0);
    if (!lift) return onCompleteGame();
    lift->closeDoors();
    // The camera stays behind to watch the car rise.
    camera->parent()->setParent(manager->object());
    object().setParent(lift->car);
    onCompleteGame();
}

void PlayerController::onCompleteGame() {
    ShellUi::instance->hideHome();
    GameHost::instance->onCompleteGame();
}

void PlayerInput::onFirstFrame() {
    player = object().get<PlayerController>();
    isStarted = false;
    startArea->pressed.add(this, [this](const ui::Pointer&) { onStart(); });
}

void PlayerInput::onFrame() {
    if (Input::isHeld() && isStarted) {
        xDirection = joystick->horizontal();
        zDirection = joystick->vertical();
    } else {
        xDirection = zDirection = 0;
    }
    player->walk(xDirection, zDirection);
}

void CheckTrap::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("trap") || player->isDead || player->isRevive) return;
    player->die(false);
}

}  // namespace funfair::escape
