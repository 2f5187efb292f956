#include "games/party/memory_light/content/parts.h"
#include "games/party/memory_light/keys.h"
#include "kit/figures/figure.h"
#include "kit/sound/sound.h"
#include "shell/minigame.h"

namespace funfair::memory_light {
namespace {

/// 0 for the first level, from the two settings that a win moves on: (3, 2), (4, 2) ... (6, 2), (6, 3), (6, 4).
int levelFromSettings() {
    return GameManager::lightCount() - 3 + GameManager::stageCount() - 2;
}

void build(Object& root) {
    auto& game = root.add<GameManager>();
    game.audioSource = kit::sound(root, "pop");
    game.biteSound = kit::audioClip("bite");
    game.winSound = kit::audioClip("hooray");
    game.loseSound = kit::audioClip("wrong");
    game.music = kit::sound(root.addChild("Music"), "music_memory", {.loop = true});

    addCamera(game, root);
    addPlace(root, levelFromSettings());
    addLamps(game, root);
    addPlayer(game, root);
    addScreens(game, root);
}

/// The three lamps on their stands, the yellow one lit, and the player cheering in front of them.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0.4f, 1.7f, -3.9f}, .turn = {11, 0, 0}}).add<Camera>({.fieldOfView = 34});
    addPlace(root, 2);
    addLampsForShow(root);
    kit::Figure& player = kit::playerFigure(root, {.at = {1.9f, 0, 0.3f}, .turn = {0, 200, 0}});
    player.object().find("Marker")->setActive(false);
    player.blinks = false;
    player.addStates({{"Idle", kit::clips::cheer()}});
}

}  // namespace
}  // namespace funfair::memory_light

namespace funfair::minigames {

Minigame memory_light() {
    return {.id = 5,
            .title = "Memory Light",
            .build = funfair::memory_light::build,
            .cover = funfair::memory_light::buildCover,
            .storedKeys = funfair::memory_light::kStoredKeys};
}

}  // namespace funfair::minigames
