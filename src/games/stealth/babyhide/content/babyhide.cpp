/*
 * Assembles the minigame's object tree and describes the game to the shell. The entry at the end
 * hands over two builders. One makes the playable game, with the controller on the root and the
 * sound, baby, maps and screens linked to it; the other sets up a separate cover scene with its
 * own camera.
 */
#include "engine/render/camera.h"
#include "games/stealth/babyhide/content/parts.h"
#include "games/stealth/babyhide/keys.h"
#include "kit/sound/sound.h"
#include "shell/minigame.h"

namespace funfair::babyhide {
namespace {

SoundManager& addSound(Object& root) {
    auto& sound = root.addChild("Sound").add<SoundManager>();
    auto& music = sound.object().addChild("Music").add<AudioSource>();
    music.loop = true;
    sound.music = music;
    sound.effects = sound.object().addChild("Effects").add<AudioSource>();
    sound.menuMusic = kit::audioClip("music_babyhide_menu");
    sound.gameMusic = kit::audioClip("music_babyhide");
    sound.killSound = kit::audioClip("baby_swipe");
    sound.boyCry = kit::audioClip("ouch");
    sound.girlCry = kit::audioClip("squeal");
    sound.timeOutSound = kit::audioClip("tick");
    sound.winSound = kit::audioClip("hooray");
    sound.loseSound = kit::audioClip("power_down");
    return sound;
}

void build(Object& root) {
    auto& game = root.add<GameController>();
    game.soundManager = addSound(root);
    game.playerManager = addBaby(root);
    auto& maps = root.addChild("Maps").add<MapManager>();
    // The qualifier is needed, since the local variable hides the function of the same name.
    maps.maps = babyhide::maps();
    game.mapManager = maps;
    // The baby has to exist by now: the screens are given a camera found under its look rig.
    game.uiManager = addScreens(root, game.playerManager->playerMovement->lookRig->getInChildren<Camera>());
}

/// The runners at play in the nursery, seen from the baby's height.
void buildCover(Object& root) {
    buildCoverPlace(root);
    root.addChild("Camera", {.at = {0, 1.3f, -7}, .turn = {4, 0, 0}}).add<Camera>({.fieldOfView = 50});
    // A yaw of 180 faces the camera's side, so these three stand 20, 20 and 35 degrees off it; the
    // last number picks the look.
    addRunnerFigures(root, {-2.2f, 0, -0.5f}, 160, 0);
    addRunnerFigures(root, {0.2f, 0, 1}, 200, 1);
    addRunnerFigures(root, {2.4f, 0, -0.2f}, 215, 3);
}

}  // namespace
}  // namespace funfair::babyhide

namespace funfair::minigames {

Minigame babyhide() {
    return {.id = 19,
            .title = "Baby Hide and Seek",
            .build = babyhide::build,
            .cover = babyhide::buildCover,
            .storedKeys = babyhide::kStoredKeys};
}

}  // namespace funfair::minigames
