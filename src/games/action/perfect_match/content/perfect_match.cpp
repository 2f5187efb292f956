/*
 * Assembles the playable scene and a small scene for its cover, and hands both builders over in a
 * Minigame record. build puts the rules object on the root first, then lets the stage, the cast
 * and the screens fill in its fields. buildCover reuses the tile art but adds no rules.
 */
#include "engine/physics/physics_settings.h"
#include "engine/render/camera.h"
#include "games/action/perfect_match/content/parts.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::perfect_match {
namespace {

void build(Object& root) {
    root.add<PhysicsSettings>({.apart = {{kRagdollLayer, {kCharacterLayer}}}});
    auto& game = root.add<PerfectMatchGame>();
    // The left names are the ones the rules play, and some are put together at run time:
    // Contestant::land asks for Woo_1 to Woo_4, so each number in that range needs an entry here.
    game.audioManager = shell::addAudioManager(root,
                                               {{"item_get", "notice"},
                                                {"Earthquake", "quake"},
                                                {"Explosion", "puff"},
                                                {"Woo_1", "ouch"},
                                                {"Woo_2", "hooray"},
                                                {"Woo_3", "scream"},
                                                {"Woo_4", "laugh"},
                                                {"Woo_6", "fall"},
                                                {"ConnectAllies", "bounce"},
                                                {"Punch1", "punch"},
                                                {"Punch2", "bonk"},
                                                {"sound_win", "applause"},
                                                {"sound_lose", "wrong"}},
                                               {{"GoatBgMusic", "music_match"}});
    addStage(game);
    addCast(game);
    // Comes after addCast, because it hangs the joystick and the hint on game.player, which
    // addCast sets.
    addScreens(game);
}

/// Toys on a grid of fruit, over the ball pit.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 3.4f, -6.2f}, .turn = {22, 0, 0}}).add<Camera>({.fieldOfView = 34});
    kit::fairground(root, {.at = {0, kPitFloor, 6}, .size = {24, 24}, .pattern = kit::Pattern::Dots});
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Steps of 3 along a row and 5 between rows keep neighbours different: with eight
            // pictures, the front row shows 0, 3, 6, 1, 4 and the row behind it 5, 0, 3, 6, 1.
            addTileArt(root, {(column - 2) * kTileSpacing, 0, row * kTileSpacing}, column * 3 + row * 5);
        }
    }
    // On squares of the front row, and one on the second.
    const Vec3 places[] = {
        {-kTileSpacing, 0, 0.1f}, {0, 0, 0}, {kTileSpacing, 0, 0.1f}, {2 * kTileSpacing - 0.1f, 0, kTileSpacing}};
    for (int i = 0; i < std::ssize(places); ++i) {
        kit::Figure& toy = kit::figure(root, i == 1 ? kit::Look{} : kit::Look::crowd(i),
                                       {.at = places[i], .turn = {0, 180 - places[i].x * 8, 0}});
        toy.blinks = false;
        toy.addStates({{"Idle", i == 1 ? kit::clips::cheer() : kit::clips::pose(i)}});
    }
}

}  // namespace
}  // namespace funfair::perfect_match

namespace funfair::minigames {

Minigame perfect_match() {
    return {.id = 20, .title = "Perfect Match", .build = perfect_match::build, .cover = perfect_match::buildCover};
}

}  // namespace funfair::minigames
