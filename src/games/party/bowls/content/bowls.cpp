#include "games/party/bowls/content/parts.h"
#include "games/party/bowls/keys.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::Bowls {
namespace {

void build(Object& root) {
    shell::addAudioManager(root, {{"Victory", "hooray"}, {"AppError", "wrong"}, {"gun_rifle_shot_04", "cannon"}},
                           {{"TugOfWarBgSound", "music_bowls"}});
    Object& pivot = root.addChild("Swap");
    auto& game = pivot.add<BowlsController>();
    addStage(root, game, std::clamp(countDiffBowlsGame.get(), 0, 4));
    addScreens(root, game);
}

}  // namespace
}  // namespace funfair::Bowls

namespace funfair::minigames {

Minigame bowls() {
    return {.id = 11, .title = "Bowls", .build = Bowls::build, .storedKeys = Bowls::kStoredKeys};
}

}  // namespace funfair::minigames
