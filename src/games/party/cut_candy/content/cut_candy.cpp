#include "games/party/cut_candy/content/parts.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::CutCandy {
namespace {

void build(Object& root) {
    shell::addAudioManager(root, {{"AppError", "crack"}, {"Victory", "hooray"}}, {{"TugOfWarBgSound", "music_sweets"}});
    shell::addSounds(root, {{"eff_lose", "lose"}});
    auto& game = root.add<CutCandyManager>();

    Object& eye = root.addChild("Camera");
    eye.tag = Camera::kMainTag;
    game.camera = eye.add<Camera>({.fieldOfView = 60});

    addStall(root);
    addCandies(game, root);
    addContestants(game, root);
    addNeedles(game, root);
    addTrail(game, root);
    addScreens(game);
}

/// A sweet half cut, with its pin beside it, and the next one still in its tin.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0.1f, 2.3f, -0.75f}, .turn = {62, 0, 0}}).add<Camera>({.fieldOfView = 40});
    addStall(root);
    addCandyForShow(root, 2, {-0.3f, kCounterTop, 0});
    addCandyForShow(root, 3, {0.55f, kCounterTop, 0.3f});
}

}  // namespace
}  // namespace funfair::CutCandy

namespace funfair::minigames {

Minigame cut_candy() {
    return {.id = 14, .title = "Cut Candy", .build = CutCandy::build, .cover = CutCandy::buildCover};
}

}  // namespace funfair::minigames
