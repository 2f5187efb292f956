/*
 * Swaps the course under courseHolder, reports a win or loss to the shell unless the level is
 * already over, and leads from the start screen into play.
 */
#include "games/action/timed_run/game_manager.h"

#include "games/action/timed_run/runner_camera.h"
#include "shell/shell.h"

namespace funfair::timed_run {

void GameManager::loadCourse(int id) {
    for (int i = courseHolder->childCount() - 1; i >= 0; --i) courseHolder->child(i).destroy();
    // at throws for a number outside the list, so callers check the stored number first.
    instantiate(courses.at(id), courseHolder);
}

void GameManager::loadRandomCourse() {
    loadCourse(Random::below(0, std::ssize(courses)));
}

void GameManager::onWin() {
    if (isOver()) return;
    GameHost::instance->onCompleteGame();
}

void GameManager::onLose() {
    if (isOver()) return;
    GameHost::instance->onLoseGame(false);
}

void Screens::onStartGame() {
    // A second press finds the start screen hidden and does not start the camera's rise again.
    if (!tutorial->isActive()) return;
    ShellUi::instance->inGameUi->close();
    tutorial->setActive(false);
    RunnerCamera::instance->startPlayView();
}

}  // namespace funfair::timed_run
