#include "games/stealth/redlight/start_screen.h"

#include "games/stealth/redlight/game_manager.h"

namespace funfair::redlight {

void StartScreen::play() {
    GameManager::instance->startRace();
    object().setActive(false);
}

}  // namespace funfair::redlight
