#include "games/stealth/escape/player_controller.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/device/game_helper.h"
#include "games/stealth/escape/guard.h"
#include "games/stealth/escape/keys.h"
#include "games/stealth/escape/lift.h"
#include "games/stealth/escape/map_controller.h"
#include "games/stealth/escape/traps.h"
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
/// The figure leans at most this far at the guard, under a body length, so that it stays under the player's hand; the
/// reach streak spans the rest of the way.
constexpr float kLean = 0.7f;
/// The streak leaves from the figure's mouth and stops this far short of the guard's middle.
constexpr float kMouthHeight = 1.1f;
constexpr float kReachStandOff = 0.3f;
/// How far a bitten guard is thrown back, and how fast; it stops this far short of a wall.
constexpr float kKnockBack = 1.2f;
constexpr float kKnockBackSeconds = 0.25f;
constexpr float kGuardRadius = 0.5f;
/// A fallen guard lies this far back from where it stood.
constexpr float kBodyLength = 2;
/// A guard that stood further than this off the player's way falls straight to that side.
constexpr float kThrowAside = 0.05f;
/// How quickly the camera's rig follows the middle of the map, per unit the player walks.
constexpr float kCameraFollowRate = 4.0f / 6;
/// How far the player may walk across the screen, over the floor, before the view follows; how quickly the view comes
/// back about the player, per unit walked; and a step longer than this in a frame is a jump, not a walk.
constexpr float kViewLagAside = 1.6f;
constexpr float kViewLagReturnRate = 5.0f / 6;
constexpr float kViewLagJump = 0.5f;
/// How far a walk it takes, per second, to settle the view after a jump, while the player has not walked since.
constexpr float kSettleSpeed = 6;
/// How quickly it drifts towards a guard that sees the player and would leave the frame.
constexpr float kWatcherFollowRate = 2.5f;
/// A guard shows well inside the frame while its feet and head stand this far inside the sides and the bottom, and
/// below the clock.
constexpr float kFrameSide = 0.1f;
constexpr float kFrameBottom = 0.12f;
constexpr float kFrameTop = 0.85f;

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
    if (isWin) return;
    frameView();
    if (isDead) return;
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

void PlayerController::frameView() {
    if (!manager || !manager->currentMap || !camera || !camera->parent()) return;
    Object& rig = *camera->parent();
    if (rig.parent() != object()) return;
    const Vec3 at = rig.localPosition();
    // The rig only ever slides across the map, at the height and the distance behind the player that the play view
    // settled at, so that fixed things keep their size on the screen and distances read the same all the way up the
    // map. Up and down the map it keeps with the player exactly: one that let the player get ahead and then caught up,
    // that stopped following short of the lift, or that drifted towards a guard, stood nearer or further from the
    // player as it went, and the figure, the traps and the guards about it grew and shrank as in a zoom.
    // While a guard strikes, or else one's cone fills on the player, the rig holds still as long as that guard shows
    // well inside the frame, and only when it would leave the frame does it drift gently across towards half way to
    // it, so that the player sees who has seen them.
    const Vec3 feet = maths::flat(object().position());
    const bool isFirst = !lastFeet_;
    const Vec3 moved = lastFeet_ ? feet - *lastFeet_ : Vec3(0);
    lastFeet_ = feet;
    if (const Ref<Object> watcher = striker_ ? striker_ : nearestWatcher()) {
        viewLag_ = 0;
        if (isWellInFrame(watcher->position())) return;
        const float wanted = (watcher->position().x - object().position().x) * 0.5f;
        const float follow = 1 - std::exp(-kWatcherFollowRate * Time::delta());
        rig.setLocalPosition(Vec3(at.x + (wanted - at.x) * follow, 0, 0));
        return;
    }
    const float middle = manager->currentMap->position().x;
    const float wanted = (middle - object().position().x) * cameraPull;
    // Across the map the view stays where it was as a walk begins, until the player has gone a little way across the
    // screen, and follows from there, so that how fast the player goes can be judged; once the player has walked, it
    // comes back about the player only as the player walks on: a view that slid on after the thumb lifted moved the
    // floor under a player who stood still. A jump, not a walk, such as a revive's or the start's, moves it at once,
    // and from there it settles in time until the player walks.
    const bool jumped = isFirst || glm::length(moved) > kViewLagJump;
    const float walked = jumped ? 0 : glm::length(moved);
    if (jumped) isSettling_ = true;
    if (walked > 0) isSettling_ = false;
    const float travel = isSettling_ ? kSettleSpeed * Time::delta() : walked;
    const float follow = 1 - std::exp(-kCameraFollowRate * travel);
    const float base = at.x - viewLag_;
    viewLag_ = jumped ? 0 : viewLag_ - moved.x;
    viewLag_ = std::clamp(viewLag_ * std::exp(-kViewLagReturnRate * travel), -kViewLagAside, kViewLagAside);
    rig.setLocalPosition(Vec3(base + (wanted - base) * follow + viewLag_, 0, 0));
}

