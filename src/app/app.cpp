#include "app/app.h"

#include "desktop/stand_ins/stand_ins.h"
#include "engine/scene/scenes.h"
#include "engine/text/emoji.h"

namespace funfair::app {
namespace {

constexpr int kBootScene = 0;
constexpr int kGameScene = 1;

}  // namespace

void boot() {
    desktop::installStandIns();
    text::addEmojiSprites();
    for (const CatalogueEntry& game : catalogue()) game.registerContent();
    scenes::define(kBootScene, [](engine::Object&) {});
    scenes::define(kGameScene, [](engine::Object&) {});
    scenes::load(kBootScene);
}

bool isStartUpOver() {
    return scenes::current() == kGameScene;
}

void open(const CatalogueEntry& game) {
    instantiate(game.templatePath);
}

const CatalogueEntry* runningGame() {
    return nullptr;
}

}  // namespace funfair::app
