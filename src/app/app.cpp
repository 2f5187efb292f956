#include "app/app.h"

#include "app/boot_scene.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/scene/scenes.h"
#include "engine/text/emoji.h"
#include "foundation/content/foundation_setup.h"
#include "foundation/startup/sdk_manager.h"

namespace funfair::app {
namespace {

constexpr int kBootScene = 0;

}  // namespace

void boot() {
    desktop::installStandIns();
    text::addEmojiSprites();
    registerFoundationContent();
    for (const CatalogueEntry& game : catalogue()) registerMinigame(game);
    scenes::define(kBootScene, buildBootScene);
    scenes::define(SDKManager::kGameScene, [](engine::Object&) {});
    scenes::load(kBootScene);
}

bool isStartUpOver() {
    return SDKManager::Instance && SDKManager::Instance->hasFinishedLoading();
}

void open(const CatalogueEntry& game) {
    instantiate(game.build);
}

const CatalogueEntry* runningGame() {
    return nullptr;
}

}  // namespace funfair::app
