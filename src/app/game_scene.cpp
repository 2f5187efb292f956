/*
 * Registers every game in the catalogue, then has the shell built into the scene.
 */
#include "app/game_scene.h"

#include "app/catalogue.h"
#include "shell/content/shell_setup.h"

namespace funfair::app {

void buildGameScene(Object& scene) {
    for (const CatalogueEntry& game : catalogue()) registerMinigame(game);
    shell::buildShell(scene);
}

}  // namespace funfair::app
