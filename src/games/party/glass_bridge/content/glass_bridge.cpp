#include "engine/physics/physics_settings.h"
#include "engine/render/camera.h"
#include "games/party/glass_bridge/content/parts.h"
#include "games/party/glass_bridge/keys.h"
#include "kit/figures/figure.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::glass_bridge {
namespace {

void build(Object& root) {
    shell::addAudioManager(root,
                           {{"Victory", "hooray"},
                            {"Jump", "jump"},
                            {"Scream", "scream"},
                            {"Glass1", "shatter"},
                            {"Glass2", "crack"},
                            {"gun_rifle_shot_04", "cork"}},
                           {{"TugOfWarBgSound", "music_bridge"}});
    root.add<PhysicsSettings>({.apart = {{kJumperLayer, {kJumperLayer, kShardLayer}}}});
    auto& game = root.add<GameManager>();
    // First, so that the number of pairs is known before anything else asks for it.
    addBridge(game, root);
    addPlace(root);
    addJumpers(game, root);
    addNextPairSign(game, root);
    addCamera(game, root);
    addScreens(game, root);
}

/// The bridge from beside the start, its first safe panels glowing, and the player on the second pair.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {-3.4f, 3.2f, -3.4f}, .turn = {20, 36, 0}}).add<Camera>({.fieldOfView = 38});
    addPlace(root);
    addBridgeForShow(root, 6);
    kit::Figure& player = kit::playerFigure(root, {.at = {0.75f, kDeckHeight, 1.5f}, .turn = {0, 218, 0}});
    player.object().find("Marker")->setActive(false);
    player.blinks = false;
    player.addStates({{"Idle", kit::clips::cheer()}});
}

}  // namespace
}  // namespace funfair::glass_bridge

namespace funfair::minigames {

Minigame glass_bridge() {
    return {.id = 4,
            .title = "Glass Bridge",
            .build = funfair::glass_bridge::build,
            .cover = funfair::glass_bridge::buildCover,
            .storedKeys = funfair::glass_bridge::kStoredKeys};
}

}  // namespace funfair::minigames
