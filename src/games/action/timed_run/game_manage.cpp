/*
 * Swaps the course under courseHolder, passes the first win or loss on to the shell, and leads
 * from the start screen into play.
 */
#include "games/action/timed_run/game_manage.h"

#include "games/action/timed_run/camera_controller.h"
#include "shell/shell.h"

namespace funfair::GT {

void GameManage::LoadMap(int id) {
    // Counting down keeps the indices still to come valid even if a destroyed child leaves the
    // list at once.
    for (int i = courseHolder->childCount() - 1; i >= 0; --i) courseHolder->child(i).destroy();
    instantiate(mapList.at(id), courseHolder);
}

void GameManage::LoadMapRandom() {
    LoadMap(Random::below(0, std::ssize(mapList)));
}

void GameManage::OnWin() {
    // exchange sets the flag and returns its old value, so after a win a later loss stops here,
    // and the other way round.
    if (std::exchange(isReported, true)) return;
    GameHost::instance->onCompleteGame();
}

void GameManage::OnLose() {
    if (std::exchange(isReported, true)) return;
    GameHost::instance->onLoseGame(false);
}

void HandleUI::OnStartGame() {
    if (!tutorial->isActive()) return;
    ShellUi::instance->inGameUi->close();
    tutorial->setActive(false);
    CameraController::instance->CameraAction();
}

}  // namespace funfair::GT
