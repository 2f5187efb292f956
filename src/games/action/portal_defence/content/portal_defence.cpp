/*
 * Puts the game's scene together and hands the shell its entry. build adds the game manager first,
 * since the player, the level manager and the screens are hung on it or wired into it, and the
 * manager's first frame dereferences all three. buildCover makes a separate still scene without a
 * game manager. portal_defence gathers both builders with the title and the stored keys.
 */
#include "engine/physics/physics_settings.h"
#include "engine/render/camera.h"
#include "games/action/portal_defence/content/parts.h"
#include "games/action/portal_defence/keys.h"
#include "kit/places/places.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::portal_defence {
namespace {

// The left-hand names are what game code asks the audio controller for. "portal0" and "portal1"
// are put together in Player::place from a portal's index, so a search for those literals finds no
// call that plays them.
void addSounds(Object& root) {
    shell::addSounds(root,
                     {{"portal0", "whoosh"},
                      {"portal1", "zap"},
                      {"Monster Bite", "bite"},
                      {"eff_bot_break", "crumble"},
                      {"etfx_explosion_flash", "puff"},
                      {"die", "ouch"},
                      {"eff_lose", "power_down"},
                      {"brumbleVantor", "applause"}},
                     {{"vantorImposter", "music_portal"}});
}

void build(Object& root) {
    // Limbs ride inside their own capsule; broken pieces pass through everyone.
    root.add<PhysicsSettings>({.apart = {{kLimbLayer, {kEnemyLayer}}, {kDebrisLayer, {kEnemyLayer, kLimbLayer}}}});
    addSounds(root);
    auto& game = root.add<PortalGameManager>();
    game.player = addPlayer(game);
    auto& level = root.addChild("Level").add<PortalLevelManager>();
    game.levelManager = level;
    // Each enemy of a wave draws one of these kinds at random.
    level.enemyPrefabs = enemyPrefabs();
    level.levelObjects = levels();
    // addScreens sets game.screens itself, so its result is not needed here.
    addScreens(game);
}

/// Two toys in a playroom, and the pair of portals that waits for them.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 1.8f, -6}, .turn = {6, 0, 0}}).add<Camera>({.fieldOfView = 40});
    kit::playroom(root, {.at = {0, 0, 6}, .size = {14, 16}});
    addCoverEnemies(root);
    addPortalModel(root.addChild("Floor", {.at = {-3.2f, 0.05f, 3}, .turn = {-90, 0, 0}}), 0);
    addPortalModel(root.addChild("Wall", {.at = {3.4f, 1.8f, 5}, .turn = {0, -30, 0}}), 1);
}

}  // namespace
}  // namespace funfair::portal_defence

namespace funfair::minigames {

Minigame portal_defence() {
    return {.id = 21,
            .title = "Portal Defence",
            .build = portal_defence::build,
            .cover = portal_defence::buildCover,
            .storedKeys = portal_defence::kStoredKeys};
}

}  // namespace funfair::minigames
