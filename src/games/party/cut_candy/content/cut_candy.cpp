#include "games/party/cut_candy/content/parts.h"
#include "games/party/cut_candy/keys.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::cut_candy {
namespace {

void build(Object& root) {
    shell::addAudioManager(root,
                           {{"AppError", "shatter"},
                            {"Victory", "hooray"},
                            {"Warning", "alert"},
                            {"PieceCut", "crack"},
                            {"LidOpen", "whoosh"}},
                           {{"TugOfWarBgSound", "music_sweets"}});
    shell::addSounds(root, {{"eff_lose", "lose"}});
    auto& game = root.add<CutCandyManager>();

    Object& eye = root.addChild("Camera");
    eye.tag = Camera::kMainTag;
    // Wide enough that the four boxes, seen from above, leave room below them for the hint.
    game.camera = eye.add<Camera>({.fieldOfView = 66});

    addStall(root);
    addCandies(game, root);
    addContestants(game, root);
    addNeedles(game, root);
    addTrail(game, root);
    addScreens(game);
}

/// A star half cut out with its pin still in the groove, an umbrella waiting, and the player cheering them on.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0.5f, 2.6f, -2.3f}, .turn = {26, 0, 0}}).add<Camera>({.fieldOfView = 36});
    addStall(root);
    addCandyForShow(root, 2, {-0.25f, kCounterTop, -0.15f}, 0.45f);
    addCandyForShow(root, 3, {0.6f, kCounterTop, 0.55f}, 0);
    kit::Figure& player = kit::playerFigure(root, {.at = {1.6f, 0, 1.6f}, .turn = {0, 200, 0}});
    player.object().find("Marker")->setActive(false);
    player.blinks = false;
    player.addStates({{"Idle", kit::clips::cheer()}});
}

}  // namespace
}  // namespace funfair::cut_candy

namespace funfair::minigames {

Minigame cut_candy() {
    return {.id = 14,
            .title = "Cut Candy",
            .build = cut_candy::build,
            .cover = cut_candy::buildCover,
            .storedKeys = cut_candy::kStoredKeys};
}

}  // namespace funfair::minigames
