#include "engine/render/camera.h"
#include "games/action/imposter/content/parts.h"
#include "games/action/imposter/keys.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::imposter {
namespace {

CameraRig& addCamera(ImposterGame& game) {
    Object& rig = game.object().addChild("CameraRig");
    auto& handle = rig.add<CameraRig>();
    // High and steep enough to show the monsters round the player that can reach it within a couple of seconds, on
    // either side too, and which way each faces; it draws back as the player grows. The player stands above the middle
    // of the screen, so that the thumb and the stick below it leave the ground in front of the player in sight.
    handle.offset = {0, 30, -20};
    // From there the near fence crosses the screen at three quarters of its height: below it, under the thumb, is
    // grass where nothing happens, and the player at the start stands clear of the start panel.
    handle.southmost = -kArenaHalf - 6;
    // And a side fence stands a tenth of the screen's width in from its edge.
    handle.sidemost = kArenaHalf - 9.5f;
    rig.setPosition(kPlayerStart + handle.offset);
    rig.setPosition({rig.position().x, rig.position().y, std::max(rig.position().z, handle.southmost)});
    Object& eye = rig.addChild("Camera", {.turn = {62, 0, 0}});
    eye.tag = Camera::kMainTag;
    eye.add<Camera>({.fieldOfView = 62});
    return handle;
}

void build(Object& root) {
    shell::addSounds(root, {{"Monster Bite", "bite"}, {"Monster Laugh", "laugh"}, {"GORE", "crumble"}},
                     {{"d2", "music_imposter"}});
    auto& game = root.add<ImposterGame>();
    game.maps = maps();
    game.spawnPoints = addSpawnPoints(root);
    game.billboardAnchors = addBillboardAnchors(root);
    game.wandererTemplate = buildWanderer;
    game.wanderersHolder = root.addChild("Wanderers");
    game.player = addPlayer(root);
    game.cameraRig = addCamera(game);
    addScreens(game);
}

/// The player's monster creeps up behind the crowd.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 4, -11}, .turn = {14, 0, 0}}).add<Camera>({.fieldOfView = 40});
    buildArenaBackdrop(root);
    addPoser(root, 0, {.at = {-2.4f, 0, 1}, .turn = {0, 150, 0}}, false);
    addPoser(root, 1, {.at = {1.8f, 0, 2.5f}, .turn = {0, 200, 0}}, false);
    addPoser(root, 2, {.at = {5.2f, 0, 5}, .turn = {0, 210, 0}}, false);
    addPoser(root, 0, {.at = {-0.2f, 0, -2.5f}, .turn = {0, 30, 0}, .scale = Vec3(1.3f)}, true);
}

}  // namespace
}  // namespace funfair::imposter

namespace funfair::minigames {

Minigame imposter() {
    return {.id = 8,
            .title = "Imposter",
            .build = imposter::build,
            .cover = imposter::buildCover,
            .storedKeys = imposter::kStoredKeys};
}

}  // namespace funfair::minigames
