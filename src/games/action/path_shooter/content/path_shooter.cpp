/*
 * Builds the game's playing scene and its menu cover, and returns the entry that ties both to an
 * id, a title and the stored keys. The playing scene centres on one game component on the root,
 * which is given references to the upgrades, the level loader, the player and the screens as each
 * is made. The cover uses none of that wiring, only a camera, a fairground and posed figures.
 */
#include "engine/physics/physics_settings.h"
#include "games/action/path_shooter/content/parts.h"
#include "games/action/path_shooter/keys.h"
#include "games/action/path_shooter/saved_upgrades.h"
#include "kit/places/places.h"
#include "shell/content/sounds.h"
#include "shell/minigame.h"

namespace funfair::path_shooter {
namespace {

void addSounds(Object& root) {
    shell::addSounds(root,
                     {{"shoot", "cork"},
                      {"reload", "reload"},
                      {"etfx_explosion_flash", "puff"},
                      {"LetGo1", "go"},
                      {"LetGo2", "whistle"},
                      {"LetGo3", "hooray"},
                      {"Run", "running"},
                      {"footstep_dirt_walk_run_09", "land"},
                      {"hitDamage", "step"},
                      {"bum1", "knockout"},
                      {"bum2", "crumble"},
                      {"die", "ouch"},
                      {"brumbleVantor", "applause"},
                      {"eff_lose", "power_down"},
                      {"Upgrade", "power_up"}},
                     {{"Theme", "music_target_range"}});
}

void build(Object& root) {
    // Loose pieces are kept apart from one another and from enemies, and enemies from each other;
    // the ground is in neither list.
    root.add<PhysicsSettings>({.apart = {{kDebrisLayer, {kDebrisLayer, kEnemyLayer}}, {kEnemyLayer, {kEnemyLayer}}}});
    addSounds(root);
    auto& game = root.add<PathShooterGame>();
    game.upgrades = root.add<SavedUpgrades>();

    auto& level = root.addChild("Level").add<LevelLoader>();
    game.levelManager = level;
    level.enemyTemplates = enemyTemplates();
    level.levelTemplates = levels();
    // Must come before the screens: addScreens follows game.player to its gun and camera.
    game.player = addPlayer(root);
    game.hud = addScreens(game);
}

/// The toys charging across the fair at the viewer.
void buildCover(Object& root) {
    // The fairground is centred on z = 10 and 40 deep, so it spans -10 to 30 and the camera at -7
    // stands just inside its near edge.
    root.addChild("Camera", {.at = {0, 1.9f, -7}, .turn = {4, 0, 0}}).add<Camera>({.fieldOfView = 40});
    kit::fairground(root, {.at = {0, 0, 10}, .size = {36, 40}, .land = kit::Land::Autumn});
    addCoverEnemies(root);
}

}  // namespace
}  // namespace funfair::path_shooter

namespace funfair::minigames {

Minigame path_shooter() {
    return {.id = 26,
            .title = "Toy Blaster",
            .build = path_shooter::build,
            .cover = path_shooter::buildCover,
            .storedKeys = path_shooter::kStoredKeys};
}

}  // namespace funfair::minigames
