#include "shell/panels/game_screens_hider.h"

#include "shell/game_host.h"

namespace funfair {

void GameScreensHider::onEnable() {
    const Ref<Object> game = GameHost::instance ? GameHost::instance->loadedGame() : nullptr;
    if (!game) return;
    for (const Ref<ui::Canvas>& canvas : game->getAllInChildren<ui::Canvas>()) {
        // What stands in the world is held in the still picture of the level.
        if (canvas->mode == ui::CanvasMode::World || !canvas->isEnabled()) continue;
        canvas->setEnabled(false);
        hidden_.push_back(canvas);
    }
}

void GameScreensHider::onDisable() {
    for (const Ref<ui::Canvas>& canvas : hidden_) {
        if (canvas) canvas->setEnabled(true);
    }
    hidden_.clear();
}

}  // namespace funfair
