// The timed steps of a turn, and the end of a level. Several may be pending at once; each reads the state again after
// every wait, and a lost level stops all that would go on with it.

#include "games/action/perfect_match/perfect_match.h"
#include "shell/shell.h"

namespace funfair::perfect_match {
namespace {

constexpr float kRevealSeconds = 2;
constexpr float kShakeSeconds = 3;
constexpr float kShakeStrength = 0.1f;
constexpr float kShakesPerSecond = 100 / kShakeSeconds;
constexpr float kFallAfter = 2.5f;
constexpr float kEffectSeconds = 1.5f;
/// From the end of the countdown to the count of the standing bots, and from there to the next turn.
constexpr float kCountAfter = 4;
constexpr float kNextTurnAfter = 1;
constexpr float kCheckAfter = 0.1f;
constexpr float kCheerAfter = 2;
constexpr float kPauseSeconds = 1;
constexpr float kReportAfter = 1;

/// At the end of a turn, what still stands and shows the picture stays; the rest falls.
bool staysForTheWin(const Tile& tile) {
    return tile.isShown() && tile.isWinning;
}

}  // namespace

Routine PerfectMatchGame::startChoosingLater() {
    co_await seconds(kRevealSeconds);
    if (state == GameState::GameLose) co_return;
    audioManager->playOneShot("item_get", 1);
    isChoosing = true;
    // Written before it shows, so that it never shows the last number of the turn before.
    hud->showChooseTime(chooseCountdown);
    hud->showChooseCountdown(true);

    targetIndex = Random::below(0, static_cast<int>(std::ssize(targetPool)));
    targetPicture->material = targetPool[targetIndex];
    showTarget(true);
    goalTiles.clear();
    for (const auto& tile : tilesInPlay) {
        if (isShownTarget(*tile)) goalTiles.emplace_back(tile->object());
    }
    botsManager->sendToGoals();
}

void PerfectMatchGame::checkEnd() {
    if (state == GameState::InGame) state = GameState::EndGame;
    if (currentLevel >= 2) {
        audioManager->stopMusic();
        dropTiles([this](const Tile& tile) { return isShownTarget(tile); });
        checkingWin_ = run(checkWinLater());
    } else {
        checkingTutorial_ = run(flashPictures());
    }
    hud->showChooseCountdown(false);
}

void PerfectMatchGame::dropTiles(const std::function<bool(const Tile&)>& stays) {
    for (const auto& tile : tilesInPlay) {
        if (stays(*tile)) {
            tile->object().setActive(true);
        } else {
            run(dropTile(tile));
        }
    }
}

Routine PerfectMatchGame::dropTile(Ref<Tile> tile) {
    Object& top = tile->object();
    audioManager->playOneShot("Earthquake", 1);
    tween::shakePosition(top, kShakeSeconds, {.strength = Vec3(kShakeStrength), .perSecond = kShakesPerSecond})
        .ease(Ease::InQuint);
    co_await seconds(kFallAfter);
    if (state == GameState::GameWin) co_return;
    top.setActive(false);
    audioManager->playOneShot("Explosion", 0.4f);
    const Placement at{.position = top.position(), .rotation = Quat(1, 0, 0, 0)};
    Ref<Object> effect = instantiate(explosion, object(), at);
    co_await seconds(kEffectSeconds);
    effect->destroy();
}

Routine PerfectMatchGame::checkWinLater() {
    co_await seconds(kCountAfter);
    if (!botsManager->isAnyStanding() || state == GameState::GameLose) co_return;
    state = GameState::InGame;
    co_await seconds(kNextTurnAfter);
    if (state == GameState::GameLose) co_return;
    nextTurn();
}

/// All the tiles come back, and the timer runs towards the next reveal.
void PerfectMatchGame::nextTurn() {
    showTarget(false);
    for (const auto& tile : allTiles) tile->picture->object().setActive(false);
    for (const auto& tile : tilesInPlay) tile->restore();
    isClockStopped = false;
    audioManager->play("GoatBgMusic", true);
    currentLevel == 1 ? configureTutorial() : configure(currentLevel);
}

/// The first level waits for the player: unless they stand on the target already, an arrow shows them the way.
Routine PerfectMatchGame::flashPictures() {
    audioManager->stopMusic();
    co_await seconds(kCheckAfter);
    int playersOnTarget = 0;
    Ref<Tile> nearest;
    const Vec3 from = arrow->position();
    for (const auto& tile : tilesInPlay) {
        tile->isWinning = isShownTarget(*tile);
        if (!tile->isWinning) continue;
        playersOnTarget += tile->hasPlayer ? 1 : 0;
        const float distance = glm::distance(tile->object().position(), from);
        if (!nearest || distance < glm::distance(nearest->object().position(), from)) nearest = tile;
    }
    targetArrow = nearest ? Ref<Object>(nearest->object()) : Ref<Object>();

    if (playersOnTarget >= 1) {
        dropTiles(staysForTheWin);
        checkingWin_ = run(checkWinLater());
    } else if (state != GameState::GameLose && targetArrow) {
        isTutorialArrow = true;
        showArrow(true);
        Vec3 aim = targetArrow->position();
        aim.y = arrow->position().y;
        arrow->lookAt(aim);
        state = GameState::InGame;
    }
}

void PerfectMatchGame::checkTutorialWin() {
    // Only the first step onto a marked tile counts, and a fall has already ended the level.
    if (!isTutorialArrow || state == GameState::GameLose) return;
    isTutorialArrow = false;
    run(checkTutorialWinLater());
}

Routine PerfectMatchGame::checkTutorialWinLater() {
    state = GameState::EndGame;
    showArrow(false);
    dropTiles(staysForTheWin);
    co_await seconds(kCountAfter);
    if (state == GameState::GameLose) co_return;

    if (botsManager->isAnyStanding()) {
        state = GameState::InGame;
        co_await seconds(kNextTurnAfter);
        if (state != GameState::GameLose) nextTurn();
        co_return;
    }
    if (state == GameState::GameWin) co_return;
    state = GameState::GameWin;
    co_await seconds(kCheerAfter);
    if (state == GameState::GameLose) co_return;
    cheer();
    state = GameState::GameWin;
}

void PerfectMatchGame::checkWinAfterBotFall() {
    run(checkWinAfterBotFallLater());
}

Routine PerfectMatchGame::checkWinAfterBotFallLater() {
    if (botsManager->isAnyStanding() || state == GameState::GameWin || state == GameState::GameLose) {
        co_return;
    }
    state = GameState::GamePause;
    // The last bot is down: the level is won, whatever the turn still shows.
    LevelLife::instance->decide();
    co_await seconds(kPauseSeconds);
    if (state == GameState::GameLose) co_return;
    state = GameState::GameWin;
    isClockStopped = true;
    isChoosing = false;
    for (const Task& pending : {startChoosing_, checkingWin_, checkingTutorial_}) pending.stop();
    co_await seconds(kReportAfter);
    if (state == GameState::GameLose) co_return;
    hud->showChooseCountdown(false);
    cheer();
    state = GameState::GameWin;
    handleWin();
}

void PerfectMatchGame::cheer() {
    audioManager->playOneShot("Woo_2", 1);
    audioManager->playOneShot("sound_win", 1);
    player->celebrate();
}

void PerfectMatchGame::handleWin() {
    if (std::exchange(isWin, true)) return;
    GameHost::instance->onCompleteGame();
}

void PerfectMatchGame::onLose() {
    run(loseAfterFall());
}

Routine PerfectMatchGame::loseAfterFall() {
    if (state == GameState::GameWin || state == GameState::GameLose) co_return;
    isClockStopped = true;
    isChoosing = false;
    hud->showChooseCountdown(false);
    state = GameState::GameLose;
    LevelLife::instance->decide();
    co_await seconds(kReportAfter);
    audioManager->stopMusic();
    audioManager->playOneShot("sound_lose", 1);
    showArrow(false);
    // Only a fall ends a level in a loss: off a square that dropped, or off the board.
    GameHost::instance->onLoseGame(false, "You fell!\nStand on the board's picture.");
}

}  // namespace funfair::perfect_match
