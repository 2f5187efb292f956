/*
 * Runs a level from set-up to result. initGame puts the table back and reads the difficulty from
 * the stored counter; startGame waits, hides the marbles under a random bowl and starts the swaps,
 * after which the bowls accept taps. A tapped bowl calls win or lose, which decides the level and
 * starts the ending. The controller's own object is the pivot that swapped bowls hang from and
 * turn about, so bowls change parents during play and have to be released before it is moved.
 */
#include "games/party/bowls/bowls_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/motion.h"
#include "games/party/bowls/bowl.h"
#include "games/party/bowls/bowls_camera.h"
#include "games/party/bowls/bowls_screens.h"
#include "games/party/bowls/keys.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"
#include "shell/sound/audio_manager.h"

namespace funfair::bowls {
namespace {

constexpr std::array<BowlsController::Difficulty, 7> kDifficulties{{
    {5, 0.4f, 3},
    {10, 0.25f, 4},
    {15, 0.2f, 4},
    {20, 0.175f, 4},
    {20, 0.15f, 4},
    {25, 0.15f, 4},
    {30, 0.15f, 4},
}};
constexpr std::array kThreeBowls{-0.45f, 0.0f, 0.45f};
constexpr std::array kFourBowls{-0.6f, -0.2f, 0.2f, 0.6f};
/// The counter that wins alternate with, once they have reached it.
constexpr int kCounterCap = 3;
constexpr float kUntilMarbles = 2;
constexpr float kUntilSwaps = 2;
constexpr float kAfterSwaps = 0.1f;
constexpr float kUntilEnd = 2;
const Vec3 kFacingCamera(0, -160, 0);
constexpr float kFade = 0.15f;

}  // namespace

BowlsController::Difficulty BowlsController::difficulty(DifficultyLevel level) {
    // A level outside the table takes the nearest row.
    return kDifficulties[std::clamp(static_cast<int>(level), 0, static_cast<int>(kDifficulties.size()) - 1)];
}

void BowlsController::onCreate() {
    instance.set(*this);
}

void BowlsController::onFirstFrame() {
    // Recorded before initGame, which puts the marbles back at these places.
    for (int i = 0; i < 2; ++i) marbleStarts[i] = marbleObjects[i]->position();
    initGame();
}

void BowlsController::initGame() {
    // The routines go first, or a wait left from the last round could end in the middle of the new
    // one.
    starting_.stop();
    swapping_.stop();
    ending_.stop();
    isMarbleStopped = false;
    // Played again without a new load, the level waits for PLAY once more; a reported one is the shell's.
    if (!LevelLife::instance->isReported()) LevelLife::instance->restart();
    targetBowl = nullptr;
    AudioManager::instance->play("TugOfWarBgSound");
    // The pivot lets go of the last pair before it moves.
    tween::kill(object());
    for (const auto& bowl : bowlObjects) {
        if (bowl->parent() == &object()) bowl->setParent(gameRoot);
    }
    object().setLocalEuler(Vec3(0));
    object().setPosition({0, 0, object().position().z});
    for (int i = 0; i < 2; ++i) {
        // Marbles leave their bowl before the bowls are reset: they would be carried along with
        // it, and any child left there makes holdsMarbles true.
        marbleObjects[i]->setParent(inPlayRoot);
        marbleObjects[i]->setPosition(marbleStarts[i]);
    }
    for (const auto& bowl : bowlObjects) {
        bowl->get<Bowl>()->resetPlace();
        // Bowl::onPress ignores a bowl whose collider is off, so taps do nothing until the swaps
        // are over.
        bowl->get<Bowl>()->collider->setEnabled(false);
    }
    setDifficulty();
    const Difficulty level = difficulty(difficultyLevel);
    swapCount = level.swaps;
    duration = level.seconds;
    spawnBowls(level.bowls);
}

void BowlsController::setDifficulty() {
    switch (countDiffBowlsGame.get()) {
        case 0: difficultyLevel = DifficultyLevel::Easy; break;
        case 1: difficultyLevel = DifficultyLevel::Medium; break;
        case 2: difficultyLevel = DifficultyLevel::Hard; break;
        case 4: difficultyLevel = DifficultyLevel::Extreme; break;
        case 5: difficultyLevel = DifficultyLevel::Crazed; break;
        case 6: difficultyLevel = DifficultyLevel::Pro; break;
        case 7: difficultyLevel = DifficultyLevel::Hacker; break;
        default: break;  // keeps the level chosen last
    }
}

void BowlsController::spawnBowls(int amount) {
    // At least two, because pickTwoBowls needs two different bowls.
    bowlCount = std::clamp(amount, 2, kMostBowls);
    const float x = object().position().x;
    const Vec3 first = bowlObjects[0]->position();
    for (int i = 0; i < kMostBowls; ++i) {
        Object& bowl = *bowlObjects[i];
        bowl.setActive(i < bowlCount);
        if (i >= bowlCount) continue;
        const float offset = bowlCount == 3 ? kThreeBowls[i] : kFourBowls[i];
        const Vec3 at = bowl.position();
        // Bowls are spread around the pivot's x, so initGame centres the pivot first. The second
        // keeps its own height and depth; the others take the first bowl's.
        bowl.setPosition(i == 1 ? Vec3(x + offset, at.y, at.z) : Vec3(x + offset, first.y, first.z));
    }
}

void BowlsController::startGame() {
    starting_ = run(startAfterDelay());
}

Routine BowlsController::startAfterDelay() {
    co_await seconds(kUntilMarbles);
    rollMarblesTo(bowlObjects[Random::below(0, bowlCount)]);
}

void BowlsController::rollMarblesTo(Ref<Object> target) {
    targetBowl = target;
    // As children the marbles travel with the bowl through each swap, and they are what marks it
    // as the winning one.
    for (const auto& marble : marbleObjects) marble->setParent(target);
    swapping_ = run(swapping());
}

void BowlsController::onFrame() {
    if (isMarbleStopped || !targetBowl) return;
    const float most = kMarbleSpeed * Time::delta();
    for (const auto& marble : marbleObjects) {
        if (marble->parent() != targetBowl.get()) continue;
        const Vec3 at = marble->position();
        const Vec3 step = targetBowl->position() - at;
        // When the rest of the way is within this frame's reach the marble lands exactly on the
        // bowl, which prevents overshooting and normalizing a zero step.
        marble->setPosition(glm::length(step) <= most ? targetBowl->position() : at + glm::normalize(step) * most);
    }
}

Routine BowlsController::swapping() {
    co_await seconds(kUntilSwaps);
    for (int i = 0; i < swapCount; ++i) {
        const auto [first, second] = pickTwoBowls();
        swapBowls(first, second, duration);
        // Waits as long as the turn takes, because the next swap kills the tween and reads the
        // bowls' positions where they stand.
        co_await seconds(duration);
    }
    co_await seconds(kAfterSwaps);
    isMarbleStopped = true;
    for (const auto& bowl : bowlObjects) bowl->get<Bowl>()->collider->setEnabled(true);
    screens->showInstruction(0, "Choose the marbles in the bowl");
}

// Draws the second bowl from one side of the first, so the two always differ without a retry. With
// four bowls and first = 1, a coin toss chooses between bowl 0 and one of bowls 2 and 3.
std::array<int, 2> BowlsController::pickTwoBowls() const {
    const int n = bowlCount;
    const int first = Random::below(0, n);
    int second = 0;
    if (first == 0)
        second = Random::inclusive(1, n - 1);
    else if (first == n - 1)
        second = Random::inclusive(0, n - 2);
    else if (Random::chance(0.5f))
        second = Random::inclusive(first + 1, n - 1);
    else
        second = Random::inclusive(0, first - 1);
    return {first, second};
}

void BowlsController::swapBowls(int fromIndex, int toIndex, float swapSeconds) {
    Object& pivot = object();
    tween::kill(pivot);
    // What the last swap carried is let go of in place, below the game rather than anywhere outside it.
    for (int i = pivot.childCount() - 1; i >= 0; --i) pivot.child(i).setParent(gameRoot);
    Object& first = *bowlObjects[fromIndex];
    Object& second = *bowlObjects[toIndex];
    // The pivot has to reach the midpoint before it takes the bowls, or it would drag them along.
    // For bowls at x = -0.6 and 0.2 it stands at -0.2, and half a turn puts each in the other's
    // place. Their indices stay the same.
    pivot.setPosition((first.position() + second.position()) * 0.5f);
    first.setParent(pivot);
    second.setParent(pivot);
    tween::rotateLocal(pivot, {0, 180, 0}, swapSeconds, tween::Turn::Relative);
}

void BowlsController::gatherBowls() {
    // Stops a turn still under way, so that it can't swing the bowls now hung from the pivot;
    // initGame hands them back to the game's root.
    tween::kill(object());
    for (const auto& bowl : bowlObjects) {
        bowl->get<Bowl>()->collider->setEnabled(false);
        bowl->setParent(object());
    }
    screens->instruction->object().setActive(false);
}

void BowlsController::win() {
    // Only the call that decides the level goes on, so the sound, the ending and the counter can't
    // run twice.
    if (!LevelLife::instance->decide()) return;
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("Victory", 1);
    gatherBowls();
    ending_ = run(ending(true));
    const int counter = countDiffBowlsGame.get();
    // Below the cap each win adds one, and a negative counter becomes 0. At 3 it goes to 4, and
    // from 4 back to 3.
    countDiffBowlsGame.set(counter <= kCounterCap ? std::max(counter, -1) + 1 : kCounterCap);
}

void BowlsController::lose() {
    if (!LevelLife::instance->decide()) return;
    AudioManager::instance->stop();
    AudioManager::instance->playOneShot("AppError", 1);
    gatherBowls();
    for (const auto& bowl : bowlObjects) {
        Bowl& each = *bowl->get<Bowl>();
        // The tapped bowl is already marked as checked by onPress, so this lifts just the one that
        // still hides the marbles.
        if (each.holdsMarbles() && !each.isChecked) each.reveal(*gameRoot);
    }
    ending_ = run(ending(false));
}

Routine BowlsController::ending(bool isWin) {
    co_await seconds(kUntilEnd);
    AudioManager::instance->playOneShot("gun_rifle_shot_04", 1);
    if (isWin) {
        animatorBot->crossFade("Falling 2", kFade);
        dance(*animatorPlayer);
    } else {
        animatorPlayer->crossFade("Falling 2", kFade);
        dance(*animatorBot);
    }
    BowlsCamera::instance->moveToEndView(1, false);
    tween::rotateLocal(animatorPlayer->object(), kFacingCamera, 1);
    // Both branches last two seconds, so the result comes four seconds after the tap; a win starts
    // the fireworks halfway through.
    if (isWin) {
        co_await seconds(1);
        ShellUi::instance->fxFireWork->setActive(true);
        co_await seconds(1);
    } else {
        co_await seconds(2);
    }
    screens->showResult(isWin);
}

void BowlsController::idle() {
    // The turn towards the camera that ending starts would otherwise go on and undo the reset
    // angles.
    tween::kill(animatorPlayer->object());
    animatorPlayer->object().setLocalEuler(Vec3(0));
    animatorPlayer->crossFade("Idle", kFade);
    animatorBot->crossFade("Idle", kFade);
}

void BowlsController::dance(Animator& animator) {
    animator.crossFade(fmt::format("Dance{}", Random::inclusive(1, 3)), kFade);
}

}  // namespace funfair::bowls