bool PlayerController::isWellInFrame(Vec3 place) const {
    const Ref<Camera> eye = camera ? camera->get<Camera>() : nullptr;
    if (!eye) return true;
    for (const float height : {0.0f, 2.0f}) {
        const Vec3 seen = eye->worldToViewport(place + Vec3(0, height, 0));
        if (seen.z <= 0 || seen.x < kFrameSide || seen.x > 1 - kFrameSide || seen.y < kFrameBottom ||
            seen.y > kFrameTop) {
            return false;
        }
    }
    return true;
}

Ref<Object> PlayerController::nearestWatcher() const {
    Ref<Object> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Guard>& guard : manager->guards) {
        if (!guard || guard->isDead || !guard->isDetected) continue;
        const float apart = maths::flatDistance(guard->object().position(), object().position());
        if (apart < best) {
            best = apart;
            nearest = guard->object();
        }
    }
    return nearest;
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

// The bite is automatic and reaches six units, so without the lean and the streak a guard would seem to faint on its
// own. The player keeps walking meanwhile: only the figure inside the model leans, and it eases back.
Routine PlayerController::lunge(Ref<Guard> guard) {
    const Vec3 here = object().position();
    const Vec3 way = maths::flat(guard->object().position() - here);
    const float apart = glm::length(way);
    const Vec3 direction = apart > 0.0001f ? way / apart : model->forward();
    const float lean = std::min(kLean, apart * 0.5f);
    const float streak = std::max(apart - kReachStandOff, 0.1f);
    if (reach) {
        reach->setActive(true);
        reach->setRotation(maths::lookRotation(direction));
    }
    for (float elapsed = 0; elapsed < kBiteSeconds && !isDead && !isWin; elapsed += Time::delta()) {
        // Out fast to the impact, then eased back to the feet.
        const float out = elapsed < kBiteImpact
                              ? eased(Ease::OutBack, elapsed / kBiteImpact)
                              : 1 - eased(Ease::InOutSine, (elapsed - kBiteImpact) / (kBiteSeconds - kBiteImpact));
        // The model turns with the stick; the figure inside it faces the guard whatever way the model looks.
        const Quat unturn = glm::inverse(model->rotation());
        figure->setLocalPosition(unturn * (direction * lean * out));
        figure->setLocalRotation(unturn * maths::lookRotation(direction));
        if (reach) {
            // It shoots out ahead of the lean and is drawn back in as the figure returns.
            const float length = streak * std::clamp(out, 0.0f, 1.0f);
            reach->setPosition(object().position() + Vec3(0, kMouthHeight, 0));
            reach->setLocalScale({1, 1, std::max(length, 0.01f)});
        }
        co_await nextFrame();
    }
    if (reach) reach->setActive(false);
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
        const Vec3 back = glm::length(way) > 0.0001f ? glm::normalize(way) : bitten.forward() * -1.0f;
        if (biteMark) {
            biteMark->object().setPosition(bitten.position() - back * 0.5f + Vec3(0, 1.2f, 0));
            biteMark->play();
        }
        // Short of any wall or hedge behind it, so that it falls in the open rather than into the scenery.
        const auto roomTowards = [&](Vec3 direction) {
            const float most = kKnockBack + kBodyLength;
            const auto wall = physics::sphereCast({bitten.position() + axis::up, direction}, kGuardRadius, most,
                                                  QueryFilter(enemy->wallLayer).solidOnly());
            return wall ? wall->distance : most;
        };
        Vec3 away = throwWay(back);
        float room = roomTowards(away);
        // With no room for its body there, it falls the other way.
        if (room < kKnockBack + kBodyLength && roomTowards(-away) > room) {
            away = -away;
            room = roomTowards(away);
        }
        // It falls on its back, so it turns its back to the way it is thrown, and its body lies out that way too.
        bitten.setRotation(maths::lookRotation(-away));
        const float throwLength = std::clamp(room - kBodyLength - 0.1f, 0.0f, kKnockBack);
        tween::move(bitten, bitten.position() + away * throwLength, kKnockBackSeconds).ease(Ease::OutQuad);
        return;
    }
}

