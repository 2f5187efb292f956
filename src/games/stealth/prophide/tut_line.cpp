/*
 * Stretches a line each frame from one unit above the player to its target, and swaps the teddy
 * for the in-game screen's hand once the distance is within disMax.
 */
#include "games/stealth/prophide/tut_line.h"

#include "games/stealth/prophide/in_game_screen.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/ui_controller.h"

namespace funfair::HN {

void TutLine::onFirstFrame() {
    posPlayer = GameManager::instance->playerController->object();
    auto& screen = *GameManager::instance->uiController->GetScreen<InGameScreen>(ScreenName::InGameScreen);
    handTut = screen.tapTut;
}

void TutLine::onFrame() {
    const Vec3 from = posPlayer->position() + Vec3(0, 1, 0);
    const Vec3 to = posTut->position();
    dis = glm::distance(from, to);
    lineRenderer->setPosition(from);
    lineRenderer->lookAt(to);
    lineRenderer->setLocalScale({1, 1, dis});
    // Exactly disMax still counts as near: at 6 the hand shows, at 6.1 the teddy.
    const bool near = dis <= disMax;
    teddy->setActive(!near);
    handTut->setActive(near);
}

}  // namespace funfair::HN
