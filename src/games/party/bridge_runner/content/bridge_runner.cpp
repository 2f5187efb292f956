/*
 * Assembles the game's object tree and its cover scene, and hands both to the shell in one
 * Minigame record. The game manager goes on the root first, since the other builders take it, and
 * the runner comes before the rooftops and the lift, which attach their bridges and cabin to it.
 * The cover has scenery, a figure and a camera of its own, without a game manager.
 */
#include "engine/render/camera.h"
#include "games/party/bridge_runner/content/parts.h"
#include "games/party/bridge_runner/keys.h"
#include "kit/places/places.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::bridge_runner {
namespace {

void build(Object& root) {
    auto& game = root.add<GameManager>();
    game.audioManager = shell::addAudioManager(root,
                                               {{"Bum", "land"},
                                                {"Scream", "scream"},
                                                {"upgrade_chess", "coin"},
                                                {"Coi", "whistle"},
                                                {"tho", "running"},
                                                {"ting", "notice"},
                                                {"stop", "stomp"},
                                                {"thangmay", "wheel_spin"},
                                                {"die", "knockout"},
                                                {"eff_male_die", "ouch"},
                                                {"dap", "punch"}},
                                               {{"17", "music_rooftops"}});
    game.playerData = root.add<PlayerData>();
    addCity(game, root);
    Runner& runner = addRunner(game, root);
    addRooftops(game, runner, root);
    addLift(runner, root);
    addScreens(game, root);
    // The screens are used from here on, so this has to follow addScreens.
    game.screens->game = game;
    // Depends on the search meeting the label over the runner's head before those of the floating
    // points; addRunner creates it first.
    game.screens->nameText = runner.object().getInChildren<ui::Label>();
}

/// The runner's first bridge laid over the gap, with the next rooftops waiting in the sunset.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {2.6f, 1.6f, -5.2f}, .turn = {14, 0, 0}}).add<Camera>({.fieldOfView = 36});
    kit::sky(root, {.mood = kit::Mood::Sunset, .at = {3, 0, 10}, .reach = 60});
    addRooftopsForShow(root);
}

}  // namespace
}  // namespace funfair::bridge_runner

namespace funfair::minigames {

// Passes the two builders as functions, so nothing is built until one of them is called.
Minigame bridge_runner() {
    return {.id = 23,
            .title = "Bridge Runner",
            .build = funfair::bridge_runner::build,
            .cover = funfair::bridge_runner::buildCover,
            .storedKeys = funfair::bridge_runner::kStoredKeys};
}

}  // namespace funfair::minigames
