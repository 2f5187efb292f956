/*
 * Runs the closing fight of a level as a small state machine. startDefend() gathers the crowd and
 * the chasers under this stand, and while battleState is not 0 each frame moves the defenders,
 * then the chasers, then judges the outcome. The unit lists belong to CrowdController and
 * EnemyFactory, and the fight is decided when one of them is empty. Units must be children of the
 * stand first, because their positions are compared in its local space. finishState lets each
 * closing step happen once, up to finish(), which reports to the shell or opens the EndGame
 * screen.
 */
#include "games/crowd/crowd_runner/ending_defend.h"

#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/audio_manager.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/end_game.h"
#include "games/crowd/crowd_runner/enemy_chaser.h"
#include "games/crowd/crowd_runner/enemy_factory.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kCameraSeconds = 2;
// Slots lie one unit apart, so a row reaches x = 6 on both sides and never 7.
constexpr float kRowEnd = 6.5f;
constexpr float kWalkSpeed = 15;
constexpr float kNear = 0.05f;
constexpr float kEndSeconds = 2;
constexpr float kLeaveSeconds = 2.5f;
constexpr float kLeaveSpeed = 16 * 0.5f;
constexpr float kLeaveDistance = 25;
constexpr float kChaserTurnDepth = 2;
constexpr int kFirstDirectWinLevel = 11;
constexpr int kSkillEvery = 5;
constexpr int kSkillReward = 5;

CrowdController& crowd() {
    return *CrowdController::instance;
}

std::vector<Ref<EnemyChaser>>& chasers() {
    return EnemyFactory::instance->chasers;
}

}  // namespace

void EndingDefend::startDefend() {
    // Outside InGame the chasers' own chasing and the factory's waves stand still, so they do not
    // pull against moveChasers().
    GameManager::switchGameState(GameState::EndGame);
    CameraController::instance->moveTo(cameraPosition->position(), kCameraSeconds);
    // Has to come before the loop over the chasers below: initialize() clears endingDefend on a
    // new chaser, so a later spawn would fight without reporting its death here.
    win = EnemyFactory::instance->spawnLast();
    crowd().displayAmount->deactivate();
    timer = 0;
    battleState = 1;
    finishState = 0;

    float a = originPosition->localPosition().x;
    float b = originPosition->localPosition().z;
    float side = 1;
    // Rows fill outwards from the middle. With an origin x of 0 the slots run 0, -1, 1, -2, 2 and
    // so on to -6, 6; the next distance would be 7, past kRowEnd, so the fourteenth defender opens
    // a new row one unit lower in z. The distance grows only after a positive side, so that it
    // serves the left and then the right.
    for (const auto& defender : crowd().crowd) {
        defender->slot = {side * a, 0, b};
        defender->endingDefend = this;
        defender->object().setParent(object());
        const float next = side > 0 ? a + 1 : a;
        if (next > kRowEnd) {
            a = 0;
            b -= 1;
            side = 1;
        } else {
            a = next;
            side = -side;
        }
    }
    for (const auto& chaser : chasers()) {
        chaser->object().setParent(object());
        chaser->endingDefend = this;
    }
}

void EndingDefend::onFrame() {
    if (battleState == 0) return;
    moveDefenders();
    moveChasers();
    settle();
}

void EndingDefend::moveDefenders() {
    const float step = kWalkSpeed * Time::delta();
    for (const auto& defender : crowd().crowd) {
        // Shooting goes on during the walk to the slots, and stops as soon as the fight is
        // decided.
        if (battleState == 1) defender->allyShooter->updateLogic();
        Object& body = defender->object();
        // Every defender passes firstPoint before it fans out to its own slot; from endState 2 on
        // it is no longer moved here.
        if (defender->endState == 0) {
            body.setLocalPosition(maths::moveTowards(body.localPosition(), firstPoint->localPosition(), step));
            if (glm::distance(body.localPosition(), firstPoint->localPosition()) < kNear) defender->endState = 1;
        } else if (defender->endState == 1) {
            body.setLocalPosition(maths::moveTowards(body.localPosition(), defender->slot, step));
            if (glm::distance(body.localPosition(), defender->slot) < kNear) {
                defender->endState = 2;
                defender->animatorHandle->setFloat("MoveAmount", -2);
            }
        }
    }
}