Vec3 PlayerController::throwWay(Vec3 back) const {
    const Vec3 heading(playerInput ? playerInput->xDirection : 0, 0, playerInput ? playerInput->zDirection : 0);
    if (glm::length(heading) < 0.1f) return back;
    // A player who walks on at the guard would walk over its body: it falls to the side of the player's way, on the
    // side where it stood, so that the way on is clear to see.
    const Vec3 ahead = glm::normalize(heading);
    const Vec3 aside = back - ahead * glm::dot(back, ahead);
    if (glm::length(aside) > kThrowAside) return glm::normalize(aside);
    return Vec3(ahead.z, 0, -ahead.x);
}

void PlayerAnimator::playSound() {
    AudioController::instance->playOneShot("Slash", 1);
}

const LossWords& PlayerController::wordsOf(Loss cause) const {
    switch (cause) {
        case Loss::Trapped: return trappedWords;
        case Loss::TimeUp: return timeUpWords;
        case Loss::Caught: break;
    }
    return caughtWords;
}

void PlayerController::die(Loss cause, std::string trap, std::string advice) {
    if (!LevelLife::instance->decide()) return;
    if (deathCause) deathCause->text = wordsOf(cause).cause;
    if (deathTrap) deathTrap->text = trap;
    deathPanel->setActive(true);
    isDead = true;
    hit->object().setActive(true);
    hit->play();
    animator->crossFade("Die", kFade);
    AudioController::instance->playOneShot("die", 1);
    losing_.stop();
    losing_ = run(lose(cause, std::move(trap), std::move(advice)));
}

Routine PlayerController::lose(Loss cause, std::string trap, std::string advice) {
    ShellUi::instance->hideHome();
    co_await seconds(1);
    // There is one revive a level, so a death under the shield offers none. The panel says again why.
    const bool isEndTime = cause == Loss::TimeUp;
    const LossWords& words = wordsOf(cause);
    // The trap that killed is named between the cause and the advice, which is that trap's own where it has one: a
    // bear trap has no timing to watch.
    const std::string& said = advice.empty() ? words.advice : advice;
    const std::string reason =
        trap.empty() ? fmt::format("{}\n{}", words.cause, said) : fmt::format("{}\n{}\n{}", words.cause, trap, said);
    GameHost::instance->onLoseGame(!LevelLife::instance->hadSecondChance() && !isEndTime, reason);
}

void PlayerController::onSecondChance() {
    animator->rebind();
    reviving_.stop();
    reviving_ = run(revive());
}

Routine PlayerController::revive() {
    isRevive = true;
    isDead = false;
    striker_ = nullptr;
    for (const auto& [part, tint] : hitMarks_) {
        if (part) part->tint = tint;
    }
    hitMarks_.clear();
    shield->setActive(true);
    deathPanel->setActive(false);
    hit->object().setActive(false);
    ShellUi::instance->homeButton->object().setActive(true);
    co_await seconds(kShieldSeconds);
    isRevive = false;
    shield->setActive(false);
}

void PlayerController::watchStrike(Ref<Object> guard) {
    striker_ = guard;
}

void PlayerController::markWhatHit(Object& part) {
    // The part that hit, or the trap's parts about it where it is an unseen shape of its own.
    std::vector<Ref<MeshRenderer>> drawn = part.getAllInChildren<MeshRenderer>();
    if (drawn.empty() && part.parent()) drawn = part.parent()->getAllInChildren<MeshRenderer>();
    for (const Ref<MeshRenderer>& each : drawn) {
        hitMarks_.emplace_back(each, each->tint);
        each->tint = kHitMark.withAlpha(each->tint.a);
    }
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
    // The camera holds where it stands, on the exit, and watches the player walk in and the car rise, where carried
    // along by a player who came in beside the door it swung aside.
    camera->parent()->setParent(manager->object());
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
    const Ref<TrapName> trap = other.object().getInParents<TrapName>();
    player->die(Loss::Trapped, trap ? trap->name : std::string(), trap ? trap->advice : std::string());
    if (player->isDead) player->markWhatHit(other.object());
}

}  // namespace funfair::escape
