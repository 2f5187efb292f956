/*
 * Puts the game together from parts built elsewhere. The build function hangs the collision rules,
 * the game manager, the sounds, the factory, the screens and the camera on one root. The camera
 * comes last because it follows the player through the game manager, which must hold that player
 * by then. The cover is a separate still scene of bare figures, and the descriptor at the end
 * hands these functions to the shell.
 */
#include "engine/physics/physics_settings.h"
#include "games/brawler/content/parts.h"
#include "games/brawler/keys.h"
#include "kit/figures/clips.h"
#include "kit/figures/figure.h"
#include "kit/places/places.h"
#include "kit/sound/sound.h"
#include "shell/minigame.h"

namespace funfair::brawler {
namespace {

// From 17.5 up, a 52 degree tilt meets the player's level about 13.7 ahead, a little beyond the
// 12.5 to the player, so slightly more of the view lies ahead of it.
const Vec3 kCameraOffset(0, 17.5f, -12.5f);
const Vec3 kCameraTilt(52, 0, 0);

/// Indexed as `Sound` says.
constexpr std::string_view kSounds[] = {"ouch", "squeak", "bonk",       "pickup",    "dash",
                                        "pop",  "coin",   "door_close", "slash",     "hit",
                                        "go",   "door",   "power_up",   "explosion", "hooray"};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kSounds) == kSoundCount);

void addSounds(Object& root) {
    auto& sound = root.add<AudioManager>();
    // Appended in table order, so a sound's index here is its index in `kSounds`.
    for (const std::string_view name : kSounds) sound.audio.push_back({.sound = kit::audioClip(name)});
    sound.audioMusic = {.sound = kit::audioClip("music_brawler"), .volume = 1, .loops = true};
    sound.sfxSource = root.add<AudioSource>();
    sound.musicSource = root.addChild("Music").add<AudioSource>();
}

void addCamera(Object& root, Object& target) {
    // The rig carries the position and its child the tilt. Starting at the player's start plus the
    // offset spares the camera a swoop at the beginning.
    Object& rig = root.addChild("CameraRig", {.at = kPlayerStart + kCameraOffset});
    auto& follow = rig.add<CameraController>();
    follow.target = target;
    follow.following = FollowCamera::Following::Always;
    follow.trail.lag = Vec3(0.18f);
    Object& eye = rig.addChild("Camera", {.turn = kCameraTilt});
    eye.tag = Camera::kMainTag;
    follow.cameraMain = eye.add<Camera>({.fieldOfView = 62});
}

void build(Object& root) {
    // The player's shots pass through the player, each other and enemy shots; enemy shots pass
    // through enemies and each other. The pairs that matter for damage, shots against the other
    // side, are left out of the list and so still meet.
    root.add<PhysicsSettings>({.apart = {{kPlayerShotLayer, {kPlayerLayer, kPlayerShotLayer, kEnemyShotLayer}},
                                         {kEnemyShotLayer, {kEnemyLayer, kEnemyShotLayer}}}});
    auto& game = root.add<GameManager>();
    addSounds(root);
    fillFactory(root.add<CreateController>());
    addScreens(root, game);
    addCamera(root, game.playerCharacter->object());
}

/// A toy with a cork gun among the toys that it has to beat.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 3.4f, -8.5f}, .turn = {12, 0, 0}}).add<Camera>({.fieldOfView = 38});
    buildCoverPlace(root);
    kit::Figure& hero = kit::figure(root, kit::Look{}, {.at = {-1.6f, 0, 1}, .turn = {0, 150, 0}, .scale = Vec3(1.4f)});
    hero.blinks = false;
    hero.addStates({{"Idle", kit::clips::aim()}});
    kit::prop(hero.hand(), kit::props::blaster, {.colour = palette::orange});
    // The letters are those of the enemy table, but only the look is borrowed: no controller,
    // collider or health bar is added.
    addCoverEnemy(root, 'k', {.at = {2.4f, 0, 3}, .turn = {0, -140, 0}, .scale = Vec3(1.3f)});
    addCoverEnemy(root, 't', {.at = {5.6f, 0, 6.5f}, .turn = {0, -150, 0}, .scale = Vec3(1.5f)});
    addCoverEnemy(root, 'x', {.at = {-5.8f, 0, 7}, .turn = {0, 160, 0}, .scale = Vec3(1.3f)});
}

void addResources() {
    addGunResources();
    addHatResources();
    addMapResources();
}

}  // namespace
}  // namespace funfair::brawler

namespace funfair::minigames {

Minigame brawler() {
    return {.id = 24,
            .title = "Toy Brawl",
            .build = brawler::build,
            .cover = brawler::buildCover,
            .addResources = brawler::addResources,
            .storedKeys = brawler::keys::kStoredKeys};
}

}  // namespace funfair::minigames
