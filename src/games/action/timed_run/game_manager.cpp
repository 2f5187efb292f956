#include "games/action/timed_run/game_manager.h"

#include "games/action/timed_run/camera_follow.h"
#include "shell/shell.h"

namespace funfair::timed_run {

void GameManager::loadCourse(int id) {
    for (int i = courseHolder->childCount() - 1; i >= 0; --i) courseHolder->child(i).destroy();
    instantiate(courses.at(id), courseHolder);
}

void GameManager::loadRandomCourse() {
    loadCourse(Random::below(0, std::ssize(courses)));
}

void GameManager::onWin() {
    if (isOver()) return;
    GameHost::Instance->onCompleteGame();
}

void GameManager::onLose() {
    if (isOver()) return;
    GameHost::Instance->onLoseGame(false);
}

void Screens::onStartGame() {
    if (!tutorial->isActive()) return;
    ShellUi::Instance->ingameUI->Close();
    tutorial->setActive(false);
    CameraFollow::Instance->startPlayView();
}

}  // namespace funfair::timed_run
