/*
 * Runs the stalker as a machine of three states. Idle waits hidden and then goes straight to
 * chase; chase falls back to patrol when the player hides or gets too far, and to idle when they
 * face away long enough; patrol returns to chase on spotting them. initialize builds the states
 * and must come before activate, which starts a round in idle. onFrame then updates the current
 * state, but only while the level is playing, and the states act through the stalker's own
 * movement, sight and catch methods.
 */
#include "games/stealth/houseescape/stalker.h"

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/player.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::houseescape {
namespace {

constexpr float kNearestReach = 100;
constexpr float kBehindPlayer = 2;
constexpr float kReached = 1;

/// In degrees; 0 when either has no length.
float angleBetween(Vec3 a, Vec3 b) {
    if (glm::length(a) <= 0 || glm::length(b) <= 0) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

}  // namespace

void IdleState::enterState() {
    agent_.disappear();
    // From game level 2 on, the wait is 15 to 30 s instead of 30 to 45 s.
    idleFor = GameHost::instance->curGameLevel >= 2 ? Random::range(15.0f, 30.0f) : Random::range(30.0f, 45.0f);
}

void IdleState::updateState() {
    idleFor -= Time::delta();
    if (idleFor <= 0) agent_.switchTo(*agent_.chaseState);
}

// Runs before chase is entered, so the chase starts from the new place. If that waypoint is 15
// from the player, beyond the chase's reach of 12, the first chase update hands over to patrol.
void IdleState::leaveState() {
    agent_.showUp(agent_.showUpPlace());
}

// Walks to a waypoint, waits there for its idleSeconds, then heads for the next. Nothing is reset
// on entry, so after a chase it resumes the same waypoint and any wait left over.
void PatrolState::updateState() {
    if (idleFor > 0) {
        idleFor -= Time::delta();
    } else if (!agent_.patrolPoints.empty()) {
        // Keeps the index valid if the list has become shorter since it was stored.
        waypointIndex %= std::ssize(agent_.patrolPoints);
        const Waypoint& point = *agent_.patrolPoints[waypointIndex];
        agent_.goTo(point.object().position(), Stalker::kPatrolSpeed);
        if (glm::distance(maths::flat(agent_.object().position()), maths::flat(point.object().position())) <=
            kReached) {
            idleFor = point.idleSeconds;
            waypointIndex = (waypointIndex + 1) % std::ssize(agent_.patrolPoints);
        }
    }
    // Checked during waits too. Spotting takes distance and facing only, so walls do not hide the
    // player here, but hiding does.
    if (agent_.seesTarget(Stalker::kSpotReach, Stalker::kSpotAngle) && !agent_.player->isInvincible) {
        agent_.switchTo(*agent_.chaseState);
    }
}

void ChaseState::enterState() {
    // Both budgets are refilled only on entry. Within one chase they add up across breaks: 3 s
    // faced away, a look back, then 1 s more sends it off.
    untilStrike = kAttackSeconds;
    isLookCounting = isAwayCounting = false;
    untilGone = kGoneSeconds;
    agent_.chaseAudio->play();
}

void ChaseState::updateState() {
    PlayerManager& player = *agent_.player;
    const Vec3 at = player.object().position();
    agent_.goTo(at, Stalker::kChaseSpeed);
    agent_.lockOn(player.eyeCamera);
    // Cleared each frame before any early return, so a flag is true only if this update spent time
    // on its timer.
    isLookCounting = isAwayCounting = false;

    // A half angle of 179 takes in nearly the whole circle, which leaves distance as the real
    // test.
    if (!agent_.seesTarget(Stalker::kChaseReach, 179) || player.isInvincible) {
        agent_.switchTo(*agent_.patrolState);
        return;
    }
    // Tested before the grab, so a player who faces away is not taken even within grab reach.
    if (agent_.isFacedAway()) {
        isAwayCounting = true;
        untilGone -= Time::delta();
        if (untilGone <= 0) agent_.switchTo(*agent_.idleState);
    } else if (agent_.seesTarget(Stalker::kAttackReach, 179)) {
        // The grab needs no clear view, unlike the look below.
        if (agent_.seesTarget(Stalker::kGrabReach, 179)) {
            agent_.catchPlayer(Catch::ByReach);
            return;
        }
        // Faced from out of the picture, or through a wall, it has not been seen: its look waits until it is.
        if (!agent_.isInPlayersSight()) return;
        isLookCounting = true;
        untilStrike -= Time::delta();
        if (untilStrike <= 0) agent_.catchPlayer(Catch::ByLook);
    }
}

void ChaseState::leaveState() {
    isLookCounting = isAwayCounting = false;
    // With no target, the head goes back to its resting aim.
    agent_.lockOn({});
    agent_.chaseAudio->stop();
}

void Stalker::initialize(GameManager& owner) {
    manager = owner;
    idleState = std::make_unique<IdleState>(*this);
    patrolState = std::make_unique<PatrolState>(*this);
    chaseState = std::make_unique<ChaseState>(*this);
    // With no state yet, the first switchTo has nothing to leave.
    currentState = nullptr;
    isActive = false;
    player = owner.playerManager;
}

void Stalker::conceal() {
    stalkerModel->setActive(false);
    pathAgent->setEnabled(false);
}

void Stalker::activate() {
    isActive = true;
    switchTo(*idleState);
    // Leaving the state it was in may have shown it for a moment; the round begins with it not yet come.
    hasComeThisRound = false;
}

// The old state leaves before the new one is entered, and currentState already points to the new
// one when enterState runs. Passing the current state leaves and enters it afresh.
void Stalker::switchTo(State& newState) {
    if (currentState) currentState->leaveState();
    currentState = &newState;
    currentState->enterState();
}

void Stalker::goTo(Vec3 target, float speed) {
    pathAgent->speed = speed;
    pathAgent->setDestination(target);
}

void Stalker::showUp(Vec3 position) {
    shownFor = 0;
    hasComeThisRound = true;
    object().setPosition(position);
    // It comes in the cloud that it goes in, so that its coming is seen where it stands.
    appearEffect->play();
    if (cloudAudio) cloudAudio->playOneShot(comingSound, 1);
    stalkerModel->setActive(true);
    pathAgent->setEnabled(true);
    pathAgent->warp(position);
}

Vec3 Stalker::showUpPlace() const {
    const Vec3 target = player->object().position();
    Ref<Waypoint> nearest;
    // Waypoints 100 or more away are never chosen, and the strict comparison below keeps the first
    // of equals.
    float best = kNearestReach;
    for (const Ref<Waypoint>& point : patrolPoints) {
        const float distance = glm::distance(point->object().position(), target);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest ? nearest->object().position() : Vec3(0);
}

// Only the model and path agent are switched off. The stalker's own object is left alone, so that
// onFrame can go on counting down the idle wait.
void Stalker::disappear() {
    appearEffect->play();
    pathAgent->clearPath();
    pathAgent->setEnabled(false);
    stalkerModel->setActive(false);
}

// Tests straight distance and the angle off its facing, not walls. A player at its exact position
// gives an angle of 0 and counts as seen.
bool Stalker::seesTarget(float range, float halfAngle) const {
    const Vec3 to = player->object().position() - object().position();
    if (glm::length(to) > range) return false;
    return angleBetween(object().forward(), to) < halfAngle;
}

bool Stalker::isInPlayersSight() const {
    const Ref<Camera> eye = player && player->eyeCamera ? player->eyeCamera->get<Camera>() : Ref<Camera>{};
    if (!eye || !stalkerModel->model->isActiveInTree()) return false;
    // A good part of it in the picture: half in at the edge, a figure is seen. So is one that fills a good part of
    // the picture close up, though most of it is off the screen.
    constexpr float kSeenShare = 0.35f;
    constexpr float kFillsThePicture = 0.25f;
    const std::optional<Rect> drawn = screenRectOf(*stalkerModel->model, *eye);
    if (!drawn || drawn->size().x <= 0 || drawn->size().y <= 0) return false;
    const Vec2 screen = engine::Screen::size();
    const Rect inPicture = drawn->intersection(Rect{Vec2(0), screen});
    if (inPicture.isEmpty()) return false;
    const float shown = inPicture.size().x * inPicture.size().y;
    // Failing both shares is what refuses it. On a 1000 by 600 screen, a 300 by 600 figure with
    // 100 by 600 showing has a third of itself and a tenth of the screen, so it is not seen. A
    // 2000 by 3000 one filling the screen shows only a tenth of itself, yet passes.
    if (shown < kSeenShare * drawn->size().x * drawn->size().y && shown < kFillsThePicture * screen.x * screen.y)
        return false;
    return isInTheOpenFromTheEye();
}

bool Stalker::isInTheOpenFromTheEye() const {
    const Ref<Camera> eye = player && player->eyeCamera ? player->eyeCamera->get<Camera>() : Ref<Camera>{};
    if (!eye) return false;
    // Its middle, or its head over a bed or a table: what shows of it is seen.
    constexpr float kMiddleHeight = 0.8f;
    const Vec3 middle = object().position() + Vec3(0, kMiddleHeight, 0);
    const auto isClearTo = [&](Vec3 part) {
        const auto hit = physics::linecast(eye->object().position(), part, QueryFilter(sightLayers).solidOnly());
        // A hit on the stalker's own colliders does not count as something in the way.
        return !hit || hit->object().getInParents<Stalker>();
    };
    return isClearTo(middle) || (stalkerModel->head && isClearTo(stalkerModel->head->position()));
}

bool Stalker::hasBackTo(Vec3 at) const {
    const Vec3 to = maths::flat(at - object().position());
    // Someone straight above or below has no level direction, so the answer is false.
    return glm::length(to) > 0 && angleBetween(maths::flat(object().forward()), to) >= kBackTurned;
}

// Looking directly away from it gives 0 degrees and straight at it gives 180. Side-on is 90, which
// still counts as facing it, as the limit is 60.
bool Stalker::isFacedAway() const {
    return angleBetween(player->viewDirection(), player->object().position() - object().position()) < kFacingAway;
}

bool Stalker::isFacedAwayLevel(float margin) const {
    // With the view tipped 70 degrees down but heading directly away, isFacedAway measures 70 and
    // fails, while this measures 0 and holds.
    return angleBetween(maths::flat(player->viewDirection()),
                        maths::flat(player->object().position() - object().position())) < kFacingAway - margin;
}

void Stalker::catchPlayer(Catch how) {
    caughtBy = how;
    pathAgent->setEnabled(false);
    // Sets it 2 back from the player along its own facing, so it ends up looking at them. The path
    // agent is off by now and cannot steer it away, and the head's position is read only after the
    // move.
    object().setPosition(player->object().position() - kBehindPlayer * object().forward());
    player->onCaught(stalkerModel->head->position());
}

void Stalker::onFrame() {
    if (!isActive || !manager || !LevelLife::instance->isPlaying() || !currentState) return;
    shownFor += Time::delta();
    currentState->updateState();
    stalkerModel->showNear(!isFacedAway());
    // Asked again because the update may have caught the player and ended play.
    if (LevelLife::instance->isPlaying()) senseDoors();
}

void Stalker::senseDoors() {
    // The agent is off while the stalker is hidden or has made its catch, so no doors open for it
    // then.
    if (!pathAgent->isEnabled()) return;
    const auto hit = physics::raycast({rayOrigin->position(), object().forward()}, rayLength, reachLayers);
    if (!hit) return;
    const Ref<Door> door = hit->object().getInParents<Door>();
    if (door && !door->isOpen) door->useBy(nullptr);
}

}  // namespace funfair::houseescape
