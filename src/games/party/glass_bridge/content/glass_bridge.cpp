#include "engine/physics/physics_settings.h"
#include "engine/render/camera.h"
#include "games/party/glass_bridge/content/parts.h"
#include "games/party/glass_bridge/keys.h"
#include "kit/figures/figure.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::Bridge {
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
    auto& game = root.add<GlassBridge>();
    // First, so that the number of pairs is known before anything else asks for it.
    addBridge(game, root);
    addPlace(root);
    addJumpers(game, root);
    addCamera(game, root);
    addScreens(game, root);
}

/// The bridge from the start, the first safe panels glowing, and the player about to jump.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {3.6f, 3.3f, -4.2f}, .turn = {22, -32, 0}}).add<Camera>({.fieldOfView = 38});
    addPlace(root);
    addBridgeForShow(root, 6);
    kit::Figure& player = kit::playerFigure(root, {.at = {0.75f, kDeckHeight, 1.5f}, .turn = {0, 230, 0}});
    player.object().find("Marker")->setActive(false);
    player.blinks = false;
    player.addStates({{"Idle", kit::clips::cheer()}});
    for (int i = 0; i < 3; ++i) {
        kit::figure(root, kit::Look::crowd(i + 2),
                    {.at = {-1.0f + 0.7f * static_cast<float>(i), kDeckHeight, -2.2f - 0.5f * static_cast<float>(i)}});
    }
}

}  // namespace
}  // namespace funfair::Bridge

namespace funfair::minigames {

Minigame glass_bridge() {
    return {.id = 4,
            .title = "Glass Bridge",
            .build = Bridge::build,
            .cover = Bridge::buildCover,
            .storedKeys = Bridge::kStoredKeys};
}

}  // namespace funfair::minigames
