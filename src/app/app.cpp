#include "app/app.h"

#include "app/boot_scene.h"
#include "app/catalogue.h"
#include "app/game_scene.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/scene/scenes.h"
#include "engine/text/emoji.h"
#include "foundation/content/foundation_setup.h"
#include "foundation/startup/launcher.h"
#include "shell/game_host.h"
#include "shell/menu/main_menu.h"
#include "shell/root/shell_ui.h"
#include "shell/root/transition.h"

namespace funfair::app {
namespace {

constexpr int kBootScene = 0;

}  // namespace

void boot() {
    // A fault in the list of games stops start-up before anything is shown.
    catalogue();
    desktop::installStandIns();
    text::addEmojiSprites();
    registerFoundationContent();
    scenes::define(kBootScene, buildBootScene);
    scenes::define(Launcher::kGameScene, buildGameScene);
    scenes::load(kBootScene);
}

bool isStartUpOver() {
    return ShellUi::instance && ShellUi::instance->mainMenu->isBuilt();
}

bool canOpenGame() {
    // A game opened behind the transition home would be taken down when that transition reaches the menu.
    return isStartUpOver() && !ShellUi::instance->transition->isShowing();
}

void open(const CatalogueEntry& game) {
    GameHost::instance->openDirectly(game.id);
}

const CatalogueEntry* runningGame() {
    if (!GameHost::instance || !GameHost::instance->isGameLoaded()) return nullptr;
    const auto games = catalogue();
    const auto found = std::ranges::find(games, GameHost::instance->currentGame, &CatalogueEntry::id);
    return found == games.end() ? nullptr : &*found;
}

}  // namespace funfair::app
