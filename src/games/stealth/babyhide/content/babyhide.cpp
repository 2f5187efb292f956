#include "engine/render/camera.h"
#include "games/stealth/babyhide/content/parts.h"
#include "games/stealth/babyhide/keys.h"
#include "kit/sound/sound.h"
#include "shell/minigame.h"

namespace funfair::BHAS {
namespace {

BHAS_SoundManager& addSound(Object& root) {
    auto& sound = root.addChild("Sound").add<BHAS_SoundManager>();
    auto& music = sound.object().addChild("Music").add<AudioSource>();
    music.loop = true;
    sound.soundBG = music;
    sound.soundEff = sound.object().addChild("Effects").add<AudioSource>();
    sound.musicBgMenu = kit::audioClip("music_babyhide_menu");
    sound.musicBgPlay = kit::audioClip("music_babyhide");
    sound.effKill = kit::audioClip("baby_swipe");
    sound.effMaleDie = kit::audioClip("ouch");
    sound.effFemaleDie = kit::audioClip("squeal");
    sound.effTimeOut = kit::audioClip("tick");
    sound.effWin = kit::audioClip("hooray");
    sound.effLose = kit::audioClip("power_down");
    return sound;
}

void build(Object& root) {
    auto& game = root.add<BHAS_GameController>();
    game.soundManager = addSound(root);
    game.playerManager = addBaby(root);
    auto& maps = root.addChild("Maps").add<BHAS_MapManager>();
    maps.listMap = BHAS::maps();
    game.mapManager = maps;
    game.uiManager = addScreens(root);
}

/// The runners at play in the nursery, seen from the baby's height.
void buildCover(Object& root) {
    buildCoverPlace(root);
    root.addChild("Camera", {.at = {0, 1.3f, -7}, .turn = {4, 0, 0}}).add<Camera>({.fieldOfView = 50});
    addRunnerFigures(root, {-2.2f, 0, -0.5f}, 160, 0);
    addRunnerFigures(root, {0.2f, 0, 1}, 200, 1);
    addRunnerFigures(root, {2.4f, 0, -0.2f}, 215, 3);
}

}  // namespace
}  // namespace funfair::BHAS

namespace funfair::minigames {

Minigame babyhide() {
    return {.id = 19,
            .title = "Baby Hide and Seek",
            .build = BHAS::build,
            .cover = BHAS::buildCover,
            .storedKeys = BHAS::kStoredKeys};
}

}  // namespace funfair::minigames
