/*
 * A tap starts the race, shows how to play over it and puts this screen away.
 */
#include "games/stealth/redlight/start_screen.h"

#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/screens.h"

namespace funfair::redlight {

void StartScreen::play() {
    GameManager::instance->startRace();
    Screens::instance->showHowToPlay();
    object().setActive(false);
}

}  // namespace funfair::redlight
