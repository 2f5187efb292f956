/*
 * Builds the game under one root and describes it to the shell. The controller is made first,
 * because the stage and the screens both wire their objects into it.
 */
#include "games/party/bowls/content/parts.h"
#include "games/party/bowls/keys.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::bowls {
namespace {

void build(Object& root) {
    shell::addAudioManager(root, {{"Victory", "hooray"}, {"AppError", "wrong"}, {"gun_rifle_shot_04", "cannon"}},
                           {{"TugOfWarBgSound", "music_bowls"}});
    Object& pivot = root.addChild("Swap");
    auto& game = pivot.add<BowlsController>();
    // The stored count is held to the places 0 to 4, so a count of 6 would give place 4.
    addStage(root, game, std::clamp(countDiffBowlsGame.get(), 0, 4));
    addScreens(root, game);
}

}  // namespace
}  // namespace funfair::bowls

namespace funfair::minigames {

Minigame bowls() {
    return {.id = 11, .title = "Bowls", .build = bowls::build, .storedKeys = bowls::kStoredKeys};
}

}  // namespace funfair::minigames