void EndingDefend::moveChasers() {
    const auto& defenders = crowd().crowd;
    const Vec3 gate = firstPoint->localPosition();
    int k = 0;
    for (const auto& chaser : chasers()) {
        if (!chaser) continue;
        Object& body = chaser->object();
        // Set again on every frame, since setRoot() clears it whenever a chaser is enabled.
        chaser->isEndDing = true;
        const float step = chaser->speed * Time::delta();
        // On the road the model stands off to one side of its body. Past the turn depth it is
        // drawn back onto the body, and isZero drops once the offset is gone, so this happens once
        // in a life.
        if (body.localPosition().z <= kChaserTurnDepth && chaser->isZero) {
            chaser->Root->setPosition(maths::moveTowards(chaser->Root->position(), body.position(), step));
            chaser->Root->lookAt(firstPoint->position());
            if (glm::length(chaser->Root->localPosition()) < maths::kTiny) chaser->isZero = false;
        }
        // Chasers come from larger z: they run straight ahead until z is 2 or less, then head for
        // the gate, and hunt only after they have reached its z.
        if (chaser->endingState == 0) {
            body.translate(body.forward() * step);
            if (body.localPosition().z <= kChaserTurnDepth) chaser->endingState = 1;
        } else if (chaser->endingState == 1) {
            body.setLocalPosition(maths::moveTowards(body.localPosition(), gate, step));
            chaser->Root->lookAt(firstPoint->position());
            if (body.localPosition().z <= gate.z) chaser->endingState = 2;
        } else if (!defenders.empty()) {
            // Prey is dealt out in turn and afresh each frame: with three defenders the chasers
            // aim at 0, 1, 2, 0, 1. A chaser whose prey has gone thus gets another at once.
            const Object& prey = defenders[k % defenders.size()]->object();
            body.setLocalPosition(maths::moveTowards(body.localPosition(), prey.localPosition(), step));
            chaser->Root->lookAt(prey.position());
        }
        k = defenders.empty() ? 0 : (k + 1) % static_cast<int>(defenders.size());
    }
}

void EndingDefend::settle() {
    const bool noDefender = crowd().crowd.empty();
    // The loss is tested first, so a last trade that empties both lists counts as lost.
    if (finishState == 0 && noDefender) {
        battleState = 2;
        finishState = 1;
    } else if (finishState == 0 && chasers().empty()) {
        battleState = 3;
        finishState = 1;
    }
    if (battleState == 2) {
        timer += Time::delta();
        crowd().isLose = true;
        if (timer >= kEndSeconds && finishState == 1) {
            // Moved on before the call, so that later frames, on which the timer is still past its
            // limit, do not finish again.
            finishState = 2;
            finish(false);
        }
    } else if (battleState == 3) {
        timer += Time::delta();
        if (timer >= kEndSeconds && finishState == 1) {
            for (const auto& defender : crowd().crowd) defender->allyShooter->deactivate();
            finishState = 2;
        }
        // The timer is not restarted in between, so this comes at 2.5 seconds, half a second after
        // the shooters are switched off.
        if (timer >= kLeaveSeconds && finishState == 2) {
            walkAway();
            finishState = 3;
            finish(true);
        }
    }
}

void EndingDefend::walkAway() {
    for (const auto& defender : crowd().crowd) {
        Object& body = defender->object();
        const Vec3 away = body.localPosition() - Vec3(0, 0, kLeaveDistance);
        body.setLocalPosition(maths::moveTowards(body.localPosition(), away, kLeaveSpeed * Time::delta()));
        body.setForward(-object().forward());
        defender->animatorHandle->setFloat("MoveAmount", 2);
        defender->animatorHandle->setFloat("CountIdle", static_cast<float>(Random::inclusive(0, 1)));
    }
}

// Clearing the chasers here does not turn the loss into a win, because settle() looks at the empty
// crowd first. The list is only emptied; nothing goes back to the pool.
void EndingDefend::onUnitDie() {
    if (win && crowd().crowd.empty()) {
        chasers().clear();
        win = false;
    }
}

void EndingDefend::finish(bool isWin) {
    // A refusal drops the whole ending: no sound, no report and no screen.
    if (!LevelLife::instance->decide()) return;
    ShellUi::instance->hideHome();
    AudioManager& audio = *AudioManager::instance;
    audio.stop();
    const int level = GameHost::instance->curGameLevel;
    // The chasers leave the stand but stay in the game, so that they go with it.
    for (const auto& chaser : chasers()) {
        if (chaser) chaser->object().setParent(GameManager::instance->root());
    }
    if (!isWin) {
        audio.playOneShot("Fail", 1, 0);
        GameHost::instance->onLoseGame(false);
        return;
    }
    audio.playOneShot("Win", 1, 0);
    // From level 11 on a win goes straight to the shell without the EndGame screen, and a random
    // map number within the cached range is stored.
    if (level >= kFirstDirectWinLevel) {
        GameHost::instance->onCompleteGame();
        keys::levelCache.set(Random::inclusive(keys::kFirstCachedMap, keys::kLastCachedMap));
        return;
    }
    // Level 6 gives 5 % 5 = 0 and stores the reward. Level 1 would give 0 as well and is excluded
    // by name; level 11 has already returned above.
    if (level > 1 && (level - 1) % kSkillEvery == 0) keys::skillPowerIndex.set(kSkillReward);
    EndGame* screen = UiManager::instance.get()->showScreen<EndGame>(ScreenName::EndGame);
    if (screen) screen->displayResult(true, 0, false);
}

}  // namespace funfair::crowd_runner
