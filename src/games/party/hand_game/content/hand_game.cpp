/*
 * Describes the Hand Game to the shell and builds its scene under one root, with the stored
 * difficulty held to the levels 0 to 6.
 */
#include "games/party/hand_game/content/parts.h"
#include "games/party/hand_game/keys.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::hand_game {
namespace {

void build(Object& root) {
    shell::addAudioManager(root, {{"Victory", "hooray"}, {"AppError", "wrong"}, {"gun_rifle_shot_04", "cannon"}},
                           {{"TugOfWarBgSound", "music_hand_game"}});
    auto& game = root.add<HandGameController>();
    addStage(root, game, std::clamp(countDiffHandGame.get(), 0, 6));
    // The stage has to exist by now, because addScreens finds the dials' pointers under the root.
    addScreens(root, game);
}

}  // namespace
}  // namespace funfair::hand_game

namespace funfair::minigames {

Minigame hand_game() {
    return {.id = 9, .title = "Hand Game", .build = hand_game::build, .storedKeys = hand_game::kStoredKeys};
}

}  // namespace funfair::minigames
