/*
 * Describes the game to the shell as one record holding two builders, one for play and one for the
 * cover picture. The play builder creates the controllers and the player under the root it is
 * given, then links them by reference before the screens are added. The cover builder shares no
 * state with it and makes its own camera, guard and figure.
 */
#include "engine/render/camera.h"
#include "games/stealth/escape/content/parts.h"
#include "games/stealth/escape/keys.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "shell/content/sounds.h"
#include "shell/game_table.h"
#include "shell/minigame.h"

namespace funfair::escape {
namespace {

void build(Object& root) {
    shell::addSounds(root,
                     {{"gun 31", "alarm"},
                      {"punch", "punch"},
                      {"Shot", "shot"},
                      {"Enemydeath", "knockout"},
                      {"Slash", "bite"},
                      {"die", "ouch"},
                      {"brumbleVantor", "door_close"}},
                     {{"d1", "music_escape_wait"}, {"d2", "music_escape"}});
    auto& game = root.add<MapController>();
    auto& screens = root.add<UIController>();
    game.ui = screens;
    // No map is built yet: each entry holds a function that lays out its map under the root passed
    // to it.
    game.maps = maps();
    game.player = addPlayer(root);
    // The camera is reached through the player, so the player must be added first.
    game.mainCamera = game.player->camera->get<Camera>();
    screens.mapController = game;
    screens.player = game.player;
    addScreens(game, screens);
}

/// A guard looks the wrong way while the player creeps up behind it.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 2.6f, -5.5f}, .turn = {12, 0, 0}}).add<Camera>({.fieldOfView = 40});
    buildCoverPlace(root);
    const std::vector<Template> guards = guardModels(0);
    // Yaw 0 faces +z, so at 15 degrees the guard's back is towards the player, who stands at lower
    // x and z.
    Object& guard = root.addChild("Guard", {.at = {2.1f, 0, 1.2f}, .turn = {0, 15, 0}});
    // Index 1 needs at least two guard models.
    guards[1](guard);
    kit::Figure& player = kit::figure(root, {}, {.at = {-2, 0, -0.6f}, .turn = {0, 50, 0}, .scale = Vec3(1.25f)});
    player.blinks = false;
    player.addStates({{"Idle", kit::clips::sneak()}});
}

}  // namespace
}  // namespace funfair::escape

namespace funfair::minigames {

Minigame escape() {
    return {.id = game_table::kDozozurOzoror,
            .title = "Escape",
            .build = escape::build,
            .cover = escape::buildCover,
            .storedKeys = escape::kStoredKeys};
}

}  // namespace funfair::minigames
