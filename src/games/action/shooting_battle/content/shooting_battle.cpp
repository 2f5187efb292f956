#include "engine/render/camera.h"
#include "games/action/shooting_battle/content/parts.h"
#include "games/action/shooting_battle/keys.h"
#include "kit/places/places.h"
#include "kit/sound/sound.h"
#include "shell/minigame.h"
#include "shell/sound/audio_controller.h"
#include "shell/visuals/markers.h"

namespace funfair::shooting_battle {
namespace {

/// Where the bots wait, a little way from the player in the middle.
const Vec3 kBotPlaces[] = {{-6, 0, 5}, {6, 0, 5}, {0, 0, -7}};

CameraRig& addCamera(ShootingBattle& game) {
    Object& eye = game.object().addChild("Camera");
    eye.tag = Camera::kMainTag;
    auto& camera = eye.add<CameraRig>();
    // Over the middle of the arena before play, near enough that the toys read; then high behind the player, looking
    // down far enough to see the stripes of the cannons that are about to fire.
    camera.openingPosition = {0, 30, -27};
    camera.openingAngles = {46, 0, 0};
    camera.playOffset = {0, 13, -11};
    camera.playAngles = {50, 0, 0};
    eye.add<Camera>({.fieldOfView = 60});
    return camera;
}

void build(Object& root) {
    auto& game = root.add<ShootingBattle>();
    root.addChild("Bullets").add<BulletHolder>();
    game.backgrounds = addBackgrounds(root, root.add<LinesOfFire>());
    PlayerFighter& player = addPlayer(root);
    game.player = player.object();
    game.fighters.emplace_back(player);
    for (int i = 0; i < std::ssize(kBotPlaces); ++i) game.fighters.emplace_back(addBot(root, i, kBotPlaces[i]));
    game.cannonTemplates = cannonTemplates();
    game.cameraRig = addCamera(game);
    game.audioSource = root.add<AudioSource>();
    game.audioClips = kit::audioClips(
        {{"Die0", "ouch"}, {"Die1", "knockout"}, {"Die2", "squeak"}, {"CrowdCheer", "cheer"}, {"AppError", "wrong"}});
    game.musicSource =
        kit::sound(root.addChild("Music"), "music_shooting_battle", {.mute = !AudioController::isMusicOn()});
    addScreens(game);
}

/// A cannon fires across the arena at the toys.
void buildCover(Object& root) {
    root.addChild("Camera", {.at = {0, 4.5f, -10}, .turn = {14, 0, 0}}).add<Camera>({.fieldOfView = 40});
    buildArenaBackdrop(root);
    addCannonModel(root, {.at = {5.5f, 0, 4}, .turn = {0, -120, 0}});
    addBallModel(root, {2.2f, kChestHeight + 0.4f, 2.3f});
    addPoser(root, 0, {.at = {-0.6f, 0, 1}, .turn = {0, -60, 0}, .scale = Vec3(1.3f)});
    addPoser(root, 1, {.at = {-3.6f, 0, 3.5f}, .turn = {0, 160, 0}, .scale = Vec3(1.2f)});
    addPoser(root, 2, {.at = {-6.4f, 0, 6}, .turn = {0, 150, 0}, .scale = Vec3(1.1f)});
}

}  // namespace
}  // namespace funfair::shooting_battle

namespace funfair::minigames {

Minigame shooting_battle() {
    return {.id = 17,
            .title = "Shooting Battle",
            .build = shooting_battle::build,
            .cover = shooting_battle::buildCover,
            .storedKeys = shooting_battle::kStoredKeys};
}

}  // namespace funfair::minigames
